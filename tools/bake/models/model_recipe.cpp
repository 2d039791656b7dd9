/*
 * Builds the geometry of a recipe by walking its elements. BuildChildren joins the results of
 * Build, which makes a shape, copies a group through BuildCopies or follows a Use to another
 * recipe, and the last two lead back to BuildChildren. Seeds are handed down and split at each
 * level, so the same recipe and seed give the same model.
 */
#include "bake/models/model_recipe.h"

#include <cmath>
#include <memory>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "bake/models/noise.h"
#include "bake/models/sculpting.h"
#include "bake/models/shapes.h"
#include "engine/scene/fields.h"

namespace tide {
namespace {

// Groups and uses both count. A recipe that uses itself would recurse without end, so going deeper
// than this is taken as a sign of it.
constexpr int kDeepestNesting = 16;

// Points are scaled first, then turned, then moved.
Mat4 Placement(Vec3 position, Vec3 degrees, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(degrees)), scale);
}

}  // namespace

/// The attributes of one element: where it goes, and what its shape or its kind of group asks for.
struct ModelRecipes::Arrangement {
    std::string_view tag;
    std::unique_ptr<Shape> shape;
    Vec3 pos{0};
    Vec3 rot{0};
    Vec3 scale{1};
    Color tint;
    bool grounded = false;
    std::optional<int> seed;
    std::string model;
    int count = 1;
    float vary = 0;
    Vec2 area{0};
    Vec3 step{0};

    bool Repeats() const { return tag == "Ring" || tag == "Scatter" || tag == "Row"; }

    // Tag and shape must be set before this runs, because they decide which attributes the element
    // has.
    void Describe(Fields& fields) {
        fields("pos", pos);
        fields("rot", rot);
        fields("scale", scale);
        fields("tint", tint);
        fields("grounded", grounded);
        fields("seed", seed);
        if (shape) shape->Describe(fields);
        if (tag == "Use") fields("model", model);
        if (tag == "Scatter") fields("area", area);
        if (tag == "Row") fields("step", step);
        if (!Repeats()) return;
        fields("count", count);
        fields("vary", vary);
    }

    // Each property draws with a number of its own, so tilt, turn, place and size vary
    // independently. With vary at 0.5 a copy tilts by up to 15 degrees and is 0.5 to 1.5 times as
    // large.
    Mat4 PlaceOfCopy(int index, std::uint32_t copySeed) const {
        constexpr float kGreatestTilt = 30;
        const auto chance = [&](std::uint32_t which) { return Chance(copySeed, which); };
        Vec3 position = step * static_cast<float>(index);
        Vec3 degrees(chance(0) * vary * kGreatestTilt, 0, 0);
        // A ring only turns its copies about the y axis: with a count of 4, copy 1 stands at 90
        // degrees. The children need an offset of their own to form a circle.
        if (tag == "Ring") degrees.y = 360 * (static_cast<float>(index) + chance(1) * vary) / static_cast<float>(count);
        if (tag == "Scatter") {
            // Place and turn ignore vary here. An area of 4 by 2 puts copies within 2 of the
            // origin along x and within 1 along z.
            position = Vec3(area.x * chance(2), 0, area.y * chance(3)) / 2.0f;
            degrees.y = 180 * chance(1);
        }
        return Placement(position, degrees, Vec3(1 + chance(4) * vary));
    }
};

Geometry ModelRecipes::BuildChildren(const XmlElement& element, std::uint32_t seed, int depth) const {
    if (depth > kDeepestNesting) element.Fail("the model uses itself");
    Geometry whole;
    std::uint32_t index = 0;
    // The seed depends on the position among the siblings, so a child inserted in front changes
    // the random details of those after it.
    for (const XmlElement& child : element.children) Append(whole, Build(child, SubSeed(seed, index++), depth + 1));
    return whole;
}

Geometry ModelRecipes::Build(const XmlElement& element, std::uint32_t seed, int depth) const {
    Arrangement arrangement{element.tag, Shape::Make(element.tag)};
    const bool isGroup = arrangement.Repeats() || element.tag == "Group";
    if (!arrangement.shape && !isGroup && element.tag != "Use") element.Fail("there is no shape <" + element.tag + ">");
    if (!isGroup && !element.children.empty()) element.Fail("only a group holds other shapes");
    const Fields fields(arrangement);
    for (const auto& [name, value] : element.attributes) fields.ReadAttribute(element, name, value, {});
    // Replaces the inherited seed, so an element with a seed looks the same in every copy of its
    // group.
    if (arrangement.seed) seed = *arrangement.seed;

    Geometry geometry;
    if (isGroup) {
        // A plain Group has a count of 1 and no step or vary, so it passes through as one copy
        // that stays in place.
        geometry = BuildCopies(element, arrangement, seed, depth);
    } else if (arrangement.shape) {
        try {
            geometry = arrangement.shape->Build(seed);
        } catch (const std::runtime_error& error) {
            element.Fail(error.what());
        }
    } else {
        const auto used = m_models.find(AssetLocation<Mesh>(arrangement.model));
        if (used == m_models.end()) element.Fail("there is no model recipe \"" + arrangement.model + "\"");
        // Only the children of the used recipe are built; its own seed, tint and material play no
        // part.
        geometry = BuildChildren(*used->second, seed, depth);
    }
    Transform(geometry, Placement(arrangement.pos, arrangement.rot, arrangement.scale));
    // Comes after the element's own placement and before that of its parents, so the floor is y =
    // 0 of the enclosing group.
    if (arrangement.grounded) {
        for (Vec3& position : geometry.positions) position.y = std::max(position.y, 0.0f);
    }
    for (Color& color : geometry.colors) color = color * arrangement.tint;
    return geometry;
}

Geometry ModelRecipes::BuildCopies(const XmlElement& element, const Arrangement& arrangement, std::uint32_t seed,
                                   int depth) const {
    Geometry whole;
    for (int index = 0; index < arrangement.count; ++index) {
        const std::uint32_t copySeed = SubSeed(seed, index);
        // Built anew for each copy, as the seed differs. A count of zero or less gives an empty
        // geometry.
        Geometry copy = BuildChildren(element, copySeed, depth);
        Transform(copy, arrangement.PlaceOfCopy(index, copySeed));
        Append(whole, copy);
    }
    return whole;
}

}  // namespace tide
