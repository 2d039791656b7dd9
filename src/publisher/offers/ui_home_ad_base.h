#pragma once

#include <string>

#include "publisher/offers/home_ad_counter.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Text;

/// A window of one home video offer: the reward, how many of today's videos are left, and the button that plays one.
/// A rewarded video is counted, closes the window and then grants the reward.
class UIHomeAdBase : public CanvasWindow {
public:
    explicit UIHomeAdBase(AdType type) : m_counter(type) {}

    void OnCreate() override;

protected:
    virtual void OnBtnClick() = 0;
    virtual void ShowTimesTips() = 0;
    /// Before the grant.
    virtual void OnCloseBtnClick() { Close(); }
    /// Fills "changeValue".
    virtual void ShowReward(Text& changeValue) = 0;

    /// The grant runs only after a rewarded video, and after the window has closed.
    void PlayVideo(std::string_view description, Callback<> grant);

    /// As read when the window was made.
    int m_todayTimes = 0;
    int m_limit = 0;
    float m_cd = 0;
    Ref<Text> m_changeValue;
    Ref<Node> m_adBtn;

private:
    void OnNewDay();

    HomeAdCounter m_counter;
};

}  // namespace tide
