/*
 * Fills and runs the tips of the collection book: one entry's details, a level's rewards, the
 * congratulation for a completed level, and the list of finds whose points wait to be collected.
 * Each tip is set up by its Open, which stores the data that later clicks and updates read, so
 * nothing else may run on a tip before it. The points tip can collect at once or through a timed
 * routine; the routine then asks the UICollection window for one congratulation per completed
 * level. A congratulation reports back to that window when it closes. Tips are reused, so each
 * Open also resets what an earlier showing left behind.
 */
#include "hall/collection/ui_collection_tips.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/config/hall_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_icons.h"
#include "data/config/object_tables.h"
#include "data/levels/data_level.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/motion/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/game_log.h"
#include "hall/collection/data_collection.h"
#include "hall/collection/ui_collection.h"
#include "level/chapters/ui_select_chapter.h"
#include "market/shop/data_seatool_shop.h"
#include "market/warehouse/ui_ware_house.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"

namespace tide {
namespace {

constexpr int kPaintedEggshellType = 9;
constexpr int kCoinItem = 1001;
// Horizontal range of the glow that rides the progress bar. An empty bar puts it at -230, a
// half-full one at -230 + 440 * 0.5 = -10, and a full one at 210.
constexpr float kBarStart = -230;
constexpr float kBarSpan = 440;

// A null reference is skipped, so a layout may leave out an optional part. This overload takes
// nodes; the template below takes components and switches their whole node, children included.
void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->GetNode().SetActive(shown);
}

// A group may cover several objects; the first row found stands for the whole group. The result is
// null when no row has that group, so callers check it.
const CfgObjectTable* GroupObject(int group) {
    return CfgObject::First(&CfgObjectTable::Group, group);
}

/// The object or item behind a reward, as a cell shows it: its picture, and the name for a congratulation.
struct RewardLook {
    bool isObject = false;
    // Stays false when the reward's row is missing or its type is none of those LookOf handles.
    // Callers test this before they use the icon or the name.
    bool known = false;
    std::string icon;
    std::string name;
};

RewardLook LookOf(const Reward& reward) {
    RewardLook look;
    if (reward.ItemType == ItemType::Group || reward.ItemType == ItemType::Object) {
        // A group id and an object id live in different columns, so the reward's type decides how
        // ItemId is looked up.
        const CfgObjectTable* object =
            reward.ItemType == ItemType::Group ? GroupObject(reward.ItemId) : CfgObject::TryFind(reward.ItemId);
        if (!object) return look;
        look = {.isObject = true, .known = true, .icon = object->GoodsRes, .name = object->Name};
    } else if (reward.ItemType == ItemType::Res) {
        const CfgItemTable* item = CfgItem::TryFind(reward.ItemId);
        if (!item) return look;
        look = {.isObject = false, .known = true, .icon = item->Icon, .name = item->ItemName};
    }
    return look;
}

/// Fills one cell: the object's picture in the second image, an item's in the first.
void ShowRewardIcon(Node& cell, const RewardLook& look) {
    if (!look.known) return;
    const Ref<Node> itemIcon = cell.FindChild("RewardImg");
    const Ref<Node> objectIcon = cell.FindChild("RewardImg2");
    // Both images are switched, not just the wanted one, because a reused cell may still show the
    // other kind from its last reward.
    if (itemIcon) itemIcon->SetActive(!look.isObject);
    if (objectIcon) objectIcon->SetActive(look.isObject);
    const Ref<Node> shown = look.isObject ? objectIcon : itemIcon;
    if (shown) ShowLateSprite(*Require<Image>(*shown), kObjectIcons, look.icon);
}

// Returns both reward columns in table order, empty ones included; each caller filters them in its
// own way.
std::vector<Reward> RewardsOf(const CfgCollectlevelTable& level) {
    return {level.Reward1, level.Reward2};
}

}  // namespace

TIDE_COMPONENT(UICollectionInfoTip);
TIDE_COMPONENT(UICollectionLevelInfoTip);
TIDE_COMPONENT(UICollectionLevelUpReward);
TIDE_COMPONENT(UICollectionItemInfo);
TIDE_COMPONENT(UICollectionCollectPointTip);

// The entry tip.

