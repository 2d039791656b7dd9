#pragma once

#include <any>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/scene/node.h"
#include "framework/assets/asset_operation_handle.h"
#include "framework/events/event_group.h"
#include "ui/windows/window_class.h"

namespace tide {

/// A window as the window module sees it: made when it is opened, prepared when its layout arrives, and gone when it
/// is closed. From that moment every `Ref` to it reads null, its bound callbacks are skipped and its routines stop;
/// the object itself lasts to the end of the frame, so a handler may close its own window and carry on.
class UIWindow : public Object {
public:
    /// The name of its class, which is also its identity in the stack.
    std::string_view WindowName() const { return m_class->name; }
    int WindowLayer() const { return m_class->attribute.WindowLayer; }
    bool FullScreen() const { return m_class->attribute.FullScreen; }

    /// Its copy of the layout; null while that is loading.
    Ref<Node> Go() const { return m_go; }
    /// Whether the load of the layout has ended, well or not. A routine can `co_await` the window for this.
    bool IsDone() const { return m_handle.IsDone(); }
    bool IsPrepare() const { return bool(m_go); }
    bool IsCreate() const { return m_isCreate; }

    /// What the last opener passed.
    const std::any& UserData() const { return m_userData; }
    /// The same as a `T`; throws when it is anything else.
    template <class T>
    const T& UserData() const {
        const T* data = std::any_cast<T>(&m_userData);
        if (!data) ThrowWrongUserData(typeid(T));
        return *data;
    }

    virtual int Depth() const = 0;
    virtual void SetDepth(int depth) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;

    /// Once, when the layout is there: find the elements and add the listeners.
    virtual void OnCreate() {}
    /// On every opening, also of a window that is open already: read the user data and fill the elements.
    virtual void OnRefresh() {}
    /// Every frame while prepared, also when hidden under a full-screen window.
    virtual void OnUpdate() {}
    /// On closing, if it was prepared.
    virtual void OnDestroy() {}

    /// Closes this window, if it is still open.
    void Close();
    RoutineHandle StartRoutine(Routine routine) { return tide::StartRoutine(*this, std::move(routine)); }

protected:
    /// The fresh layout, before the window is prepared.
    virtual void OnAssetLoad(Node& layout) = 0;

    /// The window's listeners on the bus; they go when it closes.
    EventGroup EventGrouper;

private:
    friend class WindowManager;

    void InternalLoad(std::string_view location, Callback<UIWindow&> prepare, std::any userData);
    void TryInvoke(Callback<UIWindow&> prepare, std::any userData);
    void InternalDestroy();
    void Handle_Completed(const AssetOperationHandle& handle);
    [[noreturn]] void ThrowWrongUserData(const std::type_info& wanted) const;

    const WindowClass* m_class = nullptr;
    ScopedAssetHandle m_handle;
    Callback<UIWindow&> m_prepareCallback;
    Ref<Node> m_go;
    std::any m_userData;
    bool m_isCreate = false;
    bool m_isClosing = false;
};

}  // namespace tide
