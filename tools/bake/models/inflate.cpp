/*
 * Makes a rounded solid from a flat icon. Silhouette sorts the pixels into shown ones and the rim
 * around them, and Front lays a grid over them, raises each vertex by its distance to the rim and
 * drops the cells that show nothing. Inflate then mirrors that half to form the back, scales and
 * leans the whole, and stands it on the ground unless it is to stay centred.
 */
#include "bake/models/inflate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "bake/models/sculpting.h"
#include "engine/scene/fields.h"

namespace tide {
namespace {

// The texture gives the fine outline, so the mesh can be coarse.
constexpr int kCells = 12;
constexpr unsigned char kFaintestShown = 12;
// Keeps the smooth rim of the picture on the mesh, in pixels.
constexpr float kMargin = 1.5f;

/// Which pixels of an icon show.
class Silhouette {
public:
    // Runs one pixel beyond the picture on each side, so an icon that fills it to the border still
    // gets a rim. Any shown pixel thus leads to a rim, and the throw for an empty icon lets Bounds
    // read m_rim[0] without a check.
    explicit Silhouette(const Picture& icon) : m_icon(icon) {
        for (int y = -1; y <= icon.height; ++y) {
            for (int x = -1; x <= icon.width; ++x) {
                const Vec2 centre = Vec2(x, y) + 0.5f;
                if (Shows(x, y)) {
                    m_inside.push_back(centre);
                } else if (Shows(x - 1, y) || Shows(x + 1, y) || Shows(x, y - 1) || Shows(x, y + 1)) {
                    m_rim.push_back(centre);
                }
            }
        }
        if (m_inside.empty()) throw std::runtime_error("the icon shows nothing");
    }

    Box2 Bounds() const {
        Box2 box{m_rim[0], m_rim[0]};
        for (const Vec2& point : m_rim) box = {glm::min(box.min, point), glm::max(box.max, point)};
        return {box.min - kMargin, box.max + kMargin};
    }

    bool Touches(const Box2& box) const {
        const Box2 wider{box.min - kMargin, box.max + kMargin};
        return std::ranges::any_of(m_inside, [&](Vec2 point) { return wider.Contains(point); });
    }

    /// The distance to the edge in pixels; 0 outside.
    float DepthAt(Vec2 point) const {
        if (!Shows(ToInt(point.x), ToInt(point.y))) return 0;
        float least = std::numeric_limits<float>::max();
        for (const Vec2& rim : m_rim) least = std::min(least, glm::distance(rim, point));
        return least;
    }

private:
    bool Shows(int x, int y) const {
        if (x < 0 || y < 0 || x >= m_icon.width || y >= m_icon.height) return false;
        return static_cast<unsigned char>(m_icon.rgba[(y * m_icon.width + x) * 4 + 3]) >= kFaintestShown;
    }

    const Picture& m_icon;
    std::vector<Vec2> m_inside;
    std::vector<Vec2> m_rim;
};

/// The front half in pixels, with y up and the picture's right towards -x, as it is for a viewer on the +z side.
Geometry Front(const Picture& icon, const Silhouette& silhouette, float thickness) {
    const Box2 bounds = silhouette.Bounds();
    const Vec2 iconSize(icon.width, icon.height);
    Geometry front = Patch(kCells, kCells, [&](int column, int row) {
        const Vec2 pixel = bounds.min + bounds.Size() * Vec2(column, kCells - row) / float{kCells};
        return PatchPoint{{bounds.Center() - pixel, 0}, kWhite, pixel / iconSize};
    });

    std::vector<float> depths;
    for (const Vec2& uv : front.uvs) depths.push_back(silhouette.DepthAt(uv * iconSize));
    const float deepest = std::ranges::max(depths);
    for (std::size_t i = 0; i < depths.size(); ++i) {
        // Follows a quarter circle: 0 at the rim and `thickness` times the depth at the deepest
        // vertex. With a deepest depth of 10, a vertex at depth 5 rises to sqrt(5 * 15), about
        // 8.7, so the edge is steep and the middle flat.
        front.positions[i].z = thickness * std::sqrt(depths[i] * (2 * deepest - depths[i]));
    }

    // A cell's two triangles follow one another, and the first spans the whole cell.
    std::vector<int> kept;
    for (auto cell = front.triangles.begin(); cell != front.triangles.end(); cell += 6) {
        const Vec2 a = front.uvs[cell[0]] * iconSize;
        const Vec2 b = front.uvs[cell[2]] * iconSize;
        if (silhouette.Touches({glm::min(a, b), glm::max(a, b)})) kept.insert(kept.end(), cell, cell + 6);
    }
    front.triangles = std::move(kept);
    SmoothNormals(front);
    return front;
}

}  // namespace

void Inflation::Describe(Fields& fields) {
    fields("size", size);
    fields("thickness", thickness);
    fields("lean", lean);
    fields("centred", centred);
}

Geometry Inflate(const Picture& icon, const Inflation& inflation) {
    const Silhouette silhouette(icon);
    Geometry model = Front(icon, silhouette, inflation.thickness);
    Geometry back = model;
    // The back is the front mirrored at z = 0. The outer vertices of the kept cells lie outside
    // the silhouette at depth 0, so the two halves meet there.
    Transform(back, glm::scale(Mat4(1), Vec3(1, 1, -1)));
    Append(model, back);

    const Vec2 extent = silhouette.Bounds().Size();
    const Mat4 leaning = glm::mat4_cast(FromEuler({-inflation.lean, 0, 0}));
    // The longer side, margin included, becomes `size`: bounds of 60 x 40 pixels at size 0.3 end
    // up 0.3 x 0.2. The depth shrinks by the same factor, so `thickness` is a proportion and not a
    // length.
    Transform(model, glm::scale(leaning, Vec3(inflation.size / std::max(extent.x, extent.y))));
    if (inflation.centred) return model;
    float lowest = 0;
    // Goes through the triangles and not the positions, because the vertices of dropped cells are
    // still in the list and could lie lower than anything drawn. It must follow the lean, which
    // changes the heights.
    for (const int index : model.triangles) lowest = std::min(lowest, model.positions[index].y);
    Transform(model, glm::translate(Mat4(1), Vec3(0, -lowest, 0)));
    return model;
}

}  // namespace tide
