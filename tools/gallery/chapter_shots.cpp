/*
 * Stages the chapter list and the window that unlocks the next chapter. The saves decide what is
 * seen: "chapters" and "chapters_unlock" run the same steps on different records.
 */
#include <fmt/format.h>

#include "gallery/shot.h"
#include "level/chapters/ui_select_chapter.h"
#include "level/chapters/ui_unlock_next_chapter.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

/// A player in chapter 2 with coins for a few levels and the experience for chapter 3.
void SaveInChapterTwo() {
    // SaveAtLevel returns a function, and the second pair of brackets runs it at once. The player
    // record is written afterwards, so that these coins and this experience are the ones that
    // stand.
    SaveAtLevel(2004)();
    Preferences::SetString("STORAGE_DATA_PLAYER", R"({"Coins":300,"Exp":90})");
}

/// A player who has just finished chapter 1.
void SaveAtChapterEnd() {
    SaveAtLevel(1008)();
    // The flag marks the next chapter as still to be unlocked, with level 1008 of chapter 1 as the
    // current one.
    Preferences::SetString("STORAGE_DATA_LEVEL", R"({"ChapterId":1,"LevelId":1008,"NeedUnlockNextChapter":true})");
    Preferences::SetString("STORAGE_DATA_PLAYER", R"({"Coins":380,"Exp":90})");
}

void OpenChapters(Player& player) {
    AwaitHome(player);
    UITools::OpenWindow<UISelectChapter>();
    player.WaitFor("UISelectChapter/BtnClose");
    player.Wait(1);
}

void ScrollToTheEnd(Player& player) {
    OpenChapters(player);
    const Ref<UISelectChapter> list = UITools::GetWindow<UISelectChapter>();
    // Cells count from 0, so with five cells the last one is 4.
    list->Scroller()->ScrollToCell(list->GetNumberOfCells() - 1);
    player.Wait(0.5);
}

void OpenNextChapter(Player& player) {
    StartGame(player);
    // Asks for chapter 2, the one after the chapter in SaveAtChapterEnd.
    UITools::OpenWindow<UIUnlockNextChapter>(2);
    player.WaitFor("UIUnlockNextChapter/BtnBuy");
    player.Wait(1);
}

}  // namespace

GALLERY_SHOT("chapters", OpenChapters, {.prepareSave = SaveInChapterTwo});
GALLERY_SHOT("chapters_unlock", OpenChapters, {.prepareSave = SaveAtChapterEnd});
GALLERY_SHOT("chapters_end", ScrollToTheEnd, {.prepareSave = SaveInChapterTwo});
GALLERY_SHOT("next_chapter", OpenNextChapter, {.prepareSave = SaveAtChapterEnd});

}  // namespace tide
