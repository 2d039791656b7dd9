#pragma once

#include "engine/scene/component.h"
#include "framework/time/timer.h"

namespace tide {

class Animator;

/// An element of the home that pops up a while after the home shows, and then again and again.
class UICityCDSkin final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    float FirstDelay = 2;
    float ShowCd = 30;
    float LifeCd = 5;
    Ref<Node> goSkin;
    Timer m_first = Timer::CreateOnceTimer(0);
    Timer m_repeat = Timer::CreateOnceTimer(0);
    Timer m_life = Timer::CreateOnceTimer(0);
    bool m_started = false;
};

/// The truck that now and then drives through the home, unloads and drives off empty. Its drive is the animator's state
/// "HomeTruck", whose events call the actions below; the body plays the matching clips.
class HomeTruckAnimController final : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Wait();
    void RunWithGoods();
    void UnloadGoods();
    void RunWithoutGoods();
    void AnimEnd();

    Ref<Animator> m_body;
    bool m_animating = false;
    int m_delay = 0;
    double m_startTime = 0;
};

}  // namespace tide
