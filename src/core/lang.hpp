#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qx {

class System;

/// Names of languages, as the device and the text asset spell them.
namespace language_name {
inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kChineseSimplified = "ChineseSimplified";
}  // namespace language_name

/// Every text of one language.
class Lang {
public:
    /// `allTexts` is the XML text asset. A language that it lacks falls back to English; an asset that is missing or
    /// malformed gives an empty table.
    Lang(std::string_view _language, std::optional<std::string> allTexts, System& system);

    /// The text, or `name` itself when there is none, so a plain sentence passes through.
    std::string GetString(std::string_view name) const;
    /// Whether `name` is the id of a text.
    bool HasString(std::string_view name) const { return Strings_.contains(name); }

    /// The language whose texts were loaded.
    std::string language;

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> Strings_;
    System& system_;
};

}  // namespace qx
