#pragma once

#include "data/config/reward.h"
#include "engine/scene/component.h"

namespace tide {

class Button;
class Image;
class Text;

/// A panel that offers one reward, plainly or with a video. Either button hides it.
class UIGetRewards final : public Component {
public:
    void Init(const Reward& reward, Callback<> adGetButton, Callback<> getButton);
    void Describe(Fields& fields) override;

private:
    void Rebind(Button& button, Callback<> then);

    Ref<Button> m_getRewardsAdButton;
    Ref<Button> m_getRewardsButton;
    Ref<Image> m_rewardsImage;
    Ref<Text> m_rewardsNum;
};

}  // namespace tide
