/*
 * Turns XML text into a tree of plain elements, each labelled with its file and line. ParseXml
 * hands the text to pugixml, then a Converter walks the nodes depth first, in document order,
 * which lets it count line breaks in one forward pass. Malformed text, a repeated attribute and
 * too deep nesting end in a ContentError.
 */
#include "engine/core/xml.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/parse.h"

namespace tide {
namespace {

// Far beyond any layout, and far below what would overflow the stack of the recursive readers.
constexpr int kMaxDepth = 200;

/// Converts a parsed document, counting lines as it moves forward through the text.
class Converter {
public:
    // Keeps views only, so both strings must outlive the converter.
    Converter(std::string_view text, std::string_view file) : m_text(text), m_file(file) {}

    std::string OriginAt(std::ptrdiff_t offset) {
        const std::size_t end = std::clamp<std::size_t>(std::max<std::ptrdiff_t>(offset, 0), m_counted, m_text.size());
        m_line += std::ranges::count(m_text.substr(m_counted, end - m_counted), '\n');
        m_counted = end;
        return fmt::format("{}:{}", m_file, m_line);
    }

    XmlElement Convert(pugi::xml_node source, int depth) {
        XmlElement element{.tag = source.name(), .origin = OriginAt(source.offset_debug())};
        if (depth > kMaxDepth) element.Fail("elements are nested too deeply");
        for (const pugi::xml_attribute attribute : source.attributes()) {
            if (element.Find(attribute.name())) element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : source.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Convert(child, depth + 1));
            } else {
                // Pieces are trimmed one by one and joined without a space: "one", a child element
                // and "two" give "onetwo".
                element.text += Trim(child.value());
            }
        }
        return element;
    }

private:
    std::string_view m_text;
    std::string_view m_file;
    std::size_t m_counted = 0;
    std::ptrdiff_t m_line = 1;
};

}  // namespace

const std::string* XmlElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void XmlElement::Fail(std::string_view cause) const {
    throw ContentError(fmt::format("{}: {}", origin, cause));
}

XmlElement ParseXml(std::string_view text, std::string_view file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    Converter converter(text, file);
    if (!result) throw ContentError(fmt::format("{}: {}", converter.OriginAt(result.offset), result.description()));
    return converter.Convert(document.document_element(), 0);
}

}  // namespace tide
