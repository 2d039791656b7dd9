/*
 * Checks how animation clips blend on a model. Each clip holds one constant pose, so the model's x
 * tells the weights directly: 8 and 16 at one half each give 12. Time moves only through Update,
 * which first shows the weights of the update before, so poses trail the states by one step.
 */
#include "framework/animation/anim_playable.h"

#include <gtest/gtest.h>

#include "engine/core/xml.h"
#include "support/log_watch.h"

namespace tide {
namespace {

// A power of two is exact in binary, so the sums of steps are too and the tests can compare with
// EXPECT_EQ.
constexpr float kStep = 1 / 16.0f;

class AnimPlayableTest : public testing::Test {
protected:
    AnimPlayableTest() {
        playable.Create(model);
        Add("a", "<Clip wrap='loop' length='1'><track pos='8 0' scale='2'/></Clip>", 0);
        Add("b", "<Clip wrap='loop' length='1'><track pos='16 0'/></Clip>", 0);
        Add("once", "<Clip length='0.5'><track pos='100 0'/></Clip>", 2);
    }

    bool Add(const std::string& name, std::string_view xml, int layer) {
        return playable.AddAnimation(name, Clip::Read(ParseXml(xml, name)), layer);
    }
    void Pass(float seconds) {
        for (long frames = std::lround(seconds / kStep); frames > 0; --frames) playable.Update(kStep);
    }
    AnimState& State(std::string_view name) { return *playable.GetAnimState(name); }
    float X() const { return model->LocalPosition().x; }

    Ref<Node> model = Node::Create("Model");
    AnimPlayable playable;
};

TEST_F(AnimPlayableTest, CrossFadesWithThePoseOneUpdateBehind) {
    playable.Play("a", 0);
    Pass(0.25f);
    playable.Play("b", 0.5f);
    EXPECT_FALSE(playable.IsPlaying("a"));
    Pass(0.25f);
    EXPECT_EQ(State("a").Weight(), 0.5f);
    EXPECT_EQ(State("b").Weight(), 0.5f);
    Pass(kStep);
    EXPECT_EQ(X(), 12);
    EXPECT_EQ(model->LocalScale().x, 1.5f);

    playable.Play("a", 0);
    // Time stopped at 0.25 when b took over. At double speed the next 0.25 seconds add 0.5, which
    // gives the 0.75 below, and the clip's length halves to 0.5.
    EXPECT_EQ(State("a").Time(), 0.25f) << "a loop goes on from where it was paused";
    State("a").SetSpeed(2);
    Pass(0.25f);
    playable.StopGraph();
    Pass(1);
    EXPECT_EQ(State("a").NormalizedTime(), 0.75f);
    EXPECT_EQ(State("a").ClipLength(), 0.5f);
}

TEST_F(AnimPlayableTest, AHigherLayerCoversTheLowerUntilItsClipIsDone) {
    playable.Play("once", 0);
    playable.Play("a", 0);
    Pass(0.25f);
    // Playing a clip that doesn't loop starts it over; otherwise it would be done after half of
    // the next 0.5 seconds.
    playable.Play("once", 0);
    Pass(0.5f);
    EXPECT_EQ(X(), 100);
    // The upper clip has no scale track, so the scale of the lower one shows through.
    EXPECT_EQ(model->LocalScale().x, 2);
    Pass(3 * kStep);
    // The finished clip is fading out. Two steps bring its weight to one half and the third shows
    // it: (100 + 8) / 2 = 54.
    EXPECT_EQ(X(), 54);
    Pass(2 * kStep);
    EXPECT_EQ(X(), 8);
    EXPECT_FALSE(State("once").IsConnect());
}

TEST_F(AnimPlayableTest, AStoppedLayerHidesAndComesBack) {
    playable.Play("a", 0);
    playable.Stop("a");
    Pass(0.5f);
    EXPECT_FALSE(playable.IsPlaying("a"));
    EXPECT_EQ(X(), 0);
    playable.Play("b", 0.25f);
    Pass(0.5f);
    EXPECT_EQ(X(), 16);
    EXPECT_TRUE(playable.RemoveAnimation("b"));
    playable.Play("a", 0);
    EXPECT_EQ(State("a").InputPort(), 0);
}

TEST_F(AnimPlayableTest, PlayingAtFullWeightEndsARunningFade) {
    playable.Play("a", 0);
    playable.Play("b", 0.25f);
    // No update has run, so a is still at full weight and has nothing to fade. The fade towards b
    // must end all the same, or a would sink to 0.
    playable.Play("a", 0.25f);
    Pass(1);
    EXPECT_EQ(X(), 8);

    playable.Stop("a");
    Pass(kStep);
    playable.Play("a", 0.25f);
    Pass(1);
    EXPECT_EQ(X(), 8);
}

TEST_F(AnimPlayableTest, RefusesMisuse) {
    EXPECT_THROW(Add("", "<Clip/>", 0), std::invalid_argument);
    EXPECT_THROW(Add("c", "<Clip/>", -1), std::invalid_argument);
    EXPECT_THROW(playable.AddAnimation("c", nullptr, 0), std::invalid_argument);
    EXPECT_THROW(State("a").Disconnect(), std::logic_error);
    // A name already taken is refused with a warning, and the first clip keeps its layer.
    EXPECT_FALSE(Add("a", "<Clip/>", 1));
    EXPECT_EQ(State("a").Layer(), 0);
    EXPECT_FALSE(playable.RemoveAnimation("c"));
    playable.Play("c", 0);
    playable.Stop("c");
    EXPECT_EQ(TakeWarnings("Animation already exists : a"), 1);
    EXPECT_EQ(TakeWarnings("Not found Animation : c"), 1);
    // The two messages differ in the case of one letter and in the colon, so they are counted
    // apart.
    EXPECT_EQ(TakeWarnings("Not found animation c"), 2);
}

}  // namespace
}  // namespace tide
