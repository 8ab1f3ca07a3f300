#pragma once
// An XML element tree of our own; the parser behind it stays in xml.cpp.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // in the order of the text
    std::vector<XmlElement> children;                             // elements only
    std::string text;                                             // the character data directly inside

    std::optional<std::string_view> attribute(std::string_view key) const;
    std::string_view attributeOr(std::string_view key, std::string_view fallback) const;
    // The first child element with that name, or null.
    const XmlElement* child(std::string_view childName) const;
};

// The document's root element; nullopt when the text is not well-formed XML.
std::optional<XmlElement> parseXml(std::string_view text);

}  // namespace platform
