#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/levels/data_level.h"
#include "data/player/data_player.h"
#include "data/procedures/fsm_manager.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas_space.h"
#include "engine/scene/template.h"
#include "hall/data_exhibition_hall.h"
#include "support/game.h"
#include "support/heard.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/tips/ui_icon_fly.h"
#include "ui/ui_tools.h"
#include "ui/unlocks/ui_function_unlock.h"
#include "ui/unlocks/ui_unlock_entry.h"

namespace tide {
namespace {

/// A feature's button on a canvas of its own, which outlives the home.
Ref<Node> AddEntry(UnlockType type, float y) {
    const Ref<Node> canvas = Template::Parse(fmt::format(R"(
        <Canvas>
          <With.CanvasScaler/><With.CanvasRayCaster/>
          <Image name="Entry{0}" pos="400 {1}" size="120 120">
            <With.Button/><With.UIUnlockEntry type="{0}" lock="Lock"/>
            <Image name="Lock" size="40 40"/>
          </Image>
        </Canvas>)",
                                                         static_cast<int>(type), y))
                                 ->Instantiate();
    canvas->KeepAcrossLoads();
    return canvas->Child(0);
}

/// Waits for the announcement and gives the feature's name.
std::string AwaitAnnouncement(Player& player) {
    player.WaitFor("UIFunctionUnlock/name");
    return player.TextOf("UIFunctionUnlock/name");
}

TEST(FunctionUnlock, AnEntryIsHiddenThenLockedThenAnnouncedOnceAndOpen) {
    Player player({.prepareSave = SaveAtLevel(1002)});
    StartGame(player);
    // At this level the home points at the chapter list, which is not what this is about.
    player.WaitUntil([] { return NewbieGuideManager::Instance()->IsDoingGuide(); }, "the chapter guide");
    NewbieGuideManager::Instance()->StopNowNewbieGuide();
    const Ref<Node> entry = AddEntry(UnlockType::Task, 0);
    int opened = 0;
    entry->Get<UIUnlockEntry>()->OnClicked.Add([&] { ++opened; });
    player.Step(2);
    EXPECT_FALSE(player.IsShown(entry));

    GetData<DataLevel>()->IncreaseLevel();
    player.Tap(entry);
    player.Wait(0.3);
    EXPECT_TRUE(player.IsShown("Entry102/Lock"));
    EXPECT_TRUE(player.Sees("到达贝壳滩第4关后开放"));
    EXPECT_EQ(opened, 0);

    GetData<DataLevel>()->IncreaseLevel();
    EXPECT_EQ(AwaitAnnouncement(player), "任务");
    player.TapWhenReady("UIFunctionUnlock/bg");
    player.WaitFor("UIIconFly/icon");
    Vec2 last{};
    player.WaitUntil([&] {
        if (!player.IsShown("UIIconFly/icon")) return true;
        last = ScreenPosition(*player.Find("UIIconFly/icon"));
        return false;
    });
    EXPECT_LT(glm::distance(last, ScreenPosition(*entry)), 20);
    player.Tap(entry);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(player.IsShown("Entry102/Lock"));

    player.Restart();
    StartGame(player);
    AddEntry(UnlockType::Task, 0);
    player.Wait(1);
    EXPECT_FALSE(UITools::GetWindow<UIFunctionUnlock>());
}

// The home's own entries, the museum's in the hall and the gathering's on its widget among them. The first popup has to
// wait for its layout; the later ones find it loaded.
TEST(FunctionUnlock, AnnouncementsWaitForTheHomeAndComeInOrder) {
    Player player({.prepareSave = SaveAtLevel(3001)});
    AwaitProcedure(player, Procedure::kMain);
    const Heard<DataExhibitionHall::ExhibitionAreaUnlockEvent> museumOpened;
    const std::pair<const char*, bool> announced[] = {
        {"任务", true}, {"珍宝馆", false}, {"工具铺", true}, {"自动采集", true}, {"人才市场", true}};
    for (const auto& [name, flies] : announced) {
        SCOPED_TRACE(name);
        EXPECT_EQ(AwaitAnnouncement(player), name);
        player.TapWhenReady("UIFunctionUnlock/bg");
        // The museum's popup takes the hall over to the wing instead.
        EXPECT_EQ(UITools::GetWindow<UIIconFly>() != nullptr, flies);
    }
    EXPECT_EQ(museumOpened.Count(), 1);
    for (const UnlockType type : {UnlockType::Collection, UnlockType::AutoGather})
        EXPECT_FALSE(GetData<DataPlayer>()->IsFunctionUnlockHintNeeded(type));

    FsmManager::Instance()->Transition(Procedure::kPack);
    AwaitProcedure(player, Procedure::kPack);
    GetData<DataPlayer>()->FunctionUnlockRecord.erase(static_cast<int>(UnlockType::Task));
    AddEntry(UnlockType::Task, 0);
    player.Wait(1);
    EXPECT_FALSE(UITools::GetWindow<UIFunctionUnlock>());
    FsmManager::Instance()->Transition(Procedure::kMain);
    AwaitProcedure(player, Procedure::kMain);
    EXPECT_EQ(AwaitAnnouncement(player), "任务");
}

TEST(FunctionUnlock, APopupWhoseLayoutIsAlreadyLoadedIsFilledAndRecorded) {
    Player player({.prepareSave = SaveAtLevel(1004)});
    StartGame(player);
    UITools::OpenWindow<UIFunctionUnlock>();
    player.WaitFor("UIFunctionUnlock");
    // The museum, which is not open yet.
    EXPECT_TRUE(GetData<DataPlayer>()->IsFunctionUnlockHintNeeded(UnlockType::Collection));
    UITools::OpenWindow<UIFunctionUnlock>()->SetFunctionData(UnlockType::Collection, {});
    EXPECT_EQ(player.TextOf("UIFunctionUnlock/name"), "珍宝馆");
    EXPECT_FALSE(GetData<DataPlayer>()->IsFunctionUnlockHintNeeded(UnlockType::Collection));
}

}  // namespace

}  // namespace tide
