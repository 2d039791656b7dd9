#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

class Button;
class Image;
class Text;
struct CfgChapterTable;

/// Offers the next chapter once the frontier chapter is finished, and enters its first level on unlocking. Opened with
/// the chapter's id. The chapter's pass costs its coin value, or nothing when an earlier chapter already gave it.
class UIUnlockNextChapter final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;
    void OnDestroy() override;

    void OnClickBuy();
    bool IsItemOwned() const;

private:
    const CfgChapterTable* m_chapter = nullptr;
    Ref<Text> m_price;
    Ref<Text> m_chapterName;
    Ref<Text> m_unlockInfo;
    Ref<Image> m_seafood;
    Ref<Image> m_icon;
    Ref<Button> m_buy;
    Ref<Button> m_unlock;
};

}  // namespace tide
