/*
 * Parses a document with rapidxml and copies the result into elements that own their strings. The
 * parser writes into the text it is given and its nodes point there, so everything is copied
 * before the text and the tree go away. Lookups by name then scan the copies in document order.
 */
#include "platform/formats/xml.hpp"

#include <memory>

#include <rapidxml/rapidxml.hpp>

namespace qx {
namespace {

XmlElement copyOf(const rapidxml::xml_node<>& node) {
    XmlElement element;
    element.name = node.name();
    for (const auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute())
        element.attributes.emplace_back(attribute->name(), attribute->value());
    for (const auto* child = node.first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_element) {
            // A child's text is added where the child stands: "x", a child holding "y", then "z"
            // give "xyz".
            element.children.push_back(copyOf(*child));
            element.innerText += element.children.back().innerText;
        } else {
            element.innerText += child->value();
        }
    }
    return element;
}

}  // namespace

const XmlElement* XmlElement::child(std::string_view childName) const {
    for (const XmlElement& candidate : children)
        if (candidate.name == childName) return &candidate;
    return nullptr;
}

const std::string* XmlElement::attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes)
        if (key == attributeName) return &value;
    return nullptr;
}

std::optional<XmlElement> parseXml(std::string document) {
    // On the heap: the tree carries a 64 KB pool, too much for the web build's stack.
    const auto tree = std::make_unique<rapidxml::xml_document<>>();
    try {
        tree->parse<rapidxml::parse_validate_closing_tags>(document.data());
    } catch (const rapidxml::parse_error&) {
        return std::nullopt;
    }
    // An empty document parses without an error, and last_node() may not be called on a tree that
    // has no nodes.
    if (!tree->first_node()) return std::nullopt;
    return copyOf(*tree->last_node());
}

}  // namespace qx
