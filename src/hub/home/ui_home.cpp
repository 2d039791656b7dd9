/*
 * Runs the home screen: opens the other windows from its buttons, keeps badges and glows in step
 * with the player's data, starts guides and plays rewards flying to the counters. OnCreate caches
 * nodes, subscribes to events and then asks for ads, and the order matters because event handlers
 * use the cached nodes unchecked. Each badge has its own refresh method, which OnRefresh runs
 * along with the others and events run singly. Guide checks read which guides are done and start
 * the next one. Fly-ins do nothing before the layout exists, except that a list of found items is
 * kept for the next refresh.
 */
#include "hub/home/ui_home.h"

#include <cmath>

#include "data/config/constant_table.h"
#include "data/config/event_tables.h"
#include "data/config/guide_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "devtools/ui_gm.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/assets/resource_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/game_log.h"
#include "hall/collection/data_collection.h"
#include "hall/collection/ui_collection.h"
#include "hall/data_exhibition_hall.h"
#include "hall/museum/data_exhibits.h"
#include "hall/museum/ui_show_new_exhibits.h"
#include "hall/ui_exhibition_hall.h"
#include "hall/walkers/ui_exhibition_npc.h"
#include "hub/crab/catch_crab_event.h"
#include "hub/crab/data_catch_crab.h"
#include "hub/crab/ui_catch_crab.h"
#include "hub/fox/fox_activity_event.h"
#include "hub/fox/fox_activity_manager.h"
#include "hub/fox/ui_fox_activity_entry.h"
#include "hub/fox/ui_fox_activity_guo_qing_task_list.h"
#include "hub/home/currency_controller.h"
#include "hub/online_gift/ui_home_online_reward.h"
#include "hub/settings/ui_setting.h"
#include "hub/sign_in/data_sign_reward.h"
#include "hub/sign_in/ui_sign_reward.h"
#include "hub/skins/data_skin.h"
#include "hub/skins/ui_select_skin.h"
#include "hub/tasks/task_event.h"
#include "hub/tasks/task_manager.h"
#include "hub/tasks/ui_task.h"
#include "hub/treasure/ui_home_randowm_treasure_instance.h"
#include "hub/weekend/data_universal_activity.h"
#include "hub/weekend/ui_universal_activity.h"
#include "hub/words/data_national_activity.h"
#include "hub/words/ui_national_activity.h"
#include "level/chapters/ui_select_chapter.h"
#include "level/chapters/ui_unlock_next_chapter.h"
#include "market/customers/market_manager.h"
#include "market/customers/market_npc.h"
#include "market/shop/ui_seatool_shop.h"
#include "market/warehouse/fish_market_event.h"
#include "market/warehouse/ui_ware_house.h"
#include "platform/display.h"
#include "platform/system.h"
#include "publisher/compliance/globle_anti_addiction_ui.h"
#include "publisher/notices/ui_announcement.h"
#include "publisher/offers/ui_home_add_coin.h"
#include "publisher/offers/ui_home_add_customer_ad.h"
#include "publisher/offers/ui_home_get_diamond_ad.h"
#include "publisher/remote/remote_config_manager.h"
#include "publisher/sdk/global_config.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_type.h"
#include "ui/ui_tools.h"
#include "ui/unlocks/function_unlock_manager.h"
#include "ui/unlocks/ui_function_unlock.h"
#include "ui/unlocks/ui_unlock_entry.h"
#include "ui/widgets/count_up.h"
#include "ui/widgets/ui_sprite.h"
#include "workers/data_worker.h"
#include "workers/gather/ui_auto_gather_bottom.h"
#include "workers/hire/ui_hire.h"
#include "workers/list/ui_worker_list.h"
#include "workers/worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

/// The stall where the guides make the first sale.
constexpr int kGuideStall = 2;
constexpr float kCountSeconds = 0.6f;
constexpr float kGuideCheckDelay = 0.2f;
// Leaves the tapped stars visible for half a second before the rating panel goes.
constexpr float kRatingHideDelay = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.75f;
constexpr float kPulseDelay = 0.1f;
// Compared with the count of rewarded ads watched: from the 30th on, InterstitialAdPlay shows no
// interstitial.
constexpr int kRewardedAdsPerDayCap = 30;
// The item the ManagerWorker guide has the player spend; CheckManagerWorkerGuide makes sure there
// is one.
constexpr int kWorkerExpItem = 2001;
// This id and the next two are keys into CfgUnlock, not levels; Reached turns them into the level
// at which each badge may light.
constexpr int kCrabUnlock = 111;
constexpr int kNationalUnlock = 114;
constexpr int kUniversalUnlock = 117;
// A LevelId, compared for equality, so the guide it triggers is offered at that level alone.
constexpr int kChapterGuideLevel = 1002;
constexpr std::string_view kNoInternet = "UISignIn_NoInternet";

// An id with no row counts as reached, so removing a row from the table opens the feature instead
// of locking it. With an UnlockLevel of 1005, LevelId 1004 gives false and 1005 gives true.
bool Reached(int unlockId) {
    const CfgUnlockTable* row = CfgUnlock::TryFind(unlockId);
    return !row || GetData<DataLevel>()->LevelId >= row->UnlockLevel;
}

// Looks at the whole tree, so a button that is on but sits under a hidden parent counts as
// inactive. A null node does too.
bool Active(const Ref<Node>& node) {
    return node && node->IsActiveInTree();
}

// Only the whole part of x counts as the level: 3.4 gives 3. OnExpChanged relies on this to tell a
// new level from mere progress.
int PlayerLevel() {
    return ToInt(std::floor(GetData<DataPlayer>()->GetPlayerLevelData().x));
}

/// A glow is the button's own wobble and the light behind it.
void PlayState(const Ref<Node>& node, std::string_view state) {
    // A node without an Animator is left as it is, but the node itself must not be null.
    if (const Ref<Animator> animator = node->Get<Animator>()) animator->Play(state);
}

// Besides telling whether the activity's data has arrived, this is the bounds check for its
// callers: they index entries 0 and 1 of both lists and use the remote manager without testing
// them again.
bool UniversalOpen(const DataUniversalActivity& record) {
    const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
    return !record.remainActivityTimes.empty() && remote && !remote->universalDetailInfo.empty() &&
           remote->universalJoinNums.size() >= 2 && record.remainActivityTimes.size() >= 2;
}

}  // namespace

