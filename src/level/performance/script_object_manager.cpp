/*
 * Gathers the performance names from the object table, loads the assets one after another and
 * files them in a map for lookup. Load passes what it finds to AddPerformance and logs a warning
 * for what it does not. IsDone turns true once either public loading routine has run through, even
 * if some names failed.
 */
#include "level/performance/script_object_manager.h"

#include <algorithm>

#include "data/config/object_tables.h"
#include "framework/assets/resource_manager.h"
#include "framework/util/game_log.h"
#include "level/performance/action_so.h"

namespace tide {
namespace {

std::vector<std::string> NamedPerformances() {
    std::vector<std::string> names;
    for (const CfgObjectTable& object : CfgObject::Rows()) {
        // Several objects may share a performance; it is loaded once, at its first place in the
        // table.
        if (!object.Performance.empty() && !std::ranges::count(names, object.Performance))
            names.push_back(object.Performance);
    }
    return names;
}

}  // namespace

Routine ScriptObjectManager::LoadConfigs(float* progress, float targetProgress) {
    const std::vector<std::string> names = NamedPerformances();
    // From 0.2 to 0.6 with four names, each load adds 0.1, a failed one too. Without names the
    // loop is skipped, so nothing is divided by zero and the progress stays where it was.
    const float span = targetProgress - *progress;
    for (const std::string& name : names) {
        co_await Load(name);
        *progress = std::min(*progress + span / static_cast<float>(names.size()), targetProgress);
    }
    m_isDone = true;
}

Routine ScriptObjectManager::LoadConfig(std::string performance) {
    co_await Load(performance);
    m_isDone = true;
}

Asset<ActionSO> ScriptObjectManager::GetPerformance(std::string_view performanceName) const {
    const auto found = m_performanceDatas.find(performanceName);
    return found == m_performanceDatas.end() ? nullptr : found->second;
}

void ScriptObjectManager::AddPerformance(Asset<ActionSO> performance) {
    // The key is the asset's own name, which is what GetPerformance has to be asked for. It is
    // copied before the asset is moved into the map.
    const std::string name(performance->Name());
    m_performanceDatas.insert_or_assign(name, std::move(performance));
}

Routine ScriptObjectManager::Load(std::string performance) {
    ScopedAssetHandle handle = ResourceManager::Instance()->LoadAssetAsync<ActionSO>("Performance/" + performance);
    co_await handle;
    if (const Asset<ActionSO> asset = handle->AssetObject<ActionSO>()) {
        AddPerformance(asset);
        // The handle is kept for as long as the manager lives; that of a failed load ends with
        // this routine.
        m_handles.push_back(std::move(handle));
    } else {
        GameLog::Warning("Cannot Find Performance " + performance);
    }
}

}  // namespace tide
