#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace tide {

enum class Surface {
    Solid,        ///< Hides what is behind it. All solids of one texture are one draw call.
    Cutout,       ///< Solid where its texture is, with a smooth rim.
    Transparent,  ///< Blended by its alpha, far to near.
    Water         ///< Ripples, and washes over its shore with foam. Its v is the distance from the shore.
};

/// The look of a mesh. A plain value: to change one instance, change a copy (`MeshView::OwnMaterial`).
struct Material {
    /// The darkness of the soft shadow on the ground below, 0 to 1.
    static constexpr std::string_view kShadow = "shadow";
    /// The strength of the sun's highlight, 0 to 1.
    static constexpr std::string_view kGloss = "gloss";
    /// How much the vertices' red, green and blue count (1 unless set). Their alpha always does.
    static constexpr std::string_view kVertexColor = "vertexColor";
    /// For water: how far the edge draws back and how wide the foam is, in metres, and how well it mirrors.
    static constexpr std::string_view kTide = "tide";
    static constexpr std::string_view kFoam = "foam";
    static constexpr std::string_view kReflection = "reflection";

    Surface surface = Surface::Solid;
    bool lit = true;
    Color tint{1, 1, 1, 1};
    Asset<Texture> texture;
    std::map<std::string, float, std::less<>> parameters;

    float Get(std::string_view name, float fallback = 0) const {
        const auto found = parameters.find(name);
        return found == parameters.end() ? fallback : found->second;
    }
    void Set(std::string_view name, float value) { parameters[std::string(name)] = value; }
};

}  // namespace tide
