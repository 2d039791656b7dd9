/*
 * Carries a window from load to teardown. When the layout arrives it is placed under the root's
 * desktop, handed to OnAssetLoad() and then reported through the prepare callback, so the root
 * must be prepared before a window's layout completes.
 */
#include "ui/windows/ui_window.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/scene/template.h"
#include "framework/assets/resource_manager.h"
#include "ui/windows/window_manager.h"

namespace tide {

void UIWindow::Close() {
    // By then the name may belong to a newer window of the same class.
    if (!m_isClosing) WindowManager::Instance()->CloseWindow(WindowName());
}

void UIWindow::InternalLoad(std::string_view location, Callback<UIWindow&> prepare, std::any userData) {
    m_userData = std::move(userData);
    m_prepareCallback = std::move(prepare);
    m_handle = ResourceManager::Instance()->LoadAssetAsync<Template>(location);
    m_handle.Completed(Bind(this, &UIWindow::Handle_Completed));
}

void UIWindow::TryInvoke(Callback<UIWindow&> prepare, std::any userData) {
    m_userData = std::move(userData);
    m_prepareCallback = std::move(prepare);
    // While the layout is still loading, nothing runs here: Handle_Completed() later calls the
    // callback once, with the newest user data.
    if (IsPrepare()) m_prepareCallback(*this);
}

void UIWindow::InternalDestroy() {
    m_prepareCallback = nullptr;
    m_isCreate = false;
    if (m_go) {
        // The layout is still there during OnDestroy(), so the window can reach its elements for
        // the last time.
        Guarded(WindowName(), [this] { OnDestroy(); });
        m_go->Destroy();
        m_go = nullptr;
    }
    m_handle.Release();
    EventGrouper.RemoveAllListener();
}

void UIWindow::Handle_Completed(const AssetOperationHandle& handle) {
    if (!handle.AssetObject()) return;
    const Ref<UIRoot> root = WindowManager::Instance()->Root();
    if (!root) throw std::logic_error("UIRoot is not create. Use WindowManager.Instance.CreateUIRoot().");
    if (!root->IsPrepare()) throw std::logic_error("UIRoot is not prepare.");

    const Ref<Node> layout = handle.InstantiateObject(*root->UIDesktop());
    // Instantiating may run code that closes this window. InternalDestroy() then found m_go null,
    // so this copy has to be destroyed here or it would stay under the desktop.
    if (m_isClosing) return layout->Destroy();
    m_go = layout;
    OnAssetLoad(*m_go);
    m_prepareCallback(*this);
}

void UIWindow::ThrowWrongUserData(const std::type_info& wanted) const {
    throw std::invalid_argument(
        fmt::format("{} is opened with {}, not with {}", WindowName(), TypeName(wanted), TypeName(m_userData.type())));
}

}  // namespace tide
