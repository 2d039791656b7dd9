/*
 * Holds the shapes that a recipe can name. Shape::Make picks one by tag, Describe exposes its
 * attributes, and Build asks it for its Surface, which bends a Patch, before adding roughness,
 * normals and backs. The shapes supply positions and colours only, and some of them uvs. Bad
 * attributes surface as runtime errors, which the recipe code ties to an element.
 */
#include "bake/models/shapes.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "bake/models/noise.h"
#include "bake/models/sculpting.h"
#include "engine/scene/fields.h"

namespace tide {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// Round the y axis. The last side meets the first exactly, so that the seam is welded.
Vec3 Around(int side, int sides) {
    const float angle = 2 * kPi * Share(side % sides, sides);
    return {std::cos(angle), 0, std::sin(angle)};
}

class Ball final : public Shape {
    void Describe(Fields& fields) override {
        Shape::Describe(fields);
        fields("size", m_size);
        fields("sides", m_sides);
    }

    Geometry Surface(std::uint32_t) const override {
        // The default of 10 sides gives 6 rings, 30 degrees apart, from the bottom pole to the
        // top.
        const int rings = m_sides / 2 + 1;
        return Patch(m_sides, rings, [&](int side, int ring) {
            const float angle = kPi * Share(ring, rings);
            const Vec3 unit = Around(side, m_sides) * std::sin(angle) - Vec3(0, std::cos(angle), 0);
            // The size is the full extent along each axis, so unequal values give an ellipsoid.
            // Height from -1 to 1 becomes 0 to 1 along the colours.
            return PatchPoint{unit * m_size / 2.0f, ColorAt(unit.y / 2 + 0.5f)};
        });
    }

    Vec3 m_size{1};
    int m_sides = 10;
};

class Box final : public Shape {
    void Describe(Fields& fields) override {
        Shape::Describe(fields);
        fields("size", m_size);
        fields("bevel", m_bevel);
    }

    Geometry Surface(std::uint32_t) const override {
        // Each point is a corner of the inner box, pushed out by the bevel along one axis.
        static const Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        const Vec3 inner = m_size / 2.0f - m_bevel;
        // Each corner takes two neighbouring columns, one pushed out along x and one along z, so
        // bevels and faces alternate round the box. From below, the rings are the middle of the
        // base, its edge, the foot and top of the walls, the edge of the lid and its middle. With
        // size 1 and bevel 0.1, column 0 of ring 1 lies at (0.4, -0.5, 0.4).
        return Patch(8, 5, [&](int side, int ring) {
            const Vec2 corner = kCorners[side / 2 % 4];
            const Vec3 signs(corner.x, ring < 3 ? -1 : 1, corner.y);
            const bool alongX = side % 4 == 0 || side % 4 == 3;
            const Vec3 push = ring == 2 || ring == 3 ? Vec3(alongX, 0, !alongX) : Vec3(0, 1, 0);
            Vec3 position = signs * (inner + push * m_bevel);
            // Draws the first and last ring into the axis, which closes the base and the lid.
            if (ring == 0 || ring == 5) position *= Vec3(0, 1, 0);
            return PatchPoint{position, ColorAt(position.y / m_size.y + 0.5f)};
        });
    }

    Vec3 m_size{1};
    float m_bevel = 0;
};

class Lathe final : public Shape {
    void Describe(Fields& fields) override {
        Shape::Describe(fields);
        fields("profile", m_profile);
        fields("sides", m_sides);
        fields("pinch", m_pinch);
        fields("stripes", m_stripes);
    }

