/*
 * Registers the pictures of the museum hall, its exhibit windows and the collection book. A
 * prepare function writes hand-made records into Preferences, and the arrange function then
 * reaches the hall through AtHome, opens a window from code or taps its way to it, and waits
 * before the picture is taken. The book shots stack in the same way, PrepareBook on PrepareMuseum
 * and OpenBook on AtHome. The ids given to the windows are chosen to suit those records, so a
 * change to one side needs a look at the other.
 */
#include <fmt/format.h>

#include "data/config/hall_tables.h"
#include "data/config/object_tables.h"
#include "gallery/shot.h"
#include "hall/collection/ui_collection.h"
#include "hall/museum/ui_exhibition_stand_detail.h"
#include "hall/museum/ui_exhibition_stand_wipe.h"
#include "hall/museum/ui_show_new_exhibits.h"
#include "hall/museum/ui_value_item_info.h"
#include "hall/page/ui_hall_page.h"
#include "hall/ui_exhibition_hall.h"
#include "platform/preferences.h"
#include "support/game.h"
#include "ui/guide/newbie_guide_type.h"
#include "ui/ui_tools.h"

namespace tide {
namespace {

/// Three exhibits on show, the third stand dusty, coins waiting at the first.
void PrepareMuseum() {
    // SaveAtLevel hands back a function, called here at once. It goes first so that nothing it
    // writes can replace the records below.
    SaveAtLevel(3003)();
    // In the format string doubled braces come out as single ones, and the lone pair takes the
    // text of EveryFeatureAnnounced(), which has to be a complete JSON value because no quotes
    // surround it.
    Preferences::SetString("STORAGE_DATA_PLAYER", fmt::format(R"({{"Coins":2400,"Exp":800,"FunctionUnlockRecord":{}}})",
                                                              EveryFeatureAnnounced()));
    Preferences::SetString("STORAGE_DATA_Exhibits", R"({"exhibits":[1900014,1900024,1900034]})");
    Preferences::SetString("STORAGE_DATA_ExhibitionHall",
                           R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1,"2":1,"3":1},)"
                           R"("unlockedAreaID":[1,2,3],"loseEfficacyAreaID":[3],"exhitionStandCoins":{"1":5,"2":2}})");
}

void AtHome(Player& player) {
    StartGame(player);
    AwaitHall(player);
}

void Museum(Player& player) {
    AtHome(player);
    UITools::GetWindow<UIExhibitionHall>()->Page()->SetContentGuidePosAndScale({628.2f, -0.38f}, {0.8f, 0.8f, 1});
    player.Wait(3);
}

void Detail(Player& player) {
    AtHome(player);
    UITools::OpenWindow<UIExhibitionStandDetail>(&CfgValuableitem::Get(1));
    player.Wait(1);
}

void DetailUnowned(Player& player) {
    AtHome(player);
    UITools::OpenWindow<UIExhibitionStandDetail>(&CfgValuableitem::Get(5));
    player.Wait(1);
}

// Row 3 goes with the third stand, the one PrepareMuseum leaves dusty by listing area 3 in
// loseEfficacyAreaID.
void Wipe(Player& player) {
    AtHome(player);
    UITools::OpenWindow<UIExhibitionStandWipe>(&CfgValuableitem::Get(3));
    player.Wait(1);
}

// This window takes an object row, not a valuable item row; 1900034 is the last exhibit in the
// prepared save.
void NewExhibit(Player& player) {
    AtHome(player);
    UITools::OpenWindow<UIShowNewExhibits>(&CfgObject::Get(1900034));
    player.Wait(1.5);
}

void ValueItem(Player& player) {
    AtHome(player);
    UITools::OpenWindow<UIValueItemInfo>(&CfgValuableitem::Get(2));
    player.Wait(1);
}

/// A book with finds of the first two chapters, three of them waiting for their points.
void PrepareBook() {
    PrepareMuseum();
    // The lists have to add up: eight finds are held, five were already shown, and the other three
    // are exactly those still without points.
    Preferences::SetString("STORAGE_DATA_COLLECTION",
                           R"({"collectionLevel":2,"currentCollectionEP":12,)"
                           R"("collectionItems":[100801,100802,100803,100805,100809,100810,100901,100902],)"
                           R"("showedCollectionItems":[100801,100802,100803,100805,100809],)"
                           R"("collectionItemsWithoutEp":[100810,100901,100902]})");
}

