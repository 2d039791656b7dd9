/*
 * Runs a machine of three nodes that write to one shared string, so a single comparison checks
 * which nodes were entered, updated and left, and in what order. Running the machine already
 * enters the first node, hence each trace begins with +a.
 */
#include <gtest/gtest.h>

#include "framework/fsm/finite_state_machine.h"
#include "support/framework.h"
#include "support/log_watch.h"

namespace tide {
namespace {

/// Writes "+a" when it is entered, "-a" when it is left and "a" at each update.
class TracingNode final : public IFsmNode {
public:
    TracingNode(std::string name, std::string& trace) : m_name(std::move(name)), m_trace(trace) {}
    std::string_view Name() const override { return m_name; }
    void OnEnter() override { m_trace += "+" + m_name; }
    void OnUpdate() override { m_trace += m_name; }
    void OnExit() override { m_trace += "-" + m_name; }

private:
    std::string m_name;
    std::string& m_trace;
};

class StateMachine : public testing::Test {
protected:
    StateMachine() {
        StartFramework();
        for (const char* name : {"a", "b", "c"}) fsm.AddNode(std::make_shared<TracingNode>(name, trace));
        fsm.Run("a");
    }

    // The nodes hold a reference to this string, so it is declared before the machine and outlives
    // it.
    std::string trace;
    FiniteStateMachine fsm;
};

TEST_F(StateMachine, LeavesBeforeItEntersAndStaysPutForAnUnknownName) {
    fsm.Transition("b");
    fsm.Update();
    fsm.Transition("nowhere");
    EXPECT_EQ(TakeErrors("Can not found node nowhere"), 1);
    fsm.RevertToPreviousNode();
    // Going to the current node leaves and enters it again, and makes it its own previous node.
    fsm.Transition("a");
    EXPECT_EQ(trace, "+a-a+bb-b+a-a+a");
    EXPECT_EQ(fsm.PreviousNodeName(), "a");
}

TEST_F(StateMachine, AGraphAllowsOnlyItsEdgesAndTheGlobalNode) {
    fsm.Graph.emplace("c");
    fsm.Graph->AddTransition("a", {"b"});
    fsm.Graph->AddTransition("b", {});
    // Only b and c are reached: b has no edges and c has none listed, so both attempts at a fail,
    // while c is global and needs no edge.
    for (const char* name : {"b", "a", "c", "a"}) fsm.Transition(name);
    EXPECT_EQ(trace, "+a-a+b-b+c");
    EXPECT_EQ(TakeErrors("Can not transition"), 2);
}

}  // namespace

}  // namespace tide
