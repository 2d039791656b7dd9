#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/documents/element.h"

namespace tide {

/// Turns authored XML into the plain form that the engine reads: parts and includes are replaced by their bodies,
/// repeats unrolled, conditions decided and parameters filled in. docs/content.md describes the language.
class Expander {
public:
    /// Makes a parsed file available to the others: for `<Include>`, and as a tag if it lies in "Parts/".
    void Add(const std::string& location, Element root);

    /// Whether the file only exists to be used by others.
    bool IsPart(const std::string& location) const;

    /// Throws a `Mistake`. Safe to call from several threads.
    Element Expand(const std::string& location) const;

private:
    struct Scope;
    using Elements = std::vector<Element>;

    void ExpandInto(Elements& out, const Element& written, const Scope& scope) const;
    void ExpandChildren(Elements& out, const Element& written, const Scope& scope) const;
    void Repeat(Elements& out, Element repeat, const Element& written, const Scope& scope) const;
    void FillSlot(Elements& out, const Element& slot, const Element& written, const Scope& scope) const;
    Element Resolve(Element element, const Scope& scope) const;
    Element Call(const Element& file, Element call, const Scope& outer) const;

    std::map<std::string, Element> m_files;
    std::map<std::string, const Element*> m_parts;
};

}  // namespace tide
