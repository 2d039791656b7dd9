#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace tide {

class Fields;

/// One element of a model recipe that makes triangles. Its fields are the element's attributes.
class Shape {
public:
    /// The shape that the tag names, or null.
    static std::unique_ptr<Shape> Make(std::string_view tag);

    virtual ~Shape() = default;
    virtual void Describe(Fields& fields);
    Geometry Build(std::uint32_t seed) const;

protected:
    /// Positions, colours and texture coordinates; the normals are worked out afterwards.
    virtual Geometry Surface(std::uint32_t seed) const = 0;
    virtual bool HasBack() const { return false; }
    Color ColorAt(float t) const;
    /// The colours in turn, starting again after the last.
    Color ColorOf(int index) const;

private:
    std::vector<Color> m_colors{kWhite};
    bool m_flat = false;
    float m_rough = 0;
};

}  // namespace tide
