/*
 * Starts the engine's modules for a test and drives them by simulated frames of fixed length
 * instead of a real clock. Each wait here, for a time, a condition or a routine, comes down to
 * StepFrames. StartResources builds on StartFramework and itself steps frames until its bundle
 * services are ready; both do nothing if their module already exists.
 */
#include "support/framework.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/frame.h"
#include "engine/scene/node.h"
#include "framework/assets/local_bundle_services.h"
#include "framework/assets/resource_manager.h"
#include "framework/events/event_manager.h"
#include "framework/module/orvex_engine.h"
#include "platform/audio_out.h"

namespace tide {
namespace {

constexpr int kPatienceFrames = 600;
/// A reply from a peer on the loopback takes real time, which a loaded machine stretches.
constexpr auto kPatienceForPeers = std::chrono::seconds(20);

// Ties the modules to the scene: they update when a frame updates this component, so running
// frames is enough to drive them.
class ModuleHost final : public Component {
    void OnUpdate() override { OrvexEngine::Update(); }
};

// Keeps an exception inside the routine from escaping into the frame loop and hands it to the
// waiting caller. The target of the pointer must outlive the routine.
Routine Catching(Routine routine, std::exception_ptr* failure) {
    try {
        co_await std::move(routine);
    } catch (...) {
        *failure = std::current_exception();
    }
}

}  // namespace

void StartFramework() {
    if (EventManager::Exists()) return;
    OrvexEngine::Initialize(Node::Create("Modules")->Add<ModuleHost>(), OrvexLog::ToEngineLog);
    OrvexEngine::CreateModule<EventManager>();
}

void StartResources() {
    if (ResourceManager::Exists()) return;
    StartFramework();
    const auto services = std::make_shared<LocalBundleServices>();
    // The services have to be initialized before the resource module is created on top of them.
    RunToEnd(services->InitializeAsync(false));
    OrvexEngine::CreateModule<ResourceManager>(ResourceManager::CreateParameters{
        .LocationRoot = std::string(PatchDefine::LocationRoot),
        .BundleServices = services,
        .DecryptServices = std::make_shared<OffsetDecrypterServices>(),
        .AutoReleaseInterval = 1,
    });
}

void StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        AudioOut::Advance(static_cast<float>(kTestFrameSeconds));
        RunFrame(kTestFrameSeconds);
    }
}

void StepSeconds(double seconds) {
    // Rounded rather than cut off, so that a quotient of 59.999 still gives 60 frames.
    StepFrames(static_cast<int>(std::lround(seconds / kTestFrameSeconds)));
}

void StepUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatienceForPeers;
    // The condition is tested before the first frame, so one that already holds costs none. The
    // first 600 frames run at full speed; after that each is preceded by a short sleep, to give
    // peers real time, and the wait fails only once the deadline has passed too.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= kPatienceFrames) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("What the test waits for has not happened");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        StepFrames();
    }
}

void RunToEnd(Routine routine) {
    const Object owner;
    std::exception_ptr failure;
    const RoutineHandle running = StartRoutine(owner, Catching(std::move(routine), &failure));
    StepUntil([&] { return running.IsDone(); });
    // Raised here, outside the frames, so that a failed routine fails the test that called it.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace tide
