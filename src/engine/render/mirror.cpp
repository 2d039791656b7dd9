/*
 * Ties a reflecting plane and its texture to a node, for one camera at a time.
 */
#include "engine/render/mirror.h"

#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(Mirror);

bool Mirror::Serves(const Camera& camera) const {
    return IsRunning() && (m_camera ? m_camera : Camera::Main()).Get() == &camera;
}

Vec4 Mirror::Plane() const {
    const Vec3 normal = GetNode().Up();
    // With up (0, 1, 0), height 2 and offset 0.5, w is -2.5: the plane lies at height 2.5.
    return {normal, -glm::dot(GetNode().Position(), normal) - m_planeOffset};
}

const Texture& Mirror::Picture() const {
    if (!m_picture || m_picture->Width() != m_textureSize) m_picture = Texture::Target(m_textureSize, m_textureSize);
    return *m_picture;
}

void Mirror::Describe(Fields& fields) {
    fields("textureSize", m_textureSize);
    fields("planeOffset", m_planeOffset);
    fields("layers", m_layers);
}

}  // namespace tide
