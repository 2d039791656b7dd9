#include "engine/render/camera_filter.h"

#include <algorithm>

#include "engine/render/gpu.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "platform/slot.h"

namespace tide {
namespace {

/// The blur works on a small copy, passed to and fro.
struct BlurTargets {
    Asset<Texture> first;
    Asset<Texture> second;
};

Slot<BlurTargets> g_blurTargets;

constexpr float kBlurHeight = 240;
// The small copy is soft by itself, so it fades in over the first part of the blur.
constexpr float kBlurFadeIn = 0.3f;

void Blur(Gpu& gpu, float amount) {
    const Texture* target = gpu.Target();
    const Vec2 size = gpu.TargetSize();
    const Vec2 small = glm::ceil(size * std::min(1.0f, kBlurHeight / size.y));
    auto& [first, second] = *g_blurTargets;
    if (!first || first->Size() != small) {
        // A camera of another size may have blurred earlier in this frame, in calls that are still to be replayed.
        gpu.KeepWhileRecorded(std::move(first));
        gpu.KeepWhileRecorded(std::move(second));
        first = Texture::Target(ToInt(small.x), ToInt(small.y));
        second = Texture::Target(ToInt(small.x), ToInt(small.y));
    }
    const auto pass = [&](const Texture& from, const Texture& to, Vec2 direction) {
        gpu.SetTarget(&to);
        gpu.Cover(
            {.shader = Shader::Blur, .texture = &from, .settings = {direction * amount / small, 0, 0}, .blend = false});
    };
    gpu.CopyTargetTo(*first);
    pass(*first, *second, {1, 0});
    pass(*second, *first, {0, 1});
    gpu.SetTarget(target);
    gpu.Cover({.shader = Shader::Textured, .texture = first.get()}, Vec4(Clamp01(amount / kBlurFadeIn)));
}

}  // namespace

void ApplyCameraFilters(const Node& cameraNode) {
    PictureEffects effects;
    for (const auto& component : cameraNode.Components()) {
        const auto* filter = dynamic_cast<const CameraFilter*>(component.get());
        if (filter && filter->IsRunning()) filter->Adjust(effects);
    }
    Gpu& gpu = Gpu::Get();
    if (effects.blur > 0) Blur(gpu, Clamp01(effects.blur));
    if (effects.dissolve > 0) {
        const Vec2 size = gpu.TargetSize();
        gpu.Cover({.shader = Shader::Dissolve, .settings = {effects.dissolve, size.x / size.y, 0, 0}},
                  Premultiplied(effects.dissolveColor));
    }
    if (effects.fade.a > 0) gpu.Cover({}, Premultiplied(effects.fade));
}

}  // namespace tide
