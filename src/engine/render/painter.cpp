/*
 * Turns painted shapes into clip-space vertices and gathers their triangles into few draw calls.
 * Quads and Triangles place the vertices with the matrix set at that moment, then AddShape cuts
 * them to the clip and asks BatchFor for a batch, which it finds through a grid of screen cells.
 * Nothing is drawn until Flush, which first drops what opaque covers hide. Vertices are appended
 * in painting order, so a lower vertex number means painted earlier, and the covers rely on that.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/render/gpu.h"
#include "engine/render/texture.h"

namespace tide {
namespace {

const Box2 kWholeScreen{Vec2(-1), Vec2(1)};

// Mixes before the division by w, so texture coordinates stay right in perspective.
GpuVertex Between(const GpuVertex& a, const GpuVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t),
            glm::mix(a.edge, b.edge, t)};
}

/// A triangle gains at most one corner from each side of the clip box; the rest is room for rounding.
struct Polygon {
    std::array<GpuVertex, 16> corners;
    std::size_t count = 0;
};

/// The part of the polygon on the positive side of a plane of clip space.
Polygon Cut(const Polygon& polygon, Vec4 plane) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const GpuVertex& from = polygon.corners[i];
        const GpuVertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromSide = glm::dot(plane, from.position);
        const float toSide = glm::dot(plane, to.position);
        if (fromSide >= 0) kept.corners[kept.count++] = from;
        if ((fromSide >= 0) != (toSide >= 0)) {
            // The two sides differ in sign here and 0 counts as inside, so the divisor is never 0.
            // Distances 1 and -3 give 1 / 4: the crossing lies a quarter of the way along.
            kept.corners[kept.count++] = Between(from, to, fromSide / (fromSide - toSide));
        }
    }
    return kept;
}

constexpr float kFar = std::numeric_limits<float>::max();

/// In clip space; empty when the vertices have no colour, and endless when one lies behind the eye.
Box2 BoundsOf(std::span<const GpuVertex> vertices) {
    Box2 bounds{Vec2(kFar), Vec2(-kFar)};
    bool shows = false;
    bool reachesBehind = false;
    for (const GpuVertex& vertex : vertices) {
        // Colours are premultiplied by now, so an additive vertex with alpha 0 still shows by its
        // red, green or blue.
        shows = shows || vertex.color != Vec4(0);
        reachesBehind = reachesBehind || vertex.position.w <= 0;
        // Means nothing when w is 0 or less, but then the endless box is returned instead.
        const Vec2 point = Vec2(vertex.position) / vertex.position.w;
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    if (!shows) return {};
    return reachesBehind ? Box2{Vec2(-kFar), Vec2(kFar)} : bounds;
}

/// Whether two boxes share any point, their edges included: shapes that only touch may share a pixel's centre.
bool Touch(const Box2& a, const Box2& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Of 32 columns, 0.5 falls in column 24. The right edge, 1, would give 32 and is held at 31.
int CellOf(float coordinate, int cells) {
    return std::clamp(ToInt((coordinate + 1) / 2 * cells), 0, cells - 1);
}

Shader ShaderFor(const Texture* texture, Shading shading) {
    if (!texture) return Shader::Flat;
    if (shading == Shading::DistanceField) return Shader::DistanceField;
    return shading == Shading::Grey ? Shader::Grey : Shader::Textured;
}

}  // namespace

/// The memory of the painters that are done, which the next one takes over: a frame fills it much as the last did,
/// so it never has to grow again, nor the system to hand out fresh pages.
struct Painter::Store {
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> allIndices;
    std::vector<std::vector<std::uint32_t>> indexLists;
    std::vector<Cell> cells;
};

Painter::Store& Painter::Spare() {
    // One for each thread, so painters on different threads share no memory and need no lock.
    thread_local Store store;
    return store;
}

Painter::Painter(const Mat4& viewProjection, Vec2 screenSize)
    : m_viewProjection(viewProjection), m_toClip(viewProjection), m_screenSize(screenSize) {
    Store& spare = Spare();
    // Taking the memory leaves the spare empty, so a second painter that lives at the same time
    // starts with its own.
    m_vertices = std::exchange(spare.vertices, {});
    // The last painter may have ended without a flush. The joined indices need no clearing here,
    // since Flush clears them before it fills them.
    m_vertices.clear();
    m_allIndices = std::exchange(spare.allIndices, {});
    m_indexLists = std::exchange(spare.indexLists, {});
    m_cells = std::exchange(spare.cells, {});
    m_cells.assign(kColumns * kRows, Cell{});
}

Painter::~Painter() {
    Store& spare = Spare();
    // Of two painters that overlapped in life, the one that ends last must not replace a large
    // buffer with a small one.
    if (m_vertices.capacity() > spare.vertices.capacity()) spare.vertices = std::move(m_vertices);
    if (m_allIndices.capacity() > spare.allIndices.capacity()) spare.allIndices = std::move(m_allIndices);
    if (m_indexLists.size() > spare.indexLists.size()) spare.indexLists = std::move(m_indexLists);
    spare.cells = std::move(m_cells);
}

void Painter::SetMatrix(const Mat4& localToWorld) {
    // Vertices are transformed as they are added, so a new matrix leaves earlier shapes where they
    // are and breaks no batch.
    m_toClip = m_viewProjection * localToWorld;
}

void Painter::SetScreenMatrix(const Mat4& localToScreen) {
    // On a screen 800 pixels wide, x = 200 becomes 200 * 2 / 800 - 1 = -0.5. The scale of 0
    // flattens all depth to 0.
    m_toClip = glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, 0)), Vec3(2.0f / m_screenSize, 0)) * localToScreen;
}

void Painter::SetClip(const std::optional<Box2>& screenBox) {
    // The new clip replaces the old one, so a caller that nests clips must intersect them itself.
    m_clip.reset();
    if (!screenBox) return;
    m_clip = Box2{screenBox->min * 2.0f / m_screenSize - 1.0f, screenBox->max * 2.0f / m_screenSize - 1.0f};
}

void Painter::Quads(const Ink& ink, std::span<const PaintVertex> vertices) {
    const std::uint32_t first = AddVertices(ink, vertices);
    // A quad off the screen or outside the clip, or without colour, paints nothing: the driver is spared its vertices.
    const Box2 seen = m_clip ? m_clip->Intersection(kWholeScreen) : kWholeScreen;
    Box2 bounds = kNothing;
    std::uint32_t kept = first;
    m_parts.clear();
    // A last group of fewer than four vertices is not looked at, and the resize below drops it.
    for (std::uint32_t at = first; at + 4 <= m_vertices.size(); at += 4) {
        const Box2 quad = BoundsOf(std::span(m_vertices).subspan(at, 4));
        if (quad.Intersection(seen).IsEmpty()) continue;
        // The uncut box goes into the bounds, since AddShape compares them with the clip to see
        // whether anything must be cut.
        bounds = {glm::min(bounds.min, quad.min), glm::max(bounds.max, quad.max)};
        // One part for each quad, so a long run of them claims only the cells that its quads
        // reach, not all within their common bounds.
        m_parts.push_back(quad.Intersection(seen));
        // Closes the gap that dropped quads leave. The write place never runs ahead of the read
        // place, so nothing is overwritten before it is copied.
        if (kept != at) std::copy_n(m_vertices.begin() + at, 4, m_vertices.begin() + kept);
        kept += 4;
    }
    m_vertices.resize(kept);
    if (ink.opaqueOver && ink.blend == Blend::Normal && !m_hiddenByMeshes) AddCover(*ink.opaqueOver, first);
    m_shape.clear();
    for (std::uint32_t at = first; at < kept; at += 4) {
        // Two triangles that share the diagonal: a quad at vertex 8 gives 8, 9, 10 and 8, 10, 11.
        m_shape.insert(m_shape.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
    }
    // An opaque picture whose corners are all of full alpha paints alpha 1 everywhere: blending it over what lies
    // beneath gives the same bytes as writing it.
    const bool opaque = ink.opaqueOver && ink.texture && ink.blend == Blend::Normal &&
                        ink.shading != Shading::DistanceField &&
                        std::all_of(m_vertices.begin() + first, m_vertices.end(),
                                    [](const GpuVertex& vertex) { return vertex.color.a == 1; });
    AddShape(ink, first, bounds, opaque);
}

void Painter::Triangles(const Ink& ink, std::span<const PaintVertex> vertices, std::span<const std::uint16_t> indices) {
    // Checked before any vertex is added, so a throw leaves the painter as it was.
    const bool stray = std::ranges::any_of(indices, [&](std::size_t index) { return index >= vertices.size(); });
    if (stray || indices.size() % 3 != 0) throw std::runtime_error("the indices do not make triangles of the vertices");
    const std::uint32_t first = AddVertices(ink, vertices);
    m_shape.clear();
    // Indices count from the caller's first vertex: with 100 vertices already stored, index 2
    // becomes 102.
    for (const std::uint16_t index : indices) m_shape.push_back(first + index);
    const Box2 bounds = BoundsOf(std::span(m_vertices).subspan(first));
    m_parts.assign(1, bounds.Intersection(m_clip.value_or(kWholeScreen)));
    AddShape(ink, first, bounds);
}

void Painter::Rectangle(const Ink& ink, const Box2& box, const Box2& uv, Color color) {
    // Bottom left, top left, top right, bottom right. The vertical texture coordinate is swapped
    // because it grows downwards while the box grows upwards.
    const PaintVertex corners[] = {{{box.min, 0}, {uv.min.x, uv.max.y}, color},
                                   {{box.min.x, box.max.y, 0}, uv.min, color},
                                   {{box.max, 0}, {uv.max.x, uv.min.y}, color},
                                   {{box.max.x, box.min.y, 0}, uv.max, color}};
    Quads(ink, corners);
}

void Painter::Flush() {
    if (m_batches.empty()) return;
    // Must come before the indices are joined, since it shortens the lists of the batches.
    DropHidden();
    // One upload of all the indices, of which each call draws its own run and names the vertices that the run uses,
    // so that the driver fetches no others.
    m_allIndices.clear();
    for (const Batch& batch : m_batches)
        m_allIndices.insert(m_allIndices.end(), batch.indices.begin(), batch.indices.end());
    Gpu& gpu = Gpu::Get();
    gpu.SetVertices(m_vertices);
    gpu.SetIndices(m_allIndices);
    std::size_t first = 0;
    for (const Batch& batch : m_batches) {
        // DropHidden may have emptied a batch, and an empty list has no lowest and highest vertex.
        if (batch.indices.empty()) continue;
        // How much the field changes across the whole texture: 256 texels at a step of 0.125 give
        // 32.
        const Vec2 fieldAcross = batch.texture ? batch.texture->Size() * batch.fieldStep : Vec2(0);
        const auto [lowest, highest] = std::ranges::minmax(batch.indices);
        gpu.DrawRange({.shader = ShaderFor(batch.texture, batch.shading),
                       .texture = batch.texture,
                       .settings = Vec4(fieldAcross, 0, 0),
                       .blend = !batch.opaque,
                       .depth = batch.hiddenByMeshes ? DepthUse::Test : DepthUse::None},
                      first, batch.indices.size(), lowest, highest);
        first += batch.indices.size();
    }
    m_vertices.clear();
    for (Batch& batch : m_batches) {
        // Clearing keeps the capacity, which BatchFor hands to a later batch.
        batch.indices.clear();
        m_indexLists.push_back(std::move(batch.indices));
    }
    m_batches.clear();
    m_covers.clear();
    // The cells name batches by their number, so they must be reset together with the list of
    // batches.
    std::ranges::fill(m_cells, Cell{});
}

void Painter::AddCover(const Box2& localBox, std::uint32_t first) {
    // Smaller covers hide too little to be worth looking for what lies under them.
    constexpr float kSmallest = 4.0f / 256;
    std::array<Vec2, 4> corners;
    const std::array<Vec2, 4> local{localBox.min, Vec2(localBox.min.x, localBox.max.y), localBox.max,
                                    Vec2(localBox.max.x, localBox.min.y)};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec4 at = m_toClip * Vec4(local[i], 0, 1);
        // A corner at or behind the eye has no place on the screen, so the box covers nothing.
        if (at.w <= 0) return;
        corners[i] = Vec2(at) / at.w;
    }
    // Exact comparison will do: a box turned away because of rounding only loses a saving, and the
    // picture stays the same.
    if (corners[0].x != corners[1].x || corners[2].x != corners[3].x || corners[0].y != corners[3].y ||
        corners[1].y != corners[2].y) {
        return;
    }
    // The matrix may flip the box, so the first corner need not be the lower left.
    const Box2 box{glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])};
    // A clip that cuts into it cuts its shapes apart, and the cut edges of two neighbours need not meet exactly.
    if (m_clip && box.Intersection(kWholeScreen).Intersection(*m_clip) != box.Intersection(kWholeScreen)) return;
    // One pixel is kept in hand all round, against the rounding of the edges.
    const Vec2 pixel = 2.0f / m_screenSize;
    // Shrunk before it is cut to the screen, so a box that reaches a pixel or more beyond the
    // screen still covers it right up to the edge.
    const Box2 shown = Box2{box.min + pixel, box.max - pixel}.Intersection(kWholeScreen);
    const Vec2 size = shown.Size();
    // The whole screen has an area of 4 here, so the limit is 1/256 of it: 64 by 64 pixels on a
    // screen of 1024 by 1024.
    if (size.x <= 0 || size.y <= 0 || size.x * size.y < kSmallest) return;
    m_covers.push_back({shown, first});
}

void Painter::DropHidden() {
    if (m_covers.empty()) return;
    const auto hidden = [&](std::span<const std::uint32_t> triangle) {
        // A cover hides only what was painted wholly before it, so the triangle's highest vertex
        // must be below the cover's first. This also keeps a cover from hiding its own quads.
        const std::uint32_t last = std::ranges::max(triangle);
        Box2 bounds{Vec2(kFar), Vec2(-kFar)};
        for (const std::uint32_t index : triangle) {
            const Vec4& position = m_vertices[index].position;
            if (position.w <= 0) return false;
            const Vec2 point = Vec2(position) / position.w;
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
        // A single cover must hold the whole triangle; two that hide it between them do not count.
        // The bounds are not cut to the screen, so a triangle that sticks out past its edge stays.
        return std::ranges::any_of(m_covers, [&](const Cover& cover) {
            return cover.first > last && cover.box.min.x <= bounds.min.x && bounds.max.x <= cover.box.max.x &&
                   cover.box.min.y <= bounds.min.y && bounds.max.y <= cover.box.max.y;
        });
    };
    const std::uint32_t lastCovered = std::ranges::max(m_covers, {}, &Cover::first).first;
    for (Batch& batch : m_batches) {
        std::size_t kept = 0;
        for (std::size_t at = 0; at + 3 <= batch.indices.size(); at += 3) {
            const std::span triangle = std::span(batch.indices).subspan(at, 3);
            // The cheap test comes first: a triangle with no vertex below the last cover's first
            // was not painted before any cover.
            if (std::ranges::min(triangle) < lastCovered && hidden(triangle)) continue;
            // The triangles that stay keep their order, on which blending within the batch
            // depends.
            std::copy_n(triangle.begin(), 3, batch.indices.begin() + static_cast<std::ptrdiff_t>(kept));
            kept += 3;
        }
        batch.indices.resize(kept);
    }
}

std::uint32_t Painter::AddVertices(const Ink& ink, std::span<const PaintVertex> vertices) {
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    for (const PaintVertex& vertex : vertices) {
        Vec4 color = Premultiplied(vertex.color);
        // Must follow the premultiplying: red at alpha 0.5 is (0.5, 0, 0, 0.5) by now and becomes
        // (0.5, 0, 0, 0), which adds its colour and takes nothing from what lies beneath. The
        // blend thus lives in the vertices, and both kinds fit one draw call.
        if (ink.blend == Blend::Additive) color.a = 0;
        m_vertices.push_back({m_toClip * Vec4(vertex.position, 1), vertex.uv, color, vertex.edge});
    }
    return first;
}

void Painter::AddShape(const Ink& ink, std::uint32_t first, const Box2& bounds, bool opaque) {
    const Box2 shown = bounds.Intersection(m_clip.value_or(kWholeScreen));
    if (shown.Intersection(kWholeScreen).IsEmpty()) {
        // Takes back the shape's vertices, which must therefore be the last ones in the buffer.
        m_vertices.resize(first);
        return;
    }
    Batch& batch = BatchFor(ink, opaque);
    // The screen's edges clip for nothing; only a clip that cuts into the visible part is worth cutting the shape for.
    if (!m_clip || shown.Intersection(kWholeScreen) == bounds.Intersection(kWholeScreen)) {
        batch.indices.insert(batch.indices.end(), m_shape.begin(), m_shape.end());
        return;
    }
    // The cut pieces get new vertices at the end of the buffer; the uncut ones stay there, but no
    // index of this shape names them.
    for (std::size_t at = 0; at < m_shape.size(); at += 3) AddClipped(batch, std::span(m_shape).subspan(at).first<3>());
}

void Painter::AddClipped(Batch& batch, std::span<const std::uint32_t, 3> triangle) {
    Polygon polygon;
    for (const std::uint32_t index : triangle) polygon.corners[polygon.count++] = m_vertices[index];
    const Box2& box = *m_clip;
    // Each side is multiplied out by w: x / w >= min.x becomes x - min.x * w >= 0. That needs no
    // division, and what lies behind the eye falls away, since with a negative w no x can satisfy
    // both the left and the right side.
    for (const Vec4& side :
         {Vec4(1, 0, 0, -box.min.x), Vec4(-1, 0, 0, box.max.x), Vec4(0, 1, 0, -box.min.y), Vec4(0, -1, 0, box.max.y)}) {
        polygon = Cut(polygon, side);
    }
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
    // A triangle stays convex however it is cut, so a fan from its first corner fills it: five
    // corners give three triangles, and fewer than three give none.
    for (std::uint32_t i = 2; i < polygon.count; ++i) {
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    }
}

Painter::Batch& Painter::BatchFor(const Ink& ink, bool opaque) {
    struct Span {
        int left, right, bottom, top;
    };
    const auto spanOf = [](const Box2& part) {
        return Span{CellOf(part.min.x, kColumns), CellOf(part.max.x, kColumns), CellOf(part.min.y, kRows),
                    CellOf(part.max.y, kRows)};
    };
    const auto boxOf = [](int column, int row) {
        const Vec2 size(2.0f / kColumns, 2.0f / kRows);
        const Vec2 min = Vec2(column, row) * size - 1.0f;
        return Box2{min, min + size};
    };

    // Raised by each cell that a part reaches, until the batch comes no earlier than anything the
    // shape may lie over.
    std::uint16_t index = 0;
    for (const Box2& part : m_parts) {
        const Span span = spanOf(part);
        for (int row = span.bottom; row <= span.top; ++row) {
            for (int column = span.left; column <= span.right; ++column) {
                const Cell& cell = m_cells[row * kColumns + column];
                // A shape that touches the top batch's box may still join that batch, since its
                // indices are drawn in order. One that misses the box need only come no earlier
                // than the batches below.
                const bool under = Touch(part.Intersection(boxOf(column, row)), cell.topShapes);
                index = std::max(index, under ? cell.topBatch : cell.lowerBatches);
            }
        }
    }
    // Say batch 0 holds a picture and batch 1 text. The same picture painted again away from the
    // text joins batch 0; over the text it starts at 1, which does not suit, and opens batch 2.
    const auto suits = [&](const Batch& batch) {
        return batch.texture == ink.texture && batch.shading == ink.shading && batch.fieldStep == ink.fieldStep &&
               batch.hiddenByMeshes == m_hiddenByMeshes && batch.opaque == opaque;
    };
    while (index < m_batches.size() && !suits(m_batches[index])) ++index;
    if (index == m_batches.size()) {
        m_batches.push_back({ink.texture, ink.shading, ink.fieldStep, m_hiddenByMeshes, opaque});
        if (!m_indexLists.empty()) {
            // Lists in the store were cleared by Flush, so the batch starts empty but with room.
            m_batches.back().indices = std::move(m_indexLists.back());
            m_indexLists.pop_back();
        }
    }
    // The cells are marked only now, because the search above may have moved the index on past
    // what they asked for.
    for (const Box2& part : m_parts) {
        const Span span = spanOf(part);
        for (int row = span.bottom; row <= span.top; ++row) {
            for (int column = span.left; column <= span.right; ++column) {
                Cell& cell = m_cells[row * kColumns + column];
                const Box2 inCell = part.Intersection(boxOf(column, row));
                if (cell.topShapes == kNothing || index > cell.topBatch) {
                    if (cell.topShapes != kNothing) cell.lowerBatches = std::max(cell.lowerBatches, cell.topBatch);
                    // The box of the former top is given up: from now on it counts as filling the
                    // cell, which may cost a later shape a batch but never its order.
                    cell = {inCell, index, cell.lowerBatches};
                } else if (index == cell.topBatch) {
                    cell.topShapes = {glm::min(cell.topShapes.min, inCell.min),
                                      glm::max(cell.topShapes.max, inCell.max)};
                } else {
                    // The shape went in beneath the top batch, having missed its box. With top 3
                    // and lower 0, joining batch 1 makes lower 1, so the next shape that misses
                    // the top starts its search there.
                    cell.lowerBatches = std::max(cell.lowerBatches, index);
                }
            }
        }
    }
    // The reference holds until another batch is added, so the caller must fill it before it asks
    // for the next.
    return m_batches[index];
}

}  // namespace tide
