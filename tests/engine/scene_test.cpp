/*
 * Checks the scene tree: component hooks and their order, destruction, placements and rects,
 * cloning, templates, scene loads, routines, and the rotation and curve maths. Small components
 * write hooks with their node's name into the shared g_calls list, which TakeCalls hands over and
 * empties, so an expected list covers only what happened since the last take. Starts, updates,
 * deferred destruction and waits advance in RunFrames, so the number of frames is part of what a
 * test checks. Tests on placements read values back between changes, to show that nothing stale is
 * kept.
 */
#include "engine/scene/scene.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include <gmock/gmock.h>

#include "engine/core/signal.h"
#include "engine/core/xml.h"
#include "engine/frame.h"
#include "engine/scene/action_link.h"
#include "engine/scene/node_local_space.h"
#include "engine/scene/rect.h"
#include "engine/scene/template.h"
#include "platform/slot.h"
#include "support/log_watch.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Slot<std::vector<std::string>> g_calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(*g_calls, {});
}

// Each frame lasts 0.05 seconds, so a wait of 0.1 takes two of them.
void RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(0.05);
}

/// Writes down its hooks, and does in them whatever the test asks.
class Probe final : public Component {
public:
    // A nested record: a template fills one entry of steps from each step element, and target
    // shows that a reference inside a list is resolved too.
    struct Step {
        int count = 0;
        Ref<Node> target;

        void Describe(Fields& fields) {
            fields("count", count);
            fields("target", target);
        }
    };

    void Describe(Fields& fields) override {
        fields("peer", peer);
        fields("step", steps);
        fields("link", link);
    }
    void DescribeActions(Actions& actions) override { actions("Ping", &Probe::Ping); }
    void Ping() { Note("ping"); }

    Ref<Probe> peer;
    std::vector<Step> steps;
    ActionLink link;
    Callback<> onUpdate;
    Callback<> onDestroy;

private:
    void Note(const std::string& hook) { g_calls->push_back(GetNode().Name() + " " + hook); }
    void OnAwake() override { Note("awake"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnUpdate() override { onUpdate(); }
    // Notes the hook before running the test's callback, so the record is there whatever the
    // callback does to the tree.
    void OnDestroy() override {
        Note("destroy");
        onDestroy();
    }
};

// Lets templates create the component by its element name; the other components here are only
// added by code.
TIDE_COMPONENT(Probe);

/// Writes down its update and late update, and does in its update whatever the test asks.
class Hooked final : public Component {
public:
    Callback<> onUpdate;

private:
    void OnUpdate() override {
        g_calls->push_back(GetNode().Name() + " update");
        onUpdate();
    }
    void OnLateUpdate() override { g_calls->push_back(GetNode().Name() + " late"); }
};

/// Has a late update alone.
class LateOnly final : public Component {
    void OnLateUpdate() override { g_calls->push_back(GetNode().Name() + " late"); }
};

/// Has neither update, and writes down its start and its enabling.
class Passive final : public Component {
    void OnEnable() override { g_calls->push_back(GetNode().Name() + " enable"); }
    void OnStart() override { g_calls->push_back(GetNode().Name() + " start"); }
};

Ref<Probe> MakeProbe(const std::string& name) {
    return Node::Create(name)->Add<Probe>();
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Scene, ComponentsWakeWhenFirstActiveAndStartOnce) {
    const Ref<Node> top = Template::Parse(R"(<Probe name="a"><Probe name="b" active="false"/></Probe>)")->Instantiate();
    EXPECT_THAT(TakeCalls(), ElementsAre("a awake"));
    top->Child(0)->SetActive(true);
    RunFrames(2);
    top->SetActive(false);
    top->SetActive(true);
    RunFrames(1);
    // The child was inactive at instantiation, so it wakes at SetActive, straight away and ahead
    // of both starts, which wait for the frame. Switching the top off and on gives two disables
    // but no second awake or start.
    EXPECT_THAT(TakeCalls(), ElementsAre("b awake", "a start", "b start", "a disable", "b disable"));
}

TEST(Scene, EachHookGoesInTheOrderItsComponentsBeganToRunAndAComponentRunAgainJoinsInItsFrame) {
    const Ref<Hooked> first = Node::Create("first")->Add<Hooked>();
    Node::Create("late")->Add<LateOnly>();
    const Ref<Hooked> waker = Node::Create("waker")->Add<Hooked>();
    const Ref<Hooked> woken = Node::Create("woken")->Add<Hooked>();
    RunFrames(1);
    // Late updates wait until the updates are through. LateOnly comes second among them because it
    // began to run between first and waker.
    EXPECT_THAT(TakeCalls(), ElementsAre("first update", "waker update", "woken update", "first late", "late late",
                                         "waker late", "woken late"));

    // Stopped over a whole frame, then run again from an update: its late update comes in that frame, after the
    // others', and its update from the next.
    woken->GetNode().SetActive(false);
    RunFrames(1);
    waker->onUpdate = [woken] { woken->GetNode().SetActive(true); };
    RunFrames(1);
    waker->onUpdate = {};
    first->GetNode().SetActive(false);
    RunFrames(1);
    // Three frames of 5, 6 and 5 calls. In the second, woken has only its late update, since it
    // was switched on during the pass of updates; in the third, first is off and waker leads.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("first update", "waker update", "first late", "late late", "waker late", "first update",
                            "waker update", "first late", "late late", "waker late", "woken late", "waker update",
                            "woken update", "late late", "waker late", "woken late"));
}

