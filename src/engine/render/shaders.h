#pragma once

#include <string_view>

namespace tide {

/// Every way in which a pixel is coloured. Each is its own small program, since a software rasteriser pays for every
/// branch and every texture read on every pixel. All give premultiplied colour.
enum class Shader { Flat, Textured, Cutout, Grey, DistanceField, Water, MirrorWater, Blur, Dissolve, Count };

struct ShaderSource {
    std::string_view vertex;
    std::string_view fragment;
    std::string_view defines;
};

/// What the vertex and the fragment sources leave out: the version and the declarations that they all share.
std::string_view VertexPrologue();
std::string_view FragmentPrologue();

ShaderSource SourceOf(Shader shader);

}  // namespace tide
