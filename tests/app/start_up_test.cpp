/*
 * Runs the built executable as a child process and judges it from outside, by its output, its exit
 * code and the files it leaves. The fixture points the child's data home at a temporary folder, so
 * a save made without --save-dir lands there. The tests cover refused options and folders, the
 * options that only print, and an orderly quit on a signal.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/preferences.h"
#include "support/child_process.h"

namespace tide {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

// These drivers let the game run without a screen or a sound card. A test that passes an empty
// list instead leaves the child with no display at all.
const Words kDevices{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};

/// Starts the real executable, away from the machine's display and the user's save.
class StartUp : public testing::Test {
protected:
    ChildProcess Start(const Words& options, const Words& environment = kDevices) const {
        // The order is the one env expects: variables to remove, variables to set, the program,
        // then the program's own options.
        Words words{"env", "-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER",
                    "XDG_DATA_HOME=" + m_home.Path().string()};
        words.insert(words.end(), environment.begin(), environment.end());
        words.push_back(Files::ExecutableFolder() / "tidemarket");
        words.insert(words.end(), options.begin(), options.end());
        return ChildProcess(words);
    }

    TempFolder m_home;
};

TEST_F(StartUp, EveryFailureIsOneClearLineAndANonZeroExit) {
    Files::Write(m_home / "file", "typo = 1");
    Files::Write(m_home / "other/notes.txt", "not content");
    // This process keeps the folder open, so the child that is given it comes second.
    Preferences::Open(m_home / "in use");
    const struct {
        Words options;
        const char* says;
        Words environment = kDevices;
    } cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--size", "540"}, "--size"},
        {{"--content-dir", m_home / "nowhere"}, "no baked content"},
        {{"--content-dir", m_home / "other"}, "no baked content"},
        {{"--scene", "Scene/Nowhere"}, "Scene/Nowhere"},
        {{"--settings", m_home / "nowhere"}, "Cannot read the settings"},
        {{"--settings", m_home / "file"}, "file:1"},
        {{"--save-dir", m_home / "file/save"}, "Cannot write to the save folder"},
        {{"--save-dir", "/proc"}, "Cannot write to the save folder"},
        {{"--save-dir", m_home / "in use"}, "Another copy"},
        {{}, "no display", {}},
    };
    for (const auto& [options, says, environment] : cases) {
        ChildProcess game = Start(options, environment);
        EXPECT_THAT(game.Wait(), testing::AnyOf(1, 2)) << says;
        // The expression has to match the whole output, so a second line or a missing line end
        // fails.
        EXPECT_THAT(game.Output(), testing::AllOf(HasSubstr(says), testing::MatchesRegex("tidemarket: [^\n]*\n")));
    }
}

TEST_F(StartUp, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, says] : {std::pair{"--help", "--save-dir"}, {"--version", "tidemarket 1."}}) {
        ChildProcess game = Start({option}, {});
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Output(), HasSubstr(says));
    }
}

TEST_F(StartUp, ADamagedSaveIsSetAsideAndASignalQuitsInOrder) {
    const std::string junk(300, '?');
    int count = 0;
    for (const int signal : {SIGINT, SIGTERM}) {
        Files::Write(m_home / "tidemarket/preferences.db", junk);
        ChildProcess game = Start({"--size", "180x320"});
        // The signal must not come before the damaged save has been dealt with, or the renamed
        // file would not be there to check.
        game.WaitForOutput("The save was damaged");
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Output();
        // The count goes from 1 to 2 over the two signals: the second damaged save takes a new
        // number and leaves the first in place.
        EXPECT_EQ(Files::Read(m_home / fmt::format("tidemarket/preferences.damaged-{}.db", ++count)), junk);
    }
}

}  // namespace
}  // namespace tide
