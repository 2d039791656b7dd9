/*
 * Runs modules and singletons through creation, update and destruction, and has them record their
 * turns in a string. The modules receive a pointer to the fixture's string when they are created,
 * and StepFrames makes the engine update them. ClearSlots ends their lives as quitting the game
 * would. The later tests cover component singletons, the input module and the console page.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/gui/gui_pass.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/console/console_gui.h"
#include "framework/input/input_manager.h"
#include "framework/module/orvex_engine.h"
#include "framework/module/singleton.h"
#include "framework/module/singleton_behaviour.h"
#include "framework/throws.h"
#include "platform/display.h"
#include "platform/input.h"
#include "support/framework.h"
#include "support/log_watch.h"

namespace tide {
namespace {

template <char Letter>
class Lettered final : public ModuleSingleton<Lettered<Letter>> {
public:
    ~Lettered() override {
        // The pointer is still null when OnCreate failed on a wrong parameter, and such a module
        // is destroyed like the others.
        if (m_trace) *m_trace += {'~', Letter};
    }
    void OnCreate(const std::any& trace) override { m_trace = std::any_cast<std::string*>(trace); }
    void OnUpdate() override {
        *m_trace += Letter;
        // The letter is written before the throw, so the trace shows that the module had its turn.
        if (std::exchange(failsOnce, false)) throw std::runtime_error("a module's failure");
    }

    bool failsOnce = false;

private:
    std::string* m_trace = nullptr;
};

/// Has no update.
class Quiet final : public ModuleSingleton<Quiet> {};

// Is the subject of the component tests and also serves as the behaviour that Initialize requires.
class Registry final : public SingletonBehaviour<Registry> {};

class ModuleTest : public testing::Test {
protected:
    // The modules write to the trace as they are destroyed, so they must go while the fixture
    // still exists.
    void TearDown() override { ClearSlots(); }

    std::string TraceOfUpdate() {
        trace.clear();
        StepFrames();
        return trace;
    }

    std::string trace;
};

TEST_F(ModuleTest, UpdatesByPriorityThenCreationAndDestroysInReverse) {
    StartFramework();
    OrvexEngine::CreateModule<Lettered<'a'>>(&trace);
    // Passed over from its first frame on, wherever the order puts it.
    OrvexEngine::CreateModule<Quiet>();
    OrvexEngine::CreateModule<Lettered<'b'>>(&trace);
    EXPECT_EQ(TraceOfUpdate(), "ab");
    OrvexEngine::CreateModule<Lettered<'c'>>(&trace, 5);
    OrvexEngine::CreateModule<Lettered<'d'>>(&trace);
    // The higher priority puts c first although it was created third; the others keep their order
    // of creation.
    EXPECT_EQ(TraceOfUpdate(), "cabd");

    Lettered<'a'>::Instance()->failsOnce = true;
    // The failure ends this frame's updates, so b and d miss their turn. It is logged, and the
    // next frame runs in full.
    EXPECT_EQ(TraceOfUpdate(), "ca");
    EXPECT_EQ(TakeErrors("a module's failure"), 1);
    EXPECT_EQ(TraceOfUpdate(), "cabd");

    ClearSlots();
    // The order is the reverse of creation, not of updating, which would have given ~d~b~a~c. The
    // leading "cabd" is left from the last update.
    EXPECT_EQ(trace, "cabd~d~c~b~a");
    EXPECT_FALSE(Lettered<'a'>::Exists());
}

TEST_F(ModuleTest, RefusesMisuse) {
    using A = Lettered<'a'>;
    EXPECT_THROW_TEXT(OrvexEngine::StopAllCoroutines(), "OrvexEngine is not initialize. Use OrvexEngine.Initialize");
    EXPECT_THROW_TEXT(OrvexEngine::Initialize(nullptr, nullptr), "OrvexFramework behaviour is null.");
    StartFramework();
    EXPECT_THROW_TEXT(OrvexEngine::Initialize(Node::Create("")->Add<Registry>(), nullptr), "already initialized.");

    // Using the missing instance gives a warning and an exception instead of an invalid access.
    EXPECT_THROW(A::Instance()->OnUpdate(), std::logic_error);
    EXPECT_EQ(TakeWarnings("is not create. Use OrvexEngine.CreateModule create."), 1);
    // A bare integer is taken as the priority. The refusal comes before anything is kept, so the
    // same module can be created right after.
    EXPECT_THROW_TEXT(OrvexEngine::CreateModule<A>(-1), "The priority can not be negative");
    OrvexEngine::CreateModule<A>(&trace);
    EXPECT_THROW_TEXT(OrvexEngine::CreateModule<A>(&trace), "is already existed");
    EXPECT_EQ(OrvexEngine::GetModule<A>(), A::Instance());
    // Modules are found by their own class; asking for the interface they share finds none.
    EXPECT_FALSE(OrvexEngine::GetModule<IModule>());
    EXPECT_EQ(TakeWarnings("Not found game module IModule"), 1);

    // Without its parameter this one fails in OnCreate: it is the instance, but is never updated.
    EXPECT_THROW(OrvexEngine::CreateModule<Lettered<'b'>>(), std::bad_any_cast);
    EXPECT_THROW_TEXT(OrvexEngine::CreateModule<Lettered<'b'>>(&trace), "instance already created.");
    EXPECT_EQ(TraceOfUpdate(), "a");
}

TEST_F(ModuleTest, ComplainsOnceWhenTheHostNeverUpdates) {
    OrvexEngine::Initialize(Node::Create("")->Add<Registry>(), nullptr);
    Scene::Open(*Template::Parse("<Node/>"), SceneMode::Replace);
    // Nothing in this test calls the engine's update. The complaint must come once in three
    // seconds, not once per frame.
    StepSeconds(3);
    EXPECT_EQ(TakeErrors("Please call update method : OrvexEngine.Update"), 1);
}

TEST(SingletonTest, TheFirstLivingComponentIsTheInstance) {
    const Ref<Registry> first = Node::Create("first")->Add<Registry>();
    const Ref<Registry> second = Node::Create("second")->Add<Registry>();
    // The second component exists until the next frame, so the flag is how a caller can tell at
    // once that it was rejected.
    EXPECT_FALSE(second->HasCreateSuccessfully);
    StepFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Registry::Instance(), first);

    Scene::Open(*Template::Parse("<Node/>"), SceneMode::Replace);
    // Replacing the scene takes the instance with it, which frees the place for a new component.
    EXPECT_FALSE(Registry::Instance());
    const Ref<Registry> third = Node::Create("third")->Add<Registry>();
    EXPECT_EQ(Registry::Instance(), third);

    third->GetNode().Destroy();
    // The fourth is added in the same frame in which the third was destroyed, and must still
    // become the instance.
    const Ref<Registry> fourth = Node::Create("fourth")->Add<Registry>();
    StepFrames();
    EXPECT_TRUE(fourth->HasCreateSuccessfully);
    EXPECT_EQ(Registry::Instance(), fourth);
}

TEST(SingletonTest, APlainOneLastsUntilTheGameQuits) {
    struct Counter : Singleton<Counter> {
        int count = 0;
    };
    ++Counter::Instance()->count;
    EXPECT_EQ(Counter::Instance()->count, 1);
    ClearSlots();
    // ClearSlots dropped the old object, so this call creates a new one whose count starts at 0.
    EXPECT_EQ(Counter::Instance()->count, 0);
}

TEST(InputManagerTest, OpensTheCursorOncePerPressWhileEnabled) {
    StartFramework();
    std::vector<Vec3> opened;
    OrvexEngine::CreateModule<InputManager>(InputManager::CreateParameters{[&](Vec3 at) { opened.push_back(at); }});
    // Each kind of event is followed by three frames. One entry in the list therefore means that
    // neither the held frames nor the release open the cursor again, and that the disabled round
    // adds nothing.
    for (const bool enabled : {true, false}) {
        InputManager::Instance()->EnableCursor(enabled);
        for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
            InputQueue::Post({.kind = kind, .position = {30, 40}});
            StepFrames(3);
        }
    }
    EXPECT_THAT(opened, testing::ElementsAre(Vec3(30, 40, 0)));
}

TEST(ConsoleGuiTest, ShowsTheModulesLinesInStylesScaledOnce) {
    struct Page final : GuiComponent {
        void OnGUI() override {
            // The page draws the modules' lines inside a scroll view; the caption found below is
            // the event manager's own line, with no listeners registered.
            Gui::Window(0, {0, 0, 2340, 1080}, nullptr,
                        [] { ConsoleGUI::ScrollView({}, 0, OrvexEngine::DrawModulesGUIContent); });
        }
    };
    Display::SetSize({2340, 1080});
    StartFramework();
    Node::Create("Console")->Add<Page>();
    StepFrames(3);
    EXPECT_TRUE(FindGuiCaption("[EventManager] Listener total count : 0"));

    Display::SetSize({1080, 2340});
    // The styles were set up while the display was 2340 wide. Swapping its sides afterwards must
    // not scale them a second time.
    EXPECT_EQ(ConsoleGUI::InitGlobalStyle().XStyle.fixedWidth, 73);
}

}  // namespace
}  // namespace tide
