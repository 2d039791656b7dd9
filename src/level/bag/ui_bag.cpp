/*
 * Runs the bag screen from the level's hand-over to the return to the main procedure. Bag messages
 * adjust the shown value and the pack button; `Pack` stores what lies in the bag, `PackAll` stores
 * every find wherever it is, and both end in `Store`, which hands over the goods, reports the run
 * and starts the victory clip. `m_isPacked` lets only one of the two through and shuts out later
 * bag messages. The timer set by `EndStage` then makes `OnUpdate` leave the stage.
 */
#include "level/bag/ui_bag.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/game_log.h"
#include "hub/tasks/task_event.h"
#include "level/bag/ui_bag_picked_up_seafoods_controller.h"
#include "platform/clock.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/count_up.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/video_button.h"

namespace tide {
namespace {

constexpr float kCountSeconds = 0.5f;
/// After the victory's clip, before the stage ends.
constexpr float kAfterVictorySeconds = 0.1f;
constexpr const char* kPackReason = "打包物品";
constexpr const char* kPackAllSubReason = "看广告打包物品";
constexpr const char* kPackAllVideo = "激励视频|全部带走|立即获得|0|打包玩法中所有海货全部带走";

// An object without a row is worth 0. The 64-bit result keeps the callers' products with counts in
// 64 bits too.
std::int64_t PriceOf(int objectId) {
    const CfgObjectTable* row = CfgObject::TryFind(objectId);
    return row ? row->Price : 0;
}

int SizeOf(int objectId) {
    const CfgObjectTable* row = CfgObject::TryFind(objectId);
    return row ? row->Size : 0;
}

}  // namespace

TIDE_WINDOW(UIBag);

void UIBag::OnCreate() {
    const BagHandOver& handOver = UserData<BagHandOver>();
    if (handOver.level) {
        m_levelId = handOver.level->Id;
        m_chapterId = handOver.level->ChapterId;
    }
    m_isTaskOver = handOver.isTaskOver;
    m_powerLeft = handOver.powerLeft;

    m_pack = OnClick("BtnPack", &UIBag::Pack);
    m_pack->SetInteractable(false);
    m_value = Find<Text>("TxtRewardCoins");
    m_value->SetText("0");

    m_allFinds = handOver.finds;
    // Largest first, equal sizes by rising id: ids 5, 9 and 4 with sizes 2, 3 and 3 come out as 4,
    // 9, 5.
    std::ranges::stable_sort(m_allFinds, [](const PackItemInfo& a, const PackItemInfo& b) {
        const int sizeA = SizeOf(a.ObjectId);
        const int sizeB = SizeOf(b.ObjectId);
        return sizeA != sizeB ? sizeA > sizeB : a.ObjectId < b.ObjectId;
    });
    m_list = Find<UIBagPickedUpSeafoodsController>("PickedUpSeafoods");
    m_list->Init(m_allFinds, *Find("ItemContainer"));
    // Counts pieces, not entries: finds of 2 and 3 pieces make 5, the same measure as `m_inBag`.
    for (const PackItemInfo& find : m_allFinds) m_findCount += find.ObjectNum;

    m_adPack = Find<Button>("BtnADPack");
    const bool canPackAll = UITools::GetUnlocked(UnlockType::PackAllCatchedItems);
    m_adPack->GetNode().SetActive(canPackAll);
    if (canPackAll) m_adPack->GetNode().GetOrAdd<VideoButton>()->Offer(kPackAllVideo, Bind(this, &UIBag::PackAll));
    Find("GoAllClearAnim")->SetActive(false);

    EventGrouper.AddListener(this, &UIBag::OnInBagItemChange);
}

void UIBag::OnUpdate() {
    if (m_isPackTimerRunning && m_packTimer.Update(Clock::Delta())) {
        // Cleared first, so the transition is asked for only once.
        m_isPackTimerRunning = false;
        FsmManager::Instance()->Transition(Procedure::kMain);
    }
}

void UIBag::OnDestroy() {
    // The count-up writes to this window's text, so it must not outlive the window.
    m_valueTween.Kill();
    m_allFinds.clear();
}

void UIBag::OnInBagItemChange(const BagEvent::InBagitemChangeEvent& message) {
    if (m_isPacked) return;
    // `Ratio` gives the sign: two pieces at a price of 30 add 60 when they come in and take 60 off
    // when they fall out.
    ShowValue(m_currRewardCoins + PriceOf(message.ItemId) * message.ItemNum * message.Ratio);
    m_inBag += message.Ratio < 0 ? -message.ItemNum : message.ItemNum;
    // The hint stays up as long as some piece is still outside the bag.
    Find("DragHint")->SetActive(m_inBag < m_findCount);
    // Depends on value, not on count: a bag holding only finds priced 0 keeps the button off.
    m_pack->SetInteractable(m_currRewardCoins > 0);
    ShowLateSprite(*m_pack->GetNode().Get<Image>(), "Sprites/", "btn_greenL_Image");
}

void UIBag::ShowValue(std::int64_t value) {
    // A count still running is brought to its end first, so the new one starts from the last
    // target and not from a number halfway.
    m_valueTween.Complete();
    m_valueTween.Kill();
    m_valueTween = CountUp(m_value, m_currRewardCoins, value, kCountSeconds);
    // Changed only after `CountUp` has taken the old value as its starting point.
    m_currRewardCoins = value;
    GameLog::Log(fmt::format("CurrRewardCoins={}", value));
}

void UIBag::CheckAddBagEndGUide() {
    NewbieGuideManager::Instance()->Add2DNewbieGuide(
        NewbieGuideType::FirstLevel, {.target = Find("BagEndGuideArea"), .clickAction = Bind(this, &UIBag::Pack)});
}

void UIBag::Pack() {
    // The button and the guide's click both lead here; the flag keeps a second call from storing
    // the bag that the first one emptied.
    if (m_isPacked) return;
    // This call empties the bag, so the returned map is the only record left of what lay in it.
    const OrderedMap<int, int> goods = BagManager::PackBagItemIds();
    std::string itemText;
    // Counts of 2 for id 7 and 1 for id 9 read "7-2;9-1;".
    for (const auto& [id, count] : goods) itemText += fmt::format("{}-{};", id, count);
    Store(goods, "", std::move(itemText));
}

void UIBag::PackAll() {
    if (m_isPacked) return;
    OrderedMap<int, int> goods;
    std::int64_t value = 0;
    std::string itemText;
    for (const PackItemInfo& find : m_allFinds) {
        // Entries of the same id are summed here, while the text below keeps one item for each
        // entry.
        goods[find.ObjectId] += find.ObjectNum;
        value += PriceOf(find.ObjectId) * find.ObjectNum;
        itemText += fmt::format("{}-{};", find.ObjectId, find.ObjectNum);
    }
    // Makes the count-up run from 0 to the full value, whatever the bag was worth before.
    m_currRewardCoins = 0;
    ShowValue(value);
    // The result is dropped because `goods` already covers these finds. The call is still needed:
    // it freezes the models for the victory and empties the list, so that `Update` sends nothing
    // back to the cards.
    BagManager::PackBagItemIds();
    Store(goods, kPackAllSubReason, std::move(itemText));
}

void UIBag::Store(const OrderedMap<int, int>& goods, std::string_view subReason, std::string itemText) {
    // Set before any request or message goes out, so nothing they trigger can pack a second time.
    m_isPacked = true;
    m_pack->SetInteractable(false);
    m_adPack->SetInteractable(false);
    m_list->SetInteractable(false);
    AudioManager::Instance()->FadeOutMusicVolume(Constants().FadeVol);

    GetData<DataFishMarket>()->ReqStoreObjects(goods, kPackReason, subReason, "");
    std::vector<int> objectIds;
    for (const auto& [id, count] : goods) objectIds.push_back(id);
    const Ref<DataLevel> level = GetData<DataLevel>();
    level->ScanLevel(m_levelId, objectIds);
    SendMessage(TaskEvent::GainObjects{.ObjectDic = goods});

    AudioManager::Instance()->StopMusic(true);
    AudioManager::Instance()->PlaySound("Audio/UI/bag_victory");

    const Ref<DataRuntime> runtime = GetData<DataRuntime>();
    const CfgLevelTable* current = runtime->CurrLevelTable;
    // True only when the level being played is the one that the saved progress stands at; without
    // a current level it is false.
    const bool isFrontier = current && current->ChapterId == level->ChapterId && current->Id == level->LevelId;
    // A replay, or a run whose tasks are open, leaves the frontier where it is. So does a replay of a chapter's last
    // level while the next chapter waits, which would otherwise count as a first completion again.
    const bool isFirst = isFrontier && m_isTaskOver && !LevelHelper::LevelFinished(m_levelId);
    // `isFirst` is worked out beforehand, since this step moves the progress that it was compared
    // with; the report below still needs the earlier answer.
    if (isFirst) level->IncreaseLevel();
    MarlowSdkUtilsReporterCommon::marlow_game_stage(4, m_levelId, level->GetLevelPassTimes(m_levelId), itemText,
                                                    isFirst, runtime->SceneChangedTimes, m_powerLeft,
                                                    runtime->AdTimesInGameWorld);
    EndStage();
}

void UIBag::EndStage() {
    const Ref<Node> victory = Find("GoAllClearAnim");
    victory->SetActive(true);
    const Ref<Animator> animator = victory->Get<Animator>();
    float seconds = 0;
    // Without an animator the length stays 0 and the stage ends after 0.1 s; a clip of 2 s gives
    // 2.1 s.
    if (animator) {
        animator->Play("animation");
        seconds = animator->LengthOf("animation");
    }
    m_packTimer = Timer::CreateOnceTimer(seconds + kAfterVictorySeconds);
    // `OnUpdate` leaves the timer alone until this is set.
    m_isPackTimerRunning = true;
}

}  // namespace tide
