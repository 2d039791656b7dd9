/*
 * Binds the buttons of the cheat panel to direct changes of the running game's data or to calls on
 * its managers. Buttons that need a value share one text field, which is read at the moment of the
 * click. The commands in GMCommands take that text as an argument and know nothing of the window,
 * so they can also be called without it. Text that cannot be parsed makes a command return without
 * a change, while a few actions give blank or missing input a default of their own.
 */
#include "devtools/ui_gm.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "data/config/event_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/rewards/reward_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "devtools/show_fps.h"
#include "engine/text/text_field.h"
#include "framework/events/event_manager.h"
#include "hall/collection/data_collection.h"
#include "hall/data_exhibition_hall.h"
#include "hall/museum/data_exhibits.h"
#include "hub/fox/fox_activity_manager.h"
#include "hub/sign_in/data_sign_reward.h"
#include "hub/skins/data_skin.h"
#include "hub/words/data_national_activity.h"
#include "level/game_world.h"
#include "platform/log.h"
#include "platform/parse.h"
#include "publisher/compliance/globle_anti_addiction_ui.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/tips/tips_panels.h"
#include "ui/tips/ui_tips.h"
#include "workers/data_worker.h"
#include "workers/hire/data_hire.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

constexpr std::string_view kReason = "GM";
constexpr int kFullEnergy = 10000000;

std::optional<int> WholeNumber(std::string_view text) {
    return ParseNumber<int>(text);
}

// Gains go through the reward manager, under the same reason as the panel's other changes. Callers
// send only amounts above zero here.
void Claim(int itemId, int amount) {
    RewardManager::Instance()->ClaimReward({ItemType::Res, itemId, amount}, kReason);
}

}  // namespace

TIDE_WINDOW(UIGM);

void GMCommands::AddCoin(const std::string& input) {
    const std::optional<int> n = WholeNumber(input);
    if (!n) return;
    // A positive number is claimed as a reward, and anything else is spent: "-50" costs 50 coins.
    // The value is widened before its sign is turned, since the lowest int has no positive
    // counterpart in an int.
    if (*n > 0) return Claim(1001, *n);
    GetData<DataPlayer>()->CostCoin(-static_cast<std::int64_t>(*n), kReason, "");
}

void GMCommands::AddExp(const std::string& input) {
    const std::optional<int> n = WholeNumber(input);
    if (!n) return;
    if (*n > 0) return Claim(1003, *n);
    GetData<DataPlayer>()->AddExp(-*n, kReason, "");
}

void GMCommands::AddDiamond(const std::string& input) {
    const std::optional<int> n = WholeNumber(input);
    if (!n) return;
    if (*n > 0) return Claim(1004, *n);
    GetData<DataPlayer>()->AddDiamond(-static_cast<std::int64_t>(*n), kReason, "");
}

// Takes "id,count" with exactly two parts: "2001,5" adds five of item 2001, while "2001" or
// "1,2,3" does nothing. Both parts must be numbers.
void GMCommands::GetItem(const std::string& input) {
    const std::vector<std::string_view> parts = Split(input, ',');
    if (parts.size() != 2) return;
    const std::optional<int> id = WholeNumber(parts[0]);
    const std::optional<int> num = WholeNumber(parts[1]);
    if (id && num) GetData<DataPlayer>()->AddItem(*id, *num);
}

// Takes three forms. Blank input gives every obtained worker kFullEnergy, "12" gives that amount
// to worker 12, and "12,500" gives worker 12 an amount of 500.
void GMCommands::AddWorkerEnergy(const std::string& input) {
    const Ref<WorkerManager> workers = WorkerManager::Instance();
    if (Trim(input).empty()) {
        for (const Ref<Worker>& worker : GetData<DataWorker>()->GetObtainedWokers()) {
            workers->AddWorkerEnergy(worker->WorkerID, kFullEnergy);
        }
        return;
    }
    const std::vector<std::string_view> parts = Split(input, ',');
    const std::optional<int> id = WholeNumber(parts[0]);
    if (!id || parts.size() > 2) return;
    // A second part that is there but is no number leaves the amount empty, and nothing is added;
    // the default is used only when the part is absent.
    const std::optional<int> amount = parts.size() == 2 ? WholeNumber(parts[1]) : std::optional<int>(kFullEnergy);
    if (amount) workers->AddWorkerEnergy(*id, *amount);
}

