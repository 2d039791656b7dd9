/*
 * Turns a person's gestures into input events and runs the host frame by frame so that the game
 * reacts to them. A gesture resolves its target to a screen point, posts to `InputQueue` and
 * steps; `m_pointer` carries the mouse position from `Press` through `MoveTo` to `Release`. The
 * waits are loops over the same `Step`, so their patience counts game time, not real time. `Start`
 * serves both the first start and `Restart`, each with a new `Host` on the same save folder.
 */
#include "support/player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/gui/gui_pass.h"
#include "engine/scene/scene.h"
#include "platform/settings.h"
#include "support/sight.h"

namespace tide {
namespace {

using Kind = InputEvent::Kind;

constexpr double kFlickSeconds = 0.1;
constexpr double kRestSeconds = 0.3;
/// The distance between pinching fingers at its widest, as a share of the screen's width.
constexpr float kPinchSpan = 0.4f;

// Rounds up to whole frames: 0.1 s gives 3, 0.25 s is 7.5 and gives 8, and 0 gives none.
int FramesIn(double seconds) {
    // The allowance keeps 0.1 s from becoming four frames through rounding.
    return static_cast<int>(std::ceil(seconds / Player::kFrameSeconds - 1e-4));
}

}  // namespace

Player::Player(PlayerOptions options) : m_options(std::move(options)) {
    // Set before the start, so that the prepared save and the boot already see this time.
    // `Restart` does not come through here and keeps the time that has passed.
    WallClock::Set(m_options.now);
    Start(m_options.prepareSave);
}

Player::~Player() {
    // The host goes first, so that the game shuts down under the test's clock and not the
    // machine's.
    m_host.reset();
    WallClock::FollowMachine();
}

void Player::Start(const std::function<void()>& prepareSave) {
    // Each start has its own repeatable seed: with seed 1, the first uses 1 and the second 1 +
    // 2^32.
    m_host.emplace(HostOptions{.saveFolder = SaveFolder(),
                               .size = m_options.size,
                               .seed = m_options.seed + (m_starts++ << 32),
                               .developerMode = m_options.developerMode,
                               .useDesktop = false});
    // Settings, save and `beforeStart` need the host, and must be in place before the scene opens.
    for (const auto& [key, value] : m_options.settings) Settings::Set(key, value);
    if (prepareSave) prepareSave();
    if (m_options.beforeStart) m_options.beforeStart();
    if (!m_options.scene.empty()) m_host->Start(m_options.scene);
    Step();
}

void Player::Post(Kind kind, Vec2 position, int pointer) {
    InputQueue::Post({.kind = kind, .pointer = pointer, .position = position});
}

void Player::Press(const Target& target) {
    m_pointer = target.ReachablePoint();
    Post(Kind::PointerMove, m_pointer);
    Post(Kind::PointerDown, m_pointer);
    Step();
}

// Both ends are fixed at the outset, so a target that moves is not followed. It takes at least one
// frame, and 0.1 s passes through one third, two thirds and the end.
void Player::MoveTo(const Target& target, double seconds) {
    const Vec2 from = m_pointer;
    const Vec2 to = target.ShownPoint();
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        m_pointer = glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames));
        Post(Kind::PointerMove, m_pointer);
        Step();
    }
}

void Player::Release() {
    Post(Kind::PointerUp, m_pointer);
    Step();
}

void Player::Tap(const Target& target) {
    // Holding for 0 s adds no frame in a running game, but press and release still get one each.
    Hold(target, 0);
}

void Player::Hold(const Target& target, double seconds) {
    Press(target);
    Wait(seconds);
    Release();
}

void Player::Drag(const Target& from, const Target& to, double seconds) {
    // The offset is measured before the press, which may itself move things.
    DragBy(from, to.ShownPoint() - from.ReachablePoint(), seconds);
}

void Player::DragBy(const Target& from, Vec2 offset, double seconds) {
    Press(from);
    MoveTo(m_pointer + offset, seconds);
    Wait(kRestSeconds);
    Release();
}

void Player::Flick(const Target& from, Vec2 offset) {
    Press(from);
    MoveTo(m_pointer + offset, kFlickSeconds);
    Release();
}

