/*
 * Carries out the renderer's drawing commands on GLES 3. A command goes to GL, into a recording,
 * or both; while only recording, drawing commands make no GL calls, and `Replay` later sends the
 * list through the same public methods. Programs, textures and framebuffers are made when first
 * needed. Order matters because all drawing shares one vertex and one index buffer: vertices must
 * be set before the draws that use them, and `SetIndices` before `DrawRange`, while `Draw`
 * replaces the indices and `Cover` both.
 */
#include "engine/render/gpu.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include <GLES3/gl3.h>

#include "engine/render/pixel_runs.h"
#include "engine/render/texture.h"
#include "platform/display.h"
#include "platform/slot.h"

namespace tide {
namespace {

// Made after the display and so cleared before it, while the context is still there.
Slot<Gpu> g_gpu;

// A unit of its own, so that the reflection and the main texture on unit 0 can be bound for the
// same draw.
constexpr GLint kReflectionUnit = 1;
constexpr int kUploadBandBytes = 256 * 1024;

/// Into the bound texture, in bands of rows, so that beside the driver's copy there is never a second one of the whole
/// picture.
void UploadPicture(const std::string& packed, int width, int height) {
    PixelUnpacker unpacker(packed, static_cast<std::size_t>(width) * height);
    // Only reserves the storage; the bands below fill it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // A picture 1024 pixels wide has 4096 bytes in a row and so goes up 64 rows at a time. A row
    // above the limit still makes a band of one.
    const int bandRows = std::max(1, kUploadBandBytes / std::max(1, width * 4));
    std::vector<std::uint8_t> band(static_cast<std::size_t>(std::min(bandRows, height)) * width * 4);
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        unpacker.Next(std::span(band).first(static_cast<std::size_t>(rows) * width * 4));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
    unpacker.Finish();
}

/// Into the bound texture: the rows held from `firstRow` on, and zeros round them in bands, so that no whole copy of
/// the texture is made for its empty part.
void UploadSingleChannel(std::span<const std::uint8_t> held, int firstRow, int width, int height) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // One past the last held row: 5120 bytes at a width of 512 are 10 rows, so from row 20 on the
    // end is 30.
    const int heldEnd = firstRow + static_cast<int>(held.size() / width);
    if (heldEnd > firstRow) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, heldEnd - firstRow, GL_RED, GL_UNSIGNED_BYTE,
                        held.data());
    }
    const int bandRows = std::max(1, kUploadBandBytes / width);
    const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(std::min(bandRows, height)) * width);
    const auto clear = [&](int from, int to) {
        for (int top = from; top < to; top += bandRows) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, std::min(bandRows, to - top), GL_RED, GL_UNSIGNED_BYTE,
                            zeros.data());
        }
    };
    // Storage reserved without data has undefined content, so the rows above and below the held
    // ones must be written too.
    clear(0, firstRow);
    clear(heldEnd, height);
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glAttachShader(program, shader);
    // This only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("a shader does not compile: {}", message));
}

GLuint Link(const ShaderSource& source) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, fmt::format("{}{}", VertexPrologue(), source.vertex));
    // The defines stand ahead of the body, so that the body can test them.
    Attach(program, GL_FRAGMENT_SHADER, fmt::format("{}{}{}", FragmentPrologue(), source.defines, source.fragment));
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("a shader does not link");
    return program;
}

// Describes one field of the interleaved vertex. GL notes the array buffer that is bound at this
// moment, so the vertex buffer must be bound before the call.
void DescribeAttribute(GLuint index, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // GL takes the offset into the bound buffer in the place of a pointer.
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

// Joins lambdas into one callable, so that `std::visit` picks one by the command's type; a command
// type that no lambda accepts does not compile.
template <typename... Calls>
struct Overloaded : Calls... {
    using Calls::operator()...;
};
template <typename... Calls>
Overloaded(Calls...) -> Overloaded<Calls...>;

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

}  // namespace

// Gives back an offset and a count instead of a pointer, because the shared list may move in
// memory as it grows.
GpuRecording::Run GpuRecording::AddVertices(std::span<const GpuVertex> added) {
    const Run run{vertices.size(), added.size()};
    vertices.insert(vertices.end(), added.begin(), added.end());
    return run;
}

GpuRecording::Run GpuRecording::AddIndices(std::span<const std::uint32_t> added) {
    const Run run{indices.size(), added.size()};
    indices.insert(indices.end(), added.begin(), added.end());
    return run;
}

// This also lets go of the kept textures, so a recording must not be reset while it is still to be
// replayed.
void GpuRecording::Reset() {
    commands.clear();
    vertices.clear();
    indices.clear();
    kept.clear();
}

