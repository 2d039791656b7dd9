/*
 * Plays clips through Animator, Figure and VideoPlayer and compares the poses of the nodes they
 * drive with values worked out by hand. Templates are written as XML, Pass advances the engine in
 * fixed steps, and the tests then read positions, angles, states or noted events. Clips pose
 * before the late update, which is where LateMover acts, so a test can change a node after its
 * figure was already posed or held in that frame. The later Figure tests rest on the reach of a
 * canvas: off the screen a figure's time goes on while its pose stands still.
 */
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "engine/assets/asset_supplier.h"
#include "engine/canvas/image.h"
#include "engine/core/xml.h"
#include "engine/frame.h"
#include "engine/motion/animator.h"
#include "engine/motion/figure.h"
#include "engine/motion/video_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect.h"
#include "engine/scene/template.h"
#include "platform/display.h"
#include "support/log_watch.h"

namespace tide {
namespace {

constexpr float kClose = 1e-3f;
/// Exact as a float, so that the tests can land right on keys and events.
constexpr float kStep = 1 / 16.0f;

// Runs whole steps only: 0.25 seconds is 4 frames and 0.625 is 10. A time that is no multiple of
// the step is rounded to the nearest one, so checks for exact values should use multiples of 1/16.
void Pass(float seconds) {
    for (long frames = std::lround(seconds / kStep); frames > 0; --frames) RunFrame(kStep);
}

// The component has to sit on the template's root node, because only that node is asked for it.
template <class T>
Ref<T> Make(std::string_view xml) {
    return Template::Parse(xml)->Instantiate()->Get<T>();
}

Node& Arm(Ref<Component> player) {
    return *player->GetNode().FindDescendant("Arm");
}

// Gives the clips' events something to call. Each note adds a letter, so the string shows both the
// order and the number of calls, and Halt stops the animator from inside one of its own events.
class ClipListener final : public Component {
public:
    void DescribeActions(Actions& actions) override {
        actions("A", &ClipListener::NoteA);
        actions("B", &ClipListener::NoteB);
        actions("Halt", &ClipListener::Halt);
    }
    void NoteA() { notes += 'a'; }
    void NoteB() { notes += 'b'; }
    void Halt() { GetNode().Get<Animator>()->Stop(); }

