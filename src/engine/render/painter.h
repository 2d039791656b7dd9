#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/gpu_vertex.h"

namespace tide {

class Texture;

/// A corner of a painted shape. Texture coordinates start at the top left of the picture.
struct PaintVertex {
    Vec3 position;
    Vec2 uv;
    Color color{1, 1, 1, 1};
    /// For `Shading::DistanceField`: the value of the field at which the shape ends. Lower is fatter.
    float edge = 0.5f;
};

enum class Blend { Normal, Additive };
enum class Shading { Plain, Grey, DistanceField };

/// What a shape is painted with. Shapes of one texture and shading can share a draw call, whatever their blend.
struct Ink {
    /// Null paints the vertex colours alone. It must live until the frame is drawn.
    const Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    Shading shading = Shading::Plain;
    /// For `Shading::DistanceField`: how much the field (0 to 1) changes from one texel to the next.
    float fieldStep = 0;
    /// A box in the shapes' own space that their quads cover, with opaque pixels only and no gap. The painter then
    /// leaves out what was painted before wholly inside it, unless the box is turned on the screen.
    std::optional<Box2> opaqueOver;
};

/// Paints flat, translucent shapes back to front: canvases, text, figures and particles. Callers just paint in order.
/// A shape joins the earliest draw call of its ink that it can reach without passing under something it overlaps, so
/// alternating pictures and text cost a few calls while every pixel still reads only one texture.
class Painter {
public:
    /// `viewProjection` takes the world to clip space, which spans `screenSize` pixels.
    Painter(const Mat4& viewProjection, Vec2 screenSize);
    /// Leaves its memory to the next painter; what was painted and not flushed is never drawn.
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Places the shapes that follow in the world.
    void SetMatrix(const Mat4& localToWorld);
    /// Places the shapes that follow in screen pixels (origin at the bottom left), whatever the camera.
    void SetScreenMatrix(const Mat4& localToScreen);
    /// Cuts the shapes that follow to a box in screen pixels. Costs no draw call.
    void SetClip(const std::optional<Box2>& screenBox);
    /// Whether the camera's solid meshes hide the shapes that follow. Off at first.
    void SetHiddenByMeshes(bool hidden) { m_hiddenByMeshes = hidden; }

    /// Four vertices for each quad, in order around it.
    void Quads(const Ink& ink, std::span<const PaintVertex> vertices);
    void Triangles(const Ink& ink, std::span<const PaintVertex> vertices, std::span<const std::uint16_t> indices);
    /// An upright rectangle. `uv.min` is the picture's top left, which lands at the box's top left when y points up.
    void Rectangle(const Ink& ink, const Box2& box, const Box2& uv, Color color);

    /// Draws what was painted into the current target. The renderer calls this.
    void Flush();

private:
    struct Batch {
        const Texture* texture;
        Shading shading;
        float fieldStep;
        bool hiddenByMeshes;
        /// Every pixel that it paints is wholly opaque, so it is drawn without blending, which the driver fills faster.
        bool opaque;
        std::vector<std::uint32_t> indices;
    };
    /// Empty, and grows to anything it is joined with.
    inline static const Box2 kNothing{Vec2(std::numeric_limits<float>::max()),
                                      Vec2(-std::numeric_limits<float>::max())};
    static constexpr int kColumns = 32;
    static constexpr int kRows = 64;

    std::uint32_t AddVertices(const Ink& ink, std::span<const PaintVertex> vertices);
    void AddCover(const Box2& localBox, std::uint32_t first);
    /// Leaves out the triangles that a later cover hides.
    void DropHidden();
    /// `bounds`: those of the shape's vertices in clip space.
    void AddShape(const Ink& ink, std::uint32_t first, const Box2& bounds, bool opaque = false);
    void AddClipped(Batch& batch, std::span<const std::uint32_t, 3> triangle);
    /// The earliest call of the ink that paints after all that lies under the parts of the shape.
    Batch& BatchFor(const Ink& ink, bool opaque);

    Mat4 m_viewProjection;
    Mat4 m_toClip;
    Vec2 m_screenSize;
    /// In clip space, like all bounds below.
    std::optional<Box2> m_clip;
    bool m_hiddenByMeshes = false;
    std::vector<GpuVertex> m_vertices;
    /// Those of all batches, one after the other, as the driver is given them.
    std::vector<std::uint32_t> m_allIndices;
    std::vector<std::uint32_t> m_shape;
    /// The boxes, in clip space, that hold the shape's pieces between them.
    std::vector<Box2> m_parts;
    std::vector<Batch> m_batches;
    /// What is painted in a cell of a grid over the screen: the box in clip space that holds what the last of the
    /// batches there paints in it, and the last of the others, which may paint anywhere in it.
    struct Cell {
        Box2 topShapes = kNothing;
        std::uint16_t topBatch = 0;
        std::uint16_t lowerBatches = 0;
    };
    std::vector<Cell> m_cells;
    /// In clip space, the part of the screen that an opaque shape covers, and its first vertex: what has lower
    /// vertices was painted before it.
    /// Index lists of batches drawn, kept for the batches to come.
    std::vector<std::vector<std::uint32_t>> m_indexLists;
    struct Store;
    static Store& Spare();
    struct Cover {
        Box2 box;
        std::uint32_t first;
    };
    std::vector<Cover> m_covers;
};

}  // namespace tide
