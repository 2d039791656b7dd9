#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "framework/assets/asset_operation_handle.h"

namespace tide {

class Camera;

/// The one tree that all windows hang in, kept across scene loads. A routine can `co_await` it until it has loaded.
class UIRoot : public Object {
public:
    Ref<Node> Go() const { return m_go; }
    bool IsDone() const { return m_handle.IsDone(); }
    bool IsPrepare() const { return bool(m_go); }

    /// The parent of every window's layout.
    virtual Ref<Node> UIDesktop() const = 0;
    virtual Ref<Camera> UICamera() const = 0;

protected:
    virtual void OnAssetLoad(Node& root) = 0;

private:
    friend class WindowManager;

    void InternalLoad(std::string_view location);
    void Handle_Completed(const AssetOperationHandle& handle);

    ScopedAssetHandle m_handle;
    Ref<Node> m_go;
};

}  // namespace tide
