/*
 * Decides when the treasure of the home comes and goes. One component survives scene loads and
 * alternates between waiting and out, with a single time stamp marking the start of the current
 * state. A check at intervals compares the time elapsed with the chapter's wait or lifetime and
 * tells the home's widget what to do. A click leads through a tip and a video to the reward, after
 * which the wait starts again.
 */
#include "hub/treasure/ui_home_randowm_treasure_instance.h"

#include <fmt/format.h>

#include "data/config/level_tables.h"
#include "data/config/reward.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "data/unlocks/unlock_type.h"
#include "engine/assets/asset.h"
#include "engine/core/maths.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "framework/assets/resource_manager.h"
#include "framework/util/game_log.h"
#include "hub/home/ui_home.h"
#include "hub/treasure/ui_home_random_treasure.h"
#include "platform/clock.h"
#include "platform/slot.h"
#include "ui/tips/tips_panels.h"
#include "ui/tips/ui_tips.h"
#include "ui/ui_tools.h"
#include "ui/widgets/video_button.h"
#include "ui/windows/window_manager.h"

namespace tide {

TIDE_COMPONENT(UIHomeRandowmTreasureInstance);

namespace {

constexpr std::string_view kTemplate = "Instances/UIHomeRandowmTreasureInstance";
constexpr std::string_view kVideo = "激励视频|神秘礼物|物品购买|0|主界面上神秘礼物图标";

Slot<Ref<UIHomeRandowmTreasureInstance>> g_instance;

Ref<UIHomeRandowmTreasureInstance>& TheInstance() {
    return *g_instance;
}

// Looked up for each use, because the widget belongs to the home window; null while that window is
// absent.
Ref<UIHomeRandomTreasure> HomeTreasure() {
    const Ref<UIHome> home = UITools::GetWindow<UIHome>();
    return home ? home->GetUIComponent<UIHomeRandomTreasure>("RandomTreasure") : nullptr;
}

bool HasGift(const CfgChapterTable& chapter) {
    return chapter.GiftRewards.ItemType != ItemType::None && chapter.GiftRewards.ItemId != 0;
}

}  // namespace

bool IsTreasureHeldBack() {
    for (const Ref<UIWindow>& window : WindowManager::Instance()->Windows()) {
        // Windows on other layers do not hold it back.
        if (window->WindowLayer() != EWindowLayer::Panel) continue;
        const std::string_view name = window->WindowName();
        // The home's own layers: the auto-gather bar at its foot and the thief's banners over the hall.
        if (name != "UIHome" && name != "UIAutoGatherBottom" && name != "UIThiefTips") return true;
    }
    return false;
}

Ref<UIHomeRandowmTreasureInstance> UIHomeRandowmTreasureInstance::Instance() {
    return TheInstance();
}

void UIHomeRandowmTreasureInstance::EnsureCreated() {
    if (TheInstance()) return;
    AssetOperationHandle handle = ResourceManager::Instance()->LoadAssetSync<Template>(kTemplate);
    // The new object registers itself in OnAwake, so the node is not stored here. If creation
    // fails, the slot stays empty and a later call tries again.
    const Ref<Node> node = handle.InstantiateObject(nullptr);
    handle.Release();
    if (!node) GameLog::Error("随机宝箱的实例无法创建");
}

void UIHomeRandowmTreasureInstance::OnAwake() {
    // A second copy removes itself and leaves the first one registered.
    if (TheInstance()) return GetNode().Destroy();
    TheInstance() = this;
    GetNode().KeepAcrossLoads();
    _recordTime = DateTime::Now();
}

void UIHomeRandowmTreasureInstance::OnDestroy() {
    Ref<UIHomeRandowmTreasureInstance>* instance = g_instance.Peek();
    // Only the registered instance clears the slot, so the end of a surplus copy does not
    // unregister the real one.
    if (instance && instance->Get() == this) *instance = nullptr;
}

void UIHomeRandowmTreasureInstance::OnUpdate() {
    const double now = Clock::GameTime();
    if (now - _lastCheckTime < CheckCd) return;
    _lastCheckTime = now;
    Check();
}

// Without the home window nothing changes, but time still counts: a lifetime that ran out
// meanwhile ends at the first check after the home is back.
void UIHomeRandowmTreasureInstance::Check() {
    const Ref<UIHomeRandomTreasure> treasure = HomeTreasure();
    if (!treasure) return;
    _targetChapter = CfgChapter::TryFind(GetData<DataLevel>()->ChapterId);
    if (!_targetChapter) return;
    if (!HasGift(*_targetChapter)) {
        _state = 0;
        return;
    }
    // Seconds since it came out in state 1, and since the wait began in state 0.
    const int elapsed = ToInt((DateTime::Now() - _recordTime).TotalSeconds());
    if (_state == 1) {
        // With a lifetime of 60, the label shows 0 at 60 seconds and the treasure leaves at 61.
        if (elapsed > _targetChapter->LifeTime) {
            EnterCd();
        } else {
            treasure->RefreshRandomTreasureLeftTime(_targetChapter->LifeTime - elapsed);
        }
        return;
    }
    // A failed test leaves the time stamp alone, so a treasure held back by a panel comes out at
    // the first check that passes, without another full wait.
    if (elapsed <= _targetChapter->IntervalTime || !UITools::GetUnlocked(UnlockType::RandomTreasure) ||
        IsTreasureHeldBack())
        return;
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    const int left = player->GetTodayLeftTimes();
    GameLog::Log(fmt::format("随机宝箱剩余次数::日期 {}, 次数 {}", player->lastRandomTreasureDay.ToText(), left));
    if (left <= 0) return;
    _state = 1;
    _recordTime = DateTime::Now();
    treasure->ShowRandowTreasure();
    treasure->RefreshRandomTreasureLeftTime(_targetChapter->LifeTime);
}

void UIHomeRandowmTreasureInstance::EnterCd() {
    _state = 0;
    // The state and the stamp change even without the home window; just the farewell movement
    // needs it.
    _recordTime = DateTime::Now();
    if (const Ref<UIHomeRandomTreasure> treasure = HomeTreasure()) treasure->HideRandomTreasure();
}

void UIHomeRandowmTreasureInstance::OnClick() {
    if (_state != 1 || !_targetChapter) return;
    // Copied, because checks go on while the tip and the video are open and may point the chapter
    // elsewhere. The callbacks hold this copy and look the instance up again instead of keeping a
    // pointer to it.
    const Reward gift = _targetChapter->GiftRewards;
    UITips::Section<TipsPanels>()->ShowRandomTreasureTips(gift, [gift] {
        PlayVideoFor(kVideo, [gift] {
            RewardManager::Instance()->ClaimReward(gift, "神秘礼物");
            // Counted at the claim, so a treasure that leaves unclaimed does not use up one of the
            // day's times.
            GetData<DataPlayer>()->AddRandomTreasureTimes();
            if (gift.ItemType == ItemType::Res && gift.ItemId == ItemId::COIN) {
                if (const Ref<UIHome> home = UITools::GetWindow<UIHome>())
                    home->PlayRewardAnim(gift.Num, nullptr, false);
            }
            if (const Ref<UIHomeRandowmTreasureInstance> instance = Instance()) instance->EnterCd();
        });
    });
}

}  // namespace tide
