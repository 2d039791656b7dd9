#include "engine/render/shaders.h"

namespace tide {
namespace {

constexpr std::string_view kPlainVertex = R"(
out vec2 uv;
out vec4 color;
out float edge;
void main() {
    gl_Position = toClip * inPosition;
    uv = inUv;
    color = inColor;
    edge = inEdge;
})";

constexpr std::string_view kFlat = R"(
in vec4 color;
void main() { pixel = color; })";

constexpr std::string_view kTextured = R"(
in vec2 uv;
in vec4 color;
void main() { pixel = texture(picture, uv) * color; })";

// The rim stays blended, so that a cut-out has a smooth outline without multisampling.
constexpr std::string_view kCutout = R"(
in vec2 uv;
in vec4 color;
void main() {
    pixel = texture(picture, uv) * color;
    if (pixel.a < 0.1) discard;
})";

constexpr std::string_view kGrey = R"(
in vec2 uv;
in vec4 color;
void main() {
    vec4 texel = texture(picture, uv);
    pixel = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a) * color;
})";

// settings.xy: the change of the field across the whole texture.
constexpr std::string_view kDistanceField = R"(
in vec2 uv;
in vec4 color;
in float edge;
void main() {
    vec2 change = dFdx(uv) * settings.xy;
    float pixelsInside = (texture(picture, uv).r - edge) * inversesqrt(dot(change, change) + 1e-12);
    pixel = color * clamp(pixelsInside + 0.5, 0.0, 1.0);
})";

// inUv.y: metres from the shore line, negative on land. settings: seconds, tide reach, foam width, reflection.
// The waves are worked out per vertex, which leaves one texture read for each pixel.
constexpr std::string_view kWaterVertex = R"(
out vec2 uv;
out vec4 color;
out vec2 shore;
out vec3 onScreen;
void main() {
    gl_Position = toClip * inPosition;
    float seconds = settings.x;
    vec2 at = inPosition.xz;
    float tide = 0.6 * sin(seconds * 0.9 + at.x * 0.7) + 0.4 * sin(seconds * 1.3 - at.x * 3.1 + at.y);
    shore = vec2(inUv.y + settings.y * (tide - 1.0), inUv.y + settings.y * 1.8) / settings.z;
    uv = at * 0.42 + vec2(seconds * 0.008, -seconds * 0.014) + 0.012 * sin(at.yx * 3.0 + seconds * 1.4);
    color = inColor;
    onScreen = vec3((gl_Position.xy * vec2(1.0, -1.0) + gl_Position.w) * 0.5, gl_Position.w);
})";

// shore: in foam widths from the moving water's edge, and from the edge of the wet ground.
constexpr std::string_view kWater = R"(
in vec2 uv;
in vec4 color;
in vec2 shore;
in vec3 onScreen;
uniform sampler2D reflection;
const vec4 kWetGround = vec4(0.11, 0.06, 0.015, 0.24);
void main() {
    float ripple = texture(picture, uv).a;
    vec4 water = color;
#ifdef MIRROR
    vec4 mirrored = texture(reflection, onScreen.xy / onScreen.z + ripple * 0.01) * settings.w;
    water = water * (1.0 - mirrored.a) + mirrored;
#endif
    float foam = clamp((1.0 - shore.x) * 7.0, 0.0, 1.0);
    float wash = clamp(1.0 - shore.x * 0.2, 0.0, 1.0);
    float echo = clamp(1.3 - abs(shore.x - 3.1) * 6.0, 0.0, 0.55);
    water = mix(water, vec4(1.0), max(max(foam, echo), ripple * 0.6 * (1.0 - wash) + wash * wash * 0.4));
    pixel = mix(kWetGround * clamp(shore.y * 2.5, 0.0, 1.0), water, clamp(shore.x * 8.0, 0.0, 1.0));
})";

// Nine Gaussian taps in five reads. settings.xy: one step along the direction of this pass.
constexpr std::string_view kBlur = R"(
in vec2 uv;
void main() {
    vec2 near = settings.xy * 1.385;
    vec2 far = settings.xy * 3.231;
    vec3 sum = texture(picture, uv).rgb * 0.228;
    sum += (texture(picture, uv + near).rgb + texture(picture, uv - near).rgb) * 0.316;
    sum += (texture(picture, uv + far).rgb + texture(picture, uv - far).rgb) * 0.07;
    pixel = vec4(sum, 1.0);
})";

// Bubbles that swell until they meet, rising up the screen. settings: amount, aspect.
constexpr std::string_view kDissolve = R"(
in vec2 uv;
in vec4 color;
void main() {
    vec2 cell = uv * vec2(settings.y, 1.0) * 14.0;
    float radius = settings.x * 1.6 - (1.0 - uv.y) * 0.8 - 0.02;
    pixel = color * clamp((radius - length(fract(cell) - 0.5)) * 50.0, 0.0, 1.0);
})";

}  // namespace

std::string_view VertexPrologue() {
    return R"(#version 300 es
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in float inEdge;
uniform mat4 toClip;
uniform vec4 settings;
)";
}

std::string_view FragmentPrologue() {
    return R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform vec4 settings;
out vec4 pixel;
)";
}

ShaderSource SourceOf(Shader shader) {
    switch (shader) {
        case Shader::Textured: return {kPlainVertex, kTextured};
        case Shader::Cutout: return {kPlainVertex, kCutout};
        case Shader::Grey: return {kPlainVertex, kGrey};
        case Shader::DistanceField: return {kPlainVertex, kDistanceField};
        case Shader::Water: return {kWaterVertex, kWater};
        case Shader::MirrorWater: return {kWaterVertex, kWater, "#define MIRROR\n"};
        case Shader::Blur: return {kPlainVertex, kBlur};
        case Shader::Dissolve: return {kPlainVertex, kDissolve};
        default: return {kPlainVertex, kFlat};
    }
}

}  // namespace tide