TEST(Scene, APassiveComponentShownAgainStartsNoMoreAndLeavesTheOthersInTheirOrder) {
    const Ref<Hooked> first = Node::Create("first")->Add<Hooked>();
    const Ref<Node> passive = Node::Create("passive");
    passive->Add<Passive>();
    const Ref<Hooked> second = Node::Create("second")->Add<Hooked>();
    RunFrames(2);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("passive enable", "passive start", "first update", "second update", "first late",
                            "second late", "first update", "second update", "first late", "second late"));

    // Shown again between two frames and within one; the second is stopped and run again in the same frame, so it
    // keeps its place, and then over a whole frame, so it joins the end.
    passive->SetActive(false);
    passive->SetActive(true);
    second->GetNode().SetActive(false);
    second->GetNode().SetActive(true);
    RunFrames(1);
    first->onUpdate = [&] {
        passive->SetActive(false);
        second->GetNode().SetActive(false);
    };
    RunFrames(1);
    first->onUpdate = [&] {
        passive->SetActive(true);
        second->GetNode().SetActive(true);
    };
    RunFrames(1);
    first->GetNode().SetActive(false);
    first->GetNode().SetActive(true);
    RunFrames(1);
    // The four frames hold 4, 2, 3 and 4 updates and late updates. In the second, first switches
    // second off before its turn, so both its hooks are missing. In the third, second comes back
    // too late for its update but in time for the late pass. The passive one is enabled twice more
    // and never starts again.
    EXPECT_THAT(TakeCalls(), ElementsAre("passive enable", "first update", "second update", "first late", "second late",
                                         "first update", "first late", "first update", "passive enable", "first late",
                                         "second late", "first update", "second update", "first late", "second late"));
}

TEST(Scene, AHandlerMayDestroyItsOwnNodeAndAThrowStopsNobodyElse) {
    const Ref<Probe> thrower = MakeProbe("thrower");
    const Ref<Probe> quitter = MakeProbe("quitter");
    thrower->onUpdate = [] { throw std::runtime_error("boom"); };
    // The callback holds a Ref to its own component, which must not keep the node alive. Destroy
    // only marks the node, so the rest of the callback can still use it; the Ref reads as empty
    // once the frames have run.
    quitter->onUpdate = [quitter] {
        quitter->GetNode().Destroy();
        EXPECT_TRUE(quitter->GetNode().IsDoomed());
    };
    RunFrames(2);
    // Two frames give two errors, so a component that throws goes on being updated.
    EXPECT_EQ(TakeErrors("Probe::OnUpdate on \"thrower\": boom"), 2);
    EXPECT_FALSE(quitter);
    EXPECT_THROW(quitter->Ping(), std::logic_error);
}

TEST(Scene, ADyingNodeMayRescueItsChild) {
    const Ref<Probe> owner = MakeProbe("owner");
    const Ref<Node> effect = Node::Create("effect", owner->GetNode());
    effect->Add<Probe>();
    // Runs inside the owner's destroy hook, while the child can still be moved, so the effect
    // leaves the doomed tree in time and stays active.
    owner->onDestroy = [effect] { effect->SetParent(nullptr); };
    owner->GetNode().Destroy();
    RunFrames(1);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->IsActiveInTree());
    EXPECT_THAT(TakeCalls(), testing::Not(testing::Contains("effect destroy")));
}

