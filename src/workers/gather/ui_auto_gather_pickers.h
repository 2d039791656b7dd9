#pragma once

#include <vector>

#include "engine/canvas/recycling_list.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Image;
class Text;
class UISprite;

/// The chapter picker's user data: the slot and the chosen worker.
struct AutoGatherWorkerData {
    int QueueId = 0;
    int WorkId = 0;
};

/// One owned peddler in the gathering worker picker: energy, status and the length of the run it would make.
class UIAutoGatherWorkerCell final : public Component {
public:
    void SetData(int queueId, int workerID);
    bool IsEnergyEnough() const;
    void OnBtnSend();
    void OpenAutoGatherSelect();
    void OpenWorkerInfo();

    void Describe(Fields& fields) override;
    void OnAwake() override;

private:
    Ref<Text> txtSkillEffect, txtName, txtLevel, energyText, noEnergyText, noneState, boothState, gatherState, timeText;
    Ref<Image> iconWorker, energySlider;
    Ref<UISprite> spriteQuality, bgSprite;
    Ref<Node> NoEnergyState, btnSend, infoButton;
    int workerID = 0;
    int queueId = 0;
};

/// The owned peddlers who could go gathering from a free slot. Opened with the slot index.
class UIAutoGatherWorkerList final : public CanvasWindow, public ListSource {
public:
    static constexpr float kCellHeight = 236;

    /// The peddlers in the picker's order: busy ones first.
    static std::vector<int> Peddlers();

    void OnCreate() override;
    void OnRefresh() override;

    int GetNumberOfCells() override { return static_cast<int>(workerItemData.size()); }
    float GetCellViewSize(int) override { return kCellHeight; }
    Ref<Node> GetCellView(RecyclingList& list, int index) override;

private:
    Ref<RecyclingList> m_scroll;
    Ref<UIAutoGatherWorkerCell> m_template;
    Ref<Node> m_empty;
    Ref<Node> m_panel;
    /// The panel's height in the layout, the most a long list gets.
    float m_tallest = 0;
    int queueId = 0;
    std::vector<int> workerItemData;
};

/// One chapter in the chapter picker: open once completed, marked while a run forages it.
class UIAutoGatherSelectCell final : public Component {
public:
    static bool IsCompleted(int chapterId);

    void SetData(int chapterId, Callback<int> onClickStart);
    void OnButtonGoClick();
    void Describe(Fields& fields) override;
    void OnAwake() override;

private:
    Ref<Image> imgChapterBG;
    Ref<Node> btnGo, tfUnlock, tfProcessing;
    Ref<Text> txtChapterName;
    int chapterId = 0;
    bool isProssing = false;
    Callback<int> m_onClickStart;
};

/// The chapters a chosen worker may forage; a completed one starts the run.
class UIAutoGatherSelect final : public CanvasWindow, public ListSource {
public:
    static constexpr float kCellHeight = 252;

    void OnCreate() override;
    void OnRefresh() override;

    int GetNumberOfCells() override { return static_cast<int>(chapterData.size()); }
    float GetCellViewSize(int) override { return kCellHeight; }
    Ref<Node> GetCellView(RecyclingList& list, int index) override;

private:
    void OnClickStart(int chapterId);

    Ref<RecyclingList> m_scroll;
    Ref<UIAutoGatherSelectCell> m_template;
    std::vector<int> chapterData;
    std::optional<AutoGatherWorkerData> m_data;
};

}  // namespace tide
