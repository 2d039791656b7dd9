/*
 * Shows the word board, plays the words found since the last visit, and pays for finished lines.
 * `RefreshTextState` does the main work in a fixed order: draw the old state, mark the queued
 * words in the record, then complete the lines that this filled. `OnGetReward` claims a line, and
 * the entry buttons take the next level from the record. While the window is open, the record's
 * refresh message redraws only the buttons.
 */
#include "hub/words/ui_national_activity.h"

#include "data/config/event_tables.h"
#include "data/config/level_tables.h"
#include "data/config/text_tables.h"
#include "data/levels/level_helper.h"
#include "data/rewards/reward_manager.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/assets/asset.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/motion/animator.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "hub/words/data_national_activity.h"
#include "platform/format.h"
#include "platform/lists.h"
#include "publisher/remote/remote_config_manager.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/video_button.h"

namespace tide {

TIDE_WINDOW(UINationalActivity);

namespace {

constexpr std::string_view kFound = "Eleven_icon01_small";
constexpr std::string_view kHidden = "Eleven_icon01_small2";
constexpr std::string_view kVideo = "激励视频|再次前往|额外机会|0|再次前往";
constexpr std::string_view kClaimReason = "集字活动";
// A new word waits half a second, then grows from 0.3 of its size to full in 0.75, so it is done
// 1.25 seconds after the board is drawn.
constexpr float kTurnDelay = 0.5f;
constexpr float kTurnSeconds = 0.75f;
constexpr float kTurnFrom = 0.3f;
/// A claimed reward is drawn without its colours and tinted cyan.
const Color kClaimedTint{0, 1, 1, 1};

DataNationalActivity& Record() {
    return *GetData<DataNationalActivity>();
}

void SetSprite(Node& node, std::string_view name) {
    Require<Image>(node)->SetSprite(LoadAsset<Sprite>(name));
}

/// "1月5日 9:05": month, day and hour as plain numbers, the minutes in two digits.
std::string EventMoment(const DateTime& at) {
    return Format("{0}月{1}日 {2}:{3:00}", at.Month(), at.Day(), at.Hour(), at.Minute());
}

/// The level of the next entry; whether the player may enter it is the entry's concern.
void Enter() {
    // `GetLevelId` also moves the turn on, so call this once for each entry.
    LevelHelper::EnterLevel(Record().GetLevelId());
}

}  // namespace

void UINationalActivity::OnCreate() {
    DataNationalActivity& record = Record();
    // Walks the board in its saved order, so each of the two lists keeps that order too.
    for (const auto& [lineId, words] : record.collectedText) {
        (CfgTexttask::Get(lineId).Isfinal == 0 ? m_verticalLineID : m_finalLineID).push_back(lineId);
    }
    const Ref<Node> lines = Find("VerticalLayout");
    for (int i = 0; i < kLineSlots; ++i) m_transLines.push_back(FindIn(*lines, Format("Line{0}", i)));
    m_transFinal = Find("FinalLine");

    OnClick("btnClose", &UINationalActivity::Close);
    OnClick("btnFreeEnter", &UINationalActivity::OnBtnFreeEnter);
    OnClick("btnADEnter", &UINationalActivity::OnBtnADEnter);
    // None of them shows until `RefreshButtonState` has looked at the entries left.
    for (const std::string_view button : {"btnFreeEnter", "btnADEnter", "textNoActiveTimes"})
        Find(button)->SetActive(false);
    Find<Text>("btnFreeEnter/Text")->SetText(UITools::GetLanguage("UIEleven_GotoLevel"));

    const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
    Find<Text>("TextTimeInfo")
        ->SetText(UITools::GetLanguage("UINationalActivity_Time", EventMoment(remote->nationalStartDateTime),
                                       EventMoment(remote->nationalEndDateTime)));
    // A new day may bring the entries back while the board is open.
    EventGrouper.AddListener<NationalEvent::Refresh>(
        Bind(this, [this](const NationalEvent::Refresh&) { RefreshButtonState(); }));

    // Saved as a number: 0 until the window is first opened, 1 from then on.
    if (record.isFirstJoinNationalActivity == 0) {
        record.isFirstJoinNationalActivity = 1;
        record.SetDirty();
    }
}

void UINationalActivity::OnRefresh() {
    RefreshTextState();
    RefreshButtonState();
}

void UINationalActivity::RefreshTextState() {
    DataNationalActivity& record = Record();
    // A copy, because the record's own list is emptied below while these words are still needed.
    const std::vector<int> justFound = record.currentCatchedTextID;
    const auto showLine = [&](Node& line, int lineId) {
        const Ref<Node> grid = FindIn(line, "GridLayout");
        const std::vector<DataNationalActivity::intAndBool>& words = record.collectedText.at(lineId);
        for (int j = 0; j < kWordSlots; ++j) {
            const Ref<Node> slot = FindIn(*grid, Format("Image{0}", j));
            // Slots beyond the line's words are switched off: a line of five words uses slots 0 to
            // 4.
            slot->SetActive(j < std::ssize(words));
            if (j < std::ssize(words)) ShowWord(*slot, words[j].id, words[j].isOpen, Contains(justFound, words[j].id));
        }
    };
    for (int i = 0; i < kLineSlots; ++i) {
        m_transLines[i]->SetActive(i < std::ssize(m_verticalLineID));
        if (i < std::ssize(m_verticalLineID)) showLine(*m_transLines[i], m_verticalLineID[i]);
    }
    m_transFinal->SetActive(!m_finalLineID.empty());
    if (!m_finalLineID.empty()) showLine(*m_transFinal, m_finalLineID.front());

    // Only after drawing. Marked any earlier, the new words would be drawn as already found and
    // would not turn over.
    for (const int word : justFound) record.catchText(word);
    // The queue is emptied once shown, so the next refresh draws these words as found, without the
    // animation.
    record.currentCatchedTextID.clear();
    record.SetDirty();

    const auto settle = [&](Node& line, int lineId) {
        // Runs after the words are marked, since `isLineFinished` reads their flags. Only an
        // incomplete line is raised, so a claimed one cannot become claimable again.
        if (record.isLineFinished(lineId) && record.getLineState(lineId) == DataNationalActivity::kIncomplete)
            record.setLineState(lineId, DataNationalActivity::kComplete);
        RefreshRewardState(line, lineId);
    };
    for (std::size_t k = 0; k < m_verticalLineID.size() && k < m_transLines.size(); ++k)
        settle(*m_transLines[k], m_verticalLineID[k]);
    for (const int lineId : m_finalLineID) settle(*m_transFinal, lineId);

    if (record.isFinished() && !record.collectedFinal) {
        record.collectedFinal = true;
        record.SetDirty();
    }
}

void UINationalActivity::ShowWord(Node& slot, int wordId, bool found, bool justFound) {
    FindIn<Text>(slot, "text")->SetText(CfgTextlist::Get(wordId).Word);
    const Ref<Node> mask = FindIn(slot, "mask");
    // A refresh can come while a slot is still growing. Stopping the tween and restoring the scale
    // keeps the slot from being left small.
    Tweens::Kill(Ref<Node>(slot));
    slot.SetLocalScale(1);
    if (found) {
        SetSprite(slot, kFound);
        mask->SetActive(false);
        return;
    }
    // A word that was just found starts out hidden like the rest, and `PlayFound` uncovers it
    // after the delay.
    SetSprite(slot, kHidden);
    mask->SetActive(true);
    if (justFound) PlayFound(slot);
}

void UINationalActivity::PlayFound(Ref<Node> slot) {
    Sequence(this)
        .Wait(kTurnDelay)
        .Call(Bind(this,
                   [slot] {
                       // The slot may be gone by the time the delay is over.
                       if (!slot) return;
                       FindIn(*slot, "mask")->SetActive(false);
                       // Picture and mask change at the moment the slot shrinks, so the word
                       // appears already turned and then grows.
                       SetSprite(*slot, kFound);
                       slot->SetLocalScale(Vec3(kTurnFrom, kTurnFrom, 0));
                   }))
        .Append(Tweens::Scale(slot, Vec3(1), kTurnSeconds).Eased(Ease::OutBack));
}

void UINationalActivity::RefreshRewardState(Node& line, int lineId) {
    DataNationalActivity& record = Record();
    const CfgTexttaskTable& row = CfgTexttask::Get(lineId);
    const Ref<Node> reward = FindIn(line, "Reward");
    const Ref<Button> button = Require<Button>(*reward);
    const Ref<Image> image = Require<Image>(*reward);
    // Each refresh starts from a button with no handler and no taps. Only a complete line gets
    // them back, which also keeps handlers from piling up.
    button->clicked.Clear();
    button->SetInteractable(false);
    for (const std::string_view text : {"HasGot", "ClickGet", "RewardDesc"}) FindIn(*reward, text)->SetActive(false);
    if (!row.RewardsPic.empty()) ShowLateSprite(*image, kObjectIcons, row.RewardsPic);

    const int state = record.getLineState(lineId);
    const Ref<Node> ring = FindIn(*reward, "Fx_UI_Ring");
    const Ref<Animator> animation = Require<Animator>(*reward);
    ring->SetActive(state == DataNationalActivity::kComplete);
    animation->Play(state == DataNationalActivity::kComplete ? "effect" : "Idle");
    // A claimed picture loses its colours and takes the tint; in the other states both are put
    // back, as the same node serves before and after the claim.
    image->SetGrey(state == DataNationalActivity::kClaimed);
    image->SetColor(state == DataNationalActivity::kClaimed ? kClaimedTint : kWhite);
    switch (state) {
        case DataNationalActivity::kIncomplete: {
            const Ref<Text> desc = FindIn<Text>(*reward, "RewardDesc");
            desc->GetNode().SetActive(true);
            const ItemType type = row.Rewards.ItemType;
            // For other kinds of reward the text is shown as it stands, without a number from the
            // row.
            if (type == ItemType::Res || type == ItemType::Object || type == ItemType::Group)
                desc->SetText(ToText(row.Rewards.Num));
            break;
        }
        case DataNationalActivity::kComplete:
            FindIn(*reward, "ClickGet")->SetActive(true);
            button->clicked.Add(
                Bind(this, [this, lineRef = Ref<Node>(line), lineId] { OnGetReward(lineRef, lineId); }));
            button->SetInteractable(true);
            // Written only the first time a line is shown as claimable, so later refreshes do not
            // mark the record as changed again.
            if (!record.collectedPoint.GetOr(lineId)) {
                record.collectedPoint[lineId] = true;
                record.SetDirty();
            }
            break;
        case DataNationalActivity::kClaimed: FindIn(*reward, "HasGot")->SetActive(true); break;
        default: break;
    }
}

void UINationalActivity::OnGetReward(Ref<Node> line, int lineId) {
    DataNationalActivity& record = Record();
    // A second tap before the refresh, or a line that is not complete, pays nothing.
    if (record.getLineState(lineId) != DataNationalActivity::kComplete || !line) return;
    const Reward reward = CfgTexttask::Get(lineId).Rewards;
    RewardManager::Instance()->ClaimReward(reward, kClaimReason, "");
    // The state changes before the redraw, which then finds the line claimed and leaves the button
    // without its handler.
    record.setLineState(lineId, DataNationalActivity::kClaimed);
    RefreshRewardState(*line, lineId);

    const Vec3 from = FindIn(*line, "Reward")->Position();
    // Only coins and diamonds have a flight to show. It is for the eye alone, as `ClaimReward` has
    // already been called above.
    if (reward.ItemType != ItemType::Res) return;
    if (reward.ItemId == ItemId::COIN) UITools::ShowHomeCoinChangeAnim(from, reward.Num);
    if (reward.ItemId == ItemId::DIAMOND) UITools::PlayDiamondRewardAnim(reward.Num, from);
}

void UINationalActivity::RefreshButtonState() {
    const std::vector<int>& left = Record().remainActivityTimes;
    // Entries left, free first: {1, 2} shows the free button, {0, 2} the video one, and {0, 0} or
    // an empty list the notice that none remain.
    const bool free = !left.empty() && left[0] > 0;
    const bool video = !free && left.size() > 1 && left[1] > 0;
    Find("btnFreeEnter")->SetActive(free);
    Find("btnADEnter")->SetActive(video);
    Find("textNoActiveTimes")->SetActive(!free && !video);
}

void UINationalActivity::OnBtnFreeEnter() {
    Enter();
    Close();
}

void UINationalActivity::OnBtnADEnter() {
    // Checked before the video starts; a full warehouse brings up a dialog that leads to the
    // warehouse window.
    if (GetData<DataFishMarket>()->IsHouseFull()) {
        UITools::ShowDialog(UITools::GetLanguage("Tips_WarehouseFull"), [] { UITools::OpenWindow("UIWareHouse"); });
        return;
    }
    // The entry is earned by the video, whether or not the board is still open when it ends.
    PlayVideoFor(kVideo, [] {
        // The level is taken here and not at the tap, so the turn does not move on until the video
        // calls back.
        Enter();
        UITools::CloseWindow<UINationalActivity>();
    });
}

}  // namespace tide
