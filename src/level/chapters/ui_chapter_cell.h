#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "level/chapters/ui_select_chapter.h"

namespace tide {

class Button;
class CanvasGroup;
class Image;
class Text;

/// One chapter's card in the chapter list: coming soon; open, with its progress; waiting to be unlocked, with its
/// price and, when the coins fall a little short, a video that makes up the rest; or locked, with the reason. It also
/// shows the exhibit that the chapter can yield, and holds the copies of its level cards while they are folded in.
class UIChapterCell final : public Component {
public:
    static constexpr float DefaultCellSize = 304;
    static constexpr float DetailedCellSize = 400;

    void SetData(const UISelectChapter::ChapterData& data, Callback<int> onShowLevels, Callback<int> onSelect,
                 Callback<int> onFold);
    void Refresh(bool showNew);
    int ChapterId() const;

    void OnClickUnlock();
    void OnClickLock();
    void OnClickChapter();
    void OnClickCell();
    void OnClickLevel();
    void OnClickValueItemInfo();

    void SetCanvasGroupInteractable(bool value);
    /// The copy of a level cell that lives in this card while the chapter is folded.
    Ref<Node> RecycleLevel(const Node& levelCell);
    void PlayUnlockParticle();
    Ref<Node> FoldedLevelRecycleTF() const { return m_foldedLevelHolder; }
    Ref<Node> FoldedMovePos() const { return m_foldTarget; }

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void OnDestroy() override;
    void RefreshExhibit();
    void UnlockDone();

    UISelectChapter::ChapterData m_data;
    Callback<int> m_onShowLevels;
    Callback<int> m_onSelect;
    Callback<int> m_onFold;
    int m_valuableItemId = 0;
    Ref<Node> m_unlockParticle;

    Ref<Image> m_chapterImage;
    Ref<Node> m_finishedMark;
    Ref<Text> m_serialText;
    Ref<Text> m_nameText;
    Ref<Text> m_progressText;
    Ref<Node> m_progressBg;
    Ref<Button> m_unlockButton;
    Ref<Button> m_adUnlockButton;
    Ref<Node> m_lockGroup;
    Ref<Node> m_comingSoonGroup;
    Ref<Node> m_newBadge;
    Ref<Node> m_waitUnlockGroup;
    Ref<Node> m_coinCostGroup;
    Ref<Text> m_priceText;
    Ref<Text> m_unlockItemText;
    Ref<Text> m_needLevelText;
    Ref<Text> m_unlockPriceText;
    Ref<Node> m_exhibitButton;
    Ref<Image> m_exhibitIcon;
    Ref<Node> m_exhibitOwned;
    Ref<Node> m_foldedLevelHolder;
    Ref<Node> m_foldTarget;
};

}  // namespace tide
