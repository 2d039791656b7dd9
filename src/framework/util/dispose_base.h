#pragma once

#include <utility>

namespace tide {

/// For an object that has to let go of what it holds at a moment of its owner's choosing, and only once.
class DisposeBase {
public:
    virtual ~DisposeBase() = default;

    void Dispose() {
        if (std::exchange(m_isDisposed, true)) return;
        DisposeObjects();
        DisposeResources();
    }
    bool IsDisposed() const { return m_isDisposed; }

protected:
    /// The first step: the other objects that this one owns.
    virtual void DisposeObjects() {}
    /// The second step: what it holds of the machine.
    virtual void DisposeResources() {}

private:
    bool m_isDisposed = false;
};

}  // namespace tide
