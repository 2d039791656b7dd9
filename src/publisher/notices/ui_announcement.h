#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "publisher/remote/announcements.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Rect;
class ScrollView;
class Text;
class Toggle;
class ToggleGroup;

/// The tab of one announcement, with the mark that it has not been read.
class AnnoucementToggle final : public Component {
public:
    void SetContent(int id, std::string_view title, bool isNew);
    void SetNew(bool value);
    bool IsNew() const { return m_isNew; }
    int Id() const { return m_id; }

    void Describe(Fields& fields) override;

private:
    Ref<Text> m_title;
    Ref<Node> m_newTips;
    int m_id = 0;
    bool m_isNew = false;
};

/// The announcements that are current for this channel: tabs beside one column of texts. Scrolling the texts moves the
/// tab, a tap on a tab scrolls to its text, and a tab that is switched on marks its announcement read.
class UIAnnouncement final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static std::string CurChannel();

private:
    struct Pair {
        Ref<Toggle> toggle;
        Ref<Rect> block;
    };

    Routine Build();
    void OnToggleClick(const Ref<Toggle>& toggle);
    void OnToggleValueChange(const Ref<Toggle>& toggle, bool isOn);
    /// How far the top of a text lies below the top of the column.
    float DepthOf(const Rect& block) const;

    Ref<Node> m_toggleContent;
    Ref<ToggleGroup> m_toggleGroup;
    Ref<Rect> m_textContent;
    Ref<ScrollView> m_scrollView;
    std::map<const Toggle*, AnnouncementIndexSingle> m_toggleIndex;
    std::vector<Pair> m_pairs;
    bool m_initialised = false;
};

}  // namespace tide
