/*
 * Opens the description window for two objects in one running game and checks its text, its marks
 * and its close message. The cases build on each other, because what counts as new depends on the
 * openings before.
 */
#include <gtest/gtest.h>

#include "level/battle_event.h"
#include "level/popups/ui_object_description.h"
#include "support/game.h"
#include "support/heard.h"

namespace tide {
namespace {

constexpr int kOctopus = 1008174;
constexpr int kSweetPotato = 1009034;

TEST(ObjectDescription, ChoosesItsTextAndReportsEachCloseOnce) {
    Player player({.prepareSave = SaveAtLevel(1003)});
    StartGame(player);
    const Heard<BattleEvent::UIObjectDesOver> closes;
    // The first opening of an id is new and a later one is not, even when the first was a failed
    // dig, so the order of the rows matters.
    const struct {
        int objectId;
        bool success;
        const char* text;
        bool isNew;
    } cases[] = {{kOctopus, false, "八只手各忙各的", true},
                 {kOctopus, false, "又遇见了小章鱼", false},
                 {kSweetPotato, false, "被挖坏了", true},
                 {kSweetPotato, true, "一点也没碰坏", false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        const int before = closes.Count();
        UIObjectDescription::Open(test.objectId, true, test.success);
        player.Wait(1);
        EXPECT_TRUE(player.Sees(test.text));
        EXPECT_EQ(player.IsShown("NewImg"), test.isNew);
        // The octopus is also opened without success, yet must not show the mark.
        EXPECT_EQ(player.IsShown("DigFail"), test.objectId == kSweetPotato && !test.success);
        player.Tap("UIObjectDescription/OK");
        player.Wait(0.5);
        EXPECT_FALSE(player.IsShown("UIObjectDescription"));
        EXPECT_EQ(closes.Count(), before + 1);
    }
}

}  // namespace
}  // namespace tide
