/*
 * Checks tweens by starting them on a node, running frames of 0.05 seconds and comparing the
 * node's state with values worked out by hand. Callbacks add letters to a shared string, so one
 * comparison shows which of them ran, how often and in what order. Most motion is linear, which
 * makes the value at a given time a simple proportion. Later tests put tweens into sequences and
 * cover targets that die and callbacks that start, kill or throw.
 */
#include "engine/motion/tween.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/frame.h"
#include "engine/scene/rect.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "platform/clock.h"
#include "support/log_watch.h"

namespace tide {
namespace {

constexpr float kClose = 1e-3f;

class TweenTest : public testing::Test {
protected:
    static void Pass(float seconds) {
        // Rounding keeps the frame count right when the division comes out slightly off: 0.25
        // gives 5 frames.
        for (long frames = std::lround(seconds / 0.05f); frames > 0; --frames) RunFrame(0.05);
    }

    Tween Slide(float to, float seconds) { return Tweens::MoveLocalX(node, to, seconds).Eased(Ease::Linear); }
    float X() const { return node->LocalPosition().x; }
    Callback<> Note(char letter) {
        return [&notes = notes, letter] { notes += letter; };
    }

    Ref<Node> node = Node::Create("Target");
    std::string notes;
};

TEST(Eases, MatchKnownValues) {
    // Points where the curves can be worked out: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InCirc at
    // 0.6 is 1 - 0.8 = 0.2. OutBounce touches 1 at 1 / 2.75 and is at the bottom of its next
    // bounce at 1.5 / 2.75. Step holds 0 until the end.
    const struct {
        const char* name;
        float at;
        float expected;
    } cases[] = {{"OutQuad", 0.5f, 0.75f},
                 {"OutSine", 1 / 3.0f, 0.5f},
                 {"InCirc", 0.6f, 0.2f},
                 {"InOutCubic", 0.75f, 0.9375f},
                 {"OutBack", 0.58f, 1.1f},
                 {"OutBounce", 1 / 2.75f, 1},
                 {"OutBounce", 1.5f / 2.75f, 0.75f},
                 {"OutBounce", 0.999f, 0.9993f},
                 {"OutElastic", 0.15f, 1.3536f},
                 {"Step", 0.99f, 0}};
    for (const auto& [name, at, expected] : cases)
        EXPECT_NEAR(ApplyEase(*FindEase(name), at), expected, kClose) << name;
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const Tween tween = Slide(0.7f, 1).Delay(0.5f).OnComplete(Note('c'));
    Pass(0.25f);
    // The node moves during the delay, and the tween must start from there: one second in, it is
    // half way from -0.3 to 0.7, at 0.2. Y is not its business and stays 5.
    node->SetLocalPosition({-0.3f, 5, 0});
    Pass(0.75f);
    EXPECT_NEAR(X(), 0.2f, kClose);
    EXPECT_FALSE(tween.IsDone());
    Pass(0.5f);
    EXPECT_EQ(node->LocalPosition(), Vec3(0.7f, 5, 0));
    EXPECT_TRUE(tween.IsDone());
    // Changing or completing a finished tween does nothing, so the second c that Complete could
    // add must not come.
    tween.Yoyo().From().Complete();
    Pass(1);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, LoopsYoyosAndRunsFromAValue) {
    Slide(10, 1).Loops(2);
    Pass(1.25f);
    EXPECT_NEAR(X(), 2.5f, kClose);
    Pass(1);
    // From 10 to 20 and back: a quarter into the way back gives 20 - 2.5 = 17.5.
    Slide(20, 1).Yoyo(2);
    Pass(1.25f);
    EXPECT_NEAR(X(), 17.5f, kClose);
    Pass(1);
    // Runs from 10 + 4 = 14 back to 10, and takes the start value at once, before any frame. Half
    // way the curve gives 1.5, which overshoots to 14 - 4 * 1.5 = 8.
    Slide(4, 1).Relative().From().Eased(Curve::Parse("0 0, 0.5 1.5, 1 1"));
    EXPECT_EQ(X(), 14);
    Pass(0.5f);
    EXPECT_NEAR(X(), 8, kClose);
}

TEST_F(TweenTest, RelativeChangesAddUp) {
    Slide(10, 1).Relative();
    Tweens::MoveLocal(node, {5, 2, 0}, 0.5f).Relative();
    // Relative tweens add to the position rather than set it, so three can share it. A finished
    // shake must leave no trace in the sum.
    Tweens::Shake(node, 0.8f, {});
    Tweens::RotateLocal(node, {0, 0, 360}, 2).Relative().Eased(Ease::Linear);
    Pass(1.5f);
    EXPECT_NEAR(glm::distance(node->LocalPosition(), Vec3(15, 2, 0)), 0, kClose);
    EXPECT_NEAR(node->LocalEuler().z, 270, 0.01f);
    Tweens::Kill(node);
    // From 270 to 10 the short way is 100 forward, so half way is 320. Going back by 260 would
    // give 140.
    Tweens::RotateLocal(node, {0, 0, 10}, 1).Eased(Ease::Linear);
    Pass(0.5f);
    EXPECT_NEAR(node->LocalEuler().z, 320, 0.01f) << "an absolute turn takes the short way";
}

TEST_F(TweenTest, AShakeSwingsToBothSidesWithinItsStrength) {
    Tweens::Shake(node, 1, {.strength = {2, 0, 0}, .randomness = 10});
    Vec3 low(0), high(0);
    for (int i = 0; i < 20; ++i) {
        Pass(0.05f);
        low = glm::min(low, node->LocalPosition());
        high = glm::max(high, node->LocalPosition());
    }
    // Within 0.26 of 1.75 means each side swings to at least about 1.5 and never beyond the
    // strength of 2, give or take 0.01.
    EXPECT_NEAR(low.x, -1.75f, 0.26f);
    EXPECT_NEAR(high.x, 1.75f, 0.26f);
    EXPECT_EQ(high.y - low.y, 0);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, OnlyAnUnscaledOneRunsWhileTimeIsHeld) {
    Clock::HoldGameTime(true);
    Tweens::After(node, 0, Note('s'));
    Tweens::After(node, 0.1f, Note('u')).Unscaled();
    Pass(0.5f);
    EXPECT_EQ(notes, "u");
}

TEST_F(TweenTest, DiesWithItsTargetWhileTheSequenceGoesOn) {
    const Ref<Node> owner = Node::Create("Owner");
    const Tween alone = Slide(1, 1).OnComplete(Note('x'));
    // A dead step doesn't end the sequence that holds it: the slide dies with node, while the
    // sequence belongs to owner and still gets to a.
    Sequence(owner).Append(Slide(1, 1).OnComplete(Note('y'))).Call(Note('a'));
    const Tween orphan = Tweens::Scale(owner, 2, 5);
    // The other way round: the sequence belongs to node and takes its step down with it, although
    // the step's own target, owner, lives on.
    Sequence(node).Append(orphan).Call(Note('z'));
    Pass(0.5f);
    node->Destroy();
    Pass(1);
    EXPECT_TRUE(alone.IsDone());
    EXPECT_TRUE(orphan.IsDone());
    EXPECT_EQ(notes, "a");
    EXPECT_THROW(Slide(1, 1), std::exception);
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow) {
    Tween victim, self;
    Tweens::After(node, 0.1f, [&] {
        victim.Kill();
        // A hundred new tweens from inside a callback make the set of running ones grow while it
        // is being worked through. They wait for the next frame, which is why n is missing at
        // first.
        for (int i = 0; i < 100; ++i) Tweens::After(node, 0, i == 0 ? Note('n') : nullptr);
        throw std::runtime_error("oops");
    });
    victim = Tweens::After(node, 0.1f, Note('v'));
    self = Slide(3, 9).OnUpdate([&] { self.Complete(); }).OnComplete(Note('c'));
    // A throwing callback ends its tween. If it stayed, it would log again on each of the
    // following frames and the count below would pass 2.
    Tweens::Value(nullptr, 0, 1, 1, [](float) { throw std::runtime_error("oops"); });
    Pass(0.1f);
    EXPECT_EQ(notes, "c");
    Pass(0.1f);
    EXPECT_EQ(notes, "cn");
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(TakeErrors("oops"), 2);
}

TEST_F(TweenTest, WhatACallbackHoldsMayUseTweensAsItGoes) {
    // The deleter runs when the finished tween lets go of its callback, so tweens are killed and
    // started during that cleanup. By then a has run, both k are killed, and the new n must
    // survive.
    Tweens::After(node, 0, [held = std::shared_ptr<void>(nullptr, [this](void*) {
                                Tweens::Kill(node);
                                Tweens::After(node, 0, Note('n'));
                            })] {});
    Tweens::After(node, 0, Note('a'));
    Tweens::After(node, 1, Note('k'));
    Tweens::After(node, 1, Note('k'));
    Pass(2);
    EXPECT_EQ(notes, "an");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderAlsoWhenCompletedAtOnce) {
    const auto build = [&] {
        return Sequence(node)
            .Call(Note('a'))
            .Append(Slide(10, 1))
            .Join(Tweens::After(node, 0.5f, Note('b')))
            .Wait(0.5f)
            .Append(Slide(30, 1))
            .Call(Note('d'))
            .CallAt(1.25f, Note('c'))
            .OnComplete(Note('e'));
    };
    // The steps lie at a 0, slide 0 to 1, b 0.5, wait to 1.5, slide to 2.5, then d. CallAt puts c
    // at 1.25, so it comes before d although it was added later.
    build();
    Pass(1.2f);
    EXPECT_EQ(notes, "ab");
    Pass(0.8f);
    EXPECT_NEAR(X(), 20, kClose);
    Pass(0.5f);
    EXPECT_EQ(std::exchange(notes, ""), "abcde");

    node->SetLocalPosition(Vec3(0));
    // Completing at once must run the steps in order of time too, and leave the last slide's
    // value.
    build().Complete();
    EXPECT_EQ(notes, "abcde");
    EXPECT_EQ(X(), 30);
}

TEST_F(TweenTest, ASequenceIsEasedLoopedAndKilledAsAWhole) {
    // The ease bends the time of the whole sequence: at a third of 3 seconds OutSine gives one
    // half, so the inner time is 1.5 and h at 1.49 has passed.
    Sequence(node).Append(Slide(3, 3)).CallAt(1.49f, Note('h')).Eased(Ease::OutSine);
    Pass(1);
    EXPECT_NEAR(X(), 1.5f, kClose);
    Pass(2);
    EXPECT_EQ(std::exchange(notes, ""), "h");

    // A round takes 2 seconds, so after 4.5 the third is half a second in. Each round starts from
    // the first start value: half way from 3 to 5 is 4.
    const Tween loop = Sequence(node).Call(Note('a')).Append(Slide(5, 1)).Append(Slide(9, 1)).Call(Note('b')).Loops();
    Pass(4.5f);
    EXPECT_NEAR(X(), 4, kClose);
    EXPECT_EQ(std::exchange(notes, ""), "ababa");
    loop.Kill();

    // The way back undoes the slides from 10 over 6 to 4 but doesn't repeat the call, hence a
    // single m.
    Sequence(node).Append(Slide(6, 1)).Call(Note('m')).Append(Slide(10, 1)).Yoyo(2);
    Pass(2.5f);
    EXPECT_NEAR(X(), 8, kClose);
    Pass(2);
    EXPECT_NEAR(X(), 4, kClose);
    EXPECT_EQ(std::exchange(notes, ""), "m");

    const Sequence stopping(node);
    // The copy in the lambda refers to the same sequence, so killing it stops x, which is due at
    // the same moment.
    stopping.Call([stopping] { stopping.Kill(); }).Call(Note('x'));
    Pass(0.1f);
    EXPECT_EQ(notes, "");
    // An endless step would leave the steps after it no time to start.
    EXPECT_THROW(Sequence(node).Append(Slide(1, 1).Loops()), std::logic_error);
}

TEST_F(TweenTest, ANodeStandsForItsComponentsToo) {
    const Ref<Image> image = node->Add<Image>();
    const Ref<CanvasGroup> group = node->Add<CanvasGroup>();
    Tweens::Tint(image, kBlack, 1);
    Tweens::Fill(image, 0.25f, 1);
    Tweens::Fade(group, 0.5f, 1);
    Tweens::Resize(node, {10, 20}, 1);
    // Complete and Kill on the node must reach tweens whose target is one of its components. The
    // fade is killed before its first frame, so the tint stays.
    Tweens::Complete(node);
    Tweens::Fade(image, 0, 1);
    Tweens::Kill(node);
    Pass(1);
    EXPECT_EQ(image->GetColor(), kBlack);
    EXPECT_EQ(image->Fill(), 0.25f);
    EXPECT_EQ(group->Alpha(), 0.5f);
    EXPECT_EQ(node->GetRect().Size(), Vec2(10, 20));
}

TEST_F(TweenTest, TypesWholeCharacters) {
    const Ref<Text> text = node->Add<Text>();
    Tweens::Type(text, "潮汐<b>集市</b>", 1);
    // Four visible characters in one second: 0.3 * 4 = 1.2, so one is shown. Tags don't count as
    // characters.
    Pass(0.3f);
    EXPECT_EQ(text->GetText(), "潮");
    Pass(0.7f);
    EXPECT_EQ(text->GetText(), "潮汐<b>集市</b>");
}

TEST_F(TweenTest, FlourishesReturnToRestWhenHidden) {
    for (const std::string kind : {"SpringOpen", "Pulse", "Bob", "Spin"}) {
        const Ref<Node> lively = Template::Parse("<" + kind + " scale='2' pos='3 4'/>")->Instantiate();
        // GLM matrices are given by columns: the scale on the diagonal, the position in the last
        // one.
        const Mat4 rest = glm::mat4(Vec4(2, 0, 0, 0), Vec4(0, 2, 0, 0), Vec4(0, 0, 2, 0), Vec4(3, 4, 0, 1));
        // The second showing would start from a wrong pose if the first hiding had left anything
        // behind.
        for (int showing = 0; showing < 2; ++showing) {
            lively->SetActive(true);
            Pass(0.15f);
            EXPECT_NE(lively->WorldMatrix(), rest) << kind;
            lively->SetActive(false);
            for (int i = 0; i < 4; ++i) EXPECT_LT(glm::distance(lively->WorldMatrix()[i], rest[i]), kClose) << kind;
        }
    }
}

}  // namespace
}  // namespace tide
