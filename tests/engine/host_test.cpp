/*
 * Runs the host through pauses, restarts and single frames, with a component that records its
 * hooks in Preferences. Those values outlive the component, so tests can read them after a restart
 * or from a copied save folder. The clocks are followed in the same way through a pause and a
 * restart.
 */
#include "engine/host.h"

#include <gmock/gmock.h>

#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/player.h"

namespace tide {
namespace {

/// Writes what happens to it into the save.
class Diary final : public Component {
    static void Note(const std::string& word) {
        Preferences::SetString("diary", Preferences::GetString("diary") + word);
    }

    void OnPause(bool paused) override { Note(paused ? "pause " : "resume "); }
    void OnQuit() override { Note("quit "); }
    void OnUpdate() override { Preferences::SetInt("updates", Preferences::GetInt("updates") + 1); }
};

TEST(Host, PausesBeforeItQuitsAndSavesWhatTheHooksWrote) {
    Player player({.scene = "", .prepareSave = [] { Preferences::SetString("diary", "prepared "); }});
    const Ref<Diary> diary = Node::Create("Diary")->Add<Diary>();
    // Resuming a running game or pausing a paused one calls no hook, so these four calls add just
    // "pause resume ". Restart then adds "pause quit ".
    player.Resume();
    player.Pause();
    player.Pause();
    player.Resume();
    player.Restart();

    EXPECT_FALSE(diary);
    EXPECT_EQ(Preferences::GetString("diary"), "prepared pause resume pause quit ");
}

TEST(Host, OnlyTheClocksMoveWhilePausedOrAway) {
    Player player({.scene = "", .now = DateTime(2024, 1, 31, 22, 0, 0)});
    Node::Create("Diary")->Add<Diary>();
    player.Pause();
    player.Wait(3600);
    EXPECT_EQ(Preferences::GetInt("updates"), 0);
    EXPECT_NEAR(Clock::RealTime(), 3600, 1);
    EXPECT_LT(Clock::GameTime(), 1);

    // 22:00 plus the hour waited and two hours away makes 01:00 on the next day, while RealTime
    // starts again near zero.
    player.Restart(TimeSpan::FromHours(2));
    EXPECT_EQ(DateTime::Now().ToText(), "2024-02-01 01:00:00");
    EXPECT_LT(Clock::RealTime(), 1);
}

TEST(Host, EachFrameReachesTheDiskBeforeTheNext) {
    const TempFolder afterKill;
    {
        Player player({.scene = ""});
        Node::Create("Diary")->Add<Diary>();
        player.Step(3);
        // Copied while the player is still running, so nothing written at its shutdown can be in
        // the copy.
        std::filesystem::copy(player.SaveFolder(), afterKill.Path());
    }
    Preferences::Open(afterKill.Path());
    EXPECT_EQ(Preferences::GetInt("updates"), 3);
}

}  // namespace
}  // namespace tide