TIDE_WINDOW(UIHome);

Ref<CurrencyController> UIHome::HomeCurrency() const {
    return GetUIComponent<CurrencyController>("UICurrency");
}

// Creation and the entries.

void UIHome::OnUnlockEntry(std::string_view name, void (UIHome::*handler)()) {
    // The result of Find is used unchecked, so each name passed here must match an entry in the
    // layout that carries a UIUnlockEntry.
    Find<UIUnlockEntry>(name)->OnClicked.Add(Bind(this, handler));
}

void UIHome::OnCreate() {
    UIHomeRandowmTreasureInstance::EnsureCreated();
    OnClick("EntryHouse", &UIHome::OnClickHouse);
    OnUnlockEntry("EntryGrocery", &UIHome::OnClickGrocery);
    OnUnlockEntry("EntryTask", &UIHome::OnClickTask);
    OnUnlockEntry("BtnSkin", &UIHome::OnBtnSkin);
    OnUnlockEntry("CollectButton", &UIHome::OnClickColltion);
    OnUnlockEntry("BtnWorker", &UIHome::OnClickWorker);
    OnUnlockEntry("BtnRecuritment", &UIHome::OnClickHire);
    OnUnlockEntry("BtnCrab", &UIHome::OnClickCatchCrab);
    OnUnlockEntry("BtnNational", &UIHome::OnClickNationalActivity);
    OnUnlockEntry("BtnUniversal", &UIHome::OnClickUniversalActivity);
    // The fish market and the pump have only their lock tip.
    Find<UIUnlockEntry>("EntryFishMarket");
    Find<UIUnlockEntry>("EntryPumpWater");
    OnClick("TaskIconAnim", &UIHome::OnClickTask);
    OnClick("BtnChapter", &UIHome::OnClickChapter);
    OnClick("BtnQuickBegin", &UIHome::OnClickQuickBegin);
    OnClick("BtnSetting", &UIHome::OnClickSetting);
    OnClick("BtnGM", [] { UITools::OpenWindow<UIGM>(); });
    OnClick("BtnWareHouse", &UIHome::OnClickWareHouse);
    OnClick("BtnMore", [] { SDKManager::Instance()->JumpOppoLeisureSubject(); });
    OnClick("SignButton", &UIHome::OnClickSign);
    OnClick("BtnNotice", &UIHome::OnClickBtnNotice);
    OnClick("IDFAReward", [] {});
    OnClick("DebateButton", &UIHome::FocusMarketNpc);
    OnClick("AddDiamond", [] { UITools::OpenWindow<UIHomeGetDiamondAd>(); });
    OnClick("AddCustomer", [] { UITools::OpenWindow<UIHomeAddCustomerAd>(); });
    OnClick("AddCoin", [] { UITools::OpenWindow<UIHomeAddCoin>(); });
    OnClick("BtnFoxActivity", [] { UITools::OpenWindow<UIFoxActivityGuoQingTaskList>(); });
    OnClick("NoticeBtnClose1", &UIHome::OnClickNoticeBtnClose);
    OnClick("NoticeBtnClose2", &UIHome::OnClickNoticeBtnClose);
    // The panel is read when the tap comes, not now, so this may be registered before
    // m_levelUpPanel is found below.
    OnClick("LevelUpPanel", Bind(this, [this] { m_levelUpPanel->SetActive(false); }));

    // These nodes are used by the refresh methods without null checks. They must all be found
    // before Subscribe and before the direct refresh calls further down.
    m_entryTask = Find("EntryTask");
    m_btnCrab = Find("BtnCrab");
    m_btnNational = Find("BtnNational");
    m_btnUniversal = Find("BtnUniversal");
    m_signButton = Find("SignButton");
    m_bottomBtns = Find("BottomBtns");
    m_levelUpPanel = Find("LevelUpPanel");
    m_levelUpText = Find<Text>("LevelUpText");
    m_debateButton = Find("DebateButton");
    m_debateNumText = Find<Text>("debatenumtext");
    m_noticeWindow = Find("NoticeWindow");
    m_taskProgressFg = Find<Image>("ImgTaskProgressFg");
    m_taskProgressText = Find<Text>("TxtTaskProgress");
    m_taskIconAnim = Find("TaskIconAnim");
    m_taskFinishEffect = Find("GoTaskFinishEffect");

    m_entryTask->SetActive(true);
    const Ref<Node> redFishMarket = Find("RedFishMarket");
    // The scale is put back to 1 first, so the pulse swings between 1 and 1.2 whatever the layout
    // was saved with.
    redFishMarket->SetLocalScale(Vec3(1));
    Tweens::Scale(redFishMarket, kPulseScale, kPulseSeconds).Eased(Ease::Linear).Delay(kPulseDelay).Yoyo();
    const Ref<Node> pumpTip = Find("PumpTip");
    Tweens::Scale(pumpTip, kPulseScale, kPulseSeconds).Eased(Ease::Linear).Delay(kPulseDelay).Yoyo();
    pumpTip->SetActive(false);

    // Comes after the nodes are cached, because a message may call a refresh method that uses
    // them, and before the banner is asked for, because its answer arrives as a message.
    Subscribe();

    Find("BtnGM")->SetActive(SDKManager::Instance()->IsGM);
    // Taken before a banner can move the buttons. RefreshBottomBtns always adds its offset to this
    // resting height, so repeated banner messages don't push the row up step by step.
    _originBtnPosY = ToInt(m_bottomBtns->Get<Rect>()->AnchoredPosition().y);

    m_noticeWindow->SetActive(false);
    StartRoutine(CheckGuidesSoon());

    // Despite its name, the flag is false until the login time has been refreshed and true
    // afterwards, so a home created again later skips this.
    if (!GlobalConfig::IsFirstLoginIn) {
        GetData<DataPlayer>()->RefreshLoginInGameTime();
        GameLog::Log("第一次登录刷新登录时间");
        GlobalConfig::IsFirstLoginIn = true;
    }

    FindIn<Text>(*m_btnUniversal, "Text")->SetText("");
    for (const char* badge : {"imgCrabRedPoint", "imgNationalRedPoint", "imgUniversalRedPoint", "CrabEffect"}) {
        Find(badge)->SetActive(false);
    }
    // RefreshNationalGlow and RefreshUniversalLook return early while their button is hidden, so
    // the effects keep this state until a refresh finds the button visible.
    Find("NationalEffect")->SetActive(true);
    Find("UniversalEffect")->SetActive(true);

    // When the answer is no, the anti-addiction window opens and is given the quit request as its
    // action.
    SDKManager::Instance()->HuaweiAntiAddiction([](bool allowed) {
        if (!allowed) GlobleAntiAddictionUI::Instance()->Open(&System::RequestQuit);
    });

    // The starting point for OnExpChanged. Without it the first gain of experience would look like
    // a new level and bring up the panel.
    m_PrevLevel = PlayerLevel();
    m_levelUpPanel->SetActive(false);
    RefreshDebateButton();

    // The rating panel is only ever hidden here; its stars light up to the one tapped.
    const Ref<Node> appRating = Find("appRating");
    appRating->SetActive(false);
    if (const Ref<Node> stars = GetUIElement("ratingbts")) {
        for (int i = 0; i < stars->ChildCount(); ++i) {
            const Ref<Node> star = stars->Child(i);
            if (const Ref<UISprite> sprite = star->Get<UISprite>()) sprite->SetSpriteName("Common_new_icon02");
            if (const Ref<Button> button = star->Get<Button>()) {
                // The index is captured by value, so each star keeps its own number; a reference
                // would outlive the loop variable.
                button->clicked.Add(Bind(this, [this, i] { RatingEffect(i); }));
            }
        }
    }

    // Asked on each creation as well as by event, so a guide that became due while no home was
    // listening still starts.
    CheckSuccessPlaceWorkerGuide();
    RefreshFoxButton();
    InterstitialAdPlay();
    // The result goes out as a message instead of a direct call, so it takes the same path as
    // banner changes announced from elsewhere and ends in RefreshBottomBtns.
    SDKManager::Instance()->PlayBannerAd(
        [](bool shown) { SendMessage(RefreshUIEvent::RefreshBottomBtns{.isShowBanner = shown}); });
    ResourceManager::Instance()->UnloadUnusedAssets();
}

