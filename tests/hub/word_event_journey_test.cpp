#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/config/text_tables.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas_space.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "hub/words/data_national_activity.h"
#include "level/bag/bag_manager.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "level/popups/ui_tags_with_3d_model.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "standin/stand_in.h"
#include "support/game.h"
#include "support/heard.h"
#include "support/level_run.h"
#include "support/log_watch.h"
#include "support/videos.h"
#include "ui/ui_tools.h"

// The word event played through: its board, its levels with the words floating over the goods, and the words found
// there turning up on the board, even after a restart.
namespace tide {
namespace {

/// The word event opens with chapter 3's fifth level.
constexpr int kFrontier = 3006;
constexpr int kCreekLevel = 3201;
constexpr int kPalmLevel = 3202;

const CfgObjectTable& RowOf(const EntityPickupObject& object) {
    return *object.Avatar()->TabAvatar();
}

std::string WordOf(const EntityPickupObject& object) {
    return CfgTextlist::Get(RowOf(object).Word).Word;
}

Ref<GameWorld> World() {
    return FsmManager::Instance()->GameWorld();
}

/// The goods of the present room that carry a word.
std::vector<Ref<EntityPickupObject>> WordCarriers() {
    std::vector<Ref<EntityPickupObject>> carriers;
    for (const Ref<EntityPickupObject>& object : World()->visibleObjects) {
        if (object && RowOf(*object).Word != 0) carriers.push_back(object);
    }
    return carriers;
}

struct ShownTag {
    std::string word;
    Vec2 at;
};

/// The tags on the screen, where a player sees them.
std::vector<ShownTag> ShownTags(const Player& player) {
    std::vector<ShownTag> tags;
    const Ref<UITagsWith3DModel> window = UITools::GetWindow<UITagsWith3DModel>();
    if (!window || !window->Go()) return tags;
    for (int i = 0; i < window->Go()->ChildCount(); ++i) {
        const Ref<Node> tag = window->Go()->Child(i);
        if (tag->Name() != "TextImage" || !player.IsShown(tag)) continue;
        tags.push_back({FindIn<Text>(*tag, "text")->GetText(), ScreenPosition(*tag)});
    }
    return tags;
}

/// Each word of the room floats just above the object that carries it, and no other tag is shown.
void ExpectTagsOverTheRoomsCarriers(const Player& player) {
    const std::vector<ShownTag> tags = ShownTags(player);
    const std::vector<Ref<EntityPickupObject>> carriers = WordCarriers();
    ASSERT_FALSE(carriers.empty());
    EXPECT_EQ(tags.size(), carriers.size());
    for (const Ref<EntityPickupObject>& carrier : carriers) {
        const Vec2 object = Vec2(Camera::Main()->WorldToScreen(carrier->CatchedTran->Position()));
        const auto over = std::ranges::find_if(tags, [&](const ShownTag& tag) {
            return tag.word == WordOf(*carrier) && std::abs(tag.at.x - object.x) < 40 && tag.at.y > object.y &&
                   tag.at.y - object.y < 250;
        });
        EXPECT_NE(over, tags.end()) << WordOf(*carrier) << " is not over its object at " << object.x << ", "
                                    << object.y;
    }
}

std::set<std::string> ShownWords(const Player& player) {
    std::set<std::string> words;
    for (const ShownTag& tag : ShownTags(player)) words.insert(tag.word);
    return words;
}

/// The home, once the windows that other events may pop up over it have been closed.
void AwaitClearHome(Player& player) {
    AwaitHome(player);
    for (double quiet = 0; quiet < 1.5; quiet += 0.25) {
        if (player.CanTap("UIUniversalActivity/btnClose")) {
            player.TapWhenReady("UIUniversalActivity/btnClose");
            quiet = 0;
        }
        // The fox event's list waits for the weekend event's window to close.
        if (DismissFoxTasks(player)) quiet = 0;
        player.Wait(0.25);
    }
}

void OpenBoard(Player& player) {
    player.TapWhenReady("UIHome/BtnNational");
    player.WaitFor("UINationalActivity/btnClose");
}

void EnterFree(Player& player) {
    player.TapWhenReady("UINationalActivity/btnFreeEnter");
    AwaitProcedure(player, Procedure::kTown);
    player.WaitUntil([] { return World() && World()->Initialized; }, "the level");
    player.WaitFor("UIMain/BtnExit");
    player.Wait(1);
}

void WalkRight(Player& player) {
    const RoomPos from = World()->currentGridPos;
    player.TapWhenReady("BtnRight");
    player.WaitUntil([&] { return World()->currentGridPos != from && !World()->IsMoving; }, "the walk");
    player.Wait(0.5);
}

/// Taps the object and waits until its pick-up is over, closing its description if one comes first. `meanwhile` runs
/// just after the tap, as the hand reaches for it.
void PickUp(Player& player, const Ref<EntityPickupObject>& object, const std::function<void()>& meanwhile = {}) {
    const Heard<BattleEvent::Action2BattlePickupOver> pickUps;
    player.TapWhenReady(object->Avatar()->GameObj());
    if (meanwhile) meanwhile();
    player.WaitUntil([&] { return pickUps.Count() > 0 || player.CanTap("OK"); }, "the pick-up");
    if (pickUps.Count() == 0) player.TapWhenReady("OK");
    player.WaitUntil([&] { return pickUps.Count() > 0; }, "the pick-up");
    player.Wait(1.5);
}

/// Picks every word of the room.
void PickTheWords(Player& player) {
    for (const Ref<EntityPickupObject>& carrier : WordCarriers()) PickUp(player, carrier);
}

/// Leaves the level and packs what was found, as the bag stage lets a player.
void LeaveAndPackHome(Player& player) {
    LeaveAndPack(player);
    AwaitClearHome(player);
}

std::string Slot(int line, int word) {
    return Format("UINationalActivity/Line{0}/Image{1}", line, word);
}

TEST(WordEventJourney, TagsFloatOverTheRoomsGoodsFollowTheWalkAndGoWithThePickedOne) {
    Player player({.prepareSave = SaveAtLevel(kFrontier)});
    AwaitClearHome(player);
    OpenBoard(player);
    EnterFree(player);
    ASSERT_EQ(World()->TabLevel->Id, kCreekLevel);
    const std::set<std::string> first = ShownWords(player);
    ExpectTagsOverTheRoomsCarriers(player);

    WalkRight(player);
    ExpectTagsOverTheRoomsCarriers(player);
    const std::set<std::string> second = ShownWords(player);
    for (const std::string& word : first) EXPECT_FALSE(second.contains(word)) << word << " stayed behind";

    // The tag goes as the hand takes the object, and the others stay where they are.
    const std::vector<Ref<EntityPickupObject>> carriers = WordCarriers();
    ASSERT_GE(carriers.size(), 2U);
    const std::string picked = WordOf(*carriers.front());
    std::set<std::string> left = second;
    left.erase(picked);
    PickUp(player, carriers.front(), [&] {
        player.Wait(0.1);
        EXPECT_EQ(ShownWords(player), left);
        EXPECT_FALSE(player.Sees(picked));
    });
    EXPECT_EQ(ShownWords(player), left);
    ExpectTagsOverTheRoomsCarriers(player);
}

TEST(WordEventJourney, WordsPickedInALevelTurnUpOnTheBoardAfterARestartAndAFullLinePaysOnce) {
    Player player({.prepareSave = SaveAtLevel(kFrontier)});
    AwaitClearHome(player);
    OpenBoard(player);
    // "潮起潮落", whose words lie in the first two rooms of the first level, is all hidden.
    for (int word = 0; word < 4; ++word) EXPECT_TRUE(player.IsShown(Slot(0, word) + "/mask"));
    EXPECT_TRUE(player.IsShown("UINationalActivity/Line0/RewardDesc"));
    EnterFree(player);
    PickTheWords(player);
    WalkRight(player);
    PickTheWords(player);
    LeaveAndPackHome(player);
    EXPECT_EQ(GetData<DataNationalActivity>()->remainActivityTimes, (std::vector<int>{1, 1}));

    player.Restart();
    AwaitClearHome(player);
    const std::int64_t coins = GetData<DataPlayer>()->Coins;
    OpenBoard(player);
    // The words turn over one after another as the board opens.
    EXPECT_TRUE(player.IsShown(Slot(0, 0) + "/mask"));
    player.Wait(1.5);
    for (int word = 0; word < 4; ++word) EXPECT_FALSE(player.IsShown(Slot(0, word) + "/mask")) << word;
    EXPECT_EQ(player.TextOf(Slot(0, 1) + "/text"), "起");
    EXPECT_FALSE(player.IsShown(Slot(1, 0) + "/mask")) << "海 was found in the second room";
    EXPECT_TRUE(player.IsShown(Slot(1, 1) + "/mask"));
    EXPECT_TRUE(player.IsShown("UINationalActivity/Line1/RewardDesc"));

    ASSERT_TRUE(player.IsShown("UINationalActivity/Line0/ClickGet"));
    EXPECT_TRUE(player.IsShown("UINationalActivity/Line0/Fx_UI_Ring"));
    EXPECT_TRUE(GetData<DataNationalActivity>()->collectedPoint.GetOr(1)) << "the line was shown claimable";
    player.Tap("UINationalActivity/Line0/Reward");
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins + 600);
    player.Wait(0.5);
    EXPECT_TRUE(player.IsShown("UINationalActivity/Line0/HasGot"));
    player.Tap("UINationalActivity/Line0/Reward");
    player.Wait(2);
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins + 600);

