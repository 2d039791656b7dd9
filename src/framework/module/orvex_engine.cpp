/*
 * Creates modules, updates them by priority once a frame and destroys them from the youngest to
 * the oldest. One slot holds all the state: `created` owns the modules, while `modules` lists
 * those whose `OnCreate` succeeded, and lookups, updates and drawing walk that list. Coroutines
 * run on the host component, so `Initialize` has to come before any of them.
 */
#include "framework/module/orvex_engine.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/scene/scene.h"
#include "platform/slot.h"

namespace tide {
namespace {

constexpr float kFrameCheckSeconds = 1;

struct ModuleWrapper {
    IModule* Module;
    int Priority;
    /// False once the module turned out to have no update: the frame then passes over it without reading it.
    bool Updates = true;
};

struct Engine {
    // Touching the scene makes its slot the older one, which is cleared later.
    Engine() { Scene::Kept(); }

    // A module may still use those created before it in its destructor, an order that clearing the
    // vector would not promise. Each one leaves the vector before it is destroyed.
    ~Engine() {
        while (!created.empty()) {
            const std::unique_ptr<IModule> youngest = std::move(created.back());
            created.pop_back();
        }
    }

    /// Also holds a module whose `OnCreate` failed: it stays the instance of its class but is never updated.
    std::vector<std::unique_ptr<IModule>> created;
    std::vector<ModuleWrapper> modules;
    Ref<Component> host;
    bool isDirty = false;
    std::int64_t frame = 0;
};

Slot<Engine> g_engine;

IModule* Find(const std::type_info& type) {
    for (const ModuleWrapper& wrapper : g_engine->modules) {
        // Matches the exact class, so a module is not found under the name of a base.
        if (typeid(*wrapper.Module) == type) return wrapper.Module;
    }
    return nullptr;
}

// Starting from 0 keeps automatic priorities below the explicit ones, which are positive. After a
// module with 5, two automatic ones get -1 and -2, and so run last, in the order of creation.
int PriorityAfterAll() {
    int lowest = 0;
    for (const ModuleWrapper& wrapper : g_engine->modules) lowest = std::min(lowest, wrapper.Priority);
    return lowest - 1;
}

/// By index, since a module may create another.
void CallAll(void (IModule::*operation)()) {
    for (std::size_t i = 0; i < g_engine->modules.size(); ++i) (g_engine->modules[i].Module->*operation)();
}

Component& RequireHost() {
    if (!g_engine->host) throw std::logic_error("OrvexEngine is not initialize. Use OrvexEngine.Initialize");
    return *g_engine->host;
}

Routine CheckFrame() {
    co_await Seconds(kFrameCheckSeconds);
    if (g_engine->frame == 0) throw std::logic_error("Please call update method : OrvexEngine.Update");
}

}  // namespace

void OrvexEngine::Initialize(Ref<Component> host, OrvexLog::Handler logCallback) {
    if (!host) throw std::invalid_argument("OrvexFramework behaviour is null.");
    if (g_engine->host) throw std::logic_error("OrvexEngine is already initialized.");

    host->GetNode().KeepAcrossLoads();
    // The host must be set before the coroutine starts, since `StartCoroutine` throws without one.
    g_engine->host = host;
    if (logCallback) OrvexLog::RegisterCallback(std::move(logCallback));
    StartCoroutine(CheckFrame());
}

bool OrvexEngine::Contains(const std::type_info& moduleType) {
    return Find(moduleType) != nullptr;
}

void OrvexEngine::Update() {
    ++g_engine->frame;
    // The highest priority goes first, and equal ones keep their order in the list. Sorting
    // happens only before the walk: a module created during it is appended, gets its first update
    // in this same frame and moves to its place in the next.
    if (std::exchange(g_engine->isDirty, false))
        std::ranges::stable_sort(g_engine->modules, std::greater(), &ModuleWrapper::Priority);
    // By index, as `CallAll` goes.
    std::vector<ModuleWrapper>& modules = g_engine->modules;
    for (std::size_t i = 0; i < modules.size(); ++i) {
        if (!modules[i].Updates) continue;
        IModule& module = *modules[i].Module;
        module.OnUpdate();
        // The entry is looked up again by index, because an update that creates a module can move
        // the vector's storage; `module` itself stays where it is. The flag is false here once the
        // default `OnUpdate` has run, so such a module is called just once.
        modules[i].Updates = module.m_updates;
    }
}

void OrvexEngine::DrawModulesGUIContent() {
    CallAll(&IModule::OnGUI);
}

RoutineHandle OrvexEngine::StartCoroutine(Routine routine) {
    return RequireHost().StartRoutine(std::move(routine));
}

void OrvexEngine::StopCoroutine(RoutineHandle routine) {
    // Called only for its exception when there is no host.
    RequireHost();
    routine.Stop();
}

void OrvexEngine::StopAllCoroutines() {
    RequireHost().StopRoutines();
}

IModule& OrvexEngine::Create(const std::type_info& type, Factory make, const std::any& createParam, int priority) {
    if (priority < 0) throw std::invalid_argument("The priority can not be negative");
    if (Contains(type)) throw std::logic_error("Game module " + TypeName(type) + " is already existed");
    // The number is settled before `OnCreate`, so if that creates another automatic module, both
    // get the same one, and the inner module, listed first, is updated first.
    if (priority == 0) priority = PriorityAfterAll();

    // Ownership is taken before `OnCreate`, but the module is listed only after it, so `Contains`
    // gives false for it in the meantime.
    IModule& module = *g_engine->created.emplace_back(make());
    module.OnCreate(createParam);
    g_engine->modules.push_back({&module, priority});
    g_engine->isDirty = true;
    return module;
}

IModule* OrvexEngine::FindOrWarn(const std::type_info& type) {
    IModule* module = Find(type);
    if (!module) OrvexLog::Warning("Not found game module " + TypeName(type));
    return module;
}

}  // namespace tide
