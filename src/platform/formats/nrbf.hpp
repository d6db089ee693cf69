#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The part of the MS-NRBF binary format that holds one object made of texts and arrays of texts.
namespace qx::nrbf {

using Text = std::optional<std::string>;  ///< UTF-8; nothing stands for null.
using TextArray = std::vector<Text>;

struct Member {
    std::string name;
    std::variant<Text, TextArray> value;  ///< A null array reads as a null text.

    bool operator==(const Member&) const = default;
};

struct Object {
    std::string className;
    std::string libraryName;
    std::vector<Member> members;

    /// Null when there is no such member, or it is null or of the other kind.
    const std::string* text(std::string_view name) const;
    const TextArray* array(std::string_view name) const;

    bool operator==(const Object&) const = default;
};

/// One whole stream with `root` as its root object.
std::string write(const Object& root);

/// The root object of the stream, whatever ids, order and sharing its writer chose. Nothing when the stream is
/// malformed, holds other kinds of record, or would unfold to an unreasonable size. Safe on any bytes.
std::optional<Object> read(std::string_view stream);

}  // namespace qx::nrbf
