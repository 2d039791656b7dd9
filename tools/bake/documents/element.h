#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/source.h"

namespace tide {

/// An XML element that remembers where it was written, through all copying and expanding.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::string text;
    std::vector<Element> children;
    Place place;
    /// For an element that came out of a part: the line of the baked file that called the part.
    std::optional<Place> caller;

    /// The root of the file. Throws a `Mistake` if it is not well-formed.
    static Element Parse(const Source& source);

    const std::string* Find(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    /// Removes the attribute and gives its value.
    std::optional<std::string> Take(std::string_view name);

    /// A mistake at the line that the author of the baked file wrote, which also names the line inside the part.
    Mistake Blame(const std::string& cause) const;

    /// As XML. Element number n of `InOrder` starts on line n + 1.
    std::string Write() const;
    /// This element and all below it, each before its children.
    std::vector<const Element*> InOrder() const;
};

}  // namespace tide
