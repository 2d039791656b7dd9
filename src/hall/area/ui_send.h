#pragma once

#include "engine/scene/component.h"

namespace tide {

class Image;
class Text;
class UISprite;

/// The staff slot of a hall block or post: the worker standing there with its values, or the empty slot. Its button
/// takes the worker off or opens the list of workers who may stand there; its background opens the worker's detail.
class UISend final : public Component {
public:
    void SetData(int blockID);
    void UpdateSendDetail();
    /// The next redraw offers the guide's step on the send button.
    void PrepareToGuide() { m_isPrepareToGuide = true; }
    int BlockID() const { return m_blockID; }

    void OnSendClick();
    void OnBGClick();

    void Describe(Fields& fields) override;
    void OnAwake() override;

private:
    void CheckAddSendGuide();

    Ref<Text> txtSkill, txtSell, txtSellEffect, txtEQ, txtEQEffect, txtLevel, txtName, txtNoWorker, txtSend;
    Ref<Image> iconWorker;
    Ref<UISprite> spriteQuality;
    Ref<Node> tfAddImage, tfNoWorker, goAttribute, btnSend, btnBgSend;
    Ref<Node> m_sendGuideArea;
    int m_blockID = 0;
    bool m_isPrepareToGuide = false;
};

}  // namespace tide
