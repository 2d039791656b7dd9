#pragma once

#include <array>
#include <vector>

#include "engine/core/routine.h"
#include "ui/windows/canvas_window.h"
#include "workers/hire/data_hire.h"

namespace tide {

class Image;
class Node;
class Text;
class UISprite;

/// One card of a draw: a fragment with its count, or a worker, marked when it is new.
class LotteryAward final : public Component {
public:
    void SetData(const LotteryResult& result);
    void Describe(Fields& fields) override;

    static std::string_view QualitySprite(int rarity);

private:
    Ref<Text> m_txtName;
    Ref<Image> m_icon;
    Ref<UISprite> m_quality;
    Ref<Node> m_newMark;
    Ref<Text> m_txtNum;
};

/// Reveals the cards of one draw one after another; a worker's card waits for its presentation to be closed. The
/// rewards were granted with the draw, so closing early loses nothing.
class UIHireResult final : public CanvasWindow {
public:
    static void Open(const std::vector<LotteryResult>& results);

    void OnCreate() override;
    void OnRefresh() override;

private:
    Routine Reveal(std::vector<LotteryResult> results);
    void ClickClose();

    std::array<Ref<LotteryAward>, 3> m_cards;
    Ref<Node> m_ribbon;
    RoutineHandle m_reveal;
};

/// A drawn or recruited worker in full: portrait, grade, kind, skill and first-level attributes. Opened with
/// `std::vector<std::any>{workerId, isNew}`.
class UIWorkerAward final : public CanvasWindow {
public:
    static void Open(int workerId, bool isNew);

    void OnCreate() override;
    void OnRefresh() override;

private:
    void UpdateWorkInfo(int workerID, bool isNew);

    Ref<Image> m_workerPic;
    Ref<Text> m_txtDesc;
    Ref<Text> m_txtName;
    Ref<Text> m_txtDismiss;
    Ref<Text> m_txtSell;
    Ref<Text> m_txtEQ;
    Ref<Text> m_txtEloquence;
    Ref<Text> m_txtEnergy;
    Ref<UISprite> m_imgType;
    Ref<UISprite> m_imgQuality;
    Ref<Node> m_attribute;
    Ref<Node> m_skillTitle;
    Ref<Node> m_ribbon;
    std::array<Ref<Node>, 3> m_rarityEffects;
};

}  // namespace tide
