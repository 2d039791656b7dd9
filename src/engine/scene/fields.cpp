/*
 * Turns authored text and elements into the members that a `Describe` listed. `Fields::Read`
 * passes attributes and child elements to `ReadAttribute` and `ReadChild`, which look up the entry
 * by name and call the operations stored for its type; those lead to the `ReadField` overloads
 * here. The overloads throw a plain cause, and `ReadAttribute` adds the element, field and text to
 * it. References are found through `FieldContext::FindNode`, starting from the node being read.
 */
#include "engine/scene/fields.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/xml.h"
#include "platform/parse.h"

namespace tide {
namespace {

template <class T>
T Expect(std::optional<T> value, std::string_view what) {
    if (!value) throw std::runtime_error(fmt::format("expected {}", what));
    return *value;
}

template <class Vector>
Vector ReadVector(std::string_view text) {
    const std::vector<float> numbers = ParseFloats(text);
    // For a Vec3, "2" gives (2, 2, 2) and "1 2 3" gives its three parts, while "1 2" throws.
    if (numbers.size() == 1) return Vector(numbers[0]);
    if (std::ssize(numbers) != Vector::length()) {
        throw std::runtime_error(fmt::format("expected 1 or {} numbers", Vector::length()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = numbers[i];
    return vector;
}

Node* FindNearest(Node& start, std::string_view name) {
    if (name == ".") return &start;
    if (name == "..") return start.ParentNode();
    for (Node* around = &start; around; around = around->ParentNode()) {
        // Descendants are tried before the node itself, so a child named like its parent wins. A
        // sibling of the start is found one step up, when the search goes below their parent.
        if (const Ref<Node> found = around->FindDescendant(name)) return found.Get();
        if (around->Name() == name) return around;
    }
    return nullptr;
}

}  // namespace

Node& FieldContext::FindNode(std::string_view path) const {
    const std::vector<std::string_view> names = Split(path, '/');
    // Only the first name is searched for widely; in "Door/Hinge" the second must be a child of
    // the "Door" that was found, and no other "Door" is tried if it has none. Without a node every
    // path throws.
    Node* found = node ? FindNearest(*node, names.front()) : nullptr;
    for (std::size_t i = 1; found && i < names.size(); ++i) {
        found = names[i] == ".." ? found->ParentNode() : found->FindChild(names[i]).Get();
    }
    if (!found) throw std::runtime_error(fmt::format("there is no node \"{}\"", path));
    return *found;
}

void ReadField(std::string_view text, bool& value, const FieldContext&) {
    // The index in the list is the value: "false" is 0 and "true" is 1. Other spellings, such as
    // "1" or "True", throw.
    value = detail::ReadEnum(text, "false true");
}

void ReadField(std::string_view text, int& value, const FieldContext&) {
    value = Expect(ParseNumber<int>(text), "a whole number");
}

void ReadField(std::string_view text, float& value, const FieldContext&) {
    value = Expect(ParseNumber<float>(text), "a number");
}

void ReadField(std::string_view text, std::string& value, const FieldContext&) {
    value = text;
}

void ReadField(std::string_view text, Vec2& value, const FieldContext&) {
    value = ReadVector<Vec2>(text);
}

void ReadField(std::string_view text, Vec3& value, const FieldContext&) {
    value = ReadVector<Vec3>(text);
}

void ReadField(std::string_view text, Vec4& value, const FieldContext&) {
    value = ReadVector<Vec4>(text);
}

void ReadField(std::string_view text, Color& value, const FieldContext&) {
    value = Expect(Color::Parse(text), "a colour such as #ffc53d");
}

void ReadField(std::string_view text, Curve& value, const FieldContext&) {
    value = Curve::Parse(text);
}

int detail::ReadEnum(std::string_view text, std::string_view names) {
    const std::vector<std::string_view> words = SplitWords(names);
    const auto found = std::ranges::find(words, text);
    if (found == words.end()) throw std::runtime_error(fmt::format("expected one of: {}", names));
    // The position stands for the enum's value, so "vertical" among "none horizontal vertical"
    // gives 2. The enumerators must therefore count up from 0 in the order of their names.
    return static_cast<int>(found - words.begin());
}

std::vector<std::string_view> detail::ListItems(std::string_view text, bool blanksSeparate) {
    if (Trim(text).empty()) return {};
    // A comma anywhere turns off splitting at blanks: "1 2 3" gives three numbers' texts, but "1
    // 2, 3" gives "1 2" and "3". The items are views into `text`, which must outlive them.
    if (blanksSeparate && text.find(',') == text.npos) return SplitWords(text);
    std::vector<std::string_view> items = Split(text, ',');
    std::ranges::transform(items, items.begin(), Trim);
    return items;
}

void Fields::ReadAttribute(const XmlElement& element, std::string_view name, std::string_view text,
                           const FieldContext& context) const {
    const Entry& entry = Find(element, name);
    // Described structs and lists of them have no text reader unless they set `kWrittenAsText`.
    if (!entry.operations->readText) element.Fail(fmt::format("\"{}\" is written as a child element", name));
    try {
        entry.operations->readText(entry.member, text, context);
    } catch (const std::exception& error) {
        element.Fail(fmt::format("{}=\"{}\": {}", name, text, error.what()));
    }
}

void Fields::ReadChild(const XmlElement& child, const FieldContext& context) const {
    const Entry& entry = Find(child, child.tag);
    if (entry.operations->readChild) {
        entry.operations->readChild(entry.member, child, context);
    } else {
        // A field without an element reader takes the child's text as if it were an attribute, so
        // <speed>3</speed> does the same as speed="3".
        ReadAttribute(child, child.tag, child.text, context);
    }
}

void Fields::Read(const XmlElement& element, const FieldContext& context) const {
    // Attributes go first, so a child element for the same field replaces or extends what the
    // attribute set. Fields that are not mentioned keep their values.
    for (const auto& [name, value] : element.attributes) ReadAttribute(element, name, value, context);
    for (const XmlElement& child : element.children) ReadChild(child, context);
}

void Fields::CopyFrom(const Fields& source, const CloneMap& clones) const {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // Entries are paired by position, not by name, so both objects must list the same fields
        // in the same order. A shorter source makes `at` throw.
        m_entries[i].operations->copy(m_entries[i].member, source.m_entries.at(i).member, clones);
    }
}

const Fields::Entry& Fields::Find(const XmlElement& element, std::string_view name) const {
    const auto found = std::ranges::find(m_entries, name, &Entry::name);
    if (found != m_entries.end()) return *found;
    // The known names are gathered only for the error message. `Fail` has to throw, as there is no
    // entry to return after it.
    std::vector<std::string_view> known;
    for (const Entry& entry : m_entries) known.push_back(entry.name);
    element.Fail(fmt::format("unknown field \"{}\" in <{}> (known: {})", name, element.tag, fmt::join(known, " ")));
}

}  // namespace tide