// Ties each change of data to the narrowest refresh that shows it. Most handlers ignore the
// message and read the current data again, so a handler gives the same picture however often or in
// whatever order messages come.
void UIHome::Subscribe() {
    EventGroup& events = EventGrouper;
    events.AddListener<TaskEvent::OnTaskProgressUpdate>(this, &UIHome::RefreshTaskEntry);
    events.AddListener<TaskEvent::OnAllTasksFinished>(
        Bind(this, [this](const TaskEvent::OnAllTasksFinished&) { m_entryTask->SetActive(false); }));
    events.AddListener<FishMarketEvent::RefreshPage>(
        Callback<const FishMarketEvent::RefreshPage&>(Bind(this, [](const FishMarketEvent::RefreshPage&) {})));
    events.AddListener<FishMarketEvent::FishReward>(
        Callback<const FishMarketEvent::FishReward&>(Bind(this, [](const FishMarketEvent::FishReward&) {})));
    events.AddListener<DataExhibitionHall::ExhibitionRewardCoin>(this, &UIHome::RefreshIncomeBadge);
    events.AddListener<DataCollection::CollectionEvent::CollectEvent>(this, &UIHome::RefreshCollectionBadge);
    events.AddListener<DataSignReward::SignEvent>(this, &UIHome::RefreshSignButton);
    events.AddListener<PlayerEvent::LevelUnlock>(this, &UIHome::RefreshNextCost);
    events.AddListener<CatchCrabEvent::CrabRedPoint>(this, &UIHome::RefreshCrabBadge);
    events.AddListener<CatchCrabEvent::CrabButtonAnim>(this, &UIHome::RefreshCrabGlow);
    events.AddListener<NationalEvent::Refresh>(Bind(this, [this](const NationalEvent::Refresh&) {
        RefreshNationalGlow();
        RefreshNationalBadge();
    }));
    events.AddListener<UniversalEvent::Refresh>(Bind(this, [this](const UniversalEvent::Refresh&) {
        RefreshUniversalLook();
        RefreshUniversalBadge();
    }));
    events.AddListener<PlayerEvent::SkinReward>(this, &UIHome::RefreshSkinBadge);
    events.AddListener<PlayerEvent::NewAnnoucementEvent>(this, &UIHome::RefreshNoticeBadge);
    events.AddListener<PlayerEvent::unableGuideMask>(Bind(this, [this](const PlayerEvent::unableGuideMask& message) {
        GameLog::Log(Format("事件决定主城遮罩: {0}", message.state));
        // Goods taken off the guide's stall before the guide to the first customer ended leave no sale to wait for:
        // the mask would lock the home for good.
        Find("HomeGuideMask")->SetActive(message.state && IsGuideSaleAhead());
    }));
    // Looks again only while the mask is up, so a change on the guide's stall can take the mask
    // down but never put it up. Changes on other stalls are ignored.
    events.AddListener<DataExhibitionHall::ExhibitionBoothItemChangeEvent>(
        Bind(this, [this](const DataExhibitionHall::ExhibitionBoothItemChangeEvent& message) {
            if (message.stallId == kGuideStall && Find("HomeGuideMask")->IsActive()) RefreshHomeGuideMask();
        }));
    // A guide that points at a new entry starts when the icon's flight is reported, one guide for
    // each of the three kinds of unlock. Other kinds start nothing here.
    events.AddListener<PlayerEvent::UnlockIconFlyEvent>(
        Bind(this, [this](const PlayerEvent::UnlockIconFlyEvent& message) {
            if (message.UnlockType == UnlockType::TalentMarket) CheckHireGuide();
            if (message.UnlockType == UnlockType::Employee) CheckManagerWorkerGuide();
            if (message.UnlockType == UnlockType::AutoGather) CheckAutoGatherGuide();
        }));
    events.AddListener<PlayerEvent::CheckStartManagerWorkerGuide>(this, &UIHome::CheckManagerWorkerGuide);
    events.AddListener<PlayerEvent::CheckSuccessPlaceWorkerGuide>(this, &UIHome::CheckSuccessPlaceWorkerGuide);
    // Whether a worker can be raised depends on its experience, its skill level, the stored goods
    // and the player's items, so a change in any of the four recomputes the badge.
    events.AddListener<DataWorker::WorkerExpChangeEvent>(this, &UIHome::RefreshWorkerLevelUpBadge);
    events.AddListener<DataWorker::WorkerSkillLevelChangeEvent>(this, &UIHome::RefreshWorkerLevelUpBadge);
    events.AddListener<DataFishMarket::StoredItemChanged>(this, &UIHome::RefreshWorkerLevelUpBadge);
    events.AddListener<PlayerEvent::ItemChange>(this, &UIHome::RefreshWorkerLevelUpBadge);
    events.AddListener<FoxActivityEvent::RefreshFoxActivityState>(this, &UIHome::RefreshFoxButton);
    events.AddListener<RefreshUIEvent::RefreshBottomBtns>(Bind(
        this, [this](const RefreshUIEvent::RefreshBottomBtns& message) { RefreshBottomBtns(message.isShowBanner); }));
    events.AddListener<PlayerEvent::ExpChange>(this, &UIHome::OnExpChanged);
    events.AddListener<DataExhibitionHall::MarketNPCDebateStateChangeEvent>(this, &UIHome::RefreshDebateButton);
    events.AddListener<DataExhibitionHall::MarketNPCEnterDebateEvent>(this, &UIHome::RefreshDebateButton);
}

