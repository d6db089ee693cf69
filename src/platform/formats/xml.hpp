#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string innerText;  ///< All character data inside, with references resolved and markup dropped.

    /// The first of that name, or null.
    const XmlElement* child(std::string_view childName) const;
    const std::string* attribute(std::string_view attributeName) const;
};

/// The root element of a document, or nothing when it is malformed. Meant for the game's own assets.
std::optional<XmlElement> parseXml(std::string document);

}  // namespace qx
