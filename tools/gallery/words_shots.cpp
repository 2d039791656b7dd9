#include "data/config/level_tables.h"
#include "data/levels/level_helper.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "gallery/shot.h"
#include "hub/words/data_national_activity.h"
#include "support/game.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

constexpr int kCreekLevel = 3201;
constexpr int kPalmLevel = 3202;

/// The board as the word event opens it, after a few runs: the first line done, words of others found.
void Board(Player& player, bool claimed) {
    AwaitHome(player);
    DataNationalActivity& words = *GetData<DataNationalActivity>();
    for (const int word : {1, 2, 3, 4, 5, 8, 12, 16}) words.catchText(word);
    // Two just found, which turn over as the board opens.
    words.currentCatchedTextID = {6, 7};
    if (claimed) {
        words.setLineState(1, DataNationalActivity::kClaimed);
        words.remainActivityTimes = {0, 1};
    }
    player.TapWhenReady("UIHome/BtnNational");
    player.Wait(2);
}

void FreshBoard(Player& player) {
    Board(player, false);
}

void PlayedBoard(Player& player) {
    Board(player, true);
}

void NoEntriesLeft(Player& player) {
    AwaitHome(player);
    GetData<DataNationalActivity>()->catchTextGMTest(true);
    GetData<DataNationalActivity>()->remainActivityTimes = {0, 0};
    player.TapWhenReady("UIHome/BtnNational");
    player.Wait(1.5);
}

/// A word level as the player walks in: the words float over the goods that carry them.
void WordLevel(Player& player, int levelId) {
    AwaitHome(player);
    LevelHelper::StartLevel(CfgLevel::Get(levelId));
    AwaitProcedure(player, Procedure::kTown);
    player.Wait(2);
}

void CreekWords(Player& player) {
    WordLevel(player, kCreekLevel);
}

void PalmWords(Player& player) {
    WordLevel(player, kPalmLevel);
}

}  // namespace

GALLERY_SHOT("UINationalActivity", FreshBoard, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UINationalActivity_played", PlayedBoard, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("UINationalActivity_done", NoEntriesLeft, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("level_words_creek", CreekWords, {.prepareSave = SaveAtLevel(3006)});
GALLERY_SHOT("level_words_palm", PalmWords, {.prepareSave = SaveAtLevel(3006)});

}  // namespace tide