void UIHome::OnDestroy() {
    // The listeners hold calls into this window, so they have to go with it; a message sent later
    // would otherwise reach a destroyed home.
    EventGrouper.RemoveAllListener();
}

void UIHome::OnClickHouse() {
    UITools::OpenWindow<UIExhibitionHall>();
}

void UIHome::OnClickGrocery() {
    UITools::OpenWindow<UISeatoolShop>();
}

void UIHome::OnClickTask() {
    UITools::OpenWindow<UITask>();
}

void UIHome::OnBtnSkin() {
    UITools::OpenWindow<UISelectSkin>();
}

void UIHome::OnClickColltion() {
    UITools::OpenWindow<UICollection>();
}

void UIHome::OnClickChapter() {
    UITools::OpenWindow<UISelectChapter>();
    SDKManager::Instance()->CloseBannerAd();
}

void UIHome::OnClickQuickBegin() {
    const Ref<DataLevel> levels = GetData<DataLevel>();
    // The order of the cases matters. A full warehouse blocks every way into a level, even a
    // replay, and offers the warehouse instead. Next come players who have finished everything,
    // then the ordinary next level, and last a chapter that has yet to be unlocked.
    if (GetData<DataFishMarket>()->IsHouseFull()) {
        UITools::ShowDialog(UITools::GetLanguage("Tips_WarehouseFull"), [] {
            UITools::OpenWindow<UIWareHouse>();
            SDKManager::Instance()->CloseBannerAd();
        });
    } else if (LevelHelper::AllLevelCompleted()) {
        // With nothing new left to play, the highest level is entered again.
        LevelHelper::EnterLevel(LevelHelper::GetMaxLevelId());
    } else if (!levels->NeedUnlockNextChapter) {
        LevelHelper::EnterLevel(levels->LevelId);
    } else {
        // Here the next level belongs to a chapter still locked, so that chapter's unlock window
        // opens: in chapter 2 it is given 3.
        UITools::OpenWindow<UIUnlockNextChapter>(levels->ChapterId + 1);
    }
}

void UIHome::OnClickSetting() {
    RemoteConfigManager::Instance()->RefreshPrivacySettingInfo();
    UITools::OpenWindow<UISetting>();
}

void UIHome::OnClickWareHouse() {
    UITools::OpenWindow<UIWareHouse>();
    SDKManager::Instance()->CloseBannerAd();
}

void UIHome::OnClickWorker() {
    UITools::OpenWindow<UIWorkerList>();
    SDKManager::Instance()->CloseBannerAd();
}

void UIHome::OnClickHire() {
    UITools::OpenWindow<UIHire>();
}

void UIHome::OnClickSign() {
    // Without a valid sign-in state the window has nothing to show, so the player gets the
    // no-internet tip and the window stays closed.
    if (GetData<DataSignReward>()->GetSignState() == DataSignReward::ESignState::None_Error) {
        return UITools::ShowTips(kNoInternet);
    }
    UITools::OpenWindow<UISignReward>();
}

void UIHome::OnClickBtnNotice() {
    UITools::OpenWindow<UIAnnouncement>();
}

void UIHome::OnClickNoticeBtnClose() {
    m_noticeWindow->SetActive(false);
}

void UIHome::OnClickCatchCrab() {
    const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
    // The window opens only when its remote data is there. Otherwise the player sees a tip and the
    // data is requested again, so a later tap can succeed. The cast to void drops the window
    // OpenWindow returns. The two activity handlers below work the same way.
    if (!remote->catchCrabInfo.empty()) return void(UITools::OpenWindow<UICatchCrab>());
    UITools::ShowTips(kNoInternet);
    remote->RefreshCatchCrabInfo();
}

void UIHome::OnClickNationalActivity() {
    const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
    if (!remote->nationalInfo.empty()) return void(UITools::OpenWindow<UINationalActivity>());
    UITools::ShowTips(kNoInternet);
    remote->RefreshNationalInfoPro();
}

void UIHome::OnClickUniversalActivity() {
    const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
    // Both the index and the detail are needed; if just one has arrived, the tap is treated as
    // offline and both are covered by a new request.
    if (!remote->universalIndexInfo.empty() && !remote->universalDetailInfo.empty()) {
        return void(UITools::OpenWindow<UIUniversalActivity>());
    }
    UITools::ShowTips(kNoInternet);
    remote->RefreshUniversalInfo();
}

