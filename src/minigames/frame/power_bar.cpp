/*
 * Shows the level's power as a row of cells and floats a tip when it changes. `Create` must run
 * first, since it finds the templates that `InitContent` clones and fills. After that each power
 * reply passes through `OnHandleBattleEvent` to `RefreshContent`, which refills the cells and may
 * show the tip. `onePower` is the divisor behind every fill, and while it is 0 the replies are
 * ignored.
 */
#include "minigames/frame/power_bar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/config/constant_table.h"
#include "engine/canvas/line_layout.h"
#include "engine/motion/tween.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "framework/module/orvex_log.h"
#include "level/battle_event.h"
#include "minigames/frame/ui_hp_cell.h"
#include "ui/ui_tools.h"
#include "ui/windows/canvas_window.h"

namespace tide {
namespace {

constexpr float kTipsDrop = 223;
constexpr float kTipsSeconds = 0.8f;

}  // namespace

void PowerBar::Create(const UIWindow& window, Options options) {
    const auto& canvasWindow = dynamic_cast<const CanvasWindow&>(window);
    m_options = options;
    m_root = window.Go();
    hpPrefab = canvasWindow.Find("HP1");
    hpList = canvasWindow.Find("HPList");
    // Measured before `FitCells` can narrow the template, so it stays the upper limit for later
    // fits.
    m_cellWidth = hpPrefab->GetRect().Width();
    if (m_options.showTips) {
        m_tipsTemplate = canvasWindow.Find("PowerChangeTips");
        m_tipsTemplate->SetActive(false);
    }
    EventManager::Instance()->AddListener(this, &PowerBar::OnHandleBattleEvent);
}

void PowerBar::InitContent(int powerNum, int startPower) {
    power = startPower;
    const CfgConstantTable* constants = UITools::GetConstant();
    onePower = constants ? constants->MaxPower : 0;
    if (onePower <= 0) {
        OrvexLog::Error("[Game] MaxPower must be above 0 for a power bar");
        return;
    }
    hpNum = powerNum / onePower;
    // The template itself serves as cell 0 and the clones follow it. The list only grows, so a
    // second call reuses the cells that exist.
    if (hpImageList.empty()) hpImageList.push_back(Require<UIHPCell>(*hpPrefab));
    while (std::ssize(hpImageList) < hpNum) {
        hpImageList.push_back(Require<UIHPCell>(*hpPrefab->Clone(hpList)));
    }
    FitCells();
    RefreshContent(true, 0);
}

void PowerBar::FitCells() {
    if (m_options.cellsWidth <= 0 || hpImageList.empty()) return;
    const auto count = static_cast<float>(hpImageList.size());
    const RowLayout* row = hpList->GetOrNull<RowLayout>();
    const float gaps = row ? row->Gap() * (count - 1) : 0;
    // With a limit of 400, five cells and a gap of 10, the gaps take 40 and each cell gets at most
    // 72; a cell 60 wide by itself stays at 60. Rounding down keeps the sum within the limit.
    const float width = std::min(m_cellWidth, std::floor((m_options.cellsWidth - gaps) / count));
    for (const Ref<UIHPCell>& cell : hpImageList) cell->GetNode().GetRect().SetWidth(width);
}

void PowerBar::RefreshContent(bool isInit, int changeNum) {
    for (int i = static_cast<int>(hpImageList.size()) - 1; i >= 0; --i) {
        // With power 250 and 100 a cell, the values are 2.5, 1.5, 0.5 and then 0. Those above 1
        // count as full because the image clamps its fill. Zero or negative power empties every
        // cell.
        const float value =
            i * onePower < power ? static_cast<float>(power - i * onePower) / static_cast<float>(onePower) : 0.0f;
        if (isInit) {
            hpImageList[i]->InitHPValue(value);
        } else {
            hpImageList[i]->RefreshHP(value);
        }
    }
    if (changeNum != 0 && m_options.showTips) ShowPowerChangeTips(changeNum);
}

void PowerBar::ShowPowerChangeTips(int changeNum) {
    if (!m_tipsTemplate || !m_root) return;
    const Ref<Node> tips = m_tipsTemplate->Clone(m_root);
    tips->SetPosition(m_tipsTemplate->Position());
    // A positive change is a loss, so 30 reads "-30", while a change of -30 reads "+30".
    const std::string text = changeNum > 0 ? fmt::format("体力<color=#FF956B>-{}</color>", changeNum)
                                           : fmt::format("体力<color=#FF956B>+{}</color>", -changeNum);
    if (const Ref<Text> label = tips->GetInTree<Text>(Search::All)) label->SetText(text);
    tips->SetActive(true);
    const float y = tips->GetRect().AnchoredPosition().y;
    const auto end = [tips] {
        // The tip may be gone before its tween or its wait ends, for instance along with the
        // window.
        if (!tips) return;
        tips->SetActive(false);
        tips->Destroy();
    };
    const float linger = m_options.tipsLinger;
    Tweens::MoveAnchoredY(tips, y - kTipsDrop, kTipsSeconds).OnComplete([tips, linger, end] {
        if (linger <= 0 || !tips) {
            end();
            return;
        }
        Tweens::After(tips, linger, end);
    });
}

void PowerBar::OnHandleBattleEvent(const BattleEvent::Battle2UIPowerChange& message) {
    // Replies can arrive from `Create` on, before `InitContent` has set the cell size or after it
    // has refused a bad one.
    if (onePower <= 0) return;
    // Taken before `power` is overwritten: going from 80 to 50 gives 30, a loss.
    const int change = power - message.Power;
    power = message.Power;
    RefreshContent(false, change);
}

}  // namespace tide