void UICollectionInfoTip::Open(const CfgArchivesTable& entry, const CfgObjectTable& cObject, bool isUnlock,
                               Callback<> closeAction) {
    // Kept for GotoClick, which reads the row's Jumpto after this call has returned.
    archive = &entry;
    itemName->SetText(isUnlock ? cObject.Name : "???");
    itemInfo->SetText(entry.Description);
    sketchInfo->SetText(entry.ObtainWay);
    // Both images get the same picture, and the unlock state below decides which one is visible. A
    // locked entry thus shows the sketch image with the way to obtain it, an unlocked one the item
    // image with its description.
    ShowLateSprite(*itemImg, kObjectIcons, cObject.GoodsRes);
    ShowLateSprite(*itemSketchImg, kObjectIcons, cObject.GoodsRes);
    SetShown(paintedEggshell, cObject.Type == kPaintedEggshellType);
    SetShown(itemImg, isUnlock);
    SetShown(itemInfo, isUnlock);
    SetShown(itemSketchImg, !isUnlock);
    SetShown(sketchInfo, !isUnlock);
    SetShown(gotoButton, !isUnlock);
    const bool isRare = cObject.IsRare == 1;
    SetShown(rare, isRare);
    // Cleared before the tool block is decided. Otherwise a countdown from an earlier entry would
    // keep running in OnUpdate and rewrite the text of one that has none.
    isRareAdderCountdown = false;
    // The search tool concerns finds that are both rare and still locked, so for the others its
    // hint is hidden and its remaining time is not even asked for.
    const bool toolShown = !isUnlock && isRare;
    SetShown(rareTip, toolShown);
    SetShown(randomRareObj, toolShown);
    if (toolShown) {
        const int seconds = GetData<DataSeatoolShop>()->getRemainEffectiveTimes(ShopItemLogic::SearchBeach);
        if (seconds <= 0) {
            ShowToolOff();
        } else {
            rareAdderLeftTime = seconds;
            ShowToolOn(seconds);
            isRareAdderCountdown = true;
            // The start time stays fixed for the whole countdown, while the second stamp moves
            // with each refresh of the text. They begin equal, so the first refresh comes after
            // more than a second.
            rareAdderCountdownStartTime = static_cast<float>(Clock::GameTime());
            rareAdderCountdownRecoreTime = rareAdderCountdownStartTime;
        }
    }
    CloseAction = std::move(closeAction);
    OpenAnim();
}

void UICollectionInfoTip::ShowToolOff() {
    SetShown(randomRareGrey, true);
    SetShown(randomRareNormal, false);
    randomRareInfo->SetText(UITools::GetLanguage("UICollect_BuffOff"));
}

void UICollectionInfoTip::ShowToolOn(int seconds) {
    SetShown(randomRareNormal, true);
    SetShown(randomRareGrey, false);
    randomRareInfo->SetText(UITools::GetLanguage("UICollect_BuffOn", UITools::getTimeString(seconds)));
}

// Refreshes the remaining time about once a second. The value is worked out from the start time
// instead of being counted down, so late frames don't add up to an error: with 90 seconds left at
// time 100, a refresh at 112.5 gives 90 - 12 = 78.
void UICollectionInfoTip::OnUpdate() {
    if (!isRareAdderCountdown) return;
    const float now = static_cast<float>(Clock::GameTime());
    if (now - rareAdderCountdownRecoreTime <= 1) return;
    rareAdderCountdownRecoreTime = now;
    const int left = rareAdderLeftTime - static_cast<int>(now - rareAdderCountdownStartTime);
    if (left > 0) return ShowToolOn(left);
    // Reaching zero switches the display to off and stops the countdown, so later frames return at
    // the first check.
    ShowToolOff();
    isRareAdderCountdown = false;
}

void UICollectionInfoTip::CloseClick() {
    CloseAndHide();
}

