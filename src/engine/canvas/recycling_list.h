#pragma once

#include <concepts>
#include <vector>

#include "engine/canvas/scroll_view.h"

namespace tide {

class RecyclingList;

/// What a `RecyclingList` asks for its cells.
class ListSource {
public:
    virtual int GetNumberOfCells() = 0;
    /// The cell's length along the list.
    virtual float GetCellViewSize(int index) = 0;
    /// Gets a cell from `RecyclingList::TakeCell` and fills it. It may still show what it last showed.
    virtual Ref<Node> GetCellView(RecyclingList& list, int index) = 0;

protected:
    ~ListSource() = default;
};

/// A scroll view over any number of cells, of which only those in or near the view exist. It runs down, or to the right
/// if it is not vertical. A cell is placed once, when it appears, so it can be tweened; a reload places all anew.
class RecyclingList final : public ScrollView {
public:
    /// The list holds the source weakly, and asks it nothing before the first reload.
    template <class Source>
    void SetSource(Source* source) {
        m_sourceOwner = RefBase(source);
        m_source = source;
    }

    /// Asks the source for everything again, and shows the list from that normalised position.
    void Reload(float position = 0);
    /// The same, at the present distance from the start.
    void ReloadInPlace();

    /// For `GetCellView`: an active cell made from the template, recycled if there is one. The template stays as it is.
    Ref<Node> TakeCell(const Node& cellTemplate);
    template <std::derived_from<Component> T>
    Ref<T> TakeCell(const Ref<T>& cellTemplate) {
        return TakeCell(cellTemplate->GetNode())->template Get<T>();
    }

    int CellCount() const { return static_cast<int>(m_spans.size()); }
    /// How long all the cells are together, with the gaps and padding: the length that would show them without
    /// scrolling.
    float ContentLength() const { return m_spans.empty() ? 0 : m_spans.back().end + m_padding[1]; }
    /// Null while that cell does not exist.
    Ref<Node> CellAt(int index) const;
    /// The cells that exist, in order.
    std::vector<Ref<Node>> Cells() const;
    /// The offset that puts the cell at the start of the view. The index is clamped.
    float OffsetOfCell(int index) const;
    void ScrollToCell(int index);

    /// How far beyond each end of the view cells are kept alive.
    void SetLookAhead(float before, float after);

    void SetContentAnchoredPosition(Vec2 position) override;
    void Describe(Fields& fields) override;

protected:
    void OnLateUpdate() override;

private:
    static constexpr int kSpare = -1;
    /// Handed to the source, and not yet handed back.
    static constexpr int kTaken = -2;

    struct Span {
        float start;
        float end;
    };
    struct Cell {
        Ref<Node> node;
        Ref<const Node> madeFrom;
        int index;
    };

    Axis Direction() const { return Scrolls(kAxisY) ? kAxisY : kAxisX; }
    void PrepareContent();
    void Measure();
    void Refresh();
    void Show(int index);
    void Place(Rect& cell, const Span& span) const;
    static void Recycle(Cell& cell);

    float m_gap = 0;
    /// Both before the first and after the last.
    Vec2 m_padding{0};
    Vec2 m_lookAhead{0};

    RefBase m_sourceOwner;
    ListSource* m_source = nullptr;
    std::vector<Span> m_spans;
    std::vector<Cell> m_cells;
    /// The cells from `m_first` up to but without `m_last` have been asked for.
    int m_first = 0;
    int m_last = 0;
    bool m_busy = false;
};

}  // namespace tide
