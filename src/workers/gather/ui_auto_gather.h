#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/canvas/recycling_list.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Image;
class Text;
class UISprite;
struct AutoGatherTask;

/// One slot of the gathering runs: locked, free (pick a worker), or running with its chapter, worker, goods count and
/// time left, a collect button and a video button that skips part of the run.
class UIAutoGatherQueue final : public Component {
public:
    void Init(int queueIndex, Callback<int> onShowAward);
    void RefreshState();
    void RefreshGatherQueue();

    void OnAwardClick();
    void OnADFinishClick();
    void OnSelectClick();
    void OnButtonShowAwardClick();

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    AutoGatherTask* Task() const;

    Ref<UISprite> imageBG;
    Ref<Image> imgChapterBG;
    Ref<Node> btnADFinsh, btnSelect, tfUnlock, tfUnSelect;
    Ref<Text> txtDesc, txtProcess;
    Ref<Image> imgProcess;
    Ref<Node> redpoint;
    Ref<Text> txtAwardNum;
    Ref<Node> btnAward;
    Ref<Text> txtChapterName;
    Ref<Node> tfProcessing, btnShowAward;
    Ref<Image> WorkerImage;
    Ref<UISprite> spriteQuality;
    float interval = 0;
    int queueIndex = 0;
    bool bInit = false;
    Callback<int> m_onShowAward;
};

/// One gathered good of a run.
class UIAutoGatherItemCell final : public Component {
public:
    void SetData(int itemId, int itemNum);
    void Describe(Fields& fields) override;

private:
    Ref<UISprite> itemRare;
    Ref<Image> itemIcon;
    Ref<Text> itemName, itemNum;
};

/// The workers' gathering runs in three slots, and an overlay with a run's goods.
class UIAutoGather final : public CanvasWindow, public ListSource {
public:
    static constexpr float kCellHeight = 113;

    void OnCreate() override;
    void OnClickShowAward(int queueIndex);

    int GetNumberOfCells() override { return static_cast<int>(awardData.size()); }
    float GetCellViewSize(int) override { return kCellHeight; }
    Ref<Node> GetCellView(RecyclingList& list, int index) override;

private:
    void RefreshQueue(int queueIndex);

    std::array<Ref<UIAutoGatherQueue>, 3> m_queues;
    Ref<Node> m_awardList;
    Ref<RecyclingList> m_scroll;
    Ref<UIAutoGatherItemCell> m_template;
    std::vector<std::pair<int, int>> awardData;
};

}  // namespace tide