void UICollectionInfoTip::GotoClick() {
    // A full warehouse is tested before the target level is even looked up. The dialog's callback
    // leads to the warehouse in place of the jump.
    if (GetData<DataFishMarket>()->IsHouseFull()) {
        UITools::ShowDialog(UITools::GetLanguage("Tips_WarehouseFull"), [] {
            UITools::CloseWindow<UICollection>();
            UITools::OpenWindow<UIWareHouse>();
        });
        return;
    }
    // The target id comes from the entry's row and may match no level; that case is logged and the
    // book stays open.
    const CfgLevelTable* level = CfgLevel::TryFind(archive->Jumpto);
    if (!level) return GameLog::Error(fmt::format("跳转的章节错误::{}", archive->Jumpto));
    const Ref<DataLevel> progress = GetData<DataLevel>();
    // A level is out of reach if its chapter lies ahead, or if it is in the current chapter with a
    // higher id than the player's level. With progress at chapter 3, level id 12, level 12 opens,
    // level 13 and all of chapter 4 are refused, and any level of chapter 2 passes whatever its
    // id.
    if (level->ChapterId > progress->ChapterId ||
        (level->ChapterId == progress->ChapterId && progress->LevelId < level->Id))
        return UITools::ShowTips("UITips_LevelUnlock");
    // The book that contains this tip is closed first, and nothing after this line reads the tip's
    // own members. Keep it that way when adding steps.
    UITools::CloseWindow<UICollection>();
    UITools::OpenWindow<UISelectChapter>(std::vector<std::any>{level->Id, true});
    GameLog::Log("图鉴跳转 关闭banner");
    SDKManager::Instance()->CloseBannerAd();
}

void UICollectionInfoTip::Describe(Fields& fields) {
    // The base class adds its own fields first; without this call the parts shared by the tips
    // would not be described.
    UICollectionTipBase::Describe(fields);
    fields("itemImg", itemImg);
    fields("itemSketchImg", itemSketchImg);
    fields("itemName", itemName);
    fields("itemInfo", itemInfo);
    fields("sketchInfo", sketchInfo);
    fields("gotoButton", gotoButton);
    fields("rare", rare);
    fields("paintedEggshell", paintedEggshell);
    fields("rareTip", rareTip);
    fields("randomRareObj", randomRareObj);
    fields("randomRareNormal", randomRareNormal);
    fields("randomRareGrey", randomRareGrey);
    fields("randomRareInfo", randomRareInfo);
}

void UICollectionInfoTip::DescribeActions(Actions& actions) {
    actions("CloseClick", &UICollectionInfoTip::CloseClick);
    actions("GotoClick", &UICollectionInfoTip::GotoClick);
}

// The level tip.

void UICollectionLevelInfoTip::Open(const DataCollection& data, const CfgCollectlevelTable& levelTable) {
    // The points are the book's current ones, while the maximum belongs to the level passed in.
    // The two match when that level is the current one.
    const int points = data.currentCollectionEP;
    const int max = data.GetLevelMaxEp(levelTable.CollectLevel);
    // A maximum of zero gives an empty bar instead of a division by zero.
    progress->SetValue(max > 0 ? static_cast<float>(points) / static_cast<float>(max) : 0);
    progressStr->SetText(fmt::format("{}/{}", points, max));
    levelNum->SetText(fmt::format("{}", levelTable.CollectLevel));
    // A layout with fewer than two cells could not show both rewards, so the method logs this and
    // returns before OpenAnim.
    if (rewardCells.size() < 2) return GameLog::Error("奖励数量不够");
    const std::vector<Reward> rewards = RewardsOf(levelTable);
    for (std::size_t i = 0; i < rewardCells.size(); ++i) {
        Node& cell = *rewardCells[i];
        // The index is checked before the reward is read, so surplus cells are hidden as well as
        // those whose reward has no item. Positions are kept: an empty first reward leaves the
        // first cell hidden and the second in its place.
        const bool has = i < rewards.size() && rewards[i].ItemId > 0;
        cell.SetActive(has);
        if (!has) continue;
        if (const Ref<Node> num = cell.FindChild("Num"))
            Require<Text>(*num)->SetText(fmt::format("x{}", rewards[i].Num));
        ShowRewardIcon(cell, LookOf(rewards[i]));
    }
    OpenAnim();
}

void UICollectionLevelInfoTip::OnClose() {
    GetNode().SetActive(false);
    CloseBase();
}

void UICollectionLevelInfoTip::Describe(Fields& fields) {
    UICollectionTipBase::Describe(fields);
    fields("levelNum", levelNum);
    fields("progress", progress);
    fields("progressStr", progressStr);
    // The described name differs from the member's, so a search for one will not find the other.
    fields("rewards", rewardCells);
}

void UICollectionLevelInfoTip::DescribeActions(Actions& actions) {
    actions("OnClose", &UICollectionLevelInfoTip::OnClose);
}

// The congratulation.

