#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/gpu_vertex.h"
#include "engine/render/shaders.h"

namespace tide {

class Texture;

/// The GL objects behind a `Texture`.
struct GpuTexture {
    ~GpuTexture();

    unsigned texture = 0;
    unsigned framebuffer = 0;
    unsigned depth = 0;
    /// Expires with the context, which takes the objects with it.
    std::weak_ptr<const void> context;
};

enum class DepthUse { None, Test, TestAndWrite };

/// How a run of triangles is drawn.
struct DrawState {
    Shader shader = Shader::Flat;
    const Texture* texture = nullptr;
    const Texture* reflection = nullptr;
    /// What the numbers mean is told beside each shader.
    Vec4 settings{0};
    bool blend = true;
    DepthUse depth = DepthUse::None;
    Mat4 toClip{1};

    bool operator==(const DrawState&) const = default;
};

/// What the driver was handed, call by call, so that it can be handed the same again with none of the game's work: the
/// textures that it names must still live when it is replayed. The vertices and indices of all calls are kept in two
/// lists, which keep their room when a recording is made again in the same one.
struct GpuRecording {
    /// A run of `vertices` or of `indices`.
    struct Run {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    struct Target {
        const Texture* texture;
    };
    struct Clear {
        Color color;
    };
    struct ClearDepth {};
    struct Copy {
        const Texture* to;
    };
    struct Vertices {
        Run run;
    };
    struct Draw {
        DrawState state;
        Run indices;
    };
    struct Indices {
        Run run;
    };
    struct DrawRange {
        DrawState state;
        std::size_t first;
        std::size_t count;
        std::uint32_t lowest;
        std::uint32_t highest;
    };
    using Command = std::variant<Target, Clear, ClearDepth, Copy, Vertices, Draw, Indices, DrawRange>;

    std::span<const GpuVertex> VerticesOf(Run run) const { return std::span(vertices).subspan(run.first, run.count); }
    std::span<const std::uint32_t> IndicesOf(Run run) const { return std::span(indices).subspan(run.first, run.count); }
    Run AddVertices(std::span<const GpuVertex> added);
    Run AddIndices(std::span<const std::uint32_t> added);
    /// Empties it, keeping the room of its lists.
    void Reset();

    std::vector<Command> commands;
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Textures that the calls name and that their holders let go of while the calls were made.
    std::vector<std::shared_ptr<const Texture>> kept;
};

/// The only code that speaks GL. It is made at the first draw, and is for `engine/render/` alone.
class Gpu {
public:
    static Gpu& Get();

    Gpu();
    ~Gpu();

    /// Null stands for the window.
    void SetTarget(const Texture* target);
    const Texture* Target() const { return m_target; }
    Vec2 TargetSize() const;
    void Clear(Color color);
    void ClearDepth();
    /// Stretches the current target's picture over another target.
    void CopyTargetTo(const Texture& other);

    /// The vertices that the following draws index.
    void SetVertices(std::span<const GpuVertex> vertices);
    void Draw(const DrawState& state, std::span<const std::uint32_t> indices);
    /// The indices that the following `DrawRange` calls take runs of: one upload for many calls.
    void SetIndices(std::span<const std::uint32_t> indices);
    /// Draws `count` of the indices set, from `first` on, which name the vertices from `lowest` to `highest` alone.
    void DrawRange(const DrawState& state, std::size_t first, std::size_t count, std::uint32_t lowest,
                   std::uint32_t highest);
    /// Covers the target with one rectangle of a premultiplied colour.
    void Cover(const DrawState& state, Vec4 color = Vec4(1));

    /// Starts the driver on the calls handed to it so far, without waiting for it to finish them.
    void HandOver();

    /// The number of draw calls since the last time this was asked.
    int TakeDrawCalls();

    /// Whether the calls recorded are handed to the driver as they are made, or kept for a later `Replay` alone.
    enum class Recording { AndDraw, Only };
    /// Keeps a copy of every call from now on, until it is taken, in `into` emptied.
    void StartRecording(Recording mode = Recording::AndDraw, GpuRecording into = {});
    GpuRecording TakeRecording();
    /// For a texture that its holder lets go of while the frame is drawn: the recording, if there is one, keeps it
    /// for as long as its calls that name it may be replayed.
    void KeepWhileRecorded(std::shared_ptr<const Texture> texture);
    /// Hands the driver the recorded calls again, starting from the window as the target. Not while recording only.
    void Replay(const GpuRecording& recording);

private:
    struct Program {
        unsigned name = 0;
        int toClip = -1;
        int settings = -1;
    };

    const Program& ProgramOf(Shader shader);
    /// Binds and sets all that a draw needs but its indices.
    void Prepare(const DrawState& state);
    void Bind(const Texture& texture);
    void Create(const Texture& texture);
    /// Throws unless the texture was made to be drawn into.
    static void RequireTarget(const Texture& target);
    unsigned FramebufferOf(const Texture& target);
    void BindTarget(const Texture* target);

    std::shared_ptr<const void> m_context;
    std::array<Program, static_cast<std::size_t>(Shader::Count)> m_programs;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    const Texture* m_target = nullptr;
    int m_drawCalls = 0;
    std::optional<GpuRecording> m_recording;
    bool m_recordingOnly = false;
};

}  // namespace tide