TEST(Scene, NoDestructorCanReachIntoATreeThatIsBeingFreed) {
    const Ref<Probe> top = MakeProbe("top");
    const Ref<Node> topNode = top->GetNode();
    const Ref<Probe> inner = Node::Create("inner", topNode)->Add<Probe>();
    const Callback<> pingTop = Bind(top.Get(), &Probe::Ping);
    const Callback<> pingInner = Bind(inner.Get(), &Probe::Ping);
    // Stands for a member that does work as it goes, such as a scoped loan from a pool.
    inner->onUpdate = [member = std::shared_ptr<void>(nullptr, [=](void*) {
                           pingTop();
                           pingInner();
                           g_calls->push_back(topNode ? "freed in a reachable tree" : "freed");
                       })] {};
    RunFrames(1);
    TakeCalls();
    topNode->Destroy();
    RunFrames(1);
    // By the time members are freed, both bound callbacks have gone silent and the Ref to the top
    // node is empty, so no ping follows the destroy hooks.
    EXPECT_THAT(TakeCalls(), ElementsAre("top disable", "inner disable", "top destroy", "inner destroy", "freed"));
}

TEST(Scene, CallbacksEndWithTheirOwnerAndCompareByOwnerAndFunction) {
    const Ref<Probe> a = MakeProbe("a");
    const Ref<Probe> b = MakeProbe("b");
    const Ref<Probe> c = MakeProbe("c");
    auto signal = std::make_unique<Signal<int>>();
    // Deletes the signal from within its own call; the handlers that follow must still be reached.
    signal->Add([&](int) { signal.reset(); });
    for (const Ref<Probe>& probe : {a, b, c}) signal->Add(Bind(probe.Get(), &Probe::Ping));
    signal->Remove(Bind(a.Get(), &Probe::Ping));
    b->GetNode().Destroy();
    RunFrames(1);
    TakeCalls();
    (*signal)(1);
    // a was removed through a fresh Bind that equals the stored one, and b died with its node.
    // That leaves c, which is called though the signal is already gone.
    EXPECT_THAT(TakeCalls(), ElementsAre("c ping"));
}