void UICollectionLevelUpReward::Open(const CfgCollectlevelTable& rewardLevel) {
    // Empty rewards are dropped here, unlike in the level tip, so the rest move up. If the first
    // column is empty, the second reward appears in the first cell.
    rewards.clear();
    for (const Reward& reward : RewardsOf(rewardLevel))
        if (reward.ItemType != ItemType::None || reward.ItemId != 0) rewards.push_back(reward);
    // Starts from zero on each opening, since the same tip serves one level after another and the
    // sum would otherwise carry over.
    coinChange = 0;
    for (std::size_t i = 0; i < uiRewards.size(); ++i) {
        Node& cell = *uiRewards[i];
        const bool has = i < rewards.size() && rewards[i].ItemId > 0;
        cell.SetActive(has);
        if (!has) continue;
        const RewardLook look = LookOf(rewards[i]);
        ShowRewardIcon(cell, look);
        if (look.known) {
            if (const Ref<Node> info = cell.FindChild("Info"))
                Require<Text>(*info)->SetText(fmt::format("{}+{}", look.name, rewards[i].Num));
            // Coins are summed over the cells for the animation on closing: two coin rewards of
            // 200 and 300 give 500. Other items, and objects that happen to share the id, are left
            // out by the type check.
            if (rewards[i].ItemType == ItemType::Res && rewards[i].ItemId == kCoinItem) coinChange += rewards[i].Num;
        }
    }
    OpenAnim();
}

void UICollectionLevelUpReward::Close() {
    // Runs before CloseBase, while the tip still stands where the coins are to start from. With no
    // coins among the rewards there is no animation.
    if (coinChange > 0) UITools::ShowHomeCoinChangeAnim(GetNode().Position(), coinChange);
    CloseBase();
    // Comes last because the window may answer by opening this same tip for the next waiting
    // level. Closing after that would shut the new congratulation. The window itself may already
    // be gone, hence the check.
    if (const Ref<UICollection> book = UITools::GetWindow<UICollection>()) book->CloseCollectionLevelUpRewardTip();
}

void UICollectionLevelUpReward::Describe(Fields& fields) {
    UICollectionTipBase::Describe(fields);
    fields("uiRewards", uiRewards);
}

void UICollectionLevelUpReward::DescribeActions(Actions& actions) {
    actions("Close", &UICollectionLevelUpReward::Close);
}

// A find in the points tip.

void UICollectionItemInfo::SetContent(const CfgArchivesTable& item, const CfgObjectTable& object, int count) {
    archive = &item;
    curObj = &object;
    num = count;
    qualitySprite->SetSpriteName(UITools::GetQualitySprite(object.Size));
    ShowLateSprite(*itemImg, kObjectIcons, object.GoodsRes);
    numStr->SetText(fmt::format("+{}", object.CollectPoint));
}

void UICollectionItemInfo::Describe(Fields& fields) {
    fields("itemImg", itemImg);
    fields("qualitySprite", qualitySprite);
    fields("numStr", numStr);
}

// The points tip.

void UICollectionCollectPointTip::Open(DataCollection& data) {
    dataCollection = &data;
    // A snapshot taken at opening; both the list and the total below are built from it.
    archives = data.GetCollectionItemsWithoutEp();
    collectionItemPrefab->SetActive(false);
    Rect& list = collectionItemContent->GetRect();
    list.SetAnchoredPosition({list.AnchoredPosition().x, 0});
    std::vector<Ref<UICollectionItemInfo>> cells;
    // Gathers the cells left from earlier openings so they can be refilled. The prefab sits among
    // the same children but is the hidden template for copies, so it must not be taken for a cell.
    for (const Ref<Node>& child : collectionItemContent->Children())
        if (child != collectionItemPrefab)
            if (const Ref<UICollectionItemInfo> cell = child->Get<UICollectionItemInfo>()) cells.push_back(cell);
    archiveItems.clear();
    int total = 0;
    for (std::size_t i = 0; i < archives.size(); ++i) {
        Ref<UICollectionItemInfo> cell;
        // Existing cells are used up before new ones are cloned. With 3 cells and 5 finds, two are
        // cloned; if the next opening has 2 finds, the loop further down hides the other three.
        if (i < cells.size()) {
            cell = cells[i];
        } else {
            const Ref<Node> copy = collectionItemPrefab->Clone(collectionItemContent);
            cell = copy->Get<UICollectionItemInfo>();
        }
        cell->GetNode().SetActive(true);
        // The object carries the picture and the points, so an entry whose group has no object
        // adds nothing to the total.
        const CfgObjectTable* object = GroupObject(archives[i]->ObjectGroup);
        if (object) {
            cell->SetContent(*archives[i], *object, 1);
            total += object->CollectPoint;
        }
        archiveItems.push_back(cell);
    }
    for (std::size_t i = archives.size(); i < cells.size(); ++i) cells[i]->GetNode().SetActive(false);
    // Undoes the fade that the collecting routine applies to the list; without it a second opening
    // would start with the list invisible.
    if (const Ref<CanvasGroup> group = content->Get<CanvasGroup>()) group->SetAlpha(1);
    collectedPointStr->SetText(fmt::format("{}", total));
    SetShown(effectContent, false);
    SetEpUpContent();
    OpenAnim();
}