Ref<UICollection> OpenBook(Player& player) {
    AtHome(player);
    player.Tap("UIHome/CollectButton");
    player.WaitFor("CollectionChapters");
    player.Wait(0.6);
    return UITools::GetWindow<UICollection>();
}

void Book(Player& player) {
    OpenBook(player);
}

void BookPage(Player& player) {
    OpenBook(player);
    player.Tap("ChapterCard1");
    player.Wait(1);
}

// The pause between the taps gives the chapter page time to open before Entry1 is looked for on
// it.
void BookEntry(Player& player) {
    OpenBook(player);
    player.Tap("ChapterCard1");
    player.Wait(0.6);
    player.Tap("Entry1");
    player.Wait(0.8);
}

// Follows the path of BookEntry to another entry: the prepared save holds 100801 but no 100808.
void BookSketch(Player& player) {
    OpenBook(player);
    player.Tap("ChapterCard1");
    player.Wait(0.6);
    player.Tap("Entry8");
    player.Wait(0.8);
}

// Calls the window directly with row 2, to match the collectionLevel of 2 in the save.
void BookLevel(Player& player) {
    OpenBook(player);
    UITools::GetWindow<UICollection>()->OpenCollectionLevelInfoTip(CfgCollectlevel::Get(2));
    player.Wait(0.8);
}

void BookPoints(Player& player) {
    OpenBook(player);
    player.Tap("BtnCollectPoints");
    player.Wait(0.8);
}

// Asks for the reward tip itself, so no level-up has to be earned first.
void BookCongrats(Player& player) {
    OpenBook(player);
    UITools::GetWindow<UICollection>()->OpenCollectionLevelUpRewardTip(CfgCollectlevel::Get(2));
    player.Wait(1);
}

/// The museum has just opened: its guide points at the first stand.
void PrepareMuseumGuide() {
    // Starts from the full museum and then takes back what a newly opened one lacks: the exhibits,
    // the unlocked areas, and all stalls but the first.
    PrepareMuseum();
    Preferences::Remove("STORAGE_DATA_Exhibits");
    Preferences::SetString("STORAGE_DATA_ExhibitionHall", R"({"unlockedMarketBlock":[1001],"stallLevel":{"1":1}})");
    // The guide's record is kept under the name of its type; without it the guide does not count
    // as done and can appear.
    Preferences::Remove(NameOf(NewbieGuideType::UnlockExhibitionStand));
}

void MuseumGuide(Player& player) {
    AtHome(player);
    player.Wait(4);
}

}  // namespace

GALLERY_SHOT("museum_guide", MuseumGuide, {.prepareSave = PrepareMuseumGuide});
// The book shots need PrepareBook, since that is where the collection record is written.
GALLERY_SHOT("UICollection", Book, {.prepareSave = PrepareBook});
GALLERY_SHOT("UICollection_page", BookPage, {.prepareSave = PrepareBook});
GALLERY_SHOT("UICollection_entry", BookEntry, {.prepareSave = PrepareBook});
GALLERY_SHOT("UICollection_sketch", BookSketch, {.prepareSave = PrepareBook});
GALLERY_SHOT("UICollection_level", BookLevel, {.prepareSave = PrepareBook});
GALLERY_SHOT("UICollection_points", BookPoints, {.prepareSave = PrepareBook});
GALLERY_SHOT("UICollection_congrats", BookCongrats, {.prepareSave = PrepareBook});
GALLERY_SHOT("museum", Museum, {.prepareSave = PrepareMuseum});
GALLERY_SHOT("UIExhibitionStandDetail", Detail, {.prepareSave = PrepareMuseum});
GALLERY_SHOT("UIExhibitionStandDetail_unowned", DetailUnowned, {.prepareSave = PrepareMuseum});
GALLERY_SHOT("UIExhibitionStandWipe", Wipe, {.prepareSave = PrepareMuseum});
GALLERY_SHOT("UIShowNewExhibits", NewExhibit, {.prepareSave = PrepareMuseum});
GALLERY_SHOT("UIValueItemInfo", ValueItem, {.prepareSave = PrepareMuseum});

}  // namespace tide