void UIHome::FocusMarketNpc() {
    MarketManager::Customer npc;
    // The index that comes back is kept and passed in on the next tap, so repeated taps carry on
    // from the last customer. The customer may be empty or have no view, in which case nothing is
    // focused.
    m_DebateIndex = MarketManager::Instance()->GetNextDebatingNpc(m_DebateIndex, npc);
    if (npc && npc->UINpc) npc->UINpc->FocusMe();
}

void UIHome::RefreshDebateButton() {
    const int bargaining = MarketManager::Instance()->GetInDebateNpcNumber();
    m_debateButton->SetActive(bargaining > 0);
    m_debateNumText->SetText(ToText(bargaining));
}

void UIHome::RatingEffect(int star) {
    const Ref<Node> stars = Find("ratingbts");
    // The star's number is zero-based and included: a tap on the third passes 2 and lights 0, 1
    // and 2. Stars beyond it are not touched.
    for (int i = 0; i <= star && i < stars->ChildCount(); ++i) {
        if (const Ref<UISprite> sprite = stars->Child(i)->Get<UISprite>()) sprite->SetSpriteName("Common_new_icon03");
    }
    const Ref<Node> appRating = Find("appRating");
    Tweens::After(appRating, kRatingHideDelay, Bind(appRating.Get(), [appRating] { appRating->SetActive(false); }));
}

void UIHome::RefreshBottomBtns(bool isShowBanner) {
    int y = _originBtnPosY;
    if (isShowBanner) {
        // The lift follows the screen's width and drops the fraction: a width of 1000 gives 888.89
        // / 6.4 = 138.89, so the row rises by 138. Without a banner it returns to its resting
        // height.
        y += static_cast<int>(std::trunc(static_cast<double>(Display::Size().x) * 0.8888888888888888 / 6.4));
    }
    m_bottomBtns->Get<Rect>()->SetAnchoredPosition(Vec2(0, static_cast<float>(y)));
}

void UIHome::RefreshIDFAReward() {
    Find("IDFAReward")->SetActive(false);
}

void UIHome::InterstitialAdPlay() {
    // The gates run from the cheapest to the most specific, and their order has an effect: a call
    // stopped by one of the first two does not arm the flag below.
    if (!GlobalConfig::EnableInterstitial) return GameLog::Log("插屏开关未开启");
    if (GetData<DataPlayer>()->FirstStorageVersion == DataPlayer::kUnstampedVersion) return;
    // The first call to get this far only arms the flag and shows nothing; the ad can play from
    // the next call on.
    if (!GlobalConfig::InterstitialAdCanPlay) {
        GlobalConfig::InterstitialAdCanPlay = true;
        return;
    }
    // An ad must not cover a running guide, and the runtime data can hold it back too. A player at
    // the daily cap of rewarded ads is spared as well.
    if (NewbieGuideManager::Instance()->IsDoingGuide() || !GetData<DataRuntime>()->IsCanPlayInterstitialAd() ||
        GetData<DataPlayer>()->GetRewardAdWatchingTimes() >= kRewardedAdsPerDayCap) {
        return;
    }
    SDKManager::Instance()->PlayInterstitialAd([](bool shown) { GameLog::Log(Format("插屏广告: {0}", shown)); });
}

// Refresh, and the badges.

void UIHome::OnRefresh() {
    // Also runs at the end of every counter fly-in, not just when the window is shown, so each
    // step must bear being repeated. The guide, the pending finds and the exhibits window come
    // last, over badges that are already up to date.
    RefreshTaskEntry();
    RefreshIncomeBadge();
    RefreshCollectionBadge();
    RefreshSignButton();
    GetUIComponent<UIHomeOnlineReward>("BtnOnlineReward")->RefreshOnlineReward();
    RefreshNextCost();
    RefreshCrabBadge();
    RefreshCrabGlow();
    RefreshNationalGlow();
    RefreshNationalBadge();
    RefreshUniversalLook();
    RefreshUniversalBadge();
    Find("IDFAReward")->SetActive(false);
    RefreshSkinBadge();
    RefreshHomeGuideMask();
    RefreshWorkerLevelUpBadge();
    Find("BtnMore")->SetActive(SDKManager::Instance()->ShowTinyGame());
    RefreshNoticeBadge();
    CheckChapterGuide();
    PlayPendingFinds();
    CheckNewExhibits();
}

void UIHome::RefreshTaskEntry() {
    const Ref<TaskManager> tasks = TaskManager::Instance();
    if (!tasks->Unlocked() || tasks->AllTasksFinished()) {
        m_entryTask->SetActive(false);
        return;
    }
    const int progress = tasks->GetProgress();
    const int target = tasks->GetTarget();
    // The casts keep the fraction: 3 of 5 fills 0.6, where integer division would give 0. A target
    // of 0 leaves the bar empty instead of dividing by it.
    m_taskProgressFg->SetFill(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0);
    m_taskProgressText->SetText(Format("{0} {1}/{2}", tasks->GetContent(), progress, target));
    const bool finished = tasks->TaskFinished();
    PlayState(m_taskIconAnim, finished ? "animation" : "Idle");
    m_taskFinishEffect->SetActive(finished);
}

void UIHome::RefreshIncomeBadge() {
    const auto stage = GetData<DataExhibitionHall>()->OnlineIncomeStage();
    Find("ExhibitionRewardTips")->SetActive(stage != DataExhibitionHall::EOnlineIncomeStage::NormalTime);
}

void UIHome::RefreshCollectionBadge() {
    Find("RedCollection")->SetActive(!GetData<DataCollection>()->GetCollectionItemsWithoutEp().empty());
}

void UIHome::RefreshSignButton() {
    const Ref<DataSignReward> sign = GetData<DataSignReward>();
    const DataSignReward::ESignState state = sign->GetSignState();
    // The button goes only when both hold: today is signed and the total has reached the maximum.
    // A player who has signed today but has days left keeps the button, without the effect.
    const bool hidden =
        state == DataSignReward::ESignState::Signed_Enough && sign->GetSignTimes() >= sign->GetMaxSignTimes();
    m_signButton->SetActive(!hidden);
    if (hidden) return;
    PlayState(m_signButton, "effect");
    Find("SignEffect")->SetActive(state == DataSignReward::ESignState::NotYet);
}

