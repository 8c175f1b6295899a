#pragma once
// Just enough XML to read an application manifest: elements with their
// namespaces resolved, attributes, character data, comments and processing
// instructions skipped. No DTDs, no CDATA, only the five predefined entities.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

struct XmlElement {
    std::string namespaceUri;
    std::string localName;
    // Qualified names as written; namespace declarations are not among them.
    std::vector<std::pair<std::string, std::string>> attributes;
    // The character data directly inside the element.
    std::string text;
    std::vector<XmlElement> children;

    std::optional<std::string> Attribute(std::string_view name) const;
    std::vector<const XmlElement*> Children(std::string_view namespaceUri, std::string_view localName) const;
};

// The root element; throws std::runtime_error on what it cannot read.
XmlElement ParseXml(std::string_view document);

}  // namespace e2e
