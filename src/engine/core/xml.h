#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// A mistake in authored content. Its text begins with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One element of an XML document, as plain data.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    /// The character data directly inside, trimmed.
    std::string text;
    /// "file:line", for error texts.
    std::string origin;

    /// The attribute's value or null.
    const std::string* Find(std::string_view name) const;
    /// Throws a `ContentError` that points at this element.
    [[noreturn]] void Fail(std::string_view cause) const;
};

/// The root element of a document; `file` goes into the origins. Throws a `ContentError` on malformed text.
XmlElement ParseXml(std::string_view text, std::string_view file);

}  // namespace tide