    Geometry Surface(std::uint32_t) const override {
        // A profile point holds a radius in x and a height in y. Fewer than two points leave no
        // ring, which Patch rejects.
        const int rings = static_cast<int>(m_profile.size()) - 1;
        const auto pointAt = [&](int side, int ring, Color color) {
            // Every second side is drawn in, so a pinch of 0.2 leaves it at 0.8 of the radius and
            // gives a star-like section.
            const float radius = m_profile[ring].x * (side % 2 == 1 ? 1 - m_pinch : 1);
            return PatchPoint{Around(side, m_sides) * radius + Vec3(0, m_profile[ring].y, 0), color};
        };
        if (!m_stripes) {
            return Patch(m_sides, rings,
                         [&](int side, int ring) { return pointAt(side, ring, ColorAt(Share(ring, rings))); });
        }
        // Each side takes the next colour, unblended: every side is drawn between two columns of its own colour, and
        // the strips of no width between the sides are dropped.
        return Patch(2 * m_sides - 1, rings, [&](int column, int ring) {
            // Columns 1 and 2 both stand at point 1, the first in the colour of side 0 and the
            // second in that of side 1. With 12 sides, 12 of the 23 strips are visible.
            const int side = column / 2;
            return pointAt(side + column % 2, ring, ColorOf(side));
        });
    }

    std::vector<Vec2> m_profile;
    int m_sides = 12;
    float m_pinch = 0;
    bool m_stripes = false;
};

class Tube final : public Shape {
    void Describe(Fields& fields) override {
        Shape::Describe(fields);
        fields("path", m_path);
        fields("radius", m_radii);
        fields("sides", m_sides);
        fields("steps", m_steps);
        fields("ridges", m_ridges);
    }

    /// On a smooth curve through the path's points.
    Vec3 CentreAt(float t) const {
        const int last = static_cast<int>(m_path.size()) - 1;
        const float place = Clamp01(t) * static_cast<float>(last);
        // Held below the last point, so that t = 1 still has a point after it.
        const int at = std::min(ToInt(place), last - 1);
        const float s = place - static_cast<float>(at);
        const auto slope = [&](int i) {
            return (m_path[std::min(i + 1, last)] - m_path[std::max(i - 1, 0)]) / (i == 0 || i == last ? 1.0f : 2.0f);
        };
        return glm::mix(m_path[at], m_path[at + 1], s * s * (3 - 2 * s)) +
               s * (1 - s) * (slope(at) * (1 - s) - slope(at + 1) * s);
    }

    Geometry Surface(std::uint32_t) const override {
        if (m_path.size() < 2 || m_radii.empty()) throw std::runtime_error("a tube needs two points and a radius");
        constexpr float kNudge = 0.01f;
        constexpr float kCapBulge = 0.6f;
        constexpr float kRidgeOverlap = 0.85f;
        // Without steps, a path of 2 points gets 1 joint, one of 3 gets 3 and one of 4 gets 5.
        const int joints = m_steps > 0 ? m_steps : 2 * static_cast<int>(m_path.size()) - 3;
        // A ridge takes a ring of its own between two plain ones.
        const int steps = m_ridges > 0 ? 2 * joints : joints;
        // Carried from ring to ring, so that the tube does not twist.
        Quat frame(1, 0, 0, 0);
        return Patch(m_sides, steps + 2, [&](int side, int ring) {
            // The first and last ring repeat the end steps. For them cap becomes -1 or 1, which
            // gathers the whole ring in one point beyond the end and closes the tube.
            const int step = std::clamp(ring - 1, 0, steps);
            const bool onRidge = m_ridges > 0 && step % 2 == 1;
            // A ridge sits late in its joint, at 1.85 where the next plain ring is at 2, so the
            // tube widens slowly and then drops back sharply.
            const float t = (static_cast<float>(step) + (onRidge ? kRidgeOverlap : 0)) / static_cast<float>(steps);
            // CentreAt clamps t, so at the ends this looks to one side only and still gives a
            // direction.
            const Vec3 heading = glm::normalize(CentreAt(t + kNudge) - CentreAt(t - kNudge));
            // Turns the frame by the shortest way from the last heading to the new one, once for
            // each ring. It relies on side 0 being asked for first.
            if (side == 0) frame = glm::normalize(Quat(frame * Vec3(0, 1, 0), heading) * frame);
            const float radius = Along(m_radii, t) * (onRidge ? 1 + m_ridges : 1);
            const float cap = static_cast<float>(ring - 1 - step);
            const Vec3 out = cap != 0 ? heading * cap * kCapBulge : frame * Around(side, m_sides);
            return PatchPoint{CentreAt(t) + out * radius, (ColorAt(t) * (onRidge ? 1 + m_ridges : 1)).WithAlpha(1)};
        });
    }

