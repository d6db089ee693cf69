#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx {

/// The persistent data folder: small files of arbitrary bytes, read and replaced whole.
/// A name is a relative path such as "cloud/profile"; its folders come into being as needed.
class Storage {
public:
    virtual ~Storage() = default;

    /// The file's bytes, or nothing when it is missing or cannot be read.
    [[nodiscard]] virtual std::optional<std::string> read(std::string_view name) const = 0;

    /// Whether anything stands at that name, readable or not.
    [[nodiscard]] virtual bool exists(std::string_view name) const { return read(name).has_value(); }

    /// Creates or replaces the file in one step: whatever goes wrong, a later read finds the old bytes or the new
    /// ones, never a mixture. False when the new bytes were not stored.
    [[nodiscard]] virtual bool write(std::string_view name, std::string_view bytes) = 0;
};

}  // namespace qx
