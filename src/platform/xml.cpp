#include "platform/xml.h"

#include <pugixml.hpp>

namespace platform {

namespace {
// The tree is converted and freed recursively: deeper text from a peer must not run the stack out.
constexpr int MAX_XML_DEPTH = 256;

bool convert(const pugi::xml_node& node, XmlElement& e, int depth) {
    if (depth > MAX_XML_DEPTH) return false;
    e.name = node.name();
    for (const pugi::xml_attribute& a : node.attributes()) e.attributes.emplace_back(a.name(), a.value());
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            if (!convert(child, e.children.emplace_back(), depth + 1)) return false;
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            e.text += child.value();
    }
    return true;
}
}  // namespace

std::optional<std::string_view> XmlElement::attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes)
        if (k == key) return std::string_view(v);
    return std::nullopt;
}

std::string_view XmlElement::attributeOr(std::string_view key, std::string_view fallback) const {
    return attribute(key).value_or(fallback);
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    for (const XmlElement& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

std::optional<XmlElement> parseXml(std::string_view text) {
    pugi::xml_document doc;
    // No DOCTYPE expansion is offered by pugixml, so outside input cannot pull in entities.
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return std::nullopt;
    pugi::xml_node root = doc.document_element();
    // pugixml takes several top elements; a document has one root.
    int elements = 0;
    for (const pugi::xml_node& top : doc.children()) {
        if (top.type() == pugi::node_element) ++elements;
    }
    if (!root || elements != 1) return std::nullopt;
    XmlElement tree;
    if (!convert(root, tree, 0)) return std::nullopt;
    return tree;
}

}  // namespace platform
