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

    /// Gives whatever stands at `from`, readable or not, the name `to`, which must be free. False when nothing moved.
    [[nodiscard]] virtual bool rename(std::string_view from, std::string_view to) = 0;

    /// Where the files are, as a player would look for them: a folder, or nothing when there is no such place.
    virtual std::string place() const { return {}; }
};

}  // namespace qx
