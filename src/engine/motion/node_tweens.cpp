// The tweens of a node's placement.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/motion/property_motion.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace tide {
namespace {

// These are bits, so that `Change` can test each axis on its own; `kAll` is 1 | 2 | 4 = 7.
enum Axes { kX = 1, kY = 2, kZ = 4, kAll = kX | kY | kZ };

// One readable and writable property of a node. Plain function pointers let the constants below be
// `constexpr` and serve as template arguments of `Change`.
struct Placement {
    Vec3 (*get)(Node&);
    void (*set)(Node&, Vec3);
};

constexpr Placement kWorldPosition{[](Node& node) { return node.Position(); },
                                   [](Node& node, Vec3 value) { node.SetPosition(value); }};
constexpr Placement kLocalPosition{[](Node& node) { return node.LocalPosition(); },
                                   [](Node& node, Vec3 value) { node.SetLocalPosition(value); }};
// A rect has two numbers here, so z is read as 0 and dropped again on writing.
constexpr Placement kAnchoredPosition{[](Node& node) { return Vec3(node.GetRect().AnchoredPosition(), 0); },
                                      [](Node& node, Vec3 value) { node.GetRect().SetAnchoredPosition(Vec2(value)); }};
constexpr Placement kSize{[](Node& node) { return Vec3(node.GetRect().SizeDelta(), 0); },
                          [](Node& node, Vec3 value) { node.GetRect().SetSizeDelta(Vec2(value)); }};
constexpr Placement kScale{[](Node& node) { return node.LocalScale(); },
                           [](Node& node, Vec3 value) { node.SetLocalScale(value); }};

/// The other axes are left to whoever else changes them. The functions hold no more than the node, so that they lie
/// inside the motion rather than in memory of their own.
template <const Placement& placement, Axes axes>
Tween Change(Node& node, Vec3 to, float seconds) {
    // `glm::mix` takes the new value where this mask is true and the present one elsewhere; `kY`
    // gives (false, true, false).
    static constexpr glm::bvec3 kChanged((axes & kX) != 0, (axes & kY) != 0, (axes & kZ) != 0);
    // The setter reads the placement afresh at every step and replaces only the masked axes, so
    // `MoveLocalX` and `MoveLocalY` can run on one node at once without undoing each other.
    auto motion = std::make_shared<PropertyMotion>(
        node, [node = &node] { return Vec4(placement.get(*node), 0); },
        [node = &node](Vec4 value) { placement.set(*node, glm::mix(placement.get(*node), Vec3(value), kChanged)); },
        Vec4(to, 0), seconds);
    motion->ShowsOn(node);
    return Motion::Start(std::move(motion));
}

// Turns a node between the rotation it rests at and the given angles. The two member pointers
// decide whether that is the world or the local rotation; `Begin` reads it and `Show` writes it.
class Turn final : public Motion {
public:
    using Getter = Quat (Node::*)() const;
    using Setter = void (Node::*)(Quat);

    Turn(Node& node, Getter get, Setter set, Vec3 angles, float seconds)
        : Motion(node, seconds), m_node(node), m_get(get), m_set(set), m_angles(angles) {
        ShowsOn(node);
    }

    // The rest must be read before the flag is set, because `Begin` does nothing afterwards.
    // `Show(0)` then puts the node at the far end at once, and it already looks at
    // `options.relative`, so that option has to be set earlier.
    void Reverse() override {
        Begin();
        m_reversed = true;
        Show(0);
    }

private:
    void Begin() override {
        // After `Reverse` the node stands at the far end; reading it again would make that the
        // rest, and the turn would lose its goal.
        if (!m_reversed) m_rest = (m_node.*m_get)();
    }

    void Show(float amount) override {
        // A reversed turn runs from the far end to the rest, so an amount of 0.25 is shown as
        // 0.75.
        if (m_reversed) amount = 1 - amount;
        // A relative turn scales the angles before making a quaternion of them: 360 degrees at
        // amount 0.25 is a turn by 90. Made into a quaternion first, 360 degrees would be no turn
        // at all. The absolute case needs only the two end rotations, and `slerp` takes the
        // shorter way between them.
        const Quat rotation =
            options.relative ? m_rest * FromEuler(m_angles * amount) : glm::slerp(m_rest, FromEuler(m_angles), amount);
        (m_node.*m_set)(glm::normalize(rotation));
    }