void Player::Pinch(const Target& target, float factor, double seconds) {
    const Vec2 centre = target.ReachablePoint();
    // Half the starting distance, reduced for a spread so that the widest point stays within the
    // share. On a width of 1000, factor 2 goes from 200 to 400 pixels apart, and factor 0.5 from
    // 400 to 200.
    const float reach = static_cast<float>(Display::Size().x) * kPinchSpan / 2 / std::max(factor, 1.0f);
    const auto postFingers = [&](Kind kind, float spread) {
        // The fingers have ids of their own, apart from the mouse pointer's.
        Post(kind, centre - Vec2(reach * spread, 0), kMousePointer + 1);
        Post(kind, centre + Vec2(reach * spread, 0), kMousePointer + 2);
        Step();
    };
    postFingers(Kind::PointerDown, 1);
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        postFingers(Kind::PointerMove, std::lerp(1.0f, factor, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    postFingers(Kind::PointerUp, factor);
}

void Player::Wheel(const Target& target, float notches) {
    m_pointer = target.ReachablePoint();
    InputQueue::Post({.kind = Kind::Wheel, .position = m_pointer, .wheel = notches});
    Step();
}

void Player::Type(const Target& field, std::string_view text) {
    // The tap comes first to give the field its caret; the whole text then arrives as one event.
    Tap(field);
    InputQueue::Post({.kind = Kind::Text, .text = std::string(text)});
    Step();
}

void Player::PressKey(Key key) {
    // Down and up fall in separate frames, so the game sees the key held for one.
    for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
        InputQueue::Post({.kind = kind, .key = key});
        Step();
    }
}

void Player::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        m_host->Step(kFrameSeconds);
        if (m_options.afterFrame) m_options.afterFrame();
    }
}

void Player::Wait(double seconds) {
    // While paused, the whole span goes to the host as one step, and `afterFrame` runs once.
    if (m_host->IsPaused()) {
        m_host->Step(seconds);
        if (m_options.afterFrame) m_options.afterFrame();
    } else {
        Step(FramesIn(seconds));
    }
}

void Player::WaitUntil(const std::function<bool()>& done, std::string_view what, double patience) {
    // The condition is checked before the first frame and once more after the last: 1 s of
    // patience means 30 frames and 31 checks.
    for (int left = FramesIn(patience); !done(); --left) {
        if (left <= 0) throw std::runtime_error(fmt::format("Waited in vain for {} ({} s)", what, patience));
        Step();
    }
}

void Player::WaitFor(const Target& target, double patience) {
    WaitUntil([&] { return target.IsShown(); }, target.Describe(), patience);
}

void Player::TapWhenReady(const Target& target, double patience) {
    constexpr float kStillPixels = 2;
    std::optional<Vec2> last;
    for (int left = FramesIn(patience); left > 0; --left) {
        // An unreachable target clears `last`, so it must be reachable in two successive frames,
        // less than 2 pixels apart, to count as still.
        const auto point = target.IsReachable() ? std::optional(target.ReachablePoint()) : std::nullopt;
        if (point && last && glm::distance(*point, *last) < kStillPixels) break;
        last = point;
        Step();
    }
    // When patience has run out, this throws with the reason.
    Tap(target);
}

void Player::MoveClock(TimeSpan span) {
    WallClock::Advance(span);
}

void Player::Pause() {
    m_host->SetPaused(true);
}

void Player::Resume() {
    m_host->SetPaused(false);
    Step();
}

void Player::Restart(TimeSpan away, const std::function<void()>& whileClosed) {
    // Closing the host first lets `whileClosed` work on a save that no game is using. The null
    // argument then keeps `prepareSave` from overwriting it.
    m_host.reset();
    if (whileClosed) whileClosed();
    MoveClock(away);
    Start(nullptr);
}

std::string Player::TextOf(const Target& target) const {
    const std::vector<std::string> texts = ShownTexts(*target.ShownNode());
    if (texts.empty()) throw std::runtime_error(target.Describe() + " shows no text");
    return texts.front();
}

bool Player::Sees(std::string_view text) const {
    for (const Ref<Node>& top : Scene::AllTopNodes()) {
        // Each shown text is searched alone, so a phrase split over two elements is not found.
        // Captions drawn by the GUI pass are tried last.
        for (const std::string& shown : ShownTexts(*top)) {
            if (shown.find(text) != shown.npos) return true;
        }
    }
    return FindGuiCaption(text).has_value();
}

Screenshot Player::Picture() {
    // Frames are not drawn as they run, so the capture needs a drawing of the current state first.
    m_host->Draw();
    return Display::Capture();
}

}  // namespace tide