TEST(Scene, ReparentingKeepsTheWorldPlacement) {
    const Ref<Node> parent = Template::Parse(R"(<Node pos="1 2 3" rot="0 90 0" scale="2"/>)")->Instantiate();
    const Ref<Node> child = Node::Create("child");
    child->SetPosition({5, 2, 3});
    child->SetEuler({30, 40, 50});
    child->SetParent(parent);
    ExpectNear(child->Position(), {5, 2, 3});
    ExpectNear(child->Euler(), {30, 40, 50});
    // The child is 4 away along x. Undoing the parent's quarter turn about y makes that 4 along z,
    // and undoing its scale of 2 leaves 2.
    ExpectNear(child->LocalPosition(), {0, 0, 2});
    ExpectNear(child->WorldScale(), Vec3(1));
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST(Scene, AWorldPlacementOnceReadFollowsEveryLaterMoveAboveIt) {
    const Ref<Node> top =
        Template::Parse(R"(<Node><Node pos="1 0 0"><Node pos="0 1 0"/></Node><Node pos="5 0 0"/></Node>)")
            ->Instantiate();
    const Ref<Node> middle = top->Child(0);
    const Ref<Node> leaf = middle->Child(0);
    const Ref<Node> other = top->Child(1);
    ExpectNear(leaf->Position(), {1, 1, 0});
    top->SetLocalPosition({0, 0, 2});
    ExpectNear(leaf->Position(), {1, 1, 2});
    middle->SetLocalScale(2);
    ExpectNear(leaf->Position(), {1, 2, 2});
    // A move beside it leaves it where it is.
    other->SetLocalPosition({5, 3, 0});
    ExpectNear(leaf->Position(), {1, 2, 2});
    ExpectNear(other->Position(), {5, 3, 2});
    leaf->SetParent(other, Keep::Local);
    // Keep::Local holds on to the leaf's 0, 1, 0, so it lands one above other, which is at 5, 3,
    // 2.
    ExpectNear(leaf->Position(), {5, 4, 2});
    top->SetLocalScale(3);
    // Scaling the top by 3 multiplies 5, 4, 0 and then adds the top's own position, 0, 0, 2.
    ExpectNear(leaf->Position(), {15, 12, 2});
    ExpectNear(middle->Position(), {3, 0, 2});
}

TEST(Scene, RectsFollowTheirAnchors) {
    const Ref<Node> panel = Template::Parse(R"(
        <Node size="400 200">
          <Node anchor="top-left" pos="10 -20" size="50"/>
          <Node anchor="bottom-fill" size="0 30" margin="10 0 30 0"/>
        </Node>)")
                                ->Instantiate();
    // The panel's top left corner is at -200, 100, and the offset of 10, -20 gives -190, 80.
    // Growing the panel to 600 by 400 moves that corner to -300, 200 and the child with it.
    ExpectNear(panel->Child(0)->Position(), {-190, 80, 0});
    panel->GetRect().SetSize({600, 400});
    ExpectNear(panel->Child(0)->Position(), {-290, 180, 0});
    // The margin's first number insets the left edge, -300 + 10, and its third the right edge, 300
    // - 30. The height of 30 rises from the bottom at -200.
    ExpectNear(panel->Child(1)->GetRect().WorldCorners()[0], {-290, -200, 0});
    ExpectNear(panel->Child(1)->GetRect().WorldCorners()[2], {270, -170, 0});
}

TEST(Scene, ARectTwoBelowAResizedOneFollowsItWhicheverIsReadFirst) {
    const Ref<Node> panel = Template::Parse(R"(
        <Node size="400 200">
          <Node anchor="fill"><Node anchor="top-right" size="10"/></Node>
        </Node>)")
                                ->Instantiate();
    const Ref<Node> filler = panel->Child(0);
    const Ref<Node> corner = filler->Child(0);
    ExpectNear(corner->Position(), {200, 100, 0});
    panel->GetRect().SetSize({600, 400});
    // Reads the corner while the filler between has not been read since the resize; after the next
    // resize the filler is read first.
    ExpectNear(corner->Position(), {300, 200, 0});
    panel->GetRect().SetSize({800, 200});
    ExpectNear(filler->GetRect().WorldCorners()[2], {400, 100, 0});
    ExpectNear(corner->Position(), {400, 100, 0});
    filler->SetLocalScale(Vec3(2, 1, 1));
    ExpectNear(corner->Position(), {800, 100, 0});
}

TEST(Scene, ARectsAnchorPointFollowsEveryChangeAboveIt) {
    const Ref<Node> top = Template::Parse(R"(
        <Node><Node name="Outer" size="400 200"><Node name="Filler" anchor="fill"><Node name="Corner" anchor="top-right"
          size="10"/></Node></Node><Node name="Other" size="100 50"/></Node>)")
                              ->Instantiate();
    Node& corner = *top->FindDescendant("Corner");
    // Taken once, so the same Rect must answer after each change, the new parent included.
    const Rect& rect = corner.GetRect();
    // The anchor at the top right puts the pivot there too.
    EXPECT_EQ(rect.AnchorPoint(), Vec2(200, 100));
    // The cases build on one another, and the point is measured from the parent's pivot. Moving
    // the pivot of the 600 by 300 filler to its bottom left turns the same corner from 300, 150
    // into 600, 300. When the anchors span the whole parent, the corner's own pivot picks the
    // point: 1, 1 gives 600, 300 and 0, 1 gives 0, 300.
    const struct {
        std::function<void()> change;
        Vec2 point;
    } cases[] = {
        {[&] {
             top->FindDescendant("Outer")->GetRect().SetSizeDelta({600, 300});
         },
         {300, 150}},
        {[&] {
             top->FindDescendant("Filler")->GetRect().SetPivot({0, 0});
         },
         {600, 300}},
        {[&] {
             corner.GetRect().SetAnchors({0.5f, 0}, {0.5f, 0});
         },
         {300, 0}},
        {[&] {
             corner.GetRect().SetAnchors({0, 0}, {1, 1});
         },
         {600, 300}},
        {[&] {
             corner.GetRect().SetPivot({0, 1});
         },
         {0, 300}},
        {[&] { corner.SetParent(top->FindDescendant("Other"), Keep::Local); }, {-50, 25}},
    };
    for (const auto& each : cases) {
        each.change();
        EXPECT_EQ(rect.AnchorPoint(), each.point);
    }
}

TEST(Scene, ALocalSpaceGivesTheBitsOfToLocalAndFollowsEveryChangeAboveTheNode) {
    const Ref<Node> top = Template::Parse(R"(
        <Node pos="3 -2 1" rot="10 20 30" scale="2 3 1">
          <Node size="400 200" pivot="0.2 0.7">
            <Node anchor="fill"><Node anchor="top-right" pos="-7 5" size="10"/></Node>
          </Node>
          <Node pos="40 50 0" rot="0 0 90"/>
        </Node>)")
                              ->Instantiate();
    const Ref<Node> panel = top->Child(0);
    const Ref<Node> filler = panel->Child(0);
    const Ref<Node> corner = filler->Child(0);
    const Ref<Node> other = top->Child(1);
    // Compares bit patterns because == calls 0 and -0 equal, and a NaN unequal to itself.
    const auto bits = [](Vec3 point) {
        std::array<std::uint32_t, 3> held{};
        std::memcpy(held.data(), &point.x, sizeof held);
        return held;
    };
    LocalSpace space;
    const Vec3 world(123.25f, -45.5f, 6.75f);
    std::array<std::uint32_t, 3> last{};
    // Zeros of either sign, which a step that neither turns nor scales must leave as the full arithmetic does.
    const std::array<Vec3, 4> zeros{Vec3(-0.0f, 0.0f, -0.0f), Vec3(0.0f, -0.0f, 0.0f), Vec3(7, -0.0f, 0.0f),
                                    Vec3(-0.0f, -3.5f, -0.0f)};
    // Asks one LocalSpace about two nodes in turn, so what it holds for one must not leak into the
    // answer for the other. The last check proves that the change moved the result at all, as
    // otherwise a stale answer would pass unseen.
    const auto expectAsToLocal = [&](const std::string& after) {
        EXPECT_EQ(bits(space.ToLocal(*corner, world)), bits(corner->ToLocal(world))) << after;
        for (const Vec3& zero : zeros) {
            EXPECT_EQ(bits(space.ToLocal(*corner, zero)), bits(corner->ToLocal(zero))) << after;
            EXPECT_EQ(bits(space.ToLocal(*filler, zero)), bits(filler->ToLocal(zero))) << after;
        }
        EXPECT_NE(bits(corner->ToLocal(world)), last) << after << " changed nothing";
        last = bits(corner->ToLocal(world));
    };
    expectAsToLocal("the first question");
    // Placements that neither move, turn nor scale.
    const Ref<Node> plain = Template::Parse("<Node><Node><Node/></Node></Node>")->Instantiate();
    LocalSpace plainSpace;
    for (const Vec3& zero : zeros) {
        const Node& inner = *plain->Child(0)->Child(0);
        EXPECT_EQ(bits(plainSpace.ToLocal(inner, zero)), bits(inner.ToLocal(zero)));
    }
    top->SetLocalPosition({1, 2, 3});
    expectAsToLocal("a move at the top");
    top->SetLocalEuler({5, 0, 70});
    expectAsToLocal("a turn at the top");
    // With a y scale of zero there is no true way back along that axis, but LocalSpace must still
    // give the very bits that ToLocal gives, whatever they are.
    top->SetLocalScale(Vec3(2, 0, 1));
    expectAsToLocal("an axis scaled to nothing");
    top->SetLocalScale(Vec3(0.5f, 4, 1));
    expectAsToLocal("a scale again");
    panel->GetRect().SetSize({600, 300});
    expectAsToLocal("a resize two above");
    panel->GetRect().SetPivot({0.5f, 0.5f});
    expectAsToLocal("a new pivot two above");
    filler->GetRect().SetAnchors({0.1f, 0}, {1, 0.8f});
    expectAsToLocal("new anchors of the stretched parent");
    corner->GetRect().SetAnchoredPosition({3, 4});
    expectAsToLocal("its own anchored position");
    corner->GetRect().SetAnchors({0, 0}, {0, 0});
    expectAsToLocal("its own anchors");
    corner->SetParent(other, Keep::Local);
    expectAsToLocal("a new parent");
}

TEST(Scene, AClonesReferencesPointIntoTheCloneOrStayOutside) {
    const Ref<Node> top = Template::Parse(R"(
        <Probe name="outer">
          <Probe name="cell" peer="outer" link="label:Ping">
            <step count="3" target="label"/>
            <Probe name="label"/>
          </Probe>
        </Probe>)")
                              ->Instantiate();
    const Ref<Node> copy = top->Child(0)->Clone(top);
    const Ref<Probe> probe = copy->Get<Probe>();
    EXPECT_EQ(probe->peer, top->Get<Probe>());
    EXPECT_EQ(probe->steps.at(0).count, 3);
    EXPECT_EQ(probe->steps.at(0).target, copy->Child(0));
    // Renaming the copy's label tells it from the original: a link still bound to the old one
    // would write "label ping".
    copy->Child(0)->SetName("copied");
    TakeCalls();
    probe->link();
    EXPECT_THAT(TakeCalls(), ElementsAre("copied ping"));
}

TEST(Scene, MistakesInATemplateNameTheirLineAndCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nothing/>", "unknown component \"Nothing\""},
        {R"(<Probe colour="red"/>)", "unknown field \"colour\""},
        {R"(<Probe peer="nobody"/>)", "there is no node \"nobody\""},
        {R"(<Probe link="Pong"/>)", "no component there has this action"},
        {R"(<Probe><step count="x"/></Probe>)", "expected a whole number"},
        {R"(<Node anchor="up"/>)", "anchor=\"up\""},
        {"<Node></Probe>", "mismatch"},
    };
    for (const auto& [element, cause] : cases) {
        // Puts each faulty element on the second line, hence inline:2 in the expected messages.
        const std::string xml = std::string("<Node>\n") + element + "\n</Node>";
        EXPECT_THAT([&] { Template::Parse(xml); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("inline:2: "), HasSubstr(cause))));
    }
}

