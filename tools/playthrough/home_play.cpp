/*
 * Plays what lies between levels: packing the finds into the bag, then running the home until the
 * next level can be entered. Act calls PackBag or AtHome once per pass. AtHome tries its jobs in a
 * fixed order, and the first to return true uses up the act; when none does, GoToNextLevel either
 * sets off or names what is lacking, and WaitFor lets time pass under that name. Decisions come
 * from the game's data but deeds go through taps, so several jobs read the data again afterwards
 * to learn whether the tap worked.
 */
#include <algorithm>

#include <fmt/format.h>

#include "data/config/guide_tables.h"
#include "data/config/level_tables.h"
#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "data/energy/energy_manager.h"
#include "data/levels/data_level.h"
#include "data/levels/level_helper.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/render/camera.h"
#include "hall/data_exhibition_hall.h"
#include "hub/tasks/task_manager.h"
#include "level/bag/bag_manager.h"
#include "platform/display.h"
#include "playthrough/bot.h"
#include "support/game.h"
#include "support/guide.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/ui_tools.h"
#include "workers/hire/data_hire.h"

namespace tide {
namespace {

/// How long the player waits at a stretch for coins or energy, and how often a wait is spent with the game closed.
constexpr double kWaitSeconds = 20;
constexpr int kRestartEvery = 4;
/// Past this a level is not worth waiting for.
constexpr double kMostWaitSeconds = 4 * 3600;

/// Where the level list shows the level: its cells count the levels of every open chapter in turn.
int LevelListIndex(int levelId) {
    // Levels count in table order, and chapters that are closed or still locked take up no cells.
    // If chapter 1 has 8 levels, the third level of chapter 2 gets 8 + 2 = 10. A level that is not
    // listed gives -1.
    int index = 0;
    for (const CfgChapterTable& chapter : CfgChapter::Rows()) {
        if (chapter.IsOpen == 0 || !LevelHelper::ChapterUnlocked(chapter.Id)) continue;
        for (const CfgLevelTable& level : CfgLevel::Rows()) {
            if (level.ChapterId != chapter.Id) continue;
            if (level.Id == levelId) return index;
            ++index;
        }
    }
    return -1;
}

}  // namespace

// Drags cards into the bag one at a time, by the guide's hole while a Drag step is shown and by
// the list of finds otherwise. It ends when the bag closes, no card can be reached, the finds run
// out or 40 rounds have passed.
void Bot::PackBag() {
    if (!m_player.IsShown("UIBag/BtnPack")) {
        m_player.Wait(0.5);
        return;
    }
    m_player.Wait(0.5);
    const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance();
    float x = -0.6f;
    for (int card = 0; card < 40; ++card) {
        if (!UITools::GetWindow("UIBag")) return;
        Vec2 from;
        if (sequence->IsStepShown()) {
            const int id = AwaitGuideStep(m_player);
            // Other guide steps are simply followed. They use up a round but leave x alone, so the
            // next card still goes to the next spot.
            if (static_cast<GuideTrigger>(CfgTutorials::Get(id).TriggerType) != GuideTrigger::Drag) {
                FollowGuideStep(m_player);
                continue;
            }
            from = GuideHole(m_player);
        } else {
            const auto& finds = BagManager::GetObjectList().finds;
            bool found = false;
            for (const PackItemInfo& find : finds) {
                const std::string name = fmt::format("SeafoodContent/Card {}", find.ObjectId);
                if (m_player.CanTap(name)) {
                    // The point comes from the card itself, since another element may cover part
                    // of it.
                    from = Target(name).ReachablePoint();
                    found = true;
                    break;
                }
            }
            if (!found) break;
        }
        m_player.Press(from);
        // The card is first drawn 160 straight along y and only then across to the bag, whose spot
        // is a point in the world projected to the screen.
        m_player.MoveTo(from + Vec2(0, -160), 0.2);
        m_player.MoveTo(Vec2(Camera::Main()->WorldToScreen(Vec3(x, 0.6f, 0))), 0.3);
        m_player.Wait(0.2);
        m_player.Release();
        m_player.Wait(1);
        // Drops go round five spots, -0.6, -0.3, 0, 0.3 and 0.6, and then start over. Comparing
        // with 0.5 rather than 0.6 keeps rounding in the sums from adding a sixth.
        x = x > 0.5f ? -0.6f : x + 0.3f;
        if (card > 2 && BagManager::GetObjectList().finds.empty()) break;
    }
    // While a guide step is shown the bag is not sent off; the next act answers the guide first.
    if (sequence->IsStepShown()) return;
    if (m_player.CanTap("UIBag/BtnPack")) {
        m_player.TapWhenReady("UIBag/BtnPack");
        m_player.Wait(2);
    }
}

// Coming home can bring up windows of its own, so interruptions are checked again although Act has
// just done so. The jobs run left to right and stop at the first that did something, which puts
// collecting coins ahead of spending them.
void Bot::AtHome() {
    AwaitHome(m_player);
    if (HandleInterruptions()) return;
    if (CollectCoins() || ClaimTask() || BuildBlock() || StockStalls() || Hire()) return;
    std::string lacking;
    if (GoToNextLevel(lacking)) return;
    WaitFor(lacking);
}

// Empties one stall per call; further piles wait for later acts.
bool Bot::CollectCoins() {
    const Ref<DataExhibitionHall> hall = GetData<DataExhibitionHall>();
    std::vector<int> stalls;
    hall->GetUnlockStallList(stalls);
    for (const int stall : stalls) {
        const std::string pile = fmt::format("Booth_{}/PickCoin", stall);
        if (hall->GetStallCoin(stall) > 0 && m_player.CanTap(pile)) {
            m_player.TapWhenReady(pile);
            m_player.Wait(0.5);
            return true;
        }
    }
    return false;
}

// Fills the first empty stall that can be reached. The result tells whether goods now lie there,
// not whether anything was tapped, so a vain attempt lets AtHome go on to the next job.
bool Bot::StockStalls() {
    if (GetData<DataFishMarket>()->GetStoreCount() <= 0) return false;
    const Ref<DataExhibitionHall> hall = GetData<DataExhibitionHall>();
    std::vector<int> stalls;
    hall->GetUnlockStallList(stalls);
    for (const int stall : stalls) {
        if (hall->GetStallItems(stall)) continue;
        const std::string booth = fmt::format("Booth_{}", stall);
        const std::string add = booth + "/AddItemBtn";
        // The add button may show only after its booth is tapped. If it still cannot be reached,
        // the next stall is tried.
        if (!m_player.CanTap(add)) {
            if (!m_player.CanTap(booth)) continue;
            m_player.TapWhenReady(booth);
            m_player.Wait(0.3);
        }
        if (!m_player.CanTap(add)) continue;
        m_player.TapWhenReady(add);
        m_player.Wait(0.6);
        if (m_player.CanTap("UIOnshelf/CellA")) {
            m_player.TapWhenReady("UIOnshelf/CellA");
            m_player.Wait(0.5);
        }
        // The window may already have closed after the choice, so it is closed only if it is still
        // there.
        if (UITools::GetWindow("UIOnshelf") && m_player.CanTap("UIOnshelf/BtnClose")) {
            m_player.TapWhenReady("UIOnshelf/BtnClose");
        }
        return hall->GetStallItems(stall).has_value();
    }
    return false;
}

// Looks only at the first locked block in table order; a later one is not tried even if it is
// cheaper.
bool Bot::BuildBlock() {
    const Ref<DataExhibitionHall> hall = GetData<DataExhibitionHall>();
    for (const CfgMarketblockTable& block : CfgMarketblock::Rows()) {
        if (hall->IsMarketBlockUnlock(block.Id)) continue;
        // Asks for twice the price: a block for 500 is left alone until the player has 1000, so
        // building does not use up the coins needed for chapters and levels.
        if (GetData<DataPlayer>()->Coins < block.NeedGoldNum * 2) return false;
        const std::string button = fmt::format("Block_{}/UnlockButton", block.Id);
        if (!m_player.CanTap(button)) return false;
        m_player.TapWhenReady(button);
        m_player.Wait(0.5);
        if (m_player.CanTap("UIBuild/BuildBtn")) m_player.TapWhenReady("UIBuild/BuildBtn");
        m_player.Wait(1);
        if (UITools::GetWindow("UIBuild") && m_player.CanTap("UIBuild/CloseBtn"))
            m_player.TapWhenReady("UIBuild/CloseBtn");
        return hall->IsMarketBlockUnlock(block.Id);
    }
    return false;
}

// Takes free hires only, so this job never spends coins by choice.
bool Bot::Hire() {
    if (!GetData<DataHire>()->CanFreeLottery(false) || !m_player.CanTap("UIHome/BtnRecuritment")) return false;
    m_player.TapWhenReady("UIHome/BtnRecuritment");
    m_player.Wait(0.6);
    if (!m_player.CanTap("UIHire/BtnFreeHire")) return false;
    m_player.TapWhenReady("UIHire/BtnFreeHire");
    m_player.Wait(2);
    return true;
}

bool Bot::ClaimTask() {
    const Ref<TaskManager> tasks = TaskManager::Instance();
    if (!tasks->Unlocked() || !tasks->TaskFinished() || !m_player.CanTap("UIHome/EntryTask")) return false;
    m_player.TapWhenReady("UIHome/EntryTask");
    m_player.Wait(0.5);
    if (!m_player.CanTap("UITask/BtnClaim")) return false;
    m_player.TapWhenReady("UITask/BtnClaim");
    m_player.Wait(1.5);
    return true;
}

// Gives true once it has tapped its way towards a level or chapter. On every false return lacking
// has been filled, and WaitFor relies on that for the journal and its message.
bool Bot::GoToNextLevel(std::string& lacking) {
    const Ref<DataLevel> levels = GetData<DataLevel>();
    const std::int64_t coins = GetData<DataPlayer>()->Coins;
    if (levels->NeedUnlockNextChapter) {
        const CfgChapterTable* next = CfgChapter::TryFind(levels->ChapterId + 1);
        // The next chapter may not exist, so this lookup is guarded before the check below reports
        // it. Rank is tested before coins, so a player short of both is said to wait for rank.
        const CfgItemTable* pass = next ? CfgItem::TryFind(next->UnlockItem) : nullptr;
        if (!next) {
            lacking = "a next chapter";
            return false;
        }
        if (GetData<DataPlayer>()->GetMainCityLevel() < next->NeedPlayerLevel) {
            lacking = fmt::format("rank {}", next->NeedPlayerLevel);
            return false;
        }
        if (coins < (pass ? pass->Value : 0)) {
            lacking = fmt::format("{} coins", pass->Value);
            return false;
        }
        m_player.TapWhenReady("UIHome/BtnQuickBegin");
        m_player.Wait(0.5);
        // Which of the two buttons can be tapped depends on the window's state; one tap is enough.
        // True is returned either way, and NoteProgress notices if nothing comes of it.
        for (const char* buy : {"UIUnlockNextChapter/BtnBuy", "UIUnlockNextChapter/BtnUnlock"}) {
            if (m_player.CanTap(buy)) {
                m_player.TapWhenReady(buy);
                break;
            }
        }
        m_player.Wait(1);
        return true;
    }
    const CfgLevelTable& level = CfgLevel::Get(levels->LevelId);
    if (EnergyManager::Instance()->GetEnergy() >= level.ChanceTaken && m_player.CanTap("UIHome/BtnQuickBegin")) {
        m_player.TapWhenReady("UIHome/BtnQuickBegin");
        m_player.Wait(1);
        return true;
    }
    // Set before the attempt to pay, so that the text is there whichever way the attempt fails.
    // With a price of 300 it reads "energy or 300 coins".
    lacking = fmt::format("energy or {} coins", level.UnlockItemNum);
    if (coins >= level.UnlockItemNum && m_player.CanTap("UIHome/BtnChapter")) {
        m_player.TapWhenReady("UIHome/BtnChapter");
        m_player.Wait(0.6);
        // Cells are named by their place in the list, not by level id.
        const std::string go = fmt::format("CellLevel {}/BtnGo", LevelListIndex(level.Id));
        m_player.WaitUntil([&] { return m_player.CanTap(go); }, go, 3);
        if (m_player.CanTap(go)) {
            m_player.TapWhenReady(go);
            m_player.Wait(1);
            return true;
        }
        // Each call closes one window; looping until none is left clears the home of whatever the
        // attempt opened.
        while (DismissPopup()) {
        }
    }
    return false;
}

// Three calls wait 20 seconds each and the fourth closes the game for two minutes, so four calls
// book 180 seconds. The limit of 14400 seconds applies to one level, as BeginLevel starts the sum
// anew. NoteProgress may give up sooner if the waiting changes nothing it looks at.
void Bot::WaitFor(std::string_view what) {
    if (m_journal.Current().waitSeconds > kMostWaitSeconds) {
        DeadEnd(fmt::format("waited {} minutes for the next level", ToInt(m_journal.Current().waitSeconds / 60)));
    }
    if (++m_homeVisits % kRestartEvery == 0) {
        Restart(TimeSpan::FromMinutes(2), what);
        return;
    }
    m_journal.AddWait(kWaitSeconds, what);
    m_player.Wait(kWaitSeconds);
}

}  // namespace tide
