/*
 * Keeps a roster of the enabled mesh views and lets each one read a shared mesh and material until
 * it asks for its own. The Own calls make the private copies, and OnRead puts the authored texture
 * and shadow through OwnMaterial, so they change this view's material and leave the mesh's alone.
 */
#include "engine/render/mesh_view.h"

#include <stdexcept>

#include "engine/core/roster.h"
#include "engine/scene/fields.h"
#include "platform/slot.h"

namespace tide {
namespace {

Slot<Roster<MeshView>> g_views;

}  // namespace

TIDE_COMPONENT(MeshView);

std::vector<const MeshView*> MeshView::All() {
    std::vector<const MeshView*> views;
    g_views->ForEach([&](const MeshView& view) { views.push_back(&view); });
    return views;
}

void MeshView::SetMesh(Asset<Mesh> mesh) {
    m_mesh = std::move(mesh);
}

Mesh& MeshView::OwnMesh() {
    if (!m_mesh) throw std::runtime_error(GetNode().Path() + " has no mesh");
    // A loaded mesh may be asked for again even when nobody else holds it now.
    if (m_mesh.use_count() > 1 || !m_mesh->Location().empty()) {
        m_mesh = std::make_shared<Mesh>(m_mesh->GetGeometry(), m_mesh->GetMaterial());
    }
    return *m_mesh;
}

const Material& MeshView::GetMaterial() const {
    static const Material kPlain;
    if (m_material.value) return *m_material.value;
    return m_mesh ? m_mesh->GetMaterial() : kPlain;
}

Material& MeshView::OwnMaterial() {
    // The copy is made once, from the mesh's material or the plain one when there is no mesh. From
    // then on this view ignores the mesh's material.
    if (!m_material.value) m_material.value = GetMaterial();
    return *m_material.value;
}

void MeshView::Describe(Fields& fields) {
    fields("mesh", m_mesh);
    fields("material", m_material);
    fields("tint", m_tint);
    fields("texture", m_texture);
    fields("shadow", m_shadow);
}

void MeshView::OnRead() {
    if (m_texture) OwnMaterial().texture = m_texture;
    if (m_shadow) OwnMaterial().Set(Material::kShadow, *m_shadow);
}

void MeshView::OnEnable() {
    g_views->Add(*this);
}

void MeshView::OnDisable() {
    g_views->Remove(*this);
}

}  // namespace tide
