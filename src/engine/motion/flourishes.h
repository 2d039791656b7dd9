#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace tide {

/// A small authored movement that needs no code. It starts whenever its node is shown, runs on real time, and leaves
/// the node at rest when it is hidden or disabled.
class Flourish : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    explicit Flourish(float seconds) : m_seconds(seconds) {}

    /// Notes the node's rest and starts the movement.
    virtual Tween Begin(float seconds) = 0;
    virtual void Rest() = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_seconds;
    float m_delay = 0;
    Tween m_tween;
};

/// Grows from `from` times its size, with a little overshoot.
class SpringOpen final : public Flourish {
public:
    SpringOpen() : Flourish(0.25f) {}
    void Describe(Fields& fields) override;

private:
    Tween Begin(float seconds) override;
    void Rest() override;

    float m_from = 0.7f;
    Vec3 m_rest{1};
};

/// Swells to `to` times its size in `seconds`, and back, without end.
class Pulse final : public Flourish {
public:
    Pulse() : Flourish(0.6f) {}
    void Describe(Fields& fields) override;

private:
    Tween Begin(float seconds) override;
    void Rest() override;

    float m_to = 1.08f;
    Vec3 m_rest{1};
};

/// Drifts by `by` ("y", "x y" or "x y z") in `seconds`, and back, without end. The node may be moved meanwhile.
class Bob final : public Flourish {
public:
    Bob() : Flourish(0.8f) {}
    void Describe(Fields& fields) override;

private:
    void OnRead() override;
    Tween Begin(float seconds) override;
    void Rest() override;
    void ShowAmount(float amount);

    std::vector<float> m_by{12};
    float m_amount = 0;
};

/// Turns by `by` degrees in `seconds`, again and again: by default one clockwise turn on the canvas.
class Spin final : public Flourish {
public:
    Spin() : Flourish(8) {}
    void Describe(Fields& fields) override;

private:
    Tween Begin(float seconds) override;
    void Rest() override;

    Vec3 m_by{0, 0, -360};
    Quat m_rest{1, 0, 0, 0};
};

}  // namespace tide
