#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/maths.h"
#include "engine/host.h"
#include "engine/scene/node.h"
#include "platform/date_time.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/ordered_map.h"
#include "platform/temp_folder.h"
#include "support/target.h"

namespace tide {

struct PlayerOptions {
    /// Empty for none, when the test builds its own nodes.
    std::string scene = kBootScene;
    glm::ivec2 size = Display::kDefaultSize;
    std::uint64_t seed = 1;
    /// The local time at the first start.
    DateTime now{2024, 6, 3, 10, 0, 0};
    bool developerMode = false;
    OrderedMap<std::string, std::string> settings;
    /// Fills `Preferences` before the first start.
    std::function<void()> prepareSave;
    /// Runs before the scene opens at every start, restarts too: the place to make a service fail.
    std::function<void()> beforeStart;
    /// Empty for a folder of its own, which goes when the player does; else one that outlives it.
    std::filesystem::path saveFolder;
    /// Runs after every frame, for a program that watches the whole game go by.
    std::function<void()> afterFrame;
};

/// Plays the real game, on the baked content and a save of its own, and acts only as a person can: through the input
/// queue, at screen positions. It throws when a target is missing, hidden, covered or off screen. Time passes only in
/// its calls, and nothing is drawn unless a picture is asked for.
///
///     Player player;
///     player.WaitFor("UIHome");
///     player.Tap("UIHome/Settings");
///     EXPECT_TRUE(player.Sees("音乐"));
class Player {
public:
    static constexpr double kFrameSeconds = 1.0 / 30;
    /// How long, in game seconds, the waits try before they throw.
    static constexpr double kPatience = 30;

    explicit Player(PlayerOptions options = {});
    ~Player();

    // Gestures. Each runs the frames it takes, so the game has seen all of it on return.

    void Tap(const Target& target);
    void Hold(const Target& target, double seconds);
    /// Comes to rest before letting go, so a list stays where it was dragged. `to` may be covered.
    void Drag(const Target& from, const Target& to, double seconds = 0.3);
    /// By so many pixels, y up.
    void DragBy(const Target& from, Vec2 offset, double seconds = 0.3);
    /// Lets go while still moving.
    void Flick(const Target& from, Vec2 offset);
    /// Two fingers around the target, whose distance changes by the factor.
    void Pinch(const Target& target, float factor, double seconds = 0.3);
    void Wheel(const Target& target, float notches);
    /// Taps the field and types at its caret.
    void Type(const Target& field, std::string_view text);
    void PressKey(Key key);

    // The parts of a gesture, for those that none of the above makes.

    void Press(const Target& target);
    void MoveTo(const Target& target, double seconds = 0);
    void Release();

    // Time.

    void Step(int frames = 1);
    void Wait(double seconds);
    /// `what` finishes the sentence "Waited in vain for".
    void WaitUntil(const std::function<bool()>& done, std::string_view what = "a condition",
                   double patience = kPatience);
    /// Until the target is shown.
    void WaitFor(const Target& target, double patience = kPatience);
    /// Until it can be tapped and has stopped moving, and then taps it.
    void TapWhenReady(const Target& target, double patience = kPatience);
    /// Turns the device's clock, forward or back; no time passes in the game.
    void MoveClock(TimeSpan span);

    /// As minimising and restoring the window. Between the two, waiting moves only the clocks.
    void Pause();
    void Resume();
    /// Quits in order, lets that much time pass and starts again on the same save.
    void Restart(TimeSpan away = {}, const std::function<void()>& whileClosed = {});

    // Looking.

    bool IsShown(const Target& target) const { return target.IsShown(); }
    bool CanTap(const Target& target) const { return target.IsReachable(); }
    /// The node that is shown under that name; throws when there is none.
    Ref<Node> Find(const Target& target) const { return target.ShownNode(); }
    /// The element's text, or the first one shown below it, without markup.
    std::string TextOf(const Target& target) const;
    /// Whether some text on the screen contains this.
    bool Sees(std::string_view text) const;

    Screenshot Picture();

    const std::filesystem::path& SaveFolder() const {
        return m_options.saveFolder.empty() ? m_saveFolder.Path() : m_options.saveFolder;
    }

private:
    void Start(const std::function<void()>& prepareSave);
    void Post(InputEvent::Kind kind, Vec2 position, int pointer = kMousePointer);

    PlayerOptions m_options;
    TempFolder m_saveFolder;
    std::optional<Host> m_host;
    std::uint64_t m_starts = 0;
    Vec2 m_pointer{};
};

}  // namespace tide
