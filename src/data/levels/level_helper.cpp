/*
 * Answers questions about level ids and progress by comparing them with the frontier in
 * `DataLevel`, and runs the two ways into a level. What is finished is worked out from the
 * frontier's chapter, level and waiting flag, with nothing looked up per level. Both entries take
 * their payment first, in energy or in coins with a video as the fallback, and then meet in
 * `StartLevel`.
 */
#include "data/levels/level_helper.h"

#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/energy/energy_manager.h"
#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "framework/audio/audio_manager.h"
#include "platform/slot.h"
#include "ui/energy/ui_gain_energy.h"
#include "ui/ui_tools.h"
#include "ui/widgets/video_button.h"

namespace tide::LevelHelper {
namespace {

constexpr int kNone = -1;

/// The last chapter, worked out once. The row it came from is kept, so that a replaced table is noticed.
struct MaxChapterCache {
    // Only compared, never read through, as the table it pointed into may be gone.
    const CfgChapterTable* row = nullptr;
    int chapterId = kNone;
    int levelId = kNone;
};
Slot<MaxChapterCache> g_maxChapter;

const MaxChapterCache& MaxChapter() {
    MaxChapterCache& cache = *g_maxChapter;
    const auto& rows = CfgChapter::Rows();
    // Takes the table's final row for the highest chapter, so the rows must be in ascending order
    // of id.
    const CfgChapterTable* last = rows.empty() ? nullptr : &rows.back();
    // The address alone proves nothing, since a reloaded table can land in the same place; the id
    // and level count are compared too.
    const bool same = last && cache.row == last && cache.chapterId == last->Id &&
                      cache.levelId == last->Id * kIdsPerChapter + last->NumLevel;
    if (!same) {
        cache.row = last;
        cache.chapterId = last ? last->Id : kNone;
        cache.levelId = last ? last->Id * kIdsPerChapter + last->NumLevel : kNone;
    }
    return cache;
}

}  // namespace

int GetLevelNum(int chapterId) {
    return CfgChapter::Get(chapterId).NumLevel;
}

bool IsChapterLevel(const CfgLevelTable& level) {
    const CfgChapterTable* chapter = CfgChapter::TryFind(level.ChapterId);
    const int serial = GetLevelSerial(level.Id);
    // With 20 levels in chapter 3, 3001 to 3020 pass and 3021 does not.
    return chapter && GetChapterId(level.Id) == chapter->Id && serial >= 1 && serial <= chapter->NumLevel;
}

int GetLastLevelId(int chapterId) {
    return chapterId * kIdsPerChapter + GetLevelNum(chapterId);
}

int GetMaxChapterId() {
    return MaxChapter().chapterId;
}

int GetMaxLevelId() {
    return MaxChapter().levelId;
}

bool ChapterFinished(int chapterId) {
    const Ref<DataLevel> frontier = GetData<DataLevel>();
    return chapterId < frontier->ChapterId || (chapterId == frontier->ChapterId && frontier->NeedUnlockNextChapter);
}

bool ChapterUnlocked(int chapterId) {
    // A chapter beyond the frontier fails here, before `Get` looks for its row.
    return GetData<DataLevel>()->ChapterId >= chapterId &&
           GetData<DataPlayer>()->GetMainCityLevel() >= CfgChapter::Get(chapterId).NeedPlayerLevel;
}

int GetChapterProgress(int chapterId) {
    const Ref<DataLevel> frontier = GetData<DataLevel>();
    if (chapterId < frontier->ChapterId) return GetLevelNum(chapterId);
    if (chapterId > frontier->ChapterId) return 0;
    // The frontier level counts only once finished: at 2004 the answer is 3, at 2001 it is 0 (from
    // id 2000), and at a finished 2020 it is 20.
    return GetLevelSerial(LevelFinished(frontier->LevelId) ? frontier->LevelId : frontier->LevelId - 1);
}

bool LevelFinished(int levelId) {
    const Ref<DataLevel> frontier = GetData<DataLevel>();
    if (levelId < frontier->LevelId) return true;
    // After a chapter's last level the frontier stays on it, so the test above misses that level;
    // the flag tells.
    return frontier->NeedUnlockNextChapter && GetChapterId(levelId) == frontier->ChapterId &&
           levelId == GetLastLevelId(frontier->ChapterId);
}

bool LevelUnlocked(int levelId) {
    return GetData<DataLevel>()->LevelId >= levelId;
}

bool AllLevelCompleted() {
    const Ref<DataLevel> frontier = GetData<DataLevel>();
    return GetMaxChapterId() == frontier->ChapterId && frontier->NeedUnlockNextChapter;
}

std::int64_t GetAdCoinLimit() {
    const CfgConstantTable& constants = Constants();
    return std::int64_t{constants.AdReplenishGoldK2} +
           std::int64_t{constants.AdReplenishGoldK1} * GetData<DataPlayer>()->GetMainCityLevel();
}

void StartLevel(const CfgLevelTable& level) {
    // Keeps a pointer, so the level must be a row of the table, not a temporary copy.
    GetData<DataRuntime>()->CurrLevelTable = &level;
    AudioManager::Instance()->StopMusic(true);
    FsmManager::Instance()->Transition(Procedure::kTown);
}

bool AskToTidyFullWarehouse() {
    if (!GetData<DataFishMarket>()->IsHouseFull()) return false;
    UITools::ShowDialog(UITools::GetLanguage("Tips_WarehouseFull"), [] { UITools::OpenWindow("UIWareHouse"); });
    return true;
}

void EnterLevel(int levelId) {
    const CfgLevelTable& level = CfgLevel::Get(levelId);
    // The price is taken before the start, and a refusal takes nothing.
    if (!EnergyManager::Instance()->CostEnergy(level.ChanceTaken)) {
        UITools::OpenWindow<UIGainEnergy>();
        return;
    }
    StartLevel(level);
}

void EnterLevelByCoins(const CfgLevelTable& level) {
    if (AskToTidyFullWarehouse()) return;
    const Ref<DataLevel> frontier = GetData<DataLevel>();
    if (level.ChapterId >= frontier->ChapterId && level.Id > frontier->LevelId) return;

    const Ref<DataPlayer> player = GetData<DataPlayer>();
    if (player->CostCoin(level.UnlockItemNum, "进入关卡")) {
        StartLevel(level);
        return;
    }
    const std::int64_t held = player->Coins;
    // With a price of 1000, 700 coins held and a limit of 800, the gap of 300 is small enough for
    // a video.
    if (level.UnlockItemNum - held > GetAdCoinLimit()) {
        UITools::ShowTips("Tips_NoMoney");
        return;
    }
    // Only the id goes into the callback: it runs after the video, when the row may have been
    // replaced.
    const int levelId = level.Id;
    PlayVideoFor("激励视频|进入关卡内|立即进入|0|补齐差价", [held, levelId] {
        const Ref<DataPlayer> payer = GetData<DataPlayer>();
        // The rest of the price is what the video paid; the coins held then are spent only if they are still there.
        if (payer->Coins >= held) payer->CostCoin(held, "补齐差价进入关卡");
        StartLevel(CfgLevel::Get(levelId));
    });
}

}  // namespace tide::LevelHelper
