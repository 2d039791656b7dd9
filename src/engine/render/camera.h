#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/layer_mask.h"
#include "engine/render/texture.h"
#include "engine/render/viewpoint.h"
#include "engine/scene/component.h"

namespace tide {

/// What a camera wipes before it draws. `Depth` draws over what earlier cameras have left.
enum class ClearMode { Color, Depth, Nothing };

/// Looks along its node's z axis and draws the meshes, then the paintables, of its layers over the whole screen or
/// into a texture. Screen positions are pixels from the bottom left; viewport positions run from 0 to 1; the z of
/// either is the distance in front of the camera. None of the conversions needs GL.
class Camera final : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    /// Takes points to the screen as `WorldToScreen` does, with what that needs of the camera worked out once, for
    /// the many points of one moment.
    struct ScreenMap {
        Quat toView{1, 0, 0, 0};
        Vec3 eye{0};
        Vec2 pixels{1};
        bool orthographic = false;
        float halfHeight = 0;
        /// Of half the field of view.
        float tangent = 0;

        Vec3 Viewport(Vec3 world) const;
        Vec3 operator()(Vec3 world) const { return Viewport(world) * Vec3(pixels, 1); }
    };

    /// The first running camera tagged "MainCamera", or null.
    static Ref<Camera> Main();
    /// The running cameras in drawing order: those with a target first, then by depth.
    static std::vector<Ref<Camera>> All();

    /// From the bottom to the top of the picture, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    float Near() const { return m_near; }
    float Far() const { return m_far; }

    /// A camera of greater depth draws later.
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    ClearMode GetClearMode() const { return m_clear; }
    void SetClearMode(ClearMode mode) { m_clear = mode; }
    Color Background() const { return m_background; }
    void SetBackground(Color color) { m_background = color; }
    /// One bit for each layer that it shows.
    std::uint32_t Layers() const { return m_layers.bits; }
    void SetLayers(std::uint32_t mask) { m_layers.bits = mask; }
    bool Shows(const Node& node) const;
    /// Made by `Texture::Target`; null for the screen.
    const Asset<Texture>& Target() const { return m_target; }
    void SetTarget(Asset<Texture> target) { m_target = std::move(target); }

    /// Of the screen or the target.
    Vec2 PixelSize() const;
    /// Width over height.
    float Aspect() const;
    /// Half the height of the view at that distance, in world units.
    float HalfHeightAt(float distance) const;
    /// The node's scale plays no part.
    Mat4 WorldToView() const;
    Mat4 Projection() const;
    Viewpoint GetViewpoint() const;

    /// Kept while the camera's placement and settings stay the same, since every figure asks for it in every frame.
    ScreenMap MapToScreen() const;
    Vec3 WorldToViewport(Vec3 world) const { return MapToScreen().Viewport(world); }
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(PixelSize(), 1); }
    Vec3 ScreenToWorld(Vec3 screen) const { return ViewportToWorld(screen / Vec3(PixelSize(), 1)); }
    /// Starts on the near plane.
    Ray ScreenRay(Vec2 screen) const;

    void Describe(Fields& fields) override;

private:
    void OnRead() override;
    void OnEnable() override;
    void OnDisable() override;

    float m_fieldOfView = 60;
    bool m_orthographic = false;
    float m_halfHeight = 5;
    float m_near = 0.1f;
    float m_far = 1000;
    float m_depth = 0;
    ClearMode m_clear = ClearMode::Color;
    Color m_background = kBlack;
    LayerMask m_layers;
    Asset<Texture> m_target;
    /// The last map worked out, with the version of the node's placement and the field of view it came from.
    mutable ScreenMap m_map;
    mutable std::uint64_t m_mapPlacement = 0;
    mutable float m_mapFieldOfView = 0;
};

}  // namespace tide
