#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/core/register.h"
#include "engine/core/routine.h"

namespace tide {

class Actions;
class Canvas;
class CanvasComponent;
class Fields;
class Graphic;
class Node;

/// A piece of behaviour or appearance on a node. It wakes when its node is first active, inside the call that made or
/// activated it, and starts once, before its first update. Whatever a hook throws is logged and the frame goes on.
///
/// A class that content or cloning may make is registered with `TIDE_COMPONENT` in its source file.
class Component : public Object {
public:
    Node& GetNode() const { return *m_node; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active node: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return m_running; }

    /// Lists the members that content may set and that a clone receives: `fields("speed", m_speed)`.
    virtual void Describe(Fields&) {}
    /// Lists what a button or a clip event may call by name: `actions("Close", &Door::Close)`.
    virtual void DescribeActions(Actions&) {}
    /// The action of that name; empty when the class has none.
    Callback<> FindAction(std::string_view name);

    // What a canvas asks of every component below it at every frame, where a cast would cost too much.
    virtual const Canvas* AsCanvas() const { return nullptr; }
    virtual const CanvasComponent* AsCanvasComponent() const { return nullptr; }
    virtual const Graphic* AsGraphic() const { return nullptr; }

    /// The routine stops when the node is deactivated or the component destroyed.
    RoutineHandle StartRoutine(Routine routine) { return tide::StartRoutine(*this, std::move(routine)); }
    bool CanRunRoutines() const override;

protected:
    /// Whether adding this component gives the node a `Rect` too.
    virtual bool NeedsRect() const { return false; }
    /// All the authored fields of the template have been read. The place to check them: throwing stops the bake.
    virtual void OnRead() {}

    /// Runs also for a disabled component.
    virtual void OnAwake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Runs only if the component woke, and not when the game quits.
    virtual void OnDestroy() {}

    /// The application was paused or resumed. A pause also comes before an orderly quit.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // Changes around a running component, for those that keep a layout or a cache.
    /// The node's rect has a new size or pivot.
    virtual void OnResized() {}
    /// A child was added, removed, resized, moved in the order, activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// The node or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}

private:
    friend class Node;
    friend class ComponentSchedule;
    friend class TemplateReader;

    // The defaults take the component off the list, so thousands of passive ones cost nothing in a frame. They are
    // private so that an override cannot call them by mistake.
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    /// Brings the hooks in line with the state of the node; safe to call again from inside them.
    void Sync();
    void Finish();
    void Call(void (Component::*hook)(), std::string_view hookName);

    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_started = false;
    bool m_running = false;
    bool m_finished = false;
    bool m_scheduled = false;
    bool m_hasUpdate = true;
    bool m_hasLateUpdate = true;
};

/// What `Component::DescribeActions` lists its actions to.
class Actions {
public:
    Actions(Component& component, std::string_view wanted) : m_component(component), m_wanted(wanted) {}

    template <class T>
    void operator()(std::string_view name, void (T::*action)()) {
        if (name == m_wanted) m_found = Bind(static_cast<T*>(&m_component), action);
    }
    const Callback<>& Found() const { return m_found; }

private:
    Component& m_component;
    std::string_view m_wanted;
    Callback<> m_found;
};

/// A new component of the registered class of that name; null when there is none.
std::unique_ptr<Component> MakeComponent(std::string_view className);
/// A new component of the same class as another; throws when that class is not registered.
std::unique_ptr<Component> MakeComponentLike(const Component& other);

namespace detail {

bool RegisterComponent(std::string_view className, const std::type_info& type, std::unique_ptr<Component> (*make)());

}  // namespace detail
}  // namespace tide

#define TIDE_COMPONENT(Class)                        \
    TIDE_REGISTER(::tide::detail::RegisterComponent( \
        #Class, typeid(Class), []() -> std::unique_ptr<::tide::Component> { return std::make_unique<Class>(); }))