void UIHome::RefreshNextCost() {
    // The group stays hidden; its text is kept up to date for when the chapter's price is to be shown.
    Find("NextCost")->SetActive(false);
    // The next chapter's row is looked up only after this check, since past the last chapter there
    // may be none.
    if (!DataLevel::ShowUnlockCost()) return;
    const CfgChapterTable& next = CfgChapter::Get(GetData<DataLevel>()->ChapterId + 1);
    Find<Text>("TextNextCost")->SetText(ToText(CfgItem::Get(next.UnlockItem).Value));
}

void UIHome::RefreshCrabBadge() {
    const Ref<DataCatchCrab> crab = GetData<DataCatchCrab>();
    const bool freeLeft = !crab->remainCatchedTimes.empty() && crab->remainCatchedTimes[0] > 0;
    const bool prizeWaits = crab->catchedCrab >= DataCatchCrab::Row().TargetNum && !crab->isFinishedCatchedCrab;
    // The red point counts only the first kind of tries or a waiting prize, while the glow also
    // counts the second. With 0 and 2 tries left and no prize waiting, the button glows but has no
    // red point.
    Find("imgCrabRedPoint")->SetActive(Active(m_btnCrab) && Reached(kCrabUnlock) && (freeLeft || prizeWaits));
}

void UIHome::RefreshCrabGlow() {
    // A hidden button is skipped, so its glow is not brought up to date until a refresh runs while
    // it is visible.
    if (!Active(m_btnCrab)) return;
    const Ref<DataCatchCrab> crab = GetData<DataCatchCrab>();
    const std::vector<int>& left = crab->remainCatchedTimes;
    // The sizes are tested before each index, because the list may still be empty or hold one
    // entry. A caught total at or over the target counts until the prize is marked as finished.
    const bool on = (!left.empty() && left[0] > 0) || (left.size() > 1 && left[1] > 0) ||
                    (crab->catchedCrab >= DataCatchCrab::Row().TargetNum && !crab->isFinishedCatchedCrab);
    SetGlow(m_btnCrab, Find("CrabEffect"), on);
}

void UIHome::RefreshNationalGlow() {
    if (!Active(m_btnNational)) return;
    const std::vector<int>& left = GetData<DataNationalActivity>()->remainActivityTimes;
    SetGlow(m_btnNational, Find("NationalEffect"), (!left.empty() && left[0] > 0) || (left.size() > 1 && left[1] > 0));
}

void UIHome::RefreshNationalBadge() {
    const std::vector<int>& left = GetData<DataNationalActivity>()->remainActivityTimes;
    // Only the first entry lights the red point, whereas the glow above takes either: with 0 and 1
    // left the button glows and the red point stays off.
    Find("imgNationalRedPoint")
        ->SetActive(Active(m_btnNational) && Reached(kNationalUnlock) && !left.empty() && left[0] > 0);
}

void UIHome::RefreshUniversalLook() {
    const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
    // The icon and label are set even while the button is hidden, so it looks right once it
    // appears. An id without a row keeps the old icon but still gets the new label.
    if (remote && !remote->universalDetailInfo.empty()) {
        if (const CfgWeekendactivityTable* row = CfgWeekendactivity::TryFind(remote->universalID)) {
            FindIn<UISprite>(*m_btnUniversal, "UniversalIcon")->SetSpriteName(row->Icon);
        }
        FindIn<Text>(*m_btnUniversal, "Text")->SetText(remote->universalPicName);
    }
    if (!Active(m_btnUniversal)) return;
    const Ref<DataUniversalActivity> record = GetData<DataUniversalActivity>();
    bool on = false;
    if (UniversalOpen(*record)) {
        const std::vector<int>& joins = remote->universalJoinNums;
        // The record is compared as a count of joins used, not left: 1 against a limit of 3 lights
        // the glow, 3 against 3 does not. UniversalOpen has already established that remote is not
        // null and that both lists have two entries.
        on = record->remainActivityTimes[0] < joins[0] || record->remainActivityTimes[1] < joins[1];
    }
    SetGlow(m_btnUniversal, Find("UniversalEffect"), on);
}

void UIHome::RefreshUniversalBadge() {
    const Ref<DataUniversalActivity> record = GetData<DataUniversalActivity>();
    // The check by UniversalOpen must stay ahead of the comparison, which indexes both lists and
    // relies on the && to stop before it when they are short.
    const bool on = Active(m_btnUniversal) && Reached(kUniversalUnlock) && UniversalOpen(*record) &&
                    record->remainActivityTimes[0] < RemoteConfigManager::Instance()->universalJoinNums[0];
    Find("imgUniversalRedPoint")->SetActive(on);
}

void UIHome::RefreshSkinBadge() {
    Find("SkinRed")->SetActive(GetData<DataSkin>()->FlagNew);
}

bool UIHome::IsGuideSaleAhead() {
    const Ref<DataExhibitionHall> hall = GetData<DataExhibitionHall>();
    // Goods on the stall mean a sale can still come, and coins on it mean one waits to be
    // collected. With neither, the GetCash guide has nothing to lead to.
    return hall->GetStallItems(kGuideStall) || hall->GetStallCoinCount(kGuideStall) > 0;
}

void UIHome::RefreshHomeGuideMask() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    // Only while the first sale is on its way or waits to be collected: goods taken off the guide's stall before a
    // customer came leave nothing to wait for, and the home must not stay locked.
    const bool on = guides->IsDoneGuide(NewbieGuideType::Consume) && !guides->IsDoneGuide(NewbieGuideType::GetCash) &&
                    !guides->IsDoingMyGuide(NewbieGuideType::GetCash) && IsGuideSaleAhead();
    GameLog::Log(on ? "打开主城遮罩" : "关闭主城遮罩");
    Find("HomeGuideMask")->SetActive(on);
}

