/*
 * Reads XML into a tree of elements that know their source lines, offers lookup and changes of
 * attributes, and writes the tree back as XML. Parse checks the syntax and the single root before
 * Copier builds the tree. Append and Collect walk the tree in the same order, which is what lets a
 * line of the written text be traced back to its element.
 */
#include "bake/documents/element.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace tide {
namespace {

/// Copies a parsed document. Elements come in file order, so their lines are counted in one pass.
class Copier {
public:
    explicit Copier(const Source& source) : m_source(source) {}

    Place PlaceOf(std::ptrdiff_t offset) {
        const std::string& bytes = m_source.bytes;
        // The count only moves forward, so offsets must not decrease from call to call. If the
        // first line feed is at 3, offset 5 moves the line from 1 to 2; with no further line feed
        // the end becomes npos and the loop stops.
        for (; m_lineEnd < static_cast<std::size_t>(offset); m_lineEnd = bytes.find('\n', m_lineEnd + 1)) ++m_line;
        return m_source.At(m_line);
    }

    Element Copy(pugi::xml_node node) {
        Element element{.tag = node.name(), .place = PlaceOf(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // The parser accepts a repeated attribute, so it has to be caught here, while the list
            // is being built.
            if (element.Find(attribute.name()))
                throw element.Blame(fmt::format("\"{}\" is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Copy(child));
            } else {
                // The pieces of text are joined and lose their position among the children: "a", a
                // child, then "c" becomes the text "ac".
                element.text += child.value();
            }
        }
        return element;
    }

private:
    const Source& m_source;
    int m_line = 1;
    // This reads m_source, which must therefore stay declared above it.
    std::size_t m_lineEnd = m_source.bytes.find('\n');
};

void AppendEscaped(std::string& out, std::string_view text) {
    constexpr std::string_view kSpecial = "&<>\"\n\r\t";
    for (auto at = text.find_first_of(kSpecial); at != text.npos; at = text.find_first_of(kSpecial)) {
        // Line feeds are written as character references too. A raw one would shift the lines that
        // follow, and in an attribute a reader would turn it into a space.
        out.append(text.substr(0, at)).append("&#").append(std::to_string(text[at])).append(";");
        text.remove_prefix(at + 1);
    }
    out.append(text);
}

void Append(std::string& out, const Element& element) {
    out.append("<").append(element.tag);
    for (const auto& [name, value] : element.attributes) {
        out.append(" ").append(name).append("=\"");
        AppendEscaped(out, value);
        out.append("\"");
    }
    if (element.children.empty() && element.text.empty()) {
        out.append("/>");
        return;
    }
    out.append(">");
    AppendEscaped(out, element.text);
    // A line feed stands before a child and nowhere else. For a root with children a and c, where
    // a holds b, the lines start with root, a, b and c, just as Collect lists them.
    for (const Element& child : element.children) Append(out.append("\n"), child);
    out.append("</").append(element.tag).append(">");
}

void Collect(const Element& element, std::vector<const Element*>& all) {
    all.push_back(&element);
    for (const Element& child : element.children) Collect(child, all);
}

}  // namespace

Element Element::Parse(const Source& source) {
    Copier copier(source);
    pugi::xml_document document;
    const auto result =
        document.load_buffer(source.bytes.data(), source.bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw Mistake(copier.PlaceOf(result.offset), fmt::format("bad XML: {}", result.description()));
    const pugi::xml_node root = document.document_element();
    // The default parse options drop comments, so a comment after the root does not count as a
    // second one.
    if (const pugi::xml_node second = root.next_sibling()) {
        throw Mistake(copier.PlaceOf(second.offset_debug()), "a file has only one root element");
    }
    return copier.Copy(root);
}

// Null means that there is no such attribute. The pointer leads into the list, so it must not be
// used after attributes are added or taken.
const std::string* Element::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) return &attribute.value;
    }
    return nullptr;
}

void Element::Set(std::string_view name, std::string value) {
    for (Attribute& attribute : attributes) {
        if (attribute.name != name) continue;
        attribute.value = std::move(value);
        return;
    }
    attributes.push_back({std::string(name), std::move(value)});
}

std::optional<std::string> Element::Take(std::string_view name) {
    for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute) {
        if (attribute->name != name) continue;
        std::string value = std::move(attribute->value);
        attributes.erase(attribute);
        return value;
    }
    return std::nullopt;
}

Mistake Element::Blame(const std::string& cause) const {
    return caller ? Mistake(*caller, fmt::format("{} (in {})", cause, place.Text())) : Mistake(place, cause);
}

std::string Element::Write() const {
    std::string out;
    Append(out, *this);
    return out;
}

std::vector<const Element*> Element::InOrder() const {
    std::vector<const Element*> all;
    Collect(*this, all);
    return all;
}

}  // namespace tide
