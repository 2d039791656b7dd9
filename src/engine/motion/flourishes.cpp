/*
 * Runs small looping or one-shot tweens on a node while it is enabled. `Flourish` drives them all:
 * enabling calls the subclass's `Begin`, then adds the delay and real time; disabling kills a
 * running tween and calls `Rest`. Scale and rotation are restored from a value noted in `Begin`,
 * whereas `Bob` takes back only what it has added.
 */
#include "engine/motion/flourishes.h"

#include <stdexcept>

#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(SpringOpen);
TIDE_COMPONENT(Pulse);
TIDE_COMPONENT(Bob);
TIDE_COMPONENT(Spin);

void Flourish::Describe(Fields& fields) {
    fields("seconds", m_seconds);
    fields("delay", m_delay);
}

void Flourish::OnEnable() {
    m_tween = Begin(m_seconds).Delay(m_delay).Unscaled();
}

void Flourish::OnDisable() {
    // A finished tween has nothing to undo, and whatever has been set on the node since then is
    // kept.
    if (m_tween.IsDone()) return;
    m_tween.Kill();
    Rest();
}

void SpringOpen::Describe(Fields& fields) {
    Flourish::Describe(fields);
    fields("from", m_from);
}

Tween SpringOpen::Begin(float seconds) {
    m_rest = GetNode().LocalScale();
    return Tweens::Scale(GetNode(), m_rest * m_from, seconds).From().Eased(Ease::OutBack);
}

void SpringOpen::Rest() {
    GetNode().SetLocalScale(m_rest);
}

void Pulse::Describe(Fields& fields) {
    Flourish::Describe(fields);
    fields("to", m_to);
}

Tween Pulse::Begin(float seconds) {
    m_rest = GetNode().LocalScale();
    return Tweens::Scale(GetNode(), m_rest * m_to, seconds).Eased(Ease::InOutSine).Yoyo();
}

void Pulse::Rest() {
    GetNode().SetLocalScale(m_rest);
}

void Bob::Describe(Fields& fields) {
    Flourish::Describe(fields);
    fields("by", m_by);
}

void Bob::OnRead() {
    // `ShowAmount` indexes the list by its size and relies on these bounds.
    if (m_by.empty() || m_by.size() > 3) throw std::runtime_error("\"by\" takes 1 to 3 numbers");
}

Tween Bob::Begin(float seconds) {
    return Tweens::Value(this, 0, 1, seconds, Bind(this, &Bob::ShowAmount)).Eased(Ease::InOutSine).Yoyo();
}

void Bob::Rest() {
    // Also returns `m_amount` to 0, from which the next start counts.
    ShowAmount(0);
}

void Bob::ShowAmount(float amount) {
    const Vec3 by = m_by.size() == 1 ? Vec3(0, m_by[0], 0) : Vec3(m_by[0], m_by[1], m_by.size() > 2 ? m_by[2] : 0);
    // Adds only the change since the last call, so moves made by others survive: with 12 for y,
    // going from 0.25 to 0.5 adds 3.
    GetNode().SetLocalPosition(GetNode().LocalPosition() + by * (amount - m_amount));
    m_amount = amount;
}

void Spin::Describe(Fields& fields) {
    Flourish::Describe(fields);
    fields("by", m_by);
}

Tween Spin::Begin(float seconds) {
    m_rest = GetNode().LocalRotation();
    return Tweens::RotateLocal(GetNode(), m_by, seconds).Relative().Eased(Ease::Linear).Loops();
}

void Spin::Rest() {
    GetNode().SetLocalRotation(m_rest);
}

}  // namespace tide
