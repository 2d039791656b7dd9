/*
 * Shows a long list through a few cell nodes that are used over and over. A reload recycles the
 * present cells, asks the source for lengths alone and lays them out as spans, so offsets and the
 * content's size are known before a cell is made. Refresh turns the scroll offset into a range of
 * indices, recycles the cells that left it and asks the source for those that entered. Moves of
 * the content and the late update both lead to Refresh, and a busy flag keeps it from running
 * inside itself.
 */
#include "engine/canvas/recycling_list.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/guard.h"
#include "engine/motion/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"

namespace tide {

TIDE_COMPONENT(RecyclingList);

void RecyclingList::Reload(float position) {
    Measure();
    // The move reaches Refresh by itself only if the content really shifts, so the call below
    // fills a list that is already in place.
    SetNormalizedPosition(Direction(), position);
    Refresh();
}

void RecyclingList::ReloadInPlace() {
    Measure();
    // Measure resizes the content about a pivot at its start, so this reads the old distance.
    // Setting it again clamps it to the new length.
    SetOffset(Direction(), Offset(Direction()));
    Refresh();
}

Ref<Node> RecyclingList::TakeCell(const Node& cellTemplate) {
    std::erase_if(m_cells, [](const Cell& cell) { return !cell.node; });
    // A spare that a tween is still moving would be carried off from its new place.
    auto cell = std::ranges::find_if(m_cells, [&](const Cell& other) {
        return other.index == kSpare && other.madeFrom.Get() == &cellTemplate && !Tweens::IsTweening(*other.node);
    });
    if (cell == m_cells.end())
        cell = m_cells.insert(cell, {cellTemplate.Clone(Content().GetNode()), cellTemplate, kSpare});
    // Keeps a second call from handing out the same cell before Show has given it an index.
    cell->index = kTaken;
    const Ref<Node> node = cell->node;
    node->SetName(cellTemplate.Name());
    node->SetActive(true);
    return node;
}

Ref<Node> RecyclingList::CellAt(int index) const {
    const auto cell = std::ranges::find(m_cells, index, &Cell::index);
    // A negative index must find nothing, since -1 and -2 mark spare and taken cells.
    return index < 0 || cell == m_cells.end() ? nullptr : cell->node;
}

std::vector<Ref<Node>> RecyclingList::Cells() const {
    std::vector<Ref<Node>> cells;
    for (int index = m_first; index < m_last; ++index) {
        if (Ref<Node> cell = CellAt(index)) cells.push_back(std::move(cell));
    }
    return cells;
}

float RecyclingList::OffsetOfCell(int index) const {
    if (m_spans.empty()) return 0;
    // Leaves the leading padding in view: with padding 10, gap 5 and lengths of 100, cell 1 starts
    // at 115 and its offset is 105.
    return m_spans[static_cast<std::size_t>(std::clamp(index, 0, CellCount() - 1))].start - m_padding[0];
}

void RecyclingList::ScrollToCell(int index) {
    if (HasContent()) SetOffset(Direction(), OffsetOfCell(index));
}

void RecyclingList::SetLookAhead(float before, float after) {
    m_lookAhead = {before, after};
}

void RecyclingList::SetContentAnchoredPosition(Vec2 position) {
    ScrollView::SetContentAnchoredPosition(position);
    Refresh();
}

void RecyclingList::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields("gap", m_gap);
    fields("padding", m_padding);
    fields("lookAhead", m_lookAhead);
}

void RecyclingList::OnLateUpdate() {
    ScrollView::OnLateUpdate();
    Refresh();
}

void RecyclingList::PrepareContent() {
    if (!HasContent()) SetContent(*Node::Create("Content", GetNode())->GetOrAdd<Rect>());
    Rect& content = Content();
    // The pivot lies at the start edge, so a change of length grows the content away from the
    // start.
    if (Direction() == kAxisY) {
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
    } else {
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5f});
    }
}