void UIHome::RefreshWorkerLevelUpBadge() {
    // A peddler has the level page, so it is lit by a level it can buy; any worker can raise its skill.
    const int itemExp = GetData<DataPlayer>()->GetTotalItemExp();
    bool on = false;
    for (const Ref<Worker>& worker : GetData<DataWorker>()->GetObtainedWokers()) {
        const int need = worker->GetLevelUpNeedExp();
        // A need of -1 means there is no level to buy. It has to be ruled out by itself, since any
        // amount of experience is at least -1. With 120 in items, a need of 100 lights the badge
        // and 150 does not.
        const bool canLevel = worker->GetWorkerType() == WorkerType::Peddler && need != -1 && itemExp >= need;
        on = on || canLevel || worker->CanSkillLevelUp();
    }
    Find("TfLevelUp")->SetActive(on);
}

void UIHome::RefreshNoticeBadge() {
    const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
    const bool on = remote && remote->IsHasNewNotice();
    if (on) GameLog::Log("有新公告");
    Find("noticeBdget")->SetActive(on);
}

void UIHome::RefreshFoxButton() {
    const Ref<Node> button = Find("BtnFoxActivity");
    button->SetActive(FoxActivityManager::Instance()->IsOpenFoxActivity);
    // The entry is set up only while its button is on, so a closed activity is never initialised
    // from here.
    if (!button->IsActive()) return;
    if (const Ref<UIFoxActivityEntry> entry = button->Get<UIFoxActivityEntry>()) entry->Init();
}

void UIHome::SetGlow(const Ref<Node>& button, const Ref<Node>& effect, bool on) {
    PlayState(button, on ? "effect" : "Idle");
    effect->SetActive(on);
}

void UIHome::OnExpChanged() {
    const int level = PlayerLevel();
    // Experience changes far more often than the level, so most calls end here.
    if (level == m_PrevLevel) return;
    // Stored before the guide check, so a level gained during a guide is passed over for good and
    // not announced late by the next gain of experience.
    m_PrevLevel = level;
    if (NewbieGuideManager::Instance()->IsDoingGuide()) return;
    m_levelUpPanel->SetActive(true);
    m_levelUpText->SetText(ToText(level));
    AudioManager::Instance()->PlaySound("Audio/UI/player_level_up");
}

// Guides and checks.

void UIHome::StartHomeGuide(NewbieGuideType type, std::string_view target, Callback<> onDone, float delay) {
    NewbieGuideManager::Instance()->Start2DNewbieGuide(type, {.target = Find(target), .clickAction = std::move(onDone)},
                                                       delay);
}

void UIHome::CheckChapterGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    const Callback<> openChapters = Bind(this, &UIHome::OnClickChapter);
    // This case doesn't ask whether its guide is done, and it comes first, so at this level
    // GoToLevel3 is not considered. Past it, GoToLevel3 follows once the cash guide is done.
    if (GetData<DataLevel>()->LevelId == kChapterGuideLevel) {
        StartHomeGuide(NewbieGuideType::GoToLevel, "GoChapterGuideArea", openChapters);
    } else if (guides->IsDoneGuide(NewbieGuideType::GetCash) && !guides->IsDoneGuide(NewbieGuideType::GoToLevel3)) {
        StartHomeGuide(NewbieGuideType::GoToLevel3, "GoChapterGuideArea", openChapters);
    }
}

Routine UIHome::CheckGuidesSoon() {
    // Gives the freshly created home a moment before any guide points at its buttons. Everything
    // below sees the state after the wait, not that at creation.
    co_await Seconds(kGuideCheckDelay);
    // Between two announcements no popup shows, and a guide that began then would hold the rest back.
    if (FunctionUnlockManager::Exists() && FunctionUnlockManager::Instance()->IsAnnouncing()) co_return;
    // The button must be visible for its guide to point at it. The hire guide is offered first, as
    // the manager guide at the end requires it to be done.
    if (Find("BtnRecuritment")->IsActiveInTree()) CheckHireGuide();
    const Ref<UIAutoGatherBottom> gather = UITools::GetWindow<UIAutoGatherBottom>();
    if (gather && gather->GetAutoGatherUnlocked()) CheckAutoGatherGuide();
    CheckManagerWorkerGuide();
}

void UIHome::CheckAutoGatherGuide() {
    if (NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::AutoGather)) return;
    // The gather window owns this guide and its target, so without that window nothing starts and
    // the guide stays open for a later check.
    if (const Ref<UIAutoGatherBottom> gather = UITools::GetWindow<UIAutoGatherBottom>()) gather->StartAutoGatherGuide();
}

void UIHome::CheckHireGuide() {
    if (NewbieGuideManager::Instance()->IsDoneGuide(NewbieGuideType::Hire)) return;
    StartHomeGuide(NewbieGuideType::Hire, "HireGuideArea", [] { UITools::OpenWindow<UIHire>(); });
}

void UIHome::CheckManagerWorkerGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    // Everything below changes the player's data, so all the conditions come first. This one keeps
    // the guide after Hire and lets it pass only once.
    if (!guides->IsDoneGuide(NewbieGuideType::Hire) || guides->IsDoneGuide(NewbieGuideType::ManagerWorker)) return;
    // The market opens a level before the roster, whose guide waits for it.
    if (!UITools::GetUnlocked(UnlockType::Employee)) return;
    // The guide spends one experience item; a player who has some keeps them all.
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    if (player->GetItem(kWorkerExpItem) <= 0) player->SetItemNum(kWorkerExpItem);
    const CfgLotteryTable& firstDraw = CfgLottery::Get(Constants().FirstLotId);
    // The worker the guide uses is the one from the first draw: the lottery row names an item, and
    // that item's SubType is the worker. Its experience is reset before the guide starts, so the
    // lesson begins from a known state.
    WorkerManager::Instance()->ResetWorkerExp(CfgItem::Get(firstDraw.ItemType).SubType);
    StartHomeGuide(
        NewbieGuideType::ManagerWorker, "WorkerGuideArea",
        [] {
            UITools::OpenWindow<UIWorkerList>();
            SDKManager::Instance()->CloseBannerAd();
        },
        kGuideCheckDelay);
}

void UIHome::CheckSuccessPlaceWorkerGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (!guides->IsDoneGuide(NewbieGuideType::ManagerWorker) ||
        guides->IsDoneGuide(NewbieGuideType::SuccessPlaceWorker)) {
        return;
    }
    // Has no target and no click action; the guide is started by its type alone.
    guides->Start2DNewbieGuide(NewbieGuideType::SuccessPlaceWorker, {});
}

void UIHome::CheckStartFreeGameTipsGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    if (!guides->IsDoneGuide(NewbieGuideType::ExhibitGoodsAgain) ||
        guides->IsDoneGuide(NewbieGuideType::FreeGameTips)) {
        return;
    }
    guides->Start2DNewbieGuide(NewbieGuideType::FreeGameTips, {.clickAction = [] {
                                   // The second step is added only if this guide is still the one
                                   // running when the click comes, so a late click can't add a
                                   // step to another guide.
                                   const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
                                   if (guides->IsDoingMyGuide(NewbieGuideType::FreeGameTips)) {
                                       guides->Add2DNewbieGuide(NewbieGuideType::FreeGameTips, {});
                                   }
                               }});
}

void UIHome::CheckNewExhibits() {
    const Ref<DataExhibits> exhibits = GetData<DataExhibits>();
    // The flag is only read here, not cleared, and OnRefresh asks on every run.
    if (!exhibits->isNewAdd) return;
    const CfgObjectTable* row = CfgObject::TryFind(exhibits->GetNewExhibitsID());
    UITools::OpenWindow<UIShowNewExhibits>(row);
}

void UIHome::CheckOpenFoxActivity() {
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    if (!FoxActivityManager::Instance()->IsOpenFoxActivity || !player->IsFirstSignInToday()) return;
    if (!player->GetActivityHaveOpenedState()) UITools::OpenWindow<UIFoxActivityGuoQingTaskList>();
    // Marks today's sign-in as seen even if the list had been opened before, so the check passes
    // once a day. While the activity is closed the time is left alone.
    player->RefreshSignInTime();
}

void UIHome::CheckGetNoGetRewards() {
    const Ref<DataPlayer> player = GetData<DataPlayer>();
    // Pays out only after the activity has closed, when rewards are still owed and this has not
    // been done before.
    if (player->GetAfterActivityOverSigned() || FoxActivityManager::Instance()->IsOpenFoxActivity ||
        player->GetNoGetActivityRewards().empty()) {
        return;
    }
    GameLog::Log("测试1 检测活动结束后发放奖励");
    FoxActivityManager::Instance()->ResetTaskProgress(true);
    // Set after the reset has run; from then on the check above stops a second payout.
    player->SetAfterActivityOverSigned(true);
}

// Fly-ins.

void UIHome::PlayRewardAnim(std::int64_t price, Ref<Node> born, bool countUp) {
    // The fallback node is looked up in the layout, so this has to come before Find. A null born
    // means the default starting place.
    if (!IsCreate()) return;
    const Vec3 from = (born ? born : Find("DefaultCoinBornTrans"))->Position();
    PlayCounterFly(price, from, countUp, false);
}

void UIHome::PlayDiamondRewardAnim(std::int64_t price, Vec3 born, bool countUp) {
    PlayCounterFly(price, born, countUp, true);
}

void UIHome::PlayCounterFly(std::int64_t price, Vec3 from, bool countUp, bool diamonds) {
    // Paid while the layout still loads: the bar shows the total once it is there.
    if (!IsCreate()) return;
    // The coin and diamond counters have the same structure, which lets one method serve both,
    // with only the names and the source of the total changing.
    const Ref<Node> counter = Find(diamonds ? "Diamond" : "Coin");
    const Ref<Node> image = FindIn(*counter, "Image");
    const Ref<Text> text = FindIn<Text>(*counter, diamonds ? "txtDiamond" : "txtCoin");
    const auto total = [diamonds] {
        const Ref<DataPlayer> player = GetData<DataPlayer>();
        return diamonds ? player->Diamond : player->Coins;
    };
    text->SetText(ToText(total()));
    // Some payers credit before the coins fly and some after; by the first landing both have, so the count ends on
    // the exact total either way, in 64 bits.
    const auto onEach = [image, text, price, countUp, total, first = true]() mutable {
        // Every landing shakes the icon, but only the first starts the count, since exchange turns
        // the flag off as it reads it. Otherwise each coin would restart the count from the
        // beginning.
        PlayState(image, "Coin_shake");
        if (!countUp || !std::exchange(first, false)) return;
        const std::int64_t newTotal = total();
        // The start is worked back from the total: with 200 in the account and a price of 50 it
        // counts from 150 to 200. The floor of 0 avoids a negative number when the price is larger
        // than the total.
        CountUp(text, std::max<std::int64_t>(0, newTotal - price), newTotal, kCountSeconds);
    };
    // A payment can change what the badges show, so the whole home is refreshed once the flight is
    // over.
    const auto onEnd = [this] { OnRefresh(); };
    if (diamonds) {
        UITools::ShowDiamondAnim(from, price, Vec3(0), Bind(this, onEnd), Bind(this, onEach));
    } else {
        UITools::ShowCoinAnim(from, image->Position(), price, Bind(this, onEnd), Bind(this, onEach));
    }
}

void UIHome::PlayWorkerEXPAnim(int count, int expItemId, Ref<Node> born) {
    if (!IsCreate()) return;
    const Vec3 from = (born ? born : Find("DefaultCoinBornTrans"))->Position();
    // Flies to the worker button, where the experience items are spent.
    UITools::ShowGetItemAnim(from, count, expItemId, Find("BtnWorker")->Position());
}

void UIHome::PlayGetAwardItem(int itemId, int count) {
    if (!IsCreate()) return;
    UITools::ShowGetAwardAnim(itemId, count, Find("BtnWareHouse")->Position());
}

void UIHome::PlayGetAwardItems(std::vector<PackItemInfo> finds) {
    // Stored before the check, so finds handed over while the layout is loading wait for the next
    // OnRefresh. The new list replaces one that has not been played yet.
    packItemInfos = std::move(finds);
    if (IsCreate()) PlayPendingFinds();
}

void UIHome::PlayPendingFinds() {
    // The list is emptied before the first item plays, so a refresh that comes during the
    // animations finds nothing to repeat.
    for (const PackItemInfo& find : std::exchange(packItemInfos, {})) PlayGetAwardItem(find.ObjectId, find.ObjectNum);
}

}  // namespace tide
