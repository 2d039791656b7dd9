/*
 * Keeps a node's clock, its fading weight and its link to a parent. The weight reaches the pose
 * only through the parent's input, which is written on updating, resetting and disconnecting;
 * starting a fade alone does not change it.
 */
#include "framework/animation/anim_node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tide {
namespace {

bool IsSameWeight(float a, float b) {
    constexpr float kTolerance = 1e-6f;
    return std::abs(a - b) < kTolerance;
}

}  // namespace

void AnimNode::Update(float deltaTime) {
    if (m_fading) {
        const float reach = m_fadeSpeed * deltaTime;
        // Moves towards the target by at most `reach` and never past it: with a reach of 0.1 and a
        // target of 1, 0.2 becomes 0.3 and 0.95 becomes 1.
        m_weight = std::clamp(m_fadeTarget, m_weight - reach, m_weight + reach);
        m_fading = !IsSameWeight(m_weight, m_fadeTarget);
    }
    WriteInput(m_weight);
}

void AnimNode::PlayNode() {
    m_done = false;
    m_states = EAnimStates::Playing;
}

void AnimNode::ResetNode() {
    StartFade(0, 0);
    m_time = 0;
    m_speed = 1;
    WriteInput(0);
}

void AnimNode::Connect(AnimNode& parent, int port) {
    if (IsConnect()) throw std::logic_error("AnimNode is connected.");
    if (port >= std::ssize(parent.m_inputWeights)) parent.m_inputWeights.resize(port + 1);
    m_parent = parent;
    m_inputPort = port;
    // Comes after the parent and port are set, so that the zero weight lands in the new input.
    ResetNode();
}

void AnimNode::Disconnect() {
    if (!IsConnect()) throw std::logic_error("AnimNode is disconnected.");
    // Has to happen while the parent is still known, or the input would keep the old weight.
    WriteInput(0);
    m_parent = nullptr;
}

float AnimNode::InputWeight(int port) const {
    return m_inputWeights.at(port);
}

void AnimNode::StartFade(float weight, float duration) {
    if (duration <= 0) m_weight = weight;
    // Also when the weight is there already, a fade towards some other weight has to end.
    m_fading = !IsSameWeight(m_weight, weight);
    m_fadeTarget = weight;
    // Without a duration the weight is at its target by now, so nothing is divided by zero. A fade
    // from 0.5 to 0 with a duration of 0.25 takes 0.125 seconds.
    m_fadeSpeed = m_fading ? 1 / duration : 0;
}

bool AnimNode::IsWeightless() const {
    return IsSameWeight(m_weight, 0);
}

float AnimNode::AdvanceTime(float deltaTime) {
    const float step = m_states == EAnimStates::Playing && !m_done ? deltaTime * m_speed : 0;
    m_time += step;
    return step;
}

void AnimNode::WriteInput(float weight) {
    if (m_parent) m_parent->m_inputWeights.at(m_inputPort) = weight;
}

}  // namespace tide
