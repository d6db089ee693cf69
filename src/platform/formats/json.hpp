#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qx {

/// Writes one plain record as compact JSON, its keys in the order they are given.
class JsonWriter {
public:
    void field(std::string_view key, std::string_view value);
    void field(std::string_view key, std::int64_t value);
    void field(std::string_view key, const std::vector<int>& values);
    void field(std::string_view key, int value) { field(key, std::int64_t{value}); }
    /// Only for a real bool, which a string literal would otherwise turn into.
    void field(std::string_view key, std::same_as<bool> auto value) { raw(key, value ? "true" : "false"); }

    std::string finish() &&;

private:
    void raw(std::string_view key, std::string_view json);
    void quoted(std::string_view text);
    void number(std::int64_t value);

    std::string text_ = "{";
};

/// Reads the fields of one plain record. A key that is missing or null leaves its field as it is; keys that nobody
/// asks for are ignored; a number too large for its field becomes the nearest that fits.
class JsonReader {
public:
    explicit JsonReader(std::string_view text);

    void field(std::string_view key, std::string& value);
    void field(std::string_view key, std::int64_t& value);
    void field(std::string_view key, std::vector<int>& values);
    void field(std::string_view key, int& value);
    void field(std::string_view key, bool& value);

    /// False when the text is no JSON object, or a field asked for so far held a value of another type.
    bool ok() const { return ok_; }

private:
    /// The first alternative stands for any value that no field can hold.
    using Value = std::variant<std::monostate, bool, std::int64_t, std::string, std::vector<int>>;

    template <class Type>
    void take(std::string_view key, Type& value);

    std::map<std::string, Value, std::less<>> values_;
    bool ok_ = false;
};

}  // namespace qx
