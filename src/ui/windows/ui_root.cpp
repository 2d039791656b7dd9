/*
 * Loads the root's template and, on completion, keeps the new tree across scene loads before
 * OnAssetLoad() searches it. Without a tree, IsPrepare() stays false.
 */
#include "ui/windows/ui_root.h"

#include "engine/scene/template.h"
#include "framework/assets/resource_manager.h"

namespace tide {

void UIRoot::InternalLoad(std::string_view location) {
    m_handle = ResourceManager::Instance()->LoadAssetAsync<Template>(location);
    m_handle.Completed(Bind(this, &UIRoot::Handle_Completed));
}

void UIRoot::Handle_Completed(const AssetOperationHandle& handle) {
    m_go = handle.InstantiateObject();
    if (!m_go) return;
    m_go->KeepAcrossLoads();
    OnAssetLoad(*m_go);
}

}  // namespace tide