    player.Restart();
    AwaitClearHome(player);
    OpenBoard(player);
    player.Wait(0.5);
    EXPECT_TRUE(player.IsShown("UINationalActivity/Line0/HasGot"));
    EXPECT_FALSE(player.IsShown(Slot(0, 3) + "/mask"));
}

TEST(WordEventJourney, TheBoardOffersTheVideoEntryOnceTheFreeOnesAreUsedAndThenNone) {
    Player player(
        {.prepareSave =
             [] {
                 SaveAtLevel(kFrontier)();
                 // The last entry was made on a later day than any refresh of this test's clock.
                 Preferences::SetString(
                     "STORAGE_DATA_NationalActivity",
                     R"({"remainActivityTimes":[0,1],"LastBuyTime":2000000000,"playerClickIndex":1})");
             },
         .beforeStart = [] { StandIn::SetRemoteText("NationalDayPro", "2024:1:5:9:5:0\n2024:12:31:22:30:0\nwesk;"); }});
    AwaitClearHome(player);
    OpenBoard(player);
    EXPECT_EQ(player.TextOf("UINationalActivity/TextTimeInfo"), "活动时间: 1月5日 9:05 - 12月31日 22:30");
    EXPECT_FALSE(player.IsShown("UINationalActivity/btnFreeEnter"));
    EXPECT_FALSE(player.IsShown("UINationalActivity/textNoActiveTimes"));
    player.TapWhenReady("UINationalActivity/btnADEnter");
    WatchVideo(player);
    AwaitProcedure(player, Procedure::kTown);
    EXPECT_EQ(World()->TabLevel->Id, kPalmLevel) << "the levels take turns, whatever the entry";

    player.TapWhenReady("UIMain/BtnExit");
    player.TapWhenReady("BtnDlgOK");
    AwaitClearHome(player);
    OpenBoard(player);
    EXPECT_TRUE(player.IsShown("UINationalActivity/textNoActiveTimes"));
    EXPECT_FALSE(player.IsShown("UINationalActivity/btnADEnter"));
    EXPECT_FALSE(player.IsShown("UINationalActivity/btnFreeEnter"));
}

