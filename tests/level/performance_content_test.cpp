/*
 * Checks the performances against what the directors and the object games rely on. It gathers
 * names from a fixed list and from the object table, loads each one and walks its tree of steps
 * for missing assets, misplaced conditions and misplaced ends. A second pass goes over the object
 * rows and checks that a performance waits on a condition where a game takes over and not
 * elsewhere, and that types 4 and 5 reach it with nothing moved. The tables must be loaded first,
 * since both passes read the rows.
 */
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/config/object_tables.h"
#include "engine/assets/asset.h"
#include "level/performance/action_so.h"
#include "support/tables.h"

namespace tide {
namespace {

const char* const kPerformances[] = {"PickPincer", "PickHand",   "Insect", "Dig",       "Tree",
                                     "Box",        "BoxContent", "Fish",   "TreeFruit", "EasterEgg"};

// Searches the step and its children depth first for a type that moves something. A nested
// condition is not entered, though a condition passed in directly has its branches searched.
bool MovesSomething(const ActionDataNode& step) {
    switch (step.Type) {
        case EActionNode::Rotate:
        case EActionNode::Force:
        case EActionNode::MoveBy:
        case EActionNode::MoveTo:
        case EActionNode::Operate1:
        case EActionNode::Operate2:
        case EActionNode::Pickup1:
        case EActionNode::Pickup2:
        case EActionNode::Pickup3:
        case EActionNode::Reset: return true;
        default: break;
    }
    for (const ActionDataNode& child : step.Children) {
        if (child.Type != EActionNode::Condition && MovesSomething(child)) return true;
    }
    return false;
}

/// What the director and the condition step take for granted, and the names that the steps load.
void CheckSteps(const std::vector<ActionDataNode>& steps, bool topLevel) {
    for (const ActionDataNode& step : steps) {
        if (step.Type == EActionNode::Particle && !step.IsRemove) {
            EXPECT_TRUE(LoadAssetAt("Particle/" + step.ParticleName)) << step.ParticleName;
        }
        if (step.Type == EActionNode::Audio) {
            EXPECT_TRUE(LoadAssetAt("Audio/UI/" + step.ResName)) << step.ResName;
        }
        if (step.Type == EActionNode::Condition) {
            EXPECT_TRUE(topLevel) << "a condition inside another step";
            EXPECT_EQ(step.Children.size(), 2u);
        }
        // An end is refused just at the top level; inside a delay or a condition's branch it
        // passes this check.
        EXPECT_FALSE(topLevel && step.Type == EActionNode::End) << "an end that leaves out the pick-up";
        CheckSteps(step.Children, false);
    }
}

TEST(PerformanceContent, EveryPerformanceNamesWhatExistsAndHandsOverAsTheGamesExpect) {
    LoadTables();
    // Proves that a missing asset loads as null; otherwise the checks on loaded names could not
    // fail.
    ASSERT_FALSE(LoadAssetAt("Audio/UI/no_such_sound"));
    std::set<std::string> names(std::begin(kPerformances), std::end(kPerformances));
    for (const CfgObjectTable& object : CfgObject::Rows()) {
        if (!object.Performance.empty()) names.insert(object.Performance);
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Asset<ActionSO> performance = std::dynamic_pointer_cast<ActionSO>(LoadAssetAt("Performance/" + name));
        ASSERT_TRUE(performance);
        EXPECT_FALSE(performance->Actions.empty());
        CheckSteps(performance->Actions, true);
    }
    for (const CfgObjectTable& object : CfgObject::Rows()) {
        const bool handsOverToGame = object.Type >= 3 && object.Type <= 6;
        if (object.Performance.empty() && !handsOverToGame) continue;
        SCOPED_TRACE(object.Id);
        const auto performance = std::dynamic_pointer_cast<ActionSO>(LoadAssetAt("Performance/" + object.Performance));
        ASSERT_TRUE(performance);
        if (!handsOverToGame) {
            // No game answers a condition for these, so it would wait for ever.
            EXPECT_TRUE(std::ranges::none_of(
                performance->Actions, [](const ActionDataNode& step) { return step.Type == EActionNode::Condition; }));
            continue;
        }
        bool moved = false;
        bool handsOver = false;
        for (const ActionDataNode& step : performance->Actions) {
            if (step.Type == EActionNode::Condition) {
                handsOver = true;
                // Leaving a dig or a tree runs no end, so nothing may have moved before.
                EXPECT_FALSE((object.Type == 4 || object.Type == 5) && moved);
            }
            // Updated after the condition is checked, so a condition's own branches may move
            // things, but a move in an earlier step counts.
            moved = moved || MovesSomething(step);
        }
        EXPECT_TRUE(handsOver);
    }
}

}  // namespace
}  // namespace tide