// Puts the bar, count and title back to the book's present state and clears the collecting flag.
// Both Open and StartCollect rely on it. With no level row, the bar and title keep what they
// showed.
void UICollectionCollectPointTip::SetEpUpContent() {
    isDurCollect = false;
    if (epUpEffect) epUpEffect->SetAlpha(0);
    const CfgCollectlevelTable* level = dataCollection->GetCollectionLevel();
    if (!level) return;
    const int points = dataCollection->currentCollectionEP;
    const int max = dataCollection->GetLevelMaxEp(level->CollectLevel);
    ShowProgress(max > 0 ? static_cast<float>(points) / static_cast<float>(max) : 0, points, max);
    title->SetText(level->LevelName);
}

void UICollectionCollectPointTip::ShowProgress(float value, int shown, int max) {
    progress->SetValue(value);
    progressStr->SetText(fmt::format("{}/{}", shown, max));
}

void UICollectionCollectPointTip::StartCollect() {
    if (isDurCollect) return;
    // Has to precede the routine: it clears isDurCollect, which the routine then sets. In the
    // other order the guard would be lost during the animation.
    SetEpUpContent();
    StartRoutine(task_CollectEp());
}

// Moves the bar, its count and the glow together over `seconds`, then resumes the caller after
// `textSeconds`. The second time must not be shorter than the first, or the tween would still be
// writing to the bar when the caller sets its next value.
Routine UICollectionCollectPointTip::CountBar(float fromValue, float toValue, int max, float seconds, float glowFrom,
                                              float textSeconds) {
    Tweens::Value(
        this, 0, 1, seconds, Bind(this, [this, fromValue, toValue, max, glowFrom](float t) {
            const float value = fromValue + (toValue - fromValue) * t;
            progress->SetValue(value);
            // The cast cuts off fractions, so the count may lag slightly behind the true points.
            // Callers write the exact numbers once the bar has finished.
            progressStr->SetText(fmt::format("{}/{}", static_cast<int>(value * static_cast<float>(max)), max));
            const float glow = glowFrom + (toValue - glowFrom) * t;
            if (progressEffect) progressEffect->GetRect().SetAnchoredPosition({kBarStart + kBarSpan * glow, 0});
        }));
    co_await Seconds(textSeconds);
}

