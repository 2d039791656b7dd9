#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "framework/assets/asset_operation_handle.h"
#include "framework/module/module_singleton.h"

namespace tide {

class ActionSO;

/// Loads, at boot, every performance that the object table names, and keeps them for the whole run.
class ScriptObjectManager final : public ModuleSingleton<ScriptObjectManager> {
public:
    /// Loads them one at a time. Each raises `*progress`, which has to outlive the routine, by an equal step.
    Routine LoadConfigs(float* progress, float targetProgress);
    Routine LoadConfig(std::string performance);
    bool IsDone() const { return m_isDone; }

    /// Null when there is none of that name.
    Asset<ActionSO> GetPerformance(std::string_view performanceName) const;
    /// Keeps a performance that was read elsewhere under its own name, in place of one of that name.
    void AddPerformance(Asset<ActionSO> performance);

private:
    Routine Load(std::string performance);

    bool m_isDone = false;
    std::map<std::string, Asset<ActionSO>, std::less<>> m_performanceDatas;
    std::vector<ScopedAssetHandle> m_handles;
};

}  // namespace tide