TEST(Scene, ALoadHoldsUntilAllowedThenReplacesAllButTheKeptNodes) {
    const Ref<Probe> old = MakeProbe("old");
    const Ref<Probe> kept = MakeProbe("kept");
    kept->GetNode().KeepAcrossLoads();
    const auto content = Template::Parse(R"(<Scene><Probe name="a" peer="b"/><Probe name="b" tag="B"/></Scene>)");
    // The last argument holds activation back, so after three frames the progress still stands at
    // 0.9 and the old scene is in place.
    const auto load = SceneLoad::Begin(content, SceneMode::Replace, false);
    RunFrames(3);
    EXPECT_EQ(load->Progress(), 0.9f);
    TakeCalls();

    load->AllowActivation();
    RunFrames(1);
    EXPECT_TRUE(load->IsDone());
    // One frame does it all: the old node goes before the new ones wake, both new ones are awake
    // before either starts, and kept leaves no trace in the list.
    EXPECT_THAT(TakeCalls(), ElementsAre("old disable", "old destroy", "a awake", "b awake", "a start", "b start"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::FindNode("a")->Get<Probe>()->peer, Scene::FindWithTag("B")->Get<Probe>());

    const auto extra = SceneLoad::Begin(content, SceneMode::Additive);
    RunFrames(1);
    EXPECT_EQ(Scene::FindAllWithTag("B").size(), 2u);
    extra->LoadedScene()->Unload();
    RunFrames(1);
    EXPECT_EQ(Scene::FindAllWithTag("B").size(), 1u);
}

Routine Inner(bool fails) {
    g_calls->push_back("inner");
    co_await Seconds(0.1f);
    if (fails) throw std::runtime_error("inner failed");
}

// The gate is taken by value, so it lives in the coroutine's own frame and the lambda's reference
// to it holds across the waits. A failure in Inner comes out of the first co_await and skips the
// rest.
Routine Outer(bool fails, Ref<Node> gate) {
    co_await Inner(fails);
    g_calls->push_back("after inner");
    co_await Until([&] { return !gate; });
    co_await NextFrame();
    g_calls->push_back("end");
}

TEST(Routine, RunsAtOnceAndWaitsInTurn) {
    const Ref<Node> gate = Node::Create("gate");
    const RoutineHandle handle = StartRoutine(*Node::Create("owner"), Outer(false, gate));
    RunFrames(1);
    // Inner has run up to its wait of 0.1 seconds, which the second frame of 0.05 completes.
    EXPECT_THAT(TakeCalls(), ElementsAre("inner"));
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("after inner"));
    gate->Destroy();
    RunFrames(2);
    // The node goes in the first frame, Until lets the routine on in the second, and NextFrame
    // holds the end back to the third.
    EXPECT_FALSE(handle.IsDone());
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("end"));
    EXPECT_TRUE(handle.IsDone());
}

