#pragma once

#include "engine/scene/component.h"

namespace tide {

class DataExhibitionHall;
class Text;

/// The piggy bank of online income on the hall window. Online play earns nothing in this game, so it shows 0 and
/// answers a tap with a tip.
class UIExhibitionPiggyBank final : public Component {
public:
    static constexpr float kClickCD = 0.5f;

    void Init(Ref<DataExhibitionHall> data);
    void Refresh();
    void Onclick();

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void OnUpdate() override;

    Ref<Text> progressText;
    Ref<Node> fullEffect;
    Ref<DataExhibitionHall> dataExhibition;
    bool bInited = false;
    float refreshCD = 2;
    float lastRefreshTime = 0;
    float lastClickTime = -kClickCD;
};

}  // namespace tide