    std::string notes;
};
TIDE_COMPONENT(ClipListener);

/// Moves or hides its node in the late update, after the clips have posed.
class LateMover final : public Component {
public:
    std::optional<Vec3> to;
    bool hide = false;

private:
    void OnLateUpdate() override {
        // The exchange clears the request as it is read, so each one acts in a single frame and
        // the node stays free to be moved afterwards.
        if (to) GetNode().SetLocalPosition(*std::exchange(to, std::nullopt));
        if (std::exchange(hide, false)) GetNode().SetActive(false);
    }
};
TIDE_COMPONENT(LateMover);

// Answers one location with a clip and every other one with a new 1 by 1 sprite that bears the
// location it was asked for. That is how a test can tell the pictures "one" and "two" apart by
// name.
class LooseAssets final : public AssetSupplier {
    Asset<AssetBase> Supply(std::string_view location) override {
        if (location == "Clips/hop") {
            return ReadXmlAsset(location, "Clip", ParseXml("<Clip><track pos='0 0, 2: 0 8'/></Clip>", "hop"));
        }
        const auto sprite = std::make_shared<Sprite>(Texture::SingleChannel(1, 1), Box2{});
        sprite->SetLocation(std::string(location));
        return sprite;
    }
};

TEST(Clips, DriveEveryKindOfTrack) {
    const LooseAssets assets;
    const auto animator = Make<Animator>(R"(
        <Animator default="all" clip="Clips/hop">
          <clip name="all" length="1">
            <track node="Body/Arm" move="0 0, 8 0 InQuad" rot="0, 360" scale="1, 0.25: 3, 1: 1.5" color="#000, #fff"
                   alpha="1, 0" sprite="one, two" active="true, 0.75: false"/>
          </clip>
          <Node name="Body"><Image name="Arm" pos="10 20"/></Node>
        </Animator>)");
    Node& arm = Arm(animator);
    const Ref<Image> image = arm.Get<Image>();
    Pass(0.25f);
    EXPECT_EQ(image->GetSprite()->Name(), "one");
    Pass(0.25f);
    // Halfway, InQuad has covered 0.5 * 0.5 = 0.25 of the 8 units, and move adds those 2 to the
    // resting x of 10. The scale is a third of the way from its key at 0.25 to the one at 1: 3 -
    // 1.5 / 3 = 2.5.
    EXPECT_EQ(arm.GetRect().AnchoredPosition(), Vec2(12, 20));
    EXPECT_NEAR(arm.LocalEuler().z, 180, 0.01f);
    EXPECT_NEAR(arm.LocalScale().x, 2.5f, kClose);
    EXPECT_EQ(image->GetColor(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(image->GetSprite()->Name(), "two");
    Pass(0.25f);
    EXPECT_FALSE(arm.IsActive());

    // The second argument is a start as a fraction of the length. The clip lasts 2 seconds, so it
    // starts at 0.5, and half a second later it is at 1 second, halfway up to 8.
    animator->Play("hop", 0.25f);
    Pass(0.5f);
    EXPECT_EQ(animator->GetNode().LocalPosition().y, 4);
    EXPECT_TRUE(arm.IsActive()) << "what no clip drives returns to rest";
    EXPECT_EQ(arm.GetRect().AnchoredPosition(), Vec2(10, 20));
    EXPECT_EQ(image->GetSprite(), nullptr);
}

TEST(Clips, TracksThatShareTheirKeysTimesAndEasesSampleAsEachAlone) {
    const LooseAssets assets;
    const auto clip = std::static_pointer_cast<Clip>(ReadXmlAsset("Clips/walk", "Clip",
                                                                  ParseXml(R"(
        <Clip length="0.6" ease="InOutSine">
          <track node="A" move="0 0, 0 6, 0 0, 0 6, 0 0" rot="-3, 1, -3" scale="1 1, 0.25: 2 2, 0.5: 1 1"/>
          <track node="B" rot="18, -26, 18" move="0 0, 0 0, 0 0, 0 7, 0 0" active="false"/>
          <track node="C" rot="18, -26 OutBack, 18" alpha="1, 0.5, 1" sprite="one, two, three"/>
        </Clip>)",
                                                                           "walk")));
    // Five even keys; three even keys, eased alike; other times; other eases; one key; a row of pictures.
    EXPECT_EQ(clip->TimelineCount(), 6u);
    // Compares bit patterns because float equality would let 0 and -0 pass as the same. Sampling
    // through shared timelines must give exactly what a track gives alone, not merely something
    // close.
    const auto bitsOf = [](Vec4 value) {
        return std::array{std::bit_cast<std::uint32_t>(value.x), std::bit_cast<std::uint32_t>(value.y),
                          std::bit_cast<std::uint32_t>(value.z), std::bit_cast<std::uint32_t>(value.w)};
    };
    // One moment per timeline, not per track: Locate works out the place in each timeline once,
    // and the tracks that share it read the same entry.
    std::vector<Clip::Moment> moments(clip->TimelineCount());
    for (float time = -0.05f; time < 0.7f; time += 0.0137f) {
        // The times lie before the start, on keys and past the end. Five even keys over 0.6
        // seconds are 0.15 apart. Jumping back and forth while reusing the same moments would also
        // expose a value left over from an earlier time.
        for (const float at : {time, 0.0f, 0.15f, 0.3f, 0.6f}) {
            clip->Locate(at, moments.data());
            for (std::size_t track = 0; track < clip->SampledTracks().size(); ++track) {
                EXPECT_EQ(bitsOf(clip->SampleTrack(track, moments.data())), bitsOf(clip->SampleTrack(track, at)))
                    << "track " << track << " at " << at;
            }
        }
    }
}

TEST(Clips, GoOnPosingTheRestOnceOneOfTheirNodesIsDestroyed) {
    const auto animator = Make<Animator>(R"(
        <Animator default="walk">
          <clip name="walk" wrap="loop" length="1"><track node="Arm" pos="0 0, 16 0"/><track node="Leg" pos="0 0, 0 16"/></clip>
          <Node name="Arm"/><Node name="Leg"/>
        </Animator>)");
    const Ref<Node> leg = animator->GetNode().FindChild("Leg");
    Pass(0.25f);
    // The clip still has a track for the node that goes. The leg must go on at 16 units a second:
    // 8 after half a second and 12 after three quarters.
    animator->GetNode().FindChild("Arm")->Destroy();
    Pass(0.25f);
    EXPECT_FALSE(animator->GetNode().FindChild("Arm"));
    EXPECT_NEAR(leg->LocalPosition().y, 8, kClose);
    // A node destroyed elsewhere, and one made and destroyed below the player, leave its pose as it was.
    Node::Create("Elsewhere")->Destroy();
    Node::Create("Extra", &animator->GetNode())->Destroy();
    Pass(0.25f);
    EXPECT_NEAR(leg->LocalPosition().y, 12, kClose);
}

// The states are shaped for the edge cases below. "high" and "low" lie on either side of 0
// degrees, "beat" lists its end event before its start event, and "cut" has two events, at 0.1 and
// 0.11, that fall within the same step, from 0.0625 to 0.125.
constexpr std::string_view kStates = R"(
    <Animator default="idle">
      <With.ClipListener/>
      <clip name="idle" wrap="loop" length="1"><track node="Arm" pos="0 0, 16 0"/></clip>
      <clip name="high"><track node="Arm" pos="0 100" rot="350"/></clip>
      <clip name="low"><track node="Arm" pos="0 -100" rot="10"/></clip>
      <clip name="once" next="idle" length="0.5"><event time="0" call="A"/><event time="0.5" call="B"/></clip>
      <clip name="beat" wrap="loop" length="0.25"><event time="0.25" call="B"/><event time="0" call="A"/></clip>
      <clip name="cut"><event time="0.1" call="Halt"/><event time="0.11" call="A"/></clip>
      <Node name="Arm"/>
    </Animator>)";

TEST(Animator, LoopsAtItsSpeedFreezesAndRestartsWhenShown) {
    const auto animator = Make<Animator>(kStates);
    animator->SetSpeed(2);
    Pass(0.75f);
    // The normalized time counts laps instead of wrapping: 0.75 seconds at speed 2 is 1.5 lengths.
    // Neither the disabled nor the frozen quarter second adds to it, so the arm is still halfway
    // along its 16 units.
    EXPECT_EQ(animator->NormalizedTime(), 1.5f);
    animator->SetEnabled(false);
    Pass(0.25f);
    animator->SetEnabled(true);
    animator->SetFrozen(true);
    Pass(0.25f);
    EXPECT_EQ(Arm(animator).LocalPosition().x, 8);

    animator->Play("high");
    // An unknown name gives one warning and leaves the current state playing. The animator is
    // still frozen here, yet the state just played gets posed.
    animator->Play("missing");
    EXPECT_EQ(TakeWarnings("missing"), 1);
    Pass(kStep);
    EXPECT_EQ(Arm(animator).LocalPosition().y, 100);
    animator->GetNode().SetActive(false);
    animator->GetNode().SetActive(true);
    EXPECT_EQ(animator->State(), "idle");
}

TEST(Animator, CrossFadesFromWhateverIsShowing) {
    const auto animator = Make<Animator>(kStates);
    animator->Play("high");
    animator->CrossFade("low", 1);
    Pass(0.25f);
    // A quarter of the way from 100 to -100 is 50. The angle goes the short way, 20 degrees
    // through 0, and so reaches 355; blending the bare numbers 350 and 10 would give 265.
    EXPECT_NEAR(Arm(animator).LocalPosition().y, 50, kClose);
    EXPECT_NEAR(Arm(animator).LocalEuler().z, 355, 0.1f);
    animator->CrossFade("idle", 1);
    Pass(0.5f);
    // The second fade starts from the blended pose at 50 and not from either clip, so halfway to
    // idle's 0 it is 25.
    EXPECT_NEAR(Arm(animator).LocalPosition().y, 25, kClose);
}

TEST(Animator, CallsEachEventOncePerPass) {
    const auto animator = Make<Animator>(kStates);
    const auto listener = animator->GetNode().Get<ClipListener>();
    animator->finished.Add([listener] { listener->notes += '.'; });
    const struct {
        const char* state;
        float speed;
        float seconds;
        const char* notes;
        const char* finalState;
    } cases[] = {{"once", 1, 1, "ab.", "idle"},
                 {"beat", 1, 0.625f, "ababa", "beat"},
                 {"beat", 10, kStep, "ababa", "beat"},
                 {"cut", 1, 1, "", ""}};
    for (const auto& [state, speed, seconds, notes, finalState] : cases) {
        animator->SetSpeed(speed);
        animator->Play(state);
        Pass(seconds);
        // Takes the notes and empties them in one go, since all the cases share one listener.
        EXPECT_EQ(std::exchange(listener->notes, ""), notes) << state;
        EXPECT_EQ(animator->State(), finalState);
    }
}

TEST(Clips, MistakesAreFoundWhenRead) {
    const std::pair<std::string, std::string> cases[] = {
        {"<clip><track node='Leg' rot='0'/></clip>", "\"Leg\""},
        {"<clip><track alpha='0'/></clip>", "no Graphic"},
        {"<clip><track rot='0, 1'/></clip>", "length"},
        {"<clip length='1'><track rot='0, 2: 1'/></clip>", "past"},
        {"<clip><track rot='0 Wobbly'/></clip>", "Wobbly"},
        {"<clip><track spin='0'/></clip>", "spin"},
        {"<clip><event call='Nothing'/></clip>", "Nothing"},
        {"<clip next='gone'/>", "gone"},
        {"<clip name='a'/><clip name='a'/>", "two clips"},
    };
    for (const auto& [clip, cause] : cases) {
        const std::string xml = "<Animator>" + clip + "</Animator>";
        // The error has to come from Parse, before anything is instantiated, and its message must
        // name the cause.
        EXPECT_THAT([&] { Template::Parse(xml); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(cause)));
    }
}

TEST(Figure, KeepsItsClipAndFlipWhileHidden) {
    const auto figure = Make<Figure>(R"(
        <Figure scale="2"><clip name="wave" length="1"><track node="Arm" rot="0, 80"/></clip><Node name="Arm"/></Figure>)");
    figure->Play("wave", true);
    figure->SetFlipped(true);
    // Flipping to the side it already faces must change nothing; a second negation would bring x
    // back to 2.
    figure->SetFlipped(true);
    Pass(0.5f);
    figure->GetNode().SetActive(false);
    figure->GetNode().SetActive(true);
    Pass(1.25f);
    // Shown again, the clip starts from 0 and still loops: 1.25 seconds is a quarter into the
    // second lap, 80 * 0.25 = 20. Had it gone on from the half second before, the angle would be
    // 60.
    EXPECT_NEAR(Arm(figure).LocalEuler().z, 20, 0.01f);
    EXPECT_EQ(figure->GetNode().LocalScale(), Vec3(-2, 2, 2));
}

namespace {

enum class WithLateMover { No, Yes };

/// A walker of 100 by 100 at that position on a canvas of the screen, with a reach of 50 round it, whose figure waves
/// its arm, and on request a `LateMover` beside the figure.
Ref<Node> WavingWalker(std::string_view position, WithLateMover lateMover = WithLateMover::No) {
    // The mover goes on the walker's own node, so moving or hiding that node takes the reach
    // canvas and the figure along with it.
    return Template::Parse(
               fmt::format(
                   R"(<Canvas><Node name="Walker" pos="{}" size="100"><With.Canvas ownSorting="true" reach="50"/>
          {}<Figure name="Body"><clip name="wave" length="1" wrap="loop"><track node="Arm" rot="0, 80"/></clip>
            <Node name="Arm"/></Figure></Node></Canvas>)",
                   position, lateMover == WithLateMover::Yes ? "<With.LateMover/>" : ""))
        ->Instantiate();
}

}  // namespace

TEST(Figure, HoldsItsPoseOutOfReachAndTakesItUpBeforeItIsDrawn) {
    Display::SetSize({540, 960});
    const Ref<Node> root = WavingWalker("270 480", WithLateMover::Yes);
    const Ref<Figure> figure = root->FindDescendant("Body")->Get<Figure>();
    Node& walker = *root->FindDescendant("Walker");
    figure->Play("wave", true);
    Pass(0.25f);
    EXPECT_NEAR(Arm(figure).LocalEuler().z, 20, kClose);

    // At -1000 the reach ends at -900, far off the screen. The arm keeps its 20 degrees while the
    // time runs on to 0.5.
    walker.SetLocalPosition({-1000, 480, 0});
    Pass(0.25f);
    EXPECT_NEAR(Arm(figure).LocalEuler().z, 20, kClose);
    EXPECT_NEAR(figure->NormalizedTime(), 0.5f, kClose);

    // Brought back after the clips' phase, it shows the pose of its time by the end of the frame.
    walker.Get<LateMover>()->to = Vec3(270, 480, 0);
    Pass(kStep);
    // One step after 0.5 the time is 0.5625, and 80 * 0.5625 = 45. The old pose of 20 must not
    // last until the frame is drawn.
    EXPECT_NEAR(Arm(figure).LocalEuler().z, 45, kClose);
}

TEST(Figure, GoesByTheReachOfWhereverItIsMoved) {
    Display::SetSize({540, 960});
    const Ref<Node> root = Template::Parse(R"(
        <Canvas><Node name="Near" pos="270 480" size="100"><With.Canvas ownSorting="true" reach="50"/>
            <Figure name="Body"><clip name="wave" length="1" wrap="loop"><track node="Arm" rot="0, 80"/></clip>
              <Node name="Arm"/></Figure></Node>
          <Node name="Far" pos="-1000 480" size="100"><With.Canvas ownSorting="true" reach="50"/></Node></Canvas>)")
                               ->Instantiate();
    const Ref<Figure> figure = root->FindDescendant("Body")->Get<Figure>();
    figure->Play("wave", true);
    Pass(0.25f);
    EXPECT_NEAR(Arm(figure).LocalEuler().z, 20, kClose);

    // Keeping the local placement makes the figure jump to its new parent, under a different reach
    // canvas. It must go by that one from now on, and by the first again once it is moved back.
    figure->GetNode().SetParent(root->FindDescendant("Far"), Keep::Local);
    Pass(0.25f);
    EXPECT_NEAR(Arm(figure).LocalEuler().z, 20, kClose);
    figure->GetNode().SetParent(root->FindDescendant("Near"), Keep::Local);
    Pass(kStep);
    EXPECT_NEAR(Arm(figure).LocalEuler().z, 80 * figure->NormalizedTime(), kClose);
}

TEST(Figure, GoesByTheSizeAndPivotThatItsReachCanvasHasNow) {
    Display::SetSize({540, 960});
    // The reach runs from -160 to 40 across: just on the screen.
    const Ref<Node> root = WavingWalker("-60 480");
    const Ref<Figure> figure = root->FindDescendant("Body")->Get<Figure>();
    Rect& walker = root->FindDescendant("Walker")->GetRect();
    figure->Play("wave", true);
    Pass(0.25f);
    EXPECT_NEAR(Arm(figure).LocalEuler().z, 20, kClose);

    // A posed step turns the arm by 80 / 16 = 5 degrees, or more after a held one, so any larger
    // change than the tolerance means that the figure was posed.
    const auto posesAfterAStep = [&] {
        const float before = Arm(figure).LocalEuler().z;
        Pass(kStep);
        return std::abs(Arm(figure).LocalEuler().z - before) > kClose;
    };
    // Narrower, it lies off the screen, wider again on it; the same with a pivot that takes it off to the left.
    walker.SetSizeDelta({10, 100});
    EXPECT_FALSE(posesAfterAStep());
    walker.SetSizeDelta({100, 100});
    EXPECT_TRUE(posesAfterAStep());
    walker.SetPivot({1, 0.5f});
    EXPECT_FALSE(posesAfterAStep());
    walker.SetPivot({0.5f, 0.5f});
    EXPECT_TRUE(posesAfterAStep());
}

TEST(Figure, OneHiddenOrDestroyedWhileHeldLeavesTheOthersToTakeUpTheirPose) {
    Display::SetSize({540, 960});
    const Ref<Node> root = WavingWalker("-1000 480", WithLateMover::Yes);
    // Both walkers lie off the screen, so two figures are held at once. One being hidden and then
    // destroyed must not disturb the other's place among those held.
    const Ref<Node> other = root->FindDescendant("Walker")->Clone(root);
    std::vector<Ref<Figure>> figures;
    for (Node* walker : {root->FindDescendant("Walker").Get(), other.Get()}) {
        figures.push_back(walker->FindDescendant("Body")->Get<Figure>());
        figures.back()->Play("wave", true);
    }
    Pass(0.25f);
    // Hidden after the clips' phase, it is still held at the end of the frame; then it is gone.
    other->Get<LateMover>()->hide = true;
    Pass(kStep);
    other->Destroy();
    Pass(kStep);

    root->FindDescendant("Walker")->Get<LateMover>()->to = Vec3(270, 480, 0);
    Pass(kStep);
    EXPECT_GT(figures[0]->NormalizedTime(), 0.25f);
    EXPECT_NEAR(Arm(figures[0]).LocalEuler().z, 80 * figures[0]->NormalizedTime(), kClose);
}

TEST(VideoPlayer, PlaysPausesEndsAndStops) {
    const auto video = Make<VideoPlayer>(R"(
        <VideoPlayer>
          <clip><track node="Arm" pos="0 0, 2: 8 0"/></clip>
          <Node name="Stage"><Node name="Arm"/></Node>
        </VideoPlayer>)");
    int endings = 0;
    video->finished.Add([&endings] { ++endings; });
    // No length is given, so it comes from the last key, at 2 seconds.
    EXPECT_EQ(video->Length(), 2);
    EXPECT_FALSE(Arm(video).IsActiveInTree());
    video->Play();
    Pass(1);
    video->Pause();
    Pass(5);
    video->Play();
    Pass(0.5f);
    // The 5 paused seconds do not count: 1.5 of 2 seconds have played, three quarters of the way
    // to 8. After the end the last picture stays up until Stop hides it.
    EXPECT_EQ(Arm(video).LocalPosition().x, 6);
    EXPECT_TRUE(video->IsPlaying());
    Pass(2);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(Arm(video).IsActiveInTree());
    video->Stop();
    EXPECT_FALSE(Arm(video).IsActiveInTree());
}

}  // namespace
}  // namespace tide