    std::vector<Vec3> m_path;
    std::vector<float> m_radii;
    int m_sides = 7;
    int m_steps = 0;
    float m_ridges = 0;
};

class Leaf final : public Shape {
    void Describe(Fields& fields) override {
        Shape::Describe(fields);
        fields("length", m_length);
        fields("width", m_width);
        fields("rise", m_rise);
        fields("droop", m_droop);
        fields("fold", m_fold);
        fields("teeth", m_teeth);
        fields("steps", m_steps);
    }

    bool HasBack() const override { return true; }

    Geometry Surface(std::uint32_t) const override {
        constexpr float kRibShade = 0.86f;
        const float stride = m_length / static_cast<float>(m_steps);
        Vec3 rib(0);
        return Patch(2, m_steps, [&](int column, int step) {
            const float t = Share(step, m_steps);
            // With the defaults the leaf climbs at 45 degrees at its base and points 15 degrees
            // down at its tip.
            const float slope = glm::radians(m_rise - m_droop * t);
            const Vec3 heading(0, std::sin(slope), std::cos(slope));
            // Moves on once for each step, before the three points of that step use it.
            if (column == 0 && step > 0) rib += heading * stride;
            if (column == 1) return PatchPoint{rib, (ColorAt(t) * kRibShade).WithAlpha(1)};
            // The tip is set to 0 by hand: the sine of kPi as a float is slightly negative, and a
            // fractional power of that is not a number.
            const float outline = step == m_steps ? 0 : std::pow(std::sin(kPi * std::pow(t, 0.85f)), 0.75f);
            const bool notch = step % 2 == 0;
            const float half = m_width / 2 * outline * (notch ? 1 - m_teeth : 1);
            // Both edges rise at right angles to the rib, which folds the leaf into a V. A fold of
            // 0.3 lifts them by 0.3 of the half width.
            const Vec3 across = Vec3(column - 1, 0, 0) + Vec3(0, heading.z, -heading.y) * m_fold;
            // Teeth lean towards the tip.
            return PatchPoint{rib + across * half + heading * (notch ? 0 : m_teeth * half), ColorAt(t)};
        });
    }

    float m_length = 1;
    float m_width = 0.3f;
    float m_rise = 45;
    float m_droop = 60;
    float m_fold = 0.3f;
    float m_teeth = 0;
    int m_steps = 5;
};

class Sheet final : public Shape {
    void Describe(Fields& fields) override {
        Shape::Describe(fields);
        fields("size", m_size);
        fields("cells", m_cells);
        fields("tile", m_tile);
        fields("patches", m_patches);
    }

    Geometry Surface(std::uint32_t seed) const override {
        return Patch(ToInt(m_cells.x), ToInt(m_cells.y), [&](int column, int row) {
            const Vec2 share = Vec2(column, row) / glm::floor(m_cells);
            const Vec2 at = (share - 0.5f) * m_size;
            const Vec3 position(at.x, 0, at.y);
            // Noise can take this from about -0.2 to 1.2; ColorAt clamps it, so the end colours
            // cover more ground. Without patches the colours run along the rows.
            const float shade = m_patches > 0 ? 0.5f + 0.7f * Noise(seed, position / m_patches) : share.y;
            // With a tile size the texture repeats from the middle of the sheet; without one it
            // covers the sheet once, with v at 1 on the first row.
            return PatchPoint{position, ColorAt(shade), m_tile > 0 ? at / m_tile : Vec2(share.x, 1 - share.y)};
        });
    }

    Vec2 m_size{1};
    Vec2 m_cells{1};
    float m_tile = 0;
    float m_patches = 0;
};

/// Water is laid in bands that follow its shore, the first of them on land for the wet ground.
class WaterShape : public Shape {
protected:
    static constexpr float kWetGround = 0.45f;

    void Describe(Fields& fields) override {
        Shape::Describe(fields);
        fields("size", m_size);
        fields("bays", m_bays);
    }

