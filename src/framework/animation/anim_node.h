#pragma once

#include <vector>

#include "engine/core/object.h"

namespace tide {

enum class EAnimStates { Playing, Paused };

/// One node of an `AnimPlayable`'s tree: the root, a layer or a clip. It has a clock and a weight that can fade. The
/// pose uses the weights that nodes have written to their parents' inputs, which they do in `Update`.
class AnimNode : public Object {
public:
    virtual void Update(float deltaTime);
    virtual void Destroy() { m_valid = false; }
    virtual void PlayNode();
    virtual void PauseNode() { m_states = EAnimStates::Paused; }
    virtual void ResetNode();

    void Connect(AnimNode& parent, int port);
    void Disconnect();
    bool IsConnect() const { return m_parent.IsSet(); }
    int InputPort() const { return m_inputPort; }
    /// The weight with which the pose takes the node at that input.
    float InputWeight(int port) const;

    /// Moves the weight at the pace of a whole unit in `duration`; with no duration it jumps.
    void StartFade(float weight, float duration);
    float Weight() const { return m_weight; }
    bool IsWeightless() const;

    float Time() const { return static_cast<float>(m_time); }
    void SetTime(float seconds) { m_time = seconds; }
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    void SetDone() { m_done = true; }
    bool IsDone() const { return m_done; }
    bool IsValid() const { return m_valid; }
    EAnimStates States() const { return m_states; }

protected:
    /// Moves the clock unless the node is paused or done, and returns by how much.
    float AdvanceTime(float deltaTime);

private:
    void WriteInput(float weight);

    Ref<AnimNode> m_parent;
    int m_inputPort = 0;
    std::vector<float> m_inputWeights;

    double m_time = 0;
    float m_speed = 1;
    float m_weight = 0;
    float m_fadeTarget = 0;
    float m_fadeSpeed = 0;
    bool m_fading = false;
    bool m_done = false;
    bool m_valid = true;
    EAnimStates m_states = EAnimStates::Playing;
};

}  // namespace tide
