#pragma once

#include <vector>

#include "engine/canvas/recycling_list.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Image;
class Text;
class UISprite;
class Worker;

/// One owned worker in the list of a block's slot: its values, status and skill, and a button that posts it.
class UISendWorkerCell final : public Component {
public:
    void SetData(int workerID, Callback<int> onSendWorker);
    void OnBtnSend();
    void OnBtnInfo();

    void Describe(Fields& fields) override;
    void OnAwake() override;

private:
    void CheckSelectWorkerGuide();
    Routine SendAfterGuide();

    Ref<Text> txtSell, txtSellEffect, txtEQ, txtEQEffect, txtSkillEffect, txtStatus, txtName, txtLevel;
    Ref<Node> tfSell, tfEQ, btnSend, btnInfo;
    Ref<Image> iconWorker;
    Ref<UISprite> spriteQuality, spriteBG;
    Ref<Node> m_selectWorkerGuideArea;
    int workerID = 0;
    Callback<int> onBtnSend;
};

/// The owned workers who may stand on a block or post, idle ones first; choosing one posts it there. Opened with the
/// block id.
class UISendWorkerList final : public CanvasWindow, public ListSource {
public:
    static constexpr float kCellHeight = 236;

    /// The workers for that block, in the list's order.
    static std::vector<int> WorkersFor(int blockID);

    void OnCreate() override;
    void OnRefresh() override;

    int GetNumberOfCells() override { return static_cast<int>(workerItemData.size()); }
    float GetCellViewSize(int) override { return kCellHeight; }
    Ref<Node> GetCellView(RecyclingList& list, int index) override;

private:
    void OnSendWorker(int workerID);

    Ref<RecyclingList> m_scroll;
    Ref<UISendWorkerCell> m_template;
    Ref<Node> m_empty;
    int blockID = 0;
    std::vector<int> workerItemData;
};

}  // namespace tide
