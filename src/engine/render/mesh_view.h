#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/shaded_mesh.h"
#include "engine/scene/component.h"

namespace tide {

struct FieldContext;

/// Shows a mesh at its node. Mesh and material are shared with other instances until `OwnMesh` or `OwnMaterial` is
/// asked for.
class MeshView final : public Component {
public:
    /// The running ones.
    static std::vector<const MeshView*> All();

    /// Null when it has none.
    const Mesh* GetMesh() const { return m_mesh.get(); }
    void SetMesh(Asset<Mesh> mesh);
    /// This instance's own copy, to rewrite. Throws when there is no mesh.
    Mesh& OwnMesh();

    /// The mesh's, unless this instance has its own.
    const Material& GetMaterial() const;
    Material& OwnMaterial();
    /// Multiplies the material's tint. Below full alpha a solid is drawn as transparent.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }

    void Describe(Fields& fields) override;

private:
    friend class MeshPass;

    /// A material that only cloning carries over.
    struct OwnedMaterial {
        std::optional<Material> value;
        friend void ReadField(std::string_view, OwnedMaterial&, const FieldContext&) {
            throw std::runtime_error("a material is written in its model's recipe");
        }
    };

    void OnRead() override;
    void OnEnable() override;
    void OnDisable() override;

    Asset<Mesh> m_mesh;
    OwnedMaterial m_material;
    Color m_tint;
    /// Authored changes to the mesh's material.
    Asset<Texture> m_texture;
    std::optional<float> m_shadow;
    /// As last drawn, directly and in a mirror.
    mutable std::array<ShadedMesh, 2> m_shaded;
};

}  // namespace tide