void GMCommands::MaxLevel(const std::string& input) {
    // Blank input picks the highest chapter id in the table. With an empty table this stays 1, and
    // the lookup below then refuses it.
    int chapter = 1;
    if (Trim(input).empty()) {
        for (const CfgChapterTable& row : CfgChapter::Rows()) chapter = std::max(chapter, row.Id);
    } else {
        const std::optional<int> typed = WholeNumber(input);
        if (!typed) return;
        chapter = *typed;
    }
    const CfgChapterTable* row = CfgChapter::TryFind(chapter);
    if (!row) return Log::Warning("There is no chapter {}", chapter);
    const Ref<DataLevel> level = GetData<DataLevel>();
    level->ChapterId = chapter;
    // A level id is the chapter times 1000 plus the level's number in it, so chapter 3 with 20
    // levels gives 3020, its last level.
    level->LevelId = chapter * 1000 + row->NumLevel;
    level->SetDirty();
    // Sent after both ids are set, so listeners that read the level data find the new values.
    SendMessage(PlayerEvent::LevelUnlock{});
}

void GMCommands::NewDay() {
    const Ref<DataRuntime> runtime = GetData<DataRuntime>();
    // Counts back from the stored time, not from now, so a second click moves it by another day.
    // Nothing is refreshed here.
    runtime->SetLastRefreshTime(runtime->LastRefreshTime.AddDays(-1));
}

std::optional<int> UIGM::Number() const {
    return WholeNumber(Input());
}

std::string UIGM::Input() const {
    return m_input->GetText();
}

