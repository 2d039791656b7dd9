#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/curve.h"
#include "engine/core/maths.h"
#include "engine/render/paintable.h"
#include "platform/random.h"

namespace tide {

class Canvas;
class Sprite;

/// Sends out small pictures that fly, turn, grow and fade: sparks, splashes, leaves, confetti. Lengths are in the
/// node's own units. On a canvas it is flat, is hidden, faded and clipped like a graphic, and sorts just in front of
/// it. An effect is a tree of these; docs/content.md lists the fields.
class Particles final : public Paintable {
public:
    /// These two act on the emitters below this one too. `Play` starts from the beginning.
    void Play();
    /// Those in flight live out their time.
    void Stop();

    /// Whether it is emitting or has particles in flight.
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    int Count() const { return static_cast<int>(m_particles.size()); }
    /// The time from `Play` to the end of the last particle of one round.
    float Length() const { return m_delay + m_duration + m_life.y; }

    /// Fixes its place among the canvases, in place of following the one it is on.
    void SetPaintOrder(PaintOrder order) { m_fixedOrder = order; }
    PaintOrder GetPaintOrder() const override;
    bool IsSeenBy(const Camera* camera) const override;
    void Paint(Painter& painter, const Camera* camera) const override;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float life;
        float size;
        float angle;
        float spin;
        Color color;
        int sprite;
    };

    void OnRead() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Restart();
    void Fly(float seconds);
    void EmitFor(float seconds);
    void Emit();
    Vec3 DrawDirection();
    float Draw(Vec2 range) { return m_random.Range(range.x, range.y); }
    bool IsFlat() const;
    const Canvas* HostCanvas() const;

    std::vector<Asset<Sprite>> m_sprites;
    std::vector<Color> m_colors{kWhite};
    bool m_additive = false;
    int m_order = 1;
    /// Lies in the node's x-z plane, as a ripple does, instead of facing the camera.
    bool m_lying = false;
    /// Particles stay where they were born when the node moves on.
    bool m_trail = false;

    bool m_autoPlay = true;
    bool m_loop = false;
    float m_delay = 0;
    float m_duration = 1;
    int m_burst = 0;
    float m_rate = 0;

    // Each pair is a range to draw from.
    Vec2 m_life{1};
    Vec2 m_speed{0};
    Vec2 m_width{1};
    Vec2 m_angle{0};
    Vec2 m_spin{0};
    Vec3 m_area{0};
    Vec3 m_direction{0, 1, 0};
    float m_spread = 180;
    float m_gravity = 0;
    float m_drag = 0;
    Curve m_growth{{{0, 1, 0}}};
    Curve m_opacity{{{0.6f, 1, 0}, {1, 0, 0}}};

    std::optional<PaintOrder> m_fixedOrder;
    /// Its own stream, so that effects leave the game's rolls alone.
    RandomStream m_random;
    std::vector<Particle> m_particles;
    bool m_emitting = false;
    bool m_burstDue = false;
    float m_time = 0;
    float m_owed = 0;
};

}  // namespace tide
