/*
 * Brings up one run of the game, paces it and winds it down. `Run` waits for a frame, polls the
 * display, takes the paused state from the window and then calls `Step` and `Draw`; a caller may
 * also make these calls itself. The tenancy is a member, so it is taken before the constructor's
 * body runs and released after the destructor's, when the quit has been announced and the
 * preferences committed.
 */
#include "engine/host.h"

#include <random>
#include <stdexcept>
#include <utility>

#include <malloc.h>

#include "engine/assets/asset_index.h"
#include "engine/core/guard.h"
#include "engine/frame.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "platform/audio_out.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/slot.h"
#include "platform/system.h"

namespace tide {
namespace {

constexpr const char* kWindowTitle = "潮汐集市";
/// While minimised the game only moves its clocks and watches for the window's return.
constexpr int kMinimisedFramesPerSecond = 10;

Slot<bool> g_occupied;

void RequireContent() {
    if (!std::filesystem::exists(Files::ContentFolder() / kBuiltInBundleFile)) {
        throw std::runtime_error("There is no baked content in " + Files::ContentFolder().string());
    }
}

}  // namespace

Host::Tenancy::Tenancy() {
    // When this throws, its own destructor does not run, so the slots of the game that is already
    // running stay as they are.
    if (std::exchange(*g_occupied, true)) throw std::logic_error("The game is running in this process already");
}

Host::Tenancy::~Tenancy() {
    ClearSlots();
    // What the game held is scattered over the heap, whose top may still be taken: hand the free pages back, so that a
    // game started again in this process does not pile its peak on top of them.
    malloc_trim(0);
}

Host::Host(const HostOptions& options) {
    if (!options.settingsFile.empty()) Settings::Overlay(options.settingsFile);
    // The content folder must be set before it is checked, and the save folder before the
    // preferences are opened from it.
    if (!options.contentFolder.empty()) Files::SetContentFolder(options.contentFolder);
    RequireContent();
    Files::SetSaveFolder(options.saveFolder.empty() ? Files::DefaultSaveFolder() : options.saveFolder);
    Preferences::Open(Files::SaveFolder());
    // The test is for presence, not value, so a given seed of 0 counts.
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    System::SetDeveloperMode(options.developerMode);

    if (options.useDesktop) {
        Display::OpenWindow(kWindowTitle, options.size);
        AudioOut::OpenDevice();
    } else {
        Display::SetSize(options.size.value_or(Display::kDefaultSize));
    }
}

Host::~Host() {
    // Handlers hear of the pause, unless already paused, before the quit; the commit comes last to
    // save what either changed.
    SetPaused(true);
    Scene::NotifyQuit();
    Preferences::Commit();
}

void Host::Start(std::string_view scene) {
    Scene::Open(*LoadAsset<Template>(scene), SceneMode::Replace);
}

void Host::Run() {
    while (!System::QuitRequested()) {
        // `m_paused` still holds the last pass's state here, so the pace changes one frame after
        // the window does.
        const double elapsed =
            System::WaitForNextFrame(m_paused ? std::optional(kMinimisedFramesPerSecond) : std::nullopt);
        Display::PollEvents();
        SetPaused(Display::IsMinimized());
        Step(elapsed);
        if (m_paused) continue;
        Draw();
    }
}

void Host::Step(double elapsed) {
    if (m_paused) {
        Clock::Idle(elapsed);
    } else {
        AudioOut::Advance(static_cast<float>(elapsed));
        Guarded("The frame", [&] { RunFrame(elapsed); });
    }
    Preferences::Commit();
}

void Host::Draw() {
    Display::OpenOffscreen();
    Guarded("Drawing", DrawAndShowLastFrame);
}

void Host::SetPaused(bool paused) {
    // `Run` calls this on every pass, so only a real change may go further.
    if (std::exchange(m_paused, paused) == paused) return;
    AudioOut::Suspend(paused);
    Scene::NotifyPause(paused);
    Preferences::Commit();
}

}  // namespace tide