// Plays the collection in stages: effects fly to the level image, the points are booked, the
// title, image and bar move to the middle marks and grow, the bar fills, and all return to their
// starting marks. The waits set the pace by hand, so changing a tween's length usually means
// changing the wait after it.
Routine UICollectionCollectPointTip::task_CollectEp() {
    isDurCollect = true;
    const auto rest = [](const Ref<Node>& node, const Ref<Node>& at, float seconds) {
        if (!node || !at) return;
        Tweens::Move(node, at->Position(), seconds);
        Tweens::Scale(node, 1, seconds);
    };
    SetShown(effectContent, true);
    SetShown(levelupEffect, false);
    // Brings the three parts to their starting marks at normal scale before anything moves, in
    // case an earlier run left them elsewhere. Missing parts become null references and are
    // skipped.
    for (const auto& [node, at] :
         {std::pair{title ? Ref<Node>(&title->GetNode()) : Ref<Node>(), titleN}, std::pair{levelImg, levelImgN},
          std::pair{progress ? Ref<Node>(&progress->GetNode()) : Ref<Node>(), progressN}})
        if (node && at) {
            node->SetPosition(at->Position());
            node->SetLocalScale(1);
        }
    if (epUpEffect) Tweens::Fade(epUpEffect, 1, 0.3f);
    std::vector<Ref<Node>> effects;
    // One effect per listed find, up to the number of prepared positions: 12 finds and 8 positions
    // give 8 effects.
    for (std::size_t i = 0; i < archiveItems.size() && i < effectPositions.size(); ++i) {
        const Ref<Node> effect = effectPrefab->Clone(effectContent);
        effect->SetPosition(effectPositions[i]->Position());
        effect->SetActive(true);
        effects.push_back(effect);
    }
    AudioManager::Instance()->PlaySound("Audio/UI/levelfly");
    co_await Seconds(0.8f);

    if (const Ref<CanvasGroup> group = content->Get<CanvasGroup>()) Tweens::Fade(group, 0, 0.3f);
    // Shuffled because the delay below follows list order; otherwise the effects would set off in
    // the order of their positions.
    Shuffle(effects);
    for (std::size_t i = 0; i < effects.size(); ++i)
        Tweens::Move(effects[i], levelImg->Position(), 0.7f).Delay(0.1f * static_cast<float>(i));
    // Waits for the last effect, which starts 0.1 seconds after the one before it. Five effects
    // take 0.7 + 0.1 * 4 = 1.1 seconds. The empty case is handled apart because size() is unsigned
    // and 0 - 1 would wrap to a huge number.
    co_await Seconds(0.7f + 0.1f * static_cast<float>(effects.empty() ? 0 : effects.size() - 1));
    // One more frame lets the last move land before its effect is destroyed.
    co_await NextFrame();

    SetShown(effectContent, false);
    for (const Ref<Node>& effect : effects) effect->Destroy();
    // Must be read before CollectEp, which can raise the level; the difference decides which
    // ending plays and how many congratulations follow.
    const int oldLevel = dataCollection->collectionLevel;
    // The points are booked here, in the middle of the animation. Everything before this line is
    // only show, and everything after it displays the new state.
    dataCollection->CollectEp();
    const int newPoints = dataCollection->currentCollectionEP;
    const int newLevel = dataCollection->collectionLevel;
    const int newMax = dataCollection->GetLevelMaxEp(newLevel);
    const Ref<Node> bar = progress ? Ref<Node>(&progress->GetNode()) : Ref<Node>();
    const Ref<Node> titleNode = title ? Ref<Node>(&title->GetNode()) : Ref<Node>();
    if (titleNode && titleM) Tweens::Move(titleNode, titleM->Position(), 0.25f);
    // This wait is a little shorter than the move before it, so the title, level image and bar set
    // off one after another with a slight overlap.
    co_await Seconds(0.2f);
    if (levelImgM) Tweens::Move(levelImg, levelImgM->Position(), 0.25f);
    Tweens::Scale(levelImg, 1.2f, 0.25f);
    co_await Seconds(0.2f);
    if (bar && progressM) Tweens::Move(bar, progressM->Position(), 0.2f);
    if (bar) Tweens::Scale(bar, 1.5f, 0.4f);
    Tweens::Scale(levelImg, 1.5f, 0.4f);
    co_await Seconds(0.4f);

    SetShown(progressEffect, true);
    if (progressEffect) progressEffect->GetRect().SetAnchoredPosition({kBarStart + kBarSpan * progress->Value(), 0});
    const float share = newMax > 0 ? static_cast<float>(newPoints) / static_cast<float>(newMax) : 0;
    const Ref<Node> text = progressStr ? Ref<Node>(&progressStr->GetNode()) : Ref<Node>();
    // Without a new level the bar runs straight from its present value to the new share, and the
    // count then gives a short pulse.
    if (newLevel == oldLevel) {
        co_await CountBar(progress->Value(), share, newMax, 0.8f, progress->Value(), 0.8f);
        SetShown(progressEffect, false);
        ShowProgress(share, newPoints, newMax);
        Tweens::Scale(text, 1.5f, 0.3f);
        co_await Seconds(0.3f);
        Tweens::Scale(text, 1, 0.3f);
        co_await Seconds(0.3f);
    } else {
        // Fills the bar once for each completed level, with that level's own maximum in the count.
        // Going from level 2 to level 4 fills it for 2 and for 3. The first pass starts at the
        // value on show, the next at the zero set below.
        for (int level = oldLevel; level < newLevel; ++level) {
            const int levelMax = dataCollection->GetLevelMaxEp(level);
            // Resumes 0.1 seconds after the fill ends, so the full bar stays visible for a moment
            // before it is emptied.
            co_await CountBar(progress->Value(), 1, levelMax, 0.8f, 0, 0.9f);
            progress->SetValue(0);
        }
        if (newPoints != 0 && newPoints != newMax) co_await CountBar(0, share, newMax, 0.8f, 0, 0.8f);
        SetShown(progressEffect, false);
        progressStr->SetText(fmt::format("{}/{}", newPoints, newMax));
        Tweens::Scale(text, 1.5f, 0.3f);
        co_await Seconds(0.3f);
        Tweens::Scale(text, 1, 0.3f);
        AudioManager::Instance()->PlaySound("Audio/UI/levelup");
        SetShown(levelupEffect, true);
        co_await Seconds(0.75f);
        // The title changes while the level-up effect is showing, and its pulse follows with the
        // new name in place.
        if (const CfgCollectlevelTable* row = dataCollection->GetCollectionLevel()) title->SetText(row->LevelName);
        Tweens::Scale(titleNode, 1.5f, 0.3f);
        co_await Seconds(0.3f);
        Tweens::Scale(titleNode, 1, 0.3f);
        co_await Seconds(0.3f);
    }

    rest(titleNode, titleN, 0.4f);
    rest(levelImg, levelImgN, 0.4f);
    rest(bar, progressN, 0.4f);
    if (bg) Tweens::Fade(bg, 0, 0.4f);
    SetShown(levelupEffect, false);
    // Matches the length of the return moves, so the tip does not close while its parts are still
    // travelling.
    co_await Seconds(0.4f);
    // Cleared before the CloseClick at the end, which returns without closing while the flag is
    // set.
    isDurCollect = false;
    // Asks for one congratulation per completed level, the lowest first; the level just reached is
    // not yet complete and is left out. A level without a row is passed over.
    if (newLevel > oldLevel)
        if (const Ref<UICollection> book = UITools::GetWindow<UICollection>())
            for (int level = oldLevel; level < newLevel; ++level)
                if (const CfgCollectlevelTable* row =
                        CfgCollectlevel::First(&CfgCollectlevelTable::CollectLevel, level))
                    book->OpenCollectionLevelUpRewardTip(*row);
    CloseClick();
}

