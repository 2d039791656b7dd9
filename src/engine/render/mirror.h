#pragma once

#include "engine/render/camera.h"
#include "engine/render/layer_mask.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tide {

/// Makes the water on its node reflect the meshes above the plane through the node. Water never shows in a reflection,
/// so mirrors do not recurse. It costs a second, small picture of the scene whenever the water is in view.
class Mirror : public Component {
public:
    /// The camera whose view it reflects; the main camera unless set.
    void SetCamera(Ref<Camera> camera) { m_camera = camera; }
    bool Serves(const Camera& camera) const;
    void SetTextureSize(int pixels) { m_textureSize = pixels; }
    std::uint32_t Layers() const { return m_layers.bits; }
    void SetLayers(std::uint32_t mask) { m_layers.bits = mask; }

    /// The normal, and the distance along it from the plane to the origin.
    Vec4 Plane() const;
    /// The square texture that holds the reflection: made when first needed and anew when its size has changed.
    const Texture& Picture() const;

    void Describe(Fields& fields) override;

protected:
    void OnDisable() override { m_picture = nullptr; }

private:
    Ref<Camera> m_camera;
    int m_textureSize = 512;
    float m_planeOffset = 0;
    LayerMask m_layers;
    mutable Asset<Texture> m_picture;
};

}  // namespace tide