TEST(WordEventJourney, WithoutTheEventsTextTheButtonSaysSoAndFetchesItAgain) {
    using StandIn::Fault;
    using StandIn::Service;
    Player player({.prepareSave = SaveAtLevel(kFrontier), .beforeStart = [] {
                       for (const Service service : {Service::Time, Service::GameService, Service::RemoteTexts,
                                                     Service::Lottery, Service::Environment})
                           StandIn::SetFault(service, Fault::Fail);
                   }});
    AwaitClearHome(player);
    const std::string noInternet = UITools::GetLanguage("UISignIn_NoInternet");
    player.TapWhenReady("UIHome/BtnNational");
    EXPECT_TRUE(player.Sees(noInternet));
    player.Wait(1);
    EXPECT_FALSE(UITools::GetWindow("UINationalActivity"));

    // The tap asked for the text again: once the services are back, the next tap after it opens the board.
    StandIn::SetFault(Service::RemoteTexts, Fault::None);
    player.Wait(3);
    player.TapWhenReady("UIHome/BtnNational");
    player.Wait(1);
    EXPECT_FALSE(UITools::GetWindow("UINationalActivity"));
    player.TapWhenReady("UIHome/BtnNational");
    player.WaitFor("UINationalActivity/btnClose");
    LogWatch::Current().TakeErrors("服务器时间错误");
}

}  // namespace
}  // namespace tide