    /// `pointAt` gives the place that lies a distance out from the shore.
    Geometry Bands(int steps, float reach, const std::function<Vec3(int step, float distance)>& pointAt) const {
        constexpr int kBands = 7;
        return Patch(steps, kBands, [&](int step, int band) {
            // Bands 0 and 1 both get share 0, so the wet ground has the colour of the shoreline.
            const float share = Share(std::max(0, band - 1), kBands - 1);
            // Squaring packs the bands near the shore: a reach of 3.6 puts them at 0, 0.1, 0.4,
            // 0.9, 1.6, 2.5 and 3.6. The distance also goes into the uvs, negative on land.
            const float distance = band == 0 ? -kWetGround : reach * share * share;
            return PatchPoint{pointAt(step, distance), ColorAt(share), {0, distance}};
        });
    }

    Vec2 m_size{1};
    float m_bays = 0;
};

class Sea final : public WaterShape {
    Geometry Surface(std::uint32_t seed) const override {
        constexpr float kStepsPerMetre = 10;
        constexpr float kBayLength = 0.85f;
        // Patch's limit of 256 steps holds the width to about 25.6.
        const int steps = ToInt(m_size.x * kStepsPerMetre);
        return Bands(steps, m_size.y, [&](int step, float distance) {
            // Runs from +x to -x, because the water extends towards -z and the sheet would
            // otherwise face down.
            const float x = (0.5f - Share(step, steps)) * m_size.x;
            // Noise shifts the phase so that the bays are uneven, and the last factor fades them
            // until the far edge is straight.
            const float bay =
                m_bays * std::sin(kPi * x / kBayLength + 2 * Noise(seed, {x, 0, 0})) * (1 - distance / m_size.y);
            return Vec3(x, 0, bay - distance);
        });
    }
};

class Pond final : public WaterShape {
    Geometry Surface(std::uint32_t seed) const override {
        constexpr int kSides = 40;
        const float reach = std::min(m_size.x, m_size.y) / 2;
        return Bands(kSides, reach, [&](int side, float distance) {
            const Vec3 out = Around(side, kSides);
            // The last side gives the same direction as the first and so the same noise, which
            // closes the shoreline.
            const Vec3 shore = out * (Vec3(m_size.x, 0, m_size.y) / 2.0f + m_bays * Noise(seed, out * 1.3f));
            // At full reach the points meet in the middle; the negative distance of the wet ground
            // puts its ring outside the shore.
            return shore * (1 - distance / reach);
        });
    }
};

}  // namespace

std::unique_ptr<Shape> Shape::Make(std::string_view tag) {
    if (tag == "Ball") return std::make_unique<Ball>();
    if (tag == "Box") return std::make_unique<Box>();
    if (tag == "Lathe") return std::make_unique<Lathe>();
    if (tag == "Tube") return std::make_unique<Tube>();
    if (tag == "Leaf") return std::make_unique<Leaf>();
    if (tag == "Sheet") return std::make_unique<Sheet>();
    if (tag == "Sea") return std::make_unique<Sea>();
    if (tag == "Pond") return std::make_unique<Pond>();
    // Not an error yet: the caller still has to tell groups and uses from unknown tags.
    return nullptr;
}

void Shape::Describe(Fields& fields) {
    fields("color", m_colors);
    fields("flat", m_flat);
    fields("rough", m_rough);
}

Geometry Shape::Build(std::uint32_t seed) const {
    constexpr float kBumpWidthPerHeight = 2.5f;
    // Along and ColorOf both need at least one colour.
    if (m_colors.empty()) throw std::runtime_error("a shape needs a colour");
    Geometry geometry = Surface(seed);
    // Has to come before the normals, which are taken from the moved faces. The test also keeps
    // the wavelength from being 0, by which Roughen would divide.
    if (m_rough > 0) Roughen(geometry, m_rough, m_rough * kBumpWidthPerHeight, seed);
    m_flat ? Facet(geometry) : SmoothNormals(geometry);
    // Comes last, since SmoothNormals would weld front and back together and their opposite
    // normals would cancel out.
    if (HasBack()) AddBacks(geometry);
    return geometry;
}

Color Shape::ColorAt(float t) const {
    return Along(m_colors, t);
}

Color Shape::ColorOf(int index) const {
    // Starts over after the last colour: with 3 colours, index 4 gives the second.
    return m_colors[static_cast<std::size_t>(index) % m_colors.size()];
}

}  // namespace tide