// GL names mean nothing once the `Gpu` that made them is gone, so they are deleted only while its
// token lives. GL ignores names that are still 0.
GpuTexture::~GpuTexture() {
    if (context.expired()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
    glDeleteTextures(1, &texture);
}

Gpu& Gpu::Get() {
    return *g_gpu;
}

// The shared char is a mere token. Textures watch it without owning it, and its end along with
// this object tells them that their GL names are dead.
Gpu::Gpu() : m_context(std::make_shared<char>()) {
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    // Both buffers stay bound from here on. Later uploads name only the binding point and rely on
    // that.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    DescribeAttribute(0, 4, offsetof(GpuVertex, position));
    DescribeAttribute(1, 2, offsetof(GpuVertex, uv));
    DescribeAttribute(2, 4, offsetof(GpuVertex, color));
    DescribeAttribute(3, 1, offsetof(GpuVertex, edge));
    // Colors come multiplied by their alpha, so the source is added as it is: white at alpha 0.25
    // adds 0.25 and leaves 0.75 of what was there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Lets a surface pass that is drawn again at exactly the same depth.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Single-channel rows may have a width that is no multiple of 4, the alignment GL assumes by
    // default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Gpu::~Gpu() {
    // A program that was never needed still has the name 0, which GL ignores.
    for (const Program& program : m_programs) glDeleteProgram(program.name);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

void Gpu::SetTarget(const Texture* target) {
    if (m_recordingOnly) {
        // Refused here, within the drawing of the camera that asks, as drawing at once would, and not in the replay.
        if (target) RequireTarget(*target);
        m_recording->commands.emplace_back(GpuRecording::Target{target});
        // Remembered although GL is not touched, so that `TargetSize` answers for the right
        // picture during the recording.
        m_target = target;
        return;
    }
    if (m_recording) m_recording->commands.emplace_back(GpuRecording::Target{target});
    BindTarget(target);
}

void Gpu::BindTarget(const Texture* target) {
    m_target = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? FramebufferOf(*target) : 0);
    const Vec2 size = TargetSize();
    // The viewport does not belong to the framebuffer, so it has to be set with each change of
    // target.
    glViewport(0, 0, ToInt(size.x), ToInt(size.y));
}

Vec2 Gpu::TargetSize() const {
    return m_target ? m_target->Size() : Vec2(Display::Size());
}

void Gpu::Clear(Color color) {
    if (m_recording) m_recording->commands.emplace_back(GpuRecording::Clear{color});
    if (m_recordingOnly) return;
    const Vec4 value = Premultiplied(color);
    glClearColor(value.r, value.g, value.b, value.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::ClearDepth() {
    if (m_recording) m_recording->commands.emplace_back(GpuRecording::ClearDepth{});
    if (m_recordingOnly) return;
    // `glClear` obeys the depth mask, which the last draw may have switched off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Gpu::CopyTargetTo(const Texture& other) {
    if (m_recordingOnly) RequireTarget(other);
    if (m_recording) m_recording->commands.emplace_back(GpuRecording::Copy{&other});
    if (m_recordingOnly) {
        ++m_drawCalls;
        return;
    }
    const Texture* source = m_target;
    const Vec2 size = TargetSize();
    // Fetched before the source is bound, because making a framebuffer for the first time leaves
    // that one bound.
    const GLuint destination = FramebufferOf(other);
    BindTarget(source);
    // Changes the drawing side only; the reading side stays on the source.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Textures hold their top row first, the screen its bottom row, so only a copy from the screen
    // is turned over. At a height of 240 it is written to rows 240 down to 0, and one from a
    // texture to rows 0 up to 240.
    const int top = source ? other.Height() : 0;
    glBlitFramebuffer(0, 0, ToInt(size.x), ToInt(size.y), 0, other.Height() - top, other.Width(), top,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // The blit left `other` as the drawing side, so later draws would land there without this.
    BindTarget(source);
    ++m_drawCalls;
}

void Gpu::SetVertices(std::span<const GpuVertex> vertices) {
    if (m_recording) m_recording->commands.emplace_back(GpuRecording::Vertices{m_recording->AddVertices(vertices)});
    if (m_recordingOnly) return;
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
}

void Gpu::Draw(const DrawState& state, std::span<const std::uint32_t> indices) {
    // An empty draw is neither recorded nor counted.
    if (indices.empty()) return;
    if (m_recording) m_recording->commands.emplace_back(GpuRecording::Draw{state, m_recording->AddIndices(indices)});
    if (m_recordingOnly) {
        ++m_drawCalls;
        return;
    }
    Prepare(state);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++m_drawCalls;
}

// Uploads one list from which several `DrawRange` calls can each draw a part.
void Gpu::SetIndices(std::span<const std::uint32_t> indices) {
    if (m_recording) m_recording->commands.emplace_back(GpuRecording::Indices{m_recording->AddIndices(indices)});
    if (m_recordingOnly) return;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

// `first` and `count` are in indices, so a `first` of 6 starts at byte 24. Each index in the range
// must lie from `lowest` to `highest`, which GL takes on trust.
void Gpu::DrawRange(const DrawState& state, std::size_t first, std::size_t count, std::uint32_t lowest,
                    std::uint32_t highest) {
    if (count == 0) return;
    if (m_recording) {
        m_recording->commands.emplace_back(GpuRecording::DrawRange{state, first, count, lowest, highest});
    }
    if (m_recordingOnly) {
        ++m_drawCalls;
        return;
    }
    Prepare(state);
    // GL takes the offset into the bound buffer in the place of a pointer.
    glDrawRangeElements(GL_TRIANGLES, lowest, highest, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                        reinterpret_cast<void*>(first * sizeof(std::uint32_t)));  // NOLINT(performance-no-int-to-ptr)
    ++m_drawCalls;
}

void Gpu::Prepare(const DrawState& state) {
    if (state.reflection) {
        // `Bind` acts on the active unit. Unit 0 is made active again because the other calls of
        // `Bind` count on it.
        glActiveTexture(GL_TEXTURE0 + kReflectionUnit);
        Bind(*state.reflection);
        glActiveTexture(GL_TEXTURE0);
    }
    if (state.texture) Bind(*state.texture);

    // GL counts rows from the bottom. Drawing into a texture upside down makes it read like any other picture.
    const Mat4 toClip = m_target ? glm::scale(Mat4(1), Vec3(1, -1, 1)) * state.toClip : state.toClip;
    const Program& program = ProgramOf(state.shader);
    glUseProgram(program.name);
    glUniformMatrix4fv(program.toClip, 1, GL_FALSE, &toClip[0][0]);
    glUniform4fv(program.settings, 1, &state.settings[0]);
    Switch(GL_BLEND, state.blend);
    Switch(GL_DEPTH_TEST, state.depth != DepthUse::None);
    // Surfaces that are tested but not written are hidden by what lies nearer, yet hide nothing
    // drawn after them.
    glDepthMask(state.depth == DepthUse::TestAndWrite);
}

void Gpu::Cover(const DrawState& state, Vec4 color) {
    // The corners are in clip space and fill the target if `toClip` is the identity. The second
    // texture coordinate is 1 at the bottom and 0 at the top, as textures hold their top row
    // first.
    const GpuVertex corners[] = {{{-1, -1, 0, 1}, {0, 1}, color},
                                 {{-1, 1, 0, 1}, {0, 0}, color},
                                 {{1, 1, 0, 1}, {1, 0}, color},
                                 {{1, -1, 0, 1}, {1, 1}, color}};
    constexpr std::uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
    SetVertices(corners);
    Draw(state, kIndices);
}

void Gpu::HandOver() {
    // Sets the GPU to work on the queued commands without waiting for them to finish.
    glFlush();
}

int Gpu::TakeDrawCalls() {
    return std::exchange(m_drawCalls, 0);
}

void Gpu::StartRecording(Recording mode, GpuRecording into) {
    // Emptied before use, so a caller can hand back an old recording.
    into.Reset();
    m_recording = std::move(into);
    m_recordingOnly = mode == Recording::Only;
}

GpuRecording Gpu::TakeRecording() {
    // Gives an empty recording if none was started.
    GpuRecording recording = std::move(m_recording).value_or(GpuRecording{});
    // Moving the content out leaves the optional still set, and without this reset later commands
    // would go on being recorded.
    m_recording.reset();
    m_recordingOnly = false;
    return recording;
}

// Commands hold bare pointers to textures. The share stored here keeps a texture alive until the
// recording is reset or destroyed; when nothing is being recorded it is simply dropped.
void Gpu::KeepWhileRecorded(std::shared_ptr<const Texture> texture) {
    if (m_recording && texture) m_recording->kept.push_back(std::move(texture));
}

void Gpu::Replay(const GpuRecording& recording) {
    if (m_recordingOnly) throw std::logic_error("a recording cannot be replayed into another that only records");
    // Recording alone changes `m_target` without binding anything in GL, so the replay begins by
    // bringing the two together.
    SetTarget(nullptr);
    for (const GpuRecording::Command& command : recording.commands) {
        std::visit(
            Overloaded{[&](const GpuRecording::Target& target) { SetTarget(target.texture); },
                       [&](const GpuRecording::Clear& clear) { Clear(clear.color); },
                       [&](const GpuRecording::ClearDepth&) { ClearDepth(); },
                       [&](const GpuRecording::Copy& copy) { CopyTargetTo(*copy.to); },
                       [&](const GpuRecording::Vertices& vertices) { SetVertices(recording.VerticesOf(vertices.run)); },
                       [&](const GpuRecording::Draw& draw) { Draw(draw.state, recording.IndicesOf(draw.indices)); },
                       [&](const GpuRecording::Indices& indices) { SetIndices(recording.IndicesOf(indices.run)); },
                       [&](const GpuRecording::DrawRange& draw) {
                           DrawRange(draw.state, draw.first, draw.count, draw.lowest, draw.highest);
                       }},
            command);
    }
}

const Gpu::Program& Gpu::ProgramOf(Shader shader) {
    Program& program = m_programs[static_cast<std::size_t>(shader)];
    // The name is stored only after linking has succeeded, so after a failure the next draw with
    // this shader tries again.
    if (program.name == 0) {
        const GLuint name = Link(SourceOf(shader));
        program = {name, glGetUniformLocation(name, "toClip"), glGetUniformLocation(name, "settings")};
        // `glUniform1i` acts on the program in use. The value stays with the program, so the unit
        // is set just once.
        glUseProgram(name);
        glUniform1i(glGetUniformLocation(name, "reflection"), kReflectionUnit);
    }
    return program;
}

void Gpu::Bind(const Texture& texture) {
    // Made at first use, and made again if the `Gpu` that held it is gone.
    if (!texture.m_onGpu || texture.m_onGpu->context.expired()) Create(texture);
    glBindTexture(GL_TEXTURE_2D, texture.m_onGpu->texture);
    if (texture.m_staleFrom < texture.m_staleTo) {
        // Only the changed rows go up, and `m_values` begins at the first held row. With that row
        // at 8, a width of 256 and stale rows 10 up to 12, the upload starts at value (10 - 8) *
        // 256 = 512 and takes 2 rows.
        const auto first = static_cast<std::size_t>(texture.m_staleFrom - texture.m_firstHeldRow) * texture.m_width;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.m_staleFrom, texture.m_width,
                        texture.m_staleTo - texture.m_staleFrom, GL_RED, GL_UNSIGNED_BYTE, &texture.m_values[first]);
        texture.m_staleFrom = texture.m_staleTo = 0;
    }
}

void Gpu::Create(const Texture& texture) {
    // A former object is replaced here only when its context has expired, so it deletes no names
    // on its way out.
    texture.m_onGpu = std::make_unique<GpuTexture>();
    texture.m_onGpu->context = m_context;
    glGenTextures(1, &texture.m_onGpu->texture);
    glBindTexture(GL_TEXTURE_2D, texture.m_onGpu->texture);

    const auto [repeat, mipmaps] = texture.m_options;
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // GL's default filter expects mipmaps, and a texture without them would count as incomplete,
    // so the filter is set in both cases.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);

    const int width = texture.m_width;
    const int height = texture.m_height;
    if (texture.m_kind == Texture::Kind::SingleChannel) {
        // Shaders then read the one value in all four channels: 0.5 comes out as (0.5, 0.5, 0.5,
        // 0.5), which is white at half alpha in premultiplied form.
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        UploadSingleChannel(texture.m_values, texture.m_firstHeldRow, width, height);
        // All held rows have just gone up, so `Bind` has nothing left to add.
        texture.m_staleFrom = texture.m_staleTo = 0;
        return;
    }
    const std::size_t count = static_cast<std::size_t>(width) * height;
    if (texture.m_kind == Texture::Kind::Picture) {
        // Takes the packed pixels out of the texture, so that their memory is freed as soon as the
        // upload ends.
        UploadPicture(std::exchange(texture.m_packedPixels, {}), width, height);
    } else {
        // Starts the texture as transparent black, where storage reserved without data would be
        // undefined.
        const std::vector<std::uint8_t> clear(count * 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    }
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Gpu::RequireTarget(const Texture& target) {
    if (target.m_kind != Texture::Kind::Target) throw std::runtime_error("the texture was not made to be drawn into");
}

unsigned Gpu::FramebufferOf(const Texture& target) {
    RequireTarget(target);
    Bind(target);
    // A texture that is bound for reading while it is drawn into gives undefined results, so it is
    // taken off the unit.
    glBindTexture(GL_TEXTURE_2D, 0);
    GpuTexture& objects = *target.m_onGpu;
    // Made when the texture is first used as a target. Only this path leaves the framebuffer
    // bound, so callers must bind what they need themselves.
    if (objects.framebuffer == 0) {
        glGenRenderbuffers(1, &objects.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, objects.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, target.m_width, target.m_height);
        glGenFramebuffers(1, &objects.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, objects.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, objects.texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, objects.depth);
    }
    return objects.framebuffer;
}

}  // namespace tide
