#pragma once

#include "ui/windows/canvas_window.h"

namespace tide {

struct CfgObjectTable;
struct CfgObjectdesTable;

/// Introduces the object that the hand holds up: its name, a line about it and its grade. It sends
/// `BattleEvent::UIObjectDesOver` once the player has closed it.
class UIObjectDescription final : public CanvasWindow {
public:
    /// `first` says that the run has found nothing of the object's group yet; `battleSuccess` that its game was won.
    static void Open(int objectId, bool first, bool battleSuccess);

    void OnCreate() override;
    void OnRefresh() override;

private:
    struct Subject {
        int objectId;
        bool first;
        bool battleSuccess;
    };

    void RefreshDes(const CfgObjectdesTable& description, const Subject& subject);
    void ShowGrade(const CfgObjectTable& object);
    void ShowCollectionHint(const CfgObjectdesTable& description);
    void ShowEventWord(const CfgObjectTable& object);
    void ShowGameResult(const CfgObjectTable& object, bool success);
    void AllowClosing(bool allowed);
    void ClickClose();
    void Finish();

    Ref<Node> m_dialog;
    Ref<Node> m_collectTips;
    Ref<Node> m_wordBubble;
};

}  // namespace tide