void RecyclingList::Measure() {
    // A reload at that moment would clear the spans that Show is about to index.
    if (m_busy) throw std::logic_error("a list cannot be reloaded while it is filling a cell");
    PrepareContent();
    for (Cell& cell : m_cells) Recycle(cell);
    m_first = m_last = 0;

    m_spans.clear();
    const int count = m_sourceOwner ? m_source->GetNumberOfCells() : 0;
    for (int index = 0; index < count; ++index) {
        // With padding 10 and 20, gap 5 and lengths 100 and 50, the spans are 10 to 110 and 115 to
        // 165, and the content is 185 long.
        const float start = m_spans.empty() ? m_padding[0] : m_spans.back().end + m_gap;
        m_spans.push_back({start, start + m_source->GetCellViewSize(index)});
    }
    Vec2 size{0};
    size[Direction()] = m_spans.empty() ? 0 : m_spans.back().end + m_padding[1];
    Content().SetSizeDelta(size);
}

void RecyclingList::Refresh() {
    if (m_spans.empty() || !m_sourceOwner || m_busy) return;
    const float offset = Offset(Direction());
    const float from = offset - m_lookAhead[0];
    const float to = offset + Viewport().Size()[Direction()] + m_lookAhead[1];
    // Both searches need the spans in ascending order. A cell that merely touches an edge stays
    // out: spans 10 to 110, 115 to 215 and 220 to 320, seen from 110 to 210, give first 1 and last
    // 2.
    const int first = static_cast<int>(std::ranges::upper_bound(m_spans, from, {}, &Span::end) - m_spans.begin());
    const int last = static_cast<int>(std::ranges::lower_bound(m_spans, to, {}, &Span::start) - m_spans.begin());
    if (first == m_first && last == m_last) return;

    m_busy = true;
    for (Cell& cell : m_cells) {
        if (cell.index < first || cell.index >= last) Recycle(cell);
    }
    const int oldFirst = std::exchange(m_first, first);
    const int oldLast = std::exchange(m_last, last);
    for (int index = first; index < last; ++index) {
        if (index < oldFirst || index >= oldLast) Show(index);
    }
    for (const Ref<Node>& cell : Cells()) cell->MoveToFront();
    m_busy = false;
}

void RecyclingList::Show(int index) {
    Guarded("GetCellView", [&] {
        if (!m_sourceOwner) return;
        const Ref<Node> node = m_source->GetCellView(*this, index);
        // Looked up only after the source returns, as TakeCell may add to the vector or erase from
        // it.
        const auto cell = std::ranges::find(m_cells, node, &Cell::node);
        if (cell == m_cells.end()) throw std::logic_error("the cell did not come from TakeCell");
        cell->index = index;
        Place(cell->node->GetRect(), m_spans[static_cast<std::size_t>(index)]);
    });
    // A source that takes two cells and returns one leaves the other marked as taken; here it
    // becomes a spare.
    for (Cell& cell : m_cells) {
        if (cell.index == kTaken) Recycle(cell);
    }
}

void RecyclingList::Place(Rect& cell, const Span& span) const {
    // Across the list a cell keeps its authored length, centred, or stretches if its template does.
    const Axis along = Direction();
    const Axis across = along == kAxisY ? kAxisX : kAxisY;
    const float length = span.end - span.start;
    Vec2 min = cell.AnchorMin();
    Vec2 max = cell.AnchorMax();
    if (min[across] == max[across]) min[across] = max[across] = 0.5f;
    min[along] = max[along] = along == kAxisY ? 1 : 0;
    cell.SetAnchors(min, max);
    cell.SetSizeAlong(along, length);

    const Vec2 pivot = cell.Pivot();
    Vec2 position = cell.SizeDelta() * (pivot - 0.5f);
    // This places the pivot, measured from the start edge. For the span 115 to 165 and a central
    // pivot it is 140 to the right, or -140 downwards, as y grows upwards.
    position[along] = along == kAxisY ? length * pivot.y - span.end : span.start + length * pivot.x;
    cell.SetAnchoredPosition(position);
}

void RecyclingList::Recycle(Cell& cell) {
    if (std::exchange(cell.index, kSpare) == kSpare || !cell.node) return;
    // So that a search by name finds only cells in use.
    cell.node->SetName("Spare");
    cell.node->SetActive(false);
}

}  // namespace tide