void UIGM::OnCreate() {
    // Has to be found first, since the handlers below read their text through it.
    m_input = Find<TextField>("InputField");
    // Turns a plain command into a click handler. The text is fetched inside the handler, so it is
    // what the field holds at the click and not at the binding. Handlers that use the window are
    // wrapped in Bind; those that capture nothing are passed as they are.
    const auto withInput = [this](void (*command)(const std::string&)) {
        return Bind(this, [this, command] { command(Input()); });
    };
    OnClick("BtnAddCoin", withInput(&GMCommands::AddCoin));
    OnClick("BtnAddExp", withInput(&GMCommands::AddExp));
    OnClick("BtnAddDiamond", withInput(&GMCommands::AddDiamond));
    OnClick("BtnGetItem", withInput(&GMCommands::GetItem));
    OnClick("BtnAddWorkerEnergy", withInput(&GMCommands::AddWorkerEnergy));
    OnClick("BtnMaxLevel", withInput(&GMCommands::MaxLevel));
    OnClick("BtnAddExhibits", Bind(this, [this] {
                if (const std::optional<int> id = Number()) GetData<DataExhibits>()->AddNewExhibits(*id);
            }));
    OnClick("BtnAddCollection", Bind(this, [this] {
                const std::optional<int> n = Number();
                // A missing number or one below 2 means a single new piece: "5" asks for five, "0"
                // or "abc" for one.
                GetData<DataCollection>()->Debug_AddRandomNewCollection(n && *n >= 2 ? *n : 1);
            }));
    OnClick("BtnCollection", [] { GetData<DataCollection>()->Clear(); });
    OnClick("BtnObtainWorker", Bind(this, [this] {
                if (const std::optional<int> id = Number()) GetData<DataWorker>()->ObtainWork(*id);
            }));
    OnClick("BtnObtainAllWorker", [] {
        for (const CfgWorkerTable& row : CfgWorker::Rows()) GetData<DataWorker>()->ObtainWork(row.Id);
    });
    OnClick("BtnClearWareHouse", [] {
        const Ref<DataFishMarket> store = GetData<DataFishMarket>();
        store->StoreItems.clear();
        // The items were cleared in place, so the store has to be marked as changed by hand.
        store->SetDirty();
    });
    OnClick("BtnRewardAll", [] {
        // Gathers one of each object whose InBag is 1 and stores them in one request, rather than
        // one request for each object.
        OrderedMap<int, int> all;
        for (const CfgObjectTable& row : CfgObject::Rows()) {
            if (row.InBag == 1) all[row.Id] = 1;
        }
        GetData<DataFishMarket>()->ReqStoreObjects(all, kReason);
    });
    OnClick("BtnClearExhibition", [] { GetData<DataExhibitionHall>()->Clear(); });
    OnClick("BtnUnlockNewChapter", [] {
        const Ref<DataLevel> level = GetData<DataLevel>();
        if (const CfgChapterTable* chapter = CfgChapter::TryFind(level->ChapterId)) {
            // Jumps to the last level of the current chapter, so that the step below starts from
            // the chapter's end. In chapter 3 with 20 levels it starts from 3020. If the chapter
            // has no row, the step starts from the level as it is.
            level->LevelId = level->ChapterId * 1000 + chapter->NumLevel;
        }
        level->IncreaseLevel();
    });
    OnClick("BtnIncreaseLevel", [] {
        const Ref<DataLevel> level = GetData<DataLevel>();
        // Comes before the increase, so that it gets the id of the level being left.
        level->ScanLevel(level->LevelId);
        level->IncreaseLevel();
    });
    OnClick("BtnClearSign", [] { GetData<DataSignReward>()->Clear(); });
    OnClick("BtnClearOnlineReward", [] { GetData<DataPlayer>()->ClearOnlineRewardData(); });
    OnClick("BtnClearNotice", [] { GetData<DataPlayer>()->ClearNotice(); });
    OnClick("BtnClearLotteryCount", [] { GetData<DataHire>()->ClearLotteryCount(); });
    OnClick("BtnRewardSkin", [] {
        for (const CfgDecorationTable& row : CfgDecoration::Rows()) GetData<DataSkin>()->RewardSkin(row.Id);
    });
    OnClick("BtnClearNational", [] { GetData<DataNationalActivity>()->catchTextGMTest(false); });
    OnClick("BtnCollectAllNational", [] { GetData<DataNationalActivity>()->catchTextGMTest(true); });
    OnClick("BtnResetTimesNational", [] {
        const Ref<DataNationalActivity> words = GetData<DataNationalActivity>();
        // The allowance is read from row 2 of the activity table; without that row the remaining
        // count stays as it was.
        if (const CfgActivityTable* row = CfgActivity::TryFind(2)) words->remainActivityTimes = row->ActivityNum;
        words->SetDirty();
    });
    OnClick("BtnRefreshGuoQing", [] {
        if (const Ref<FoxActivityManager> fox = FoxActivityManager::Instance()) fox->ResetTaskProgress(true);
    });
    OnClick("BtnNewDay", &GMCommands::NewDay);
    OnClick("SkipAD", [] { GetData<DataRuntime>()->isSkipAd = true; });
    OnClick("AntiAddiction", [] {
        if (const Ref<GlobleAntiAddictionUI> notice = GlobleAntiAddictionUI::Instance()) {
            // The callback asks for the instance again when it runs instead of holding on to the
            // one found here.
            notice->Open([] { GlobleAntiAddictionUI::Instance()->Debug_Close(); });
        }
    });
    OnClick("ClearIDFA", [] { GetData<DataPlayer>()->ClearIDFA(); });
    OnClick("BtnIDFARefresh", [] { GetData<DataPlayer>()->IDFATest(); });
    OnClick("BtnOpenIDFA", [] { UITips::Section<TipsPanels>()->ShowIDFAReward(); });
    OnClick("AppRating", [] { SDKManager::Instance()->InAppRating(); });
    OnClick("BtnFeedback", [] { SDKManager::Instance()->OpenUserFeedback(); });
    OnClick("BtnShowFPS", [] {
        // There is no instance until ShowFPS::Create has run, and the button then does nothing.
        if (const Ref<ShowFPS> fps = ShowFPS::instance()) fps->SetShown(!fps->IsShown());
    });
    OnClick("BtnLevelID", [] { GameWorld::ChangeLevelIDShow(); });
    for (const std::string_view nothing : {"Notification", "OpenSetting", "GetIAD"}) OnClick(nothing, [] {});
    OnClick("BtnClose", &UIGM::Close);
}

}  // namespace tide
