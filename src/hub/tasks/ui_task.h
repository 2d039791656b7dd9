#pragma once

#include <cstdint>

#include "ui/windows/canvas_window.h"

namespace tide {

class Image;
class Node;
class Text;
class UIItem;

/// The current task of the chain: its text, its progress and up to two rewards, with a claim button once it is done,
/// or else a button that jumps to where it is done. It keeps nothing between opens.
class UITask final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

private:
    void ClickClaim();
    void ClickJump();
    void PlayCoinAnim(std::int64_t amount);

    Ref<Text> m_txtTaskContent;
    Ref<Image> m_imgTaskProgressFg;
    Ref<Text> m_txtTaskProgress;
    Ref<Node> m_btnClaim;
    Ref<Node> m_txtInProgress;
    Ref<Node> m_goFinished;
    Ref<Node> m_btnJump;
    Ref<UIItem> m_item0;
    Ref<UIItem> m_item1;
};

}  // namespace tide
