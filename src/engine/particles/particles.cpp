/*
 * Emits, moves and paints particles as textured quads. `Restart` sets the flags and the time from
 * which `OnLateUpdate` works: `Fly` ages, moves and removes particles, then `EmitFor` adds new
 * ones, and `Paint` only reads them. With `m_trail` a particle's position and velocity are in
 * world space, otherwise in the node's own; `Emit`, `Fly` and `Paint` have to agree on this.
 */
#include "engine/particles/particles.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/canvas/branch_state.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "platform/clock.h"

namespace tide {
namespace {

constexpr std::size_t kMostParticles = 400;

}  // namespace

TIDE_COMPONENT(Particles);

void Particles::Play() {
    for (const Ref<Particles>& emitter : GetNode().GetAllInTree<Particles>()) emitter->Restart();
}

void Particles::Stop() {
    // Only emission ends; particles already in the air live out their time, whereas `OnDisable`
    // removes them at once.
    for (const Ref<Particles>& emitter : GetNode().GetAllInTree<Particles>()) emitter->m_emitting = false;
}

PaintOrder Particles::GetPaintOrder() const {
    if (m_fixedOrder) return *m_fixedOrder;
    const Canvas* canvas = HostCanvas();
    const PaintOrder base = canvas ? canvas->GetPaintOrder() : PaintOrder{};
    return {base.layer, base.order + m_order};
}

bool Particles::IsSeenBy(const Camera* camera) const {
    if (m_particles.empty()) return false;
    const Canvas* canvas = HostCanvas();
    return canvas ? canvas->IsSeenBy(camera) : Paintable::IsSeenBy(camera);
}

void Particles::Paint(Painter& painter, const Camera* camera) const {
    const Node& node = GetNode();
    // The x scale serves for width and height alike, so an unevenly scaled node does not distort
    // its sprites, and a mirrored one does not flip them.
    const float scale = std::abs(node.WorldScale().x);
    // Lying particles are tilted by 90 degrees from the node's rotation. Flat ones, and those
    // painted without a camera, turn with the node; the rest take the camera's rotation so as to
    // face it.
    const Quat facing = m_lying               ? node.Rotation() * FromEuler({90, 0, 0})
                        : IsFlat() || !camera ? node.Rotation()
                                              : camera->GetNode().Rotation();
    const BranchState branch = HostCanvas() ? BranchState::Of(node) : BranchState{};
    if (!branch.visible) return;
    painter.SetClip(branch.clip);
    painter.SetHiddenByMeshes(!IsFlat());
    for (const Particle& particle : m_particles) {
        const Sprite& sprite = *m_sprites[particle.sprite];
        const float progress = particle.age / particle.life;
        const float halfWidth = particle.size * m_growth.Evaluate(progress) * scale / 2;
        const Quat turn = facing * glm::angleAxis(glm::radians(particle.angle), Vec3(0, 0, 1));
        const Vec3 right = turn * Vec3(halfWidth, 0, 0);
        // The height follows from the sprite's proportions: with a half width of 1, a sprite of
        // 100 by 50 gets a half height of 0.5.
        const Vec3 up = turn * Vec3(0, halfWidth * sprite.Size().y / sprite.Size().x, 0);
        const Vec3 center = m_trail ? particle.position : node.ToWorld(particle.position);
        const Color color = particle.color * kWhite.WithAlpha(branch.alpha * Clamp01(m_opacity.Evaluate(progress)));
        const Box2 uv = sprite.Uv();
        // The upper corners take the smaller v, as v grows downwards in the texture.
        const std::array<PaintVertex, 4> quad = {{{center - right + up, uv.min, color},
                                                  {center + right + up, {uv.max.x, uv.min.y}, color},
                                                  {center + right - up, uv.max, color},
                                                  {center - right - up, {uv.min.x, uv.max.y}, color}}};
        painter.Quads({sprite.GetTexture().get(), m_additive ? Blend::Additive : Blend::Normal}, quad);
    }
}

void Particles::Describe(Fields& fields) {
    fields("sprites", m_sprites);
    fields("colors", m_colors);
    fields("additive", m_additive);
    fields("order", m_order);
    fields("lying", m_lying);
    fields("trail", m_trail);
    fields("autoPlay", m_autoPlay);
    fields("loop", m_loop);
    fields("delay", m_delay);
    fields("duration", m_duration);
    fields("burst", m_burst);
    fields("rate", m_rate);
    fields("life", m_life);
    fields("speed", m_speed);
    fields("width", m_width);
    fields("angle", m_angle);
    fields("spin", m_spin);
    fields("area", m_area);
    fields("direction", m_direction);
    fields("spread", m_spread);
    fields("gravity", m_gravity);
    fields("drag", m_drag);
    fields("growth", m_growth);
    fields("opacity", m_opacity);
}

void Particles::DescribeActions(Actions& actions) {
    actions("Play", &Particles::Play);
    actions("Stop", &Particles::Stop);
}

void Particles::OnRead() {
    if (m_sprites.empty() || m_colors.empty()) throw std::runtime_error("particles need sprites and colours");
    // `Paint` divides by the life, and `EmitFor` takes the duration off the time once per round.
    // The life is a range, lowest value first.
    if (m_life.x <= 0 || m_life.y < m_life.x || m_duration <= 0) {
        throw std::runtime_error("life and duration must be above 0");
    }
}

void Particles::OnEnable() {
    Paintable::OnEnable();
    // The shift is done before the `^`, so the sibling index lands in the low bits and siblings
    // enabled in the same frame get different seeds.
    m_random = RandomStream(static_cast<std::uint64_t>(Clock::FrameCount()) << 16 ^ GetNode().SiblingIndex());
    if (m_autoPlay) Restart();
}

void Particles::OnDisable() {
    Paintable::OnDisable();
    m_emitting = false;
    m_particles.clear();
}

// Late, so that a trail is born where its node has got to in this frame.
void Particles::OnLateUpdate() {
    // Flying comes first, so a new particle is painted where it was born before it moves.
    Fly(Clock::Delta());
    if (m_emitting) EmitFor(Clock::Delta());
}

void Particles::Restart() {
    // Without sprites nothing may be emitted, since `Emit` picks one by index.
    m_emitting = m_burstDue = !m_sprites.empty();
    // Time starts below 0 and `EmitFor` waits until it gets there; a delay of 0.5 starts it at
    // -0.5.
    m_time = -m_delay;
    m_owed = 0;
}

void Particles::Fly(float seconds) {
    if (m_particles.empty()) return;
    // Trail velocities are in world units, so gravity is scaled to match; otherwise the node's
    // transform scales the whole path when painting.
    const float fall = m_gravity * seconds * (m_trail ? std::abs(GetNode().WorldScale().y) : 1);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity.y -= fall;
        // Clamping keeps strong drag or a long frame from turning the motion round: a drag of 3
        // keeps 0.7 of the velocity over 0.1 seconds, and 0 rather than -0.5 over 0.5 seconds.
        particle.velocity *= Clamp01(1 - m_drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::EmitFor(float seconds) {
    m_time += seconds;
    if (m_time < 0) return;
    // Fractions carry over between frames: a rate of 10 adds 0.16 in 0.016 seconds, so the seventh
    // frame reaches 1.12, emits one particle and keeps 0.12. The exchange makes the burst count
    // once per round.
    m_owed += m_rate * seconds + (std::exchange(m_burstDue, false) ? static_cast<float>(m_burst) : 0);
    for (; m_owed >= 1; --m_owed) {
        // At the limit the debt is still counted down, so the surplus is dropped instead of
        // bursting out later.
        if (m_particles.size() < kMostParticles) Emit();
    }
    if (m_time < m_duration) return;
    // What ran over the duration counts towards the next round, which keeps loops in time: 2.03
    // with a duration of 2 goes on from 0.03.
    m_time -= m_duration;
    m_emitting = m_burstDue = m_loop;
}

void Particles::Emit() {
    const Vec2 half{-0.5f, 0.5f};
    // The area is centred on the node, so a width of 2 gives x from -1 to 1.
    Particle particle{.position = m_area * Vec3{Draw(half), Draw(half), Draw(half)},
                      .velocity = DrawDirection(),
                      .age = 0,
                      .life = Draw(m_life),
                      .size = Draw(m_width),
                      .angle = Draw(m_angle),
                      .spin = Draw(m_spin),
                      .color = m_colors[m_random.Range(0, static_cast<int>(m_colors.size()))],
                      .sprite = m_random.Range(0, static_cast<int>(m_sprites.size()))};
    particle.velocity *= Draw(m_speed);
    if (m_trail) {
        particle.position = GetNode().ToWorld(particle.position);
        // The 3 by 3 part of the matrix turns and scales the velocity but leaves out the node's
        // position.
        particle.velocity = glm::mat3(GetNode().WorldMatrix()) * particle.velocity;
    }
    m_particles.push_back(particle);
}

Vec3 Particles::DrawDirection() {
    const float spread = glm::radians(m_spread);
    // In a flat tree the direction is turned only within the plane, by up to the spread to either
    // side.
    if (IsFlat()) return glm::angleAxis(Draw({-spread, spread}), Vec3(0, 0, 1)) * Normalized(m_direction);
    // Drawing the cosine spreads them evenly over the cap of the cone.
    const float along = Draw({std::cos(spread), 1});
    const float around = glm::radians(Draw({0, 360}));
    // Completes the vector to length 1: with a spread of 60 degrees `along` is at least 0.5, where
    // this is about 0.87. The lower bound guards the root against a rounding error below 0.
    const float out = std::sqrt(std::max(1 - along * along, 0.0f));
    // The cone is built around z and then turned towards the direction.
    return LookRotation(m_direction) * Vec3(out * std::cos(around), out * std::sin(around), along);
}

bool Particles::IsFlat() const {
    return GetNode().RectOrNull() != nullptr;
}

// Climbs from the node itself to the nearest canvas that sorts on its own, passing over others.
// Null means that there is none, and the callers then treat the particles as part of the scene.
const Canvas* Particles::HostCanvas() const {
    for (const Node* node = &GetNode(); node; node = node->ParentNode()) {
        const Canvas* canvas = node->GetOrNull<Canvas>();
        if (canvas && canvas->HasOwnSorting()) return canvas;
    }
    return nullptr;
}

}  // namespace tide