    Node& m_node;
    Getter m_get;
    Setter m_set;
    Vec3 m_angles;
    Quat m_rest{1, 0, 0, 0};
    bool m_reversed = false;
};

/// The offsets that a shake passes through, from rest to rest.
std::vector<Vec3> PlanSwings(float seconds, const ShakeStyle& style, RandomStream random) {
    // With fewer than two swings the loop below would plan nothing between the two rests. At a
    // vibrato of 10, 0.5 seconds give 5 swings, while 0.1 seconds give 1, which is raised to 2.
    const int swings = std::max(2, ToInt(seconds * static_cast<float>(style.vibrato)));
    // Swings lie between offsets, so there is one offset more. The loop leaves the first and the
    // last at 0, which makes the shake start and end at rest.
    std::vector<Vec3> offsets(static_cast<std::size_t>(swings) + 1, Vec3(0));
    // 1 or 0 for each axis, whatever the size or sign of its strength. It flattens a direction
    // onto the axes in use before that is brought back to length 1.
    const Vec3 freeAxes = glm::abs(glm::sign(style.strength));
    Vec3 heading(0, random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f));
    for (int i = 1; i < swings; ++i) {
        heading.y += random.Range(-style.randomness, style.randomness);
        // Half a turn sends each swing to the other side of the rest, give or take the randomness.
        // Without any, a heading of 30 degrees is followed by 210 and 390.
        heading.z += 180 + random.Range(-style.randomness, style.randomness);
        const Vec3 direction = Normalized(FromEuler(heading) * Vec3(1, 0, 0) * freeAxes);
        // With 5 swings the four offsets between the rests are scaled by 1, 0.8, 0.6 and 0.4.
        const float fade = style.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(swings) : 1;
        offsets[i] = direction * style.strength * fade;
    }
    return offsets;
}

// Walks through the planned offsets instead of towards one value, which is why the base gets 0 as
// its goal. `ShowOffset` lays each offset over the position, so other movement of the node is
// kept.
class Rattle final : public PropertyMotion {
public:
    Rattle(Node& node, float seconds, const ShakeStyle& style)
        : PropertyMotion(
              node, [&node] { return Vec4(node.LocalPosition(), 0); },
              [&node](Vec4 value) { node.SetLocalPosition(Vec3(value)); }, Vec4(0), seconds),
          // A stream of its own, so that a mere look never changes what the rules draw.
          m_offsets(PlanSwings(seconds, style, RandomStream(static_cast<std::uint64_t>(Clock::FrameCount())))),
          m_snapping(style.snapping) {
        // `Show` eases each swing by itself; easing the whole as well would make the swings uneven
        // in length.
        options.ease = Ease::Linear;
        ShowsOn(node);
    }

private:
    void Show(float amount) override {
        // With 6 offsets, amount 0.5 is place 2.5, halfway from offset 2 to offset 3. Clamping
        // keeps the index in range when a curve overshoots.
        const float place = Clamp01(amount) * static_cast<float>(m_offsets.size() - 1);
        // At amount 1 the place is the last index, which has no successor. The cap picks the last
        // pair instead, and `within` becomes 1, so the final rest is reached exactly.
        const std::size_t swing = std::min(static_cast<std::size_t>(place), m_offsets.size() - 2);
        const float within = ApplyEase(Ease::OutQuad, place - static_cast<float>(swing));
        const Vec3 offset = glm::mix(m_offsets[swing], m_offsets[swing + 1], within);
        // Only the offset is rounded, so a node resting at a fraction returns to that fraction.
        ShowOffset(Vec4(m_snapping ? glm::round(offset) : offset, 0));
    }

    std::vector<Vec3> m_offsets;
    bool m_snapping;
};

}  // namespace

namespace Tweens {

Tween Move(Ref<Node> node, Vec3 to, float seconds) {
    return Change<kWorldPosition, kAll>(*node, to, seconds);
}

Tween MoveLocal(Ref<Node> node, Vec3 to, float seconds) {
    return Change<kLocalPosition, kAll>(*node, to, seconds);
}

// `Vec3(to)` fills all three axes, but the mask lets only x through; the other one-axis tweens
// work alike.
Tween MoveLocalX(Ref<Node> node, float to, float seconds) {
    return Change<kLocalPosition, kX>(*node, Vec3(to), seconds);
}

Tween MoveLocalY(Ref<Node> node, float to, float seconds) {
    return Change<kLocalPosition, kY>(*node, Vec3(to), seconds);
}

Tween MoveAnchoredX(Ref<Node> node, float to, float seconds) {
    return Change<kAnchoredPosition, kX>(*node, Vec3(to), seconds);
}

Tween MoveAnchoredY(Ref<Node> node, float to, float seconds) {
    return Change<kAnchoredPosition, kY>(*node, Vec3(to), seconds);
}

Tween Resize(Ref<Node> node, Vec2 to, float seconds) {
    return Change<kSize, kAll>(*node, Vec3(to, 0), seconds);
}

Tween Scale(Ref<Node> node, float to, float seconds) {
    return Change<kScale, kAll>(*node, Vec3(to), seconds);
}

Tween Scale(Ref<Node> node, Vec3 to, float seconds) {
    return Change<kScale, kAll>(*node, to, seconds);
}

Tween Rotate(Ref<Node> node, Vec3 to, float seconds) {
    return Motion::Start(std::make_shared<Turn>(*node, &Node::Rotation, &Node::SetRotation, to, seconds));
}

Tween RotateLocal(Ref<Node> node, Vec3 to, float seconds) {
    return Motion::Start(std::make_shared<Turn>(*node, &Node::LocalRotation, &Node::SetLocalRotation, to, seconds));
}

Tween Shake(Ref<Node> node, float seconds, const ShakeStyle& style) {
    return Motion::Start(std::make_shared<Rattle>(*node, seconds, style));
}

}  // namespace Tweens
}  // namespace tide
