/*
 * Parses the text asset once, in the constructor, and copies one language's texts into a map, so
 * later lookups touch neither the file nor the XML.
 */
#include "core/lang.hpp"

#include "platform/formats/xml.hpp"
#include "platform/system.hpp"

namespace qx {

Lang::Lang(std::string_view _language, std::optional<std::string> allTexts, System& system)
    : language(_language), system_(system) {
    const std::optional<XmlElement> root = allTexts ? parseXml(std::move(*allTexts)) : std::nullopt;
    const XmlElement* texts = root ? root->child(language) : nullptr;
    if (!texts) {
        texts = root ? root->child(language_name::kEnglish) : nullptr;
        if (texts)
            system.log(LogLevel::Warning, "The specified language does not exist: " + language + ", loading English..");
        else
            system.log(LogLevel::Info, "The text asset is missing or malformed");
        language = language_name::kEnglish;
    }
    if (!texts) return;

    // Counts string elements only, from 1 and including those without a name, so the warning gives
    // the position among them.
    int count = 0;
    for (const XmlElement& entry : texts->children) {
        if (entry.name != "string") continue;
        ++count;
        const std::string* id = entry.attribute("name");
        // emplace leaves an existing entry alone, so the first of two texts with the same id is
        // kept.
        if (id && !Strings_.emplace(*id, entry.innerText).second)
            system.log(LogLevel::Warning,
                       "Detected conflicting entries " + *id + ", entry " + std::to_string(count) + " weren't added.");
    }
}

std::string Lang::GetString(std::string_view name) const {
    // The transparent hash lets a string_view be looked up without building a string.
    if (const auto found = Strings_.find(name); found != Strings_.end()) return found->second;
    system_.log(LogLevel::Info, std::string("The specified string does not exist: ").append(name));
    return std::string(name);
}

}  // namespace qx