TEST(Routine, EndsWithItsOwnerWhenStoppedOrOnAFailure) {
    const Ref<Node> destroyed = Node::Create("destroyed");
    const Ref<Node> blinked = Node::Create("blinked");
    const Ref<Node> steady = Node::Create("steady");
    // With an empty gate Until has nothing to wait for, so only the ending of each routine can
    // keep the later calls out.
    StartRoutine(*destroyed, Outer(false, nullptr));
    StartRoutine(*blinked, Outer(false, nullptr));
    StartRoutine(*steady, Outer(false, nullptr)).Stop();
    StartRoutine(*steady, Outer(true, nullptr));
    destroyed->Destroy();
    blinked->SetActive(false);
    // Switching the owner off ends its routine for good; switching it on again does not take the
    // routine up.
    blinked->SetActive(true);
    TakeCalls();
    RunFrames(10);
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());
    EXPECT_EQ(TakeErrors("inner failed"), 1);
}

TEST(Maths, EulerAnglesTurnAboutZThenXThenY) {
    // The turn about x takes up to 0, 0, 1, and the turn about y takes that to 1, 0, 0. In the
    // other order the result would be 0, 0, 1.
    ExpectNear(FromEuler({90, 90, 0}) * Vec3(0, 1, 0), {1, 0, 0});
    ExpectNear(FromEuler({90, 0, 90}) * Vec3(1, 0, 0), {0, 0, 1});
    // The same rotation with x brought within a quarter turn: 180 - 148 = 32, and the half turn
    // moves from z to y.
    ExpectNear(ToEuler(FromEuler({148, 0, -180})), {32, 180, 0});
    // A turn in the plane takes a shorter way to the very same bits, signs of zeros included.
    const auto bitsOf = [](Quat rotation) {
        return std::array{std::bit_cast<std::uint32_t>(rotation.w), std::bit_cast<std::uint32_t>(rotation.x),
                          std::bit_cast<std::uint32_t>(rotation.y), std::bit_cast<std::uint32_t>(rotation.z)};
    };
    for (const float z : {0.0f, -0.0f, 1.0f, -3.0f, 17.25f, -26.0f, 90.0f, 180.0f, -359.5f, 720.0f, 1e-30f}) {
        // The last entry has an x that is tiny but not zero, so it must still match the full
        // product and not lose that trace of a turn.
        for (const Vec3& degrees : {Vec3(0, 0, z), Vec3(-0.0f, 0, z), Vec3(0, -0.0f, z), Vec3(1e-30f, 0, z)}) {
            const Vec3 angles = glm::radians(degrees);
            const Quat general = glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
                                 glm::angleAxis(angles.z, Vec3(0, 0, 1));
            EXPECT_EQ(bitsOf(FromEuler(degrees)), bitsOf(general)) << degrees.x << " " << degrees.y << " " << z;
        }
    }
    // A plain cast is undefined for these two, so ToInt fixes the results: NaN becomes 0 and a
    // value too large stops at the limit.
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(1e20), std::numeric_limits<int>::max());
}

TEST(Maths, ACurvePassesThroughItsKeysAndPeaksThere) {
    const Curve curve = Curve::Parse("0 0, 0.5 1.2, 1 1");
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.2f);
    EXPECT_LT(curve.Evaluate(0.55f), 1.2f);
    EXPECT_FLOAT_EQ(curve.Evaluate(7), 1);
    // Two keys give a straight line: 0.5 is a quarter of the way to 2, and a quarter of 4 is 1.
    EXPECT_FLOAT_EQ(Curve::Parse("0 0, 2 4").Evaluate(0.5f), 1);
}

}  // namespace
}  // namespace tide