// The quick way: books the points at once and closes, with no animation. The flag check keeps a
// click during the routine from collecting a second time.
void UICollectionCollectPointTip::CollectClick() {
    if (isDurCollect) return;
    dataCollection->CollectEp();
    CloseClick();
}

void UICollectionCollectPointTip::CloseClick() {
    // The tip cannot be closed while the routine runs; the routine closes it itself at its end.
    if (isDurCollect) return;
    GetNode().SetActive(false);
    CloseBase();
}

// Swaps each place with a random one from itself onward, which gives every order the same chance
// if Range is even. The size is passed as the upper bound, so Range has to exclude it. Lists of
// none or one are left alone.
void UICollectionCollectPointTip::Shuffle(std::vector<Ref<Node>>& ts) {
    for (int i = 0; i + 1 < static_cast<int>(ts.size()); ++i)
        std::swap(ts[i], ts[Random::Range(i, static_cast<int>(ts.size()))]);
}

void UICollectionCollectPointTip::Describe(Fields& fields) {
    UICollectionTipBase::Describe(fields);
    fields("collectedPointStr", collectedPointStr);
    fields("collectionItemContent", collectionItemContent);
    fields("collectionItemPrefab", collectionItemPrefab);
    fields("epUpEffect", epUpEffect);
    fields("levelupEffect", levelupEffect);
    fields("title", title);
    fields("progress", progress);
    fields("progressStr", progressStr);
    fields("levelImg", levelImg);
    fields("effectContent", effectContent);
    fields("effectPrefab", effectPrefab);
    fields("progressEffect", progressEffect);
    fields("titleN", titleN);
    fields("levelImgN", levelImgN);
    fields("progressN", progressN);
    fields("titleM", titleM);
    fields("levelImgM", levelImgM);
    fields("progressM", progressM);
    fields("effectPositions", effectPositions);
}

void UICollectionCollectPointTip::DescribeActions(Actions& actions) {
    // Two buttons' worth of collecting: the first name starts the animated routine, the second
    // collects immediately. These strings are separate from the method names, so renaming a method
    // does not change them.
    actions("StartCollect", &UICollectionCollectPointTip::StartCollect);
    actions("CollectClick", &UICollectionCollectPointTip::CollectClick);
    actions("CloseClick", &UICollectionCollectPointTip::CloseClick);
}

}  // namespace tide
