#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/xml.h"
#include "engine/render/mesh.h"

namespace tide {

/// Turns the elements of `<Model>` recipes into triangles. It knows all the models, since one may use another.
class ModelRecipes {
public:
    /// The element must outlive this object.
    void Add(std::string location, const XmlElement& model) { m_models[std::move(location)] = &model; }

    /// All the shapes in the element, as one. Throws a `ContentError` that points at the element at fault.
    Geometry BuildChildren(const XmlElement& element, std::uint32_t seed, int depth = 0) const;

private:
    struct Arrangement;

    Geometry Build(const XmlElement& element, std::uint32_t seed, int depth) const;
    Geometry BuildCopies(const XmlElement& element, const Arrangement& arrangement, std::uint32_t seed,
                         int depth) const;

    std::map<std::string, const XmlElement*> m_models;
};

}  // namespace tide
