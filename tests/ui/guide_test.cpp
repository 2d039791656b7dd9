/*
 * Plays newbie guides over a small window and checks what the player sees and what the taps do.
 * Prepare loads a tutorial table and opens the window, Step builds a step aimed at a marker in it,
 * and Start hands that step to the manager and runs frames until the sequence plays it. Input goes
 * through the simulated player, and `completed` gathers the ids of steps whose actions ran.
 * Prepare has to come first, since it sets the pointers that Step and Start use. The last test
 * does without the fixture and starts the game itself.
 */
#include "support/guide.h"

#include <gmock/gmock.h>

#include "data/config/guide_tables.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_space.h"
#include "engine/canvas/spotlight.h"
#include "engine/render/camera.h"
#include "engine/scene/rect.h"
#include "hall/data_exhibition_hall.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/analytics.h"
#include "support/game.h"
#include "support/heard.h"
#include "support/log_watch.h"
#include "support/tables.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/shell_test.h"
#include "ui/ui_tools.h"
#include "ui/windows/canvas_window.h"
#include "workers/hire/data_hire.h"

namespace tide {
namespace {

using enum NewbieGuideType;
using testing::ElementsAre;
using testing::IsEmpty;

// The mask's opacity: what lies under it keeps 123/255 of its brightness, so a value of 200 is
// drawn as about 96.
constexpr float kDark = 132.0f / 255;
constexpr Vec2 kFarAway{60, 60};

/// The guided feature, whose state the tests set.
class GuidedWindow final : public CanvasWindow,
                           public GuideDragCondition,
                           public GuideDigCondition,
                           public GuideCatchCondition {
public:
    void OnCreate() override {
        OnClick("Sell", Bind(this, [this] { ++clicks; }));
    }

    bool IsItemBeingDragged() const override { return true; }
    bool HasItemLeftContainer() const override { return succeeded; }
    void CheckNextDragStep() override { ++nextDragChecks; }
    float DigProgress() const override { return progress; }
    bool IsCatchSuccess() const override { return succeeded; }

    int clicks = 0;
    int nextDragChecks = 0;
    // Answers both the drag and the catch condition; a test sets it before the gesture that is to
    // count.
    bool succeeded = false;
    float progress = 0;
};
TIDE_WINDOW(GuidedWindow);

class GuideTest : public ShellTest {
protected:
    /// Rows are "Id,GroupId,TriggerType,GuidanceType,IsShowMask".
    void Prepare(std::string_view rows) {
        // The doubled braces come out of Format as single ones, which leaves `${Id}` in the
        // default description for the table to fill in: row 12001 reads "说明12001". The default
        // lines supply columns that the rows leave out.
        StartShell(player, [rows] {
            SetRows<CfgTutorials>(
                Format("default,Display,1\ndefault,PositionY,1600\ndefault,Description,说明${{Id}}\n"
                       "default,GuidanceText,点这里\ndefault,IsShowHand,1\n"
                       "Id,GroupId,TriggerType,GuidanceType,IsShowMask\n{0}",
                       rows));
        });
        guides = NewbieGuideManager::Instance();
        sequence = NewbieGuideSequence::Instance();
        window = WindowManager::Instance()->OpenWindow<GuidedWindow>(kSampleLayout);
        player.Wait(1);
    }

    /// A step whose action notes the id that the guide then gives for the current step.
    NewbieGuideData Step(std::string_view marker = "SellGuideArea") {
        // An empty marker gives a step without a target. The marker is looked up now, so the
        // window has to be open, and the noted ids rely on StepId still naming this step while its
        // action runs.
        return {.target = marker.empty() ? nullptr : window->Find(marker),
                .clickAction = [this] { completed.push_back(sequence->StepId()); },
                .conditionClass = window};
    }
    void Start(NewbieGuideType type, NewbieGuideData step) {
        guides->Start2DNewbieGuide(type, std::move(step));
        // A start that replaces a running guide takes effect on a later frame, so a test that went
        // on at once could still meet the old one.
        player.WaitUntil([&] { return sequence->PlayingType() == type; });
    }
    void TapWrong(int times) {
        for (int i = 0; i < times; ++i) player.Tap(kFarAway);
    }
    float Darkness() const { return player.Find("GuideMask")->Get<Spotlight>()->Alpha(); }

    /// How bright the screen is drawn at a point, from 0 to 255.
    int BrightnessAt(Vec2 point) {
        const Screenshot picture = player.Picture();
        // Screen positions count upward from the bottom and picture rows downward from the top:
        // kFarAway, at y 60 on a screen 1920 high, is in row 1860. A y of 0 would give the row
        // just past the last one, where `at` throws.
        const glm::ivec2 pixel(point.x, kDesignSize.y - point.y);
        return picture.rgb.at((pixel.y * ToInt(kDesignSize.x) + pixel.x) * 3);
    }

    Ref<NewbieGuideManager> guides;
    Ref<NewbieGuideSequence> sequence;
    Ref<GuidedWindow> window;
    std::vector<int> completed;
};

TEST_F(GuideTest, AStepShowsMaskHoleAndHandAndItsTapReachesNothingBeneath) {
    Prepare("12001,20,0,1,1");
    const Vec2 button = ScreenPosition(*window->Find("Sell"));
    // Both points are level with the button, 190 and 260 units to its left, so the hole's left
    // edge must fall between them.
    const Vec2 inHole = button + Vec2(-190, 0);
    const Vec2 beside = button + Vec2(-260, 0);
    const int lit = BrightnessAt(inHole);
    const int litBeside = BrightnessAt(beside);

    guides->Start2DNewbieGuide(Hire, Step());
    EXPECT_TRUE(guides->IsDoingGuide());
    EXPECT_EQ(AwaitGuideStep(player), 12001);
    EXPECT_EQ(BrightnessAt(inHole), lit);
    EXPECT_NEAR(BrightnessAt(beside), litBeside * (1 - kDark), 2);
    EXPECT_NEAR(glm::distance(GuideHole(player), button), 0, 1);
    EXPECT_TRUE(player.IsShown("GuideArea/GuideFinger"));
    EXPECT_TRUE(player.Sees("点这里"));
    EXPECT_EQ(player.TextOf("GuideBox"), "说明12001");
    EXPECT_FALSE(player.Sees("点击继续")) << "Only a tap on the target ends this step";
    EXPECT_NEAR(ScreenPosition(*player.Find("GuideBox")).y, 1600, 1);
    EXPECT_FALSE(player.CanTap("Close"));

    player.Tap(button);
    EXPECT_THAT(completed, ElementsAre(12001));
    EXPECT_EQ(window->clicks, 0);
    EXPECT_FALSE(player.IsShown("GuideCanvas"));
    EXPECT_FALSE(guides->IsDoingGuide());
    EXPECT_EQ(Preferences::GetInt("Hire"), 1);
    EXPECT_THAT(ReportedValues("guide", "guideid"), ElementsAre("12001"));

    player.Tap("Sell");
    EXPECT_EQ(window->clicks, 1);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(GuideTest, TheHoleIsTheMarkersBoxOrTheCircleOfItsLongerSide) {
    Prepare("12001,20,0,1,1\n12002,20,0,2,1");
    Start(Hire, Step("ShellGuideArea"));
    guides->Add2DNewbieGuide(Hire, Step("ShellGuideArea"));
    const Vec2 centre = GuideHole(player);
    player.Tap(centre + Vec2(0, 110));
    EXPECT_THAT(completed, IsEmpty());
    player.Tap(centre + Vec2(150, 90));
    // The same point that hit the box of 12001 is tried on 12002, whose GuidanceType 2 makes a
    // circle. It lies √(150² + 90²), about 175, from the centre and misses, whereas 150 straight
    // up hits, so the radius is between the two.
    player.Tap(centre + Vec2(150, 90));
    EXPECT_THAT(completed, ElementsAre(12001));
    player.Tap(centre + Vec2(0, 150));
    EXPECT_THAT(completed, ElementsAre(12001, 12002));
}

TEST_F(GuideTest, AHintInACornerStaysOnTheScreenAndOffItsTarget) {
    Prepare("12001,20,0,1,1");
    Start(Hire, Step("CornerGuideArea"));
    AwaitGuideStep(player);
    const Box2 hint = ScreenBox(player.Find("GuideArea/GuideHintBox")->GetRect());
    EXPECT_GE(hint.min.x, 0);
    EXPECT_LT(hint.max.y, ScreenBox(window->Find("CornerGuideArea")->GetRect()).min.y);
}

TEST_F(GuideTest, AWorldStepLiesOverItsPoint) {
    Prepare("10101,1,0,2,1");
    const Ref<Camera> camera = Node::Create("Eye")->Add<Camera>();
    const Vec3 point(1, -2, 10);
    guides->Start3DNewbieGuide(FirstLevel, Step(), {*camera, point});
    AwaitGuideStep(player);
    EXPECT_NEAR(glm::distance(GuideHole(player), Vec2(camera->WorldToScreen(point))), 0, 1);
}

TEST_F(GuideTest, WaitsForTheNextStepOfItsOwnType) {
    Prepare("12001,20,0,1,1\n12002,20,0,1,1\n11001,10,0,1,1");
    Start(Hire, Step());
    FollowGuideStep(player);
    // This step belongs to Task while Hire is playing, so Hire goes on waiting: no canvas, StepId
    // still 12001, and not done because row 12002 is to come.
    guides->Add2DNewbieGuide(Task, Step());
    player.Wait(5);
    EXPECT_FALSE(player.IsShown("GuideCanvas"));
    EXPECT_TRUE(guides->IsDoingMyGuide(Hire));
    EXPECT_EQ(sequence->StepId(), 12001);
    EXPECT_FALSE(guides->IsDoneGuide(Hire));

    // A start that comes to nothing must not cost the running guide its step.
    guides->Start2DNewbieGuide(Order, Step(), 1);
    guides->Add2DNewbieGuide(Hire, Step(), 0.5f);
    player.Wait(1.5);
    EXPECT_TRUE(guides->IsDoingMyGuide(Hire));
    EXPECT_EQ(FollowGuideStep(player), 12002);
    EXPECT_TRUE(guides->IsDoneGuide(Hire));
}

TEST_F(GuideTest, WhetherAGuideIsDoneFollowsTheSave) {
    Prepare("12001,20,0,1,1");
    EXPECT_FALSE(guides->IsDoneGuide(Hire));
    Start(Hire, Step());
    FollowGuide(player, Hire);
    EXPECT_TRUE(guides->IsDoneGuide(Hire));
    // The preference named after the guide decides: removing it or setting it to 0 makes the guide
    // undone again, so a remembered answer would be wrong here.
    Preferences::Remove(NameOf(Hire));
    EXPECT_FALSE(guides->IsDoneGuide(Hire));
    Preferences::SetInt(NameOf(Hire), 1);
    EXPECT_TRUE(guides->IsDoneGuide(Hire));
    Preferences::SetInt(NameOf(Hire), 0);
    EXPECT_FALSE(guides->IsDoneGuide(Hire));
}

TEST_F(GuideTest, AStartTakesOverAndOnlyGoToLevelRepeats) {
    Prepare("10101,1,0,1,1\n10201,2,0,1,1\n12001,20,0,1,1");
    Start(FirstLevel, Step());
    guides->Start2DNewbieGuide(Hire, Step());
    // The takeover happens on the next frame; until then the old guide is the current one. Being
    // replaced does not mark it as done.
    EXPECT_TRUE(guides->IsDoingMyGuide(FirstLevel));
    player.Step();
    EXPECT_TRUE(guides->IsDoingMyGuide(Hire));
    FollowGuide(player, Hire);
    EXPECT_FALSE(guides->IsDoneGuide(FirstLevel));

    for (int round = 0; round < 2; ++round) {
        guides->Start2DNewbieGuide(GoToLevel, Step());
        FollowGuide(player, GoToLevel);
    }
    EXPECT_THAT(completed, ElementsAre(12001, 10201, 10201));
    guides->Start2DNewbieGuide(Hire, Step());
    player.Step(2);
    EXPECT_FALSE(guides->IsDoingGuide());
    EXPECT_EQ(guides->GetGuidesUnlockIslandIdByType(Order), -1);
}

TEST_F(GuideTest, TheLastActionMayStartTheNextGuide) {
    Prepare("10401,4,0,1,1\n10501,5,0,1,1");
    NewbieGuideData step = Step();
    // This action runs while the last step of the first guide is ending. The new start must
    // survive the rest of that ending, and the first guide must still be marked as done.
    step.clickAction = [this] { guides->Start2DNewbieGuide(ExhibitGoods, Step()); };
    Start(UnlockBooth, step);
    FollowGuide(player, UnlockBooth);
    FollowGuide(player, ExhibitGoods);
    EXPECT_TRUE(guides->IsDoneGuide(UnlockBooth) && guides->IsDoneGuide(ExhibitGoods));
}

TEST_F(GuideTest, TimedStepsGoByRealTime) {
    Prepare("11301,13,4,1,1\n11302,13,5,1,2\n11303,13,1,2,0");
    Start(FreeGameTips, Step(""));
    guides->Add2DNewbieGuide(FreeGameTips, Step(""));
    guides->Add2DNewbieGuide(FreeGameTips, Step());
    // At a tenth of the speed, 2 s of game time would take 20 s. The step still ends after a wait
    // of 2 to 2.3 s, so it is counted in real time.
    Clock::SetTimeScale(0.1f);
    EXPECT_FALSE(player.IsShown("GuideArea/GuideFinger"));
    EXPECT_FALSE(player.Sees("点击继续")) << "A timed step goes by itself";
    // Ten wrong taps skip a guide that waits for its target, yet twelve neither skip nor end this
    // timed step.
    TapWrong(12);
    player.Wait(2);
    EXPECT_THAT(completed, IsEmpty());
    player.Wait(0.3);
    EXPECT_THAT(completed, ElementsAre(11301));

    // Steps 11302 and 11303 in turn: IsShowMask 2 is dark, 0 is clear. Both pass over a tap after
    // 1.7 s and take one about 0.3 s later. Step 11303 has a target, yet a tap far from it ends it
    // too.
    for (const float darkness : {kDark, 0.0f}) {
        const std::size_t before = completed.size();
        EXPECT_FLOAT_EQ(Darkness(), darkness);
        EXPECT_TRUE(player.Sees("点击继续")) << "A tap anywhere ends the step, and the box says so";
        player.Wait(1.7);
        TapWrong(1);
        EXPECT_EQ(completed.size(), before);
        player.Wait(0.3);
        TapWrong(1);
        EXPECT_EQ(completed.size(), before + 1);
    }
}

TEST_F(GuideTest, AHoldRestartsOnReleaseAndPausesOutsideTheHole) {
    Prepare("12001,20,2,1,1");
    Start(Hire, Step());
    const Vec2 hole = GuideHole(player);
    // A hold of 0.4 s is too short and is forgotten on release; were it kept, the next 0.3 s would
    // already be enough. Time outside the hole does not count, but those 0.3 s are kept, and 0.2 s
    // more after the return bring the sum to 0.5 s, which suffices.
    player.Hold(hole, 0.4);
    player.Press(hole);
    player.Wait(0.3);
    player.MoveTo(kFarAway);
    player.Wait(1);
    EXPECT_THAT(completed, IsEmpty());
    player.MoveTo(hole, 0);
    player.Wait(0.2);
    EXPECT_THAT(completed, ElementsAre(12001));
}

TEST_F(GuideTest, ADragIsJudgedASecondAfterItsReleaseAndMayBeTriedAgain) {
    Prepare("10104,1,3,1,1");
    std::string gesture;
    NewbieGuideData step = Step();
    step.beginAction = [&] { gesture += "<"; };
    step.onDragAction = [&] { gesture += "-"; };
    step.endDragAction = [&] { gesture += ">"; };
    Start(FirstLevel, step);
    const Vec2 hole = GuideHole(player);
    player.DragBy(hole, {0, -400});
    EXPECT_THAT(std::exchange(gesture, {}), testing::MatchesRegex("<-+>"));
    player.Tap(hole);
    EXPECT_EQ(gesture, "");
    // The item has not left its container, so the verdict after a second is no, and the step stays
    // open for another try.
    player.Wait(1);
    EXPECT_THAT(completed, IsEmpty());

    window->succeeded = true;
    player.DragBy(hole, {0, -400});
    player.Wait(0.9);
    EXPECT_THAT(completed, IsEmpty());
    player.Wait(0.2);
    EXPECT_THAT(completed, ElementsAre(10104));
    EXPECT_EQ(window->nextDragChecks, 1);
}

TEST_F(GuideTest, DigStepsEndAtTheirProgressWhileTheFingerIsInTheHole) {
    Prepare("11403,14,6,2,1\n11404,14,6,2,1");
    Start(DigGame, Step());
    guides->Add2DNewbieGuide(DigGame, Step());
    const auto digTo = [&](float progress) {
        window->progress = progress;
        player.Step(2);
    };
    player.Press(GuideHole(player));
    digTo(0.29f);
    EXPECT_FALSE(player.IsShown("GuideArea/GuideFinger"));
    EXPECT_THAT(completed, IsEmpty());
    // Progress 0.3 ends step 11403, for which 0.29 was too little. Then 0.8 does not end 11404,
    // because the press began in the step before; the hand shows again until a new press comes.
    digTo(0.3f);
    digTo(0.8f);
    EXPECT_TRUE(player.IsShown("GuideArea/GuideFinger"));
    player.Release();
    digTo(0.81f);
    EXPECT_THAT(completed, ElementsAre(11403));
    player.Tap(GuideHole(player));
    EXPECT_THAT(completed, ElementsAre(11403, 11404));
}

TEST_F(GuideTest, ACatchCountsOnlyAfterARelease) {
    Prepare("12302,23,7,2,1");
    Start(CatchFish, Step());
    // Success is already there during the press, and still the step waits for the release. The
    // press is far from the hole, so its place does not matter here.
    window->succeeded = true;
    player.Press(kFarAway);
    player.Wait(1);
    EXPECT_THAT(completed, IsEmpty());
    player.Release();
    EXPECT_THAT(completed, ElementsAre(12302));
}

TEST_F(GuideTest, AWrongTapFlashesAndARightOneStopsTheFlash) {
    Prepare("12001,20,0,1,0\n12002,20,0,1,0\n12003,20,0,1,1");
    const Vec2 beside = ScreenPosition(*window->Find("Sell")) + Vec2(-260, 0);
    const int lit = BrightnessAt(beside);
    Start(Hire, Step());
    guides->Add2DNewbieGuide(Hire, Step());
    guides->Add2DNewbieGuide(Hire, Step());
    TapWrong(1);
    EXPECT_FLOAT_EQ(Darkness(), kDark);
    EXPECT_EQ(BrightnessAt(beside), lit);
    player.Step(38);
    // Ten drops of 5 from 132 leave 82, an alpha of about 0.32 after 38 frames.
    EXPECT_FLOAT_EQ(Darkness(), (132.0f - 10 * 5) / 255);
    player.Wait(1);
    EXPECT_EQ(Darkness(), 0);

    TapWrong(1);
    player.Tap(GuideHole(player));
    EXPECT_EQ(Darkness(), 0);
    player.Step();
    TapWrong(1);
    // The tap that ends 12002 brings on 12003, which has a mask of its own. Stopping the flash
    // must not clear that mask: it leaves about 0.48 of the brightness, below the limit of 0.6.
    player.Tap(GuideHole(player));
    EXPECT_LT(BrightnessAt(beside), lit * 0.6);
}

TEST_F(GuideTest, TheTenthWrongTapOfOneStepSkipsTheGuide) {
    Prepare("10901,9,0,1,1\n10902,9,0,1,1");
    const Heard<NewbieGuideEvent::Skipped> skips;
    Start(ShakeTree, Step());
    guides->Add2DNewbieGuide(ShakeTree, Step());
    // The count starts again with the next step: nine wrong taps on each of the two make eighteen
    // without a skip, and the tenth on the second step is the one that skips.
    TapWrong(9);
    FollowGuideStep(player);
    TapWrong(9);
    EXPECT_TRUE(guides->IsDoingGuide());
    TapWrong(1);
    EXPECT_FALSE(guides->IsDoingGuide());
    EXPECT_TRUE(guides->IsDoneGuide(ShakeTree));
    EXPECT_THAT(completed, ElementsAre(10901));
    ASSERT_EQ(skips.Count(), 1);
    EXPECT_EQ(skips.Last().Type, ShakeTree);
    EXPECT_TRUE(player.CanTap("Sell"));
}

TEST_F(GuideTest, SkippingLeavesWhatLaterGuidesBuildOn) {
    Prepare("10401,4,0,1,1\n10501,5,0,1,1\n12001,20,0,1,1");
    const Heard<DataHire::LotteryResultEvent> draws;
    GetData<DataFishMarket>()->ReqStoreObjects(1008014, 3, "test");
    for (const NewbieGuideType type : {UnlockBooth, ExhibitGoods, Hire}) {
        Start(type, Step());
        // Ten wrong taps skip each guide on its first step, so no step action runs and the results
        // below must come from the skip itself. Of the three objects stored above, two go to stall
        // 2 and one is left.
        TapWrong(10);
    }
    EXPECT_TRUE(GetData<DataExhibitionHall>()->IsMarketBlockUnlock(1001));
    EXPECT_EQ(GetData<DataExhibitionHall>()->GetStallItems(2), (StallItemInfo{1008014, 2}));
    EXPECT_EQ(GetData<DataFishMarket>()->GetStoreGroupNum(100801), 1);
    EXPECT_EQ(draws.Count(), 1);
}

TEST_F(GuideTest, AClosedWindowNeverHoldsTheScreen) {
    Prepare("11001,10,0,1,1\n11002,10,0,1,1");
    Start(Task, Step());
    guides->Add2DNewbieGuide(Task, Step());
    player.Step();
    // The step already playing can still be finished; the next one finds its marker gone, logs a
    // warning and ends the guide.
    window->Close();
    FollowGuideStep(player);
    EXPECT_EQ(TakeWarnings("Guide step 11002 has lost its target"), 1);
    EXPECT_FALSE(guides->IsDoingGuide());
    EXPECT_FALSE(player.IsShown("GuideCanvas"));
}

TEST(GuideInTheGame, OutlastsTheBootScene) {
    Player player({.prepareSave = SaveAtLevel(1005)});
    StartGame(player);
    SetRows<CfgTutorials>("Id,GroupId,GuidanceType,IsShowHand,IsShowMask\n10201,2,1,1,1");
    // The rows are replaced after the game has started, so the manager has to read the table again
    // before it can find them.
    NewbieGuideManager::Instance()->InitNewbieGuideTable();
    const Ref<GuidedWindow> window = WindowManager::Instance()->OpenWindow<GuidedWindow>("Samples/GuidedWindow");
    player.Wait(1);

    int actions = 0;
    NewbieGuideManager::Instance()->Start2DNewbieGuide(
        GoToLevel, {.target = window->Find("SellGuideArea"), .clickAction = [&] { ++actions; }});
    AwaitGuideStep(player);
    EXPECT_FALSE(player.CanTap(window->Find("Sell")));
    player.Tap(ScreenPosition(*window->Find("Sell")));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(window->clicks, 0);
}

}  // namespace
}  // namespace tide
