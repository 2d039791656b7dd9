#pragma once

#include <string>

#include "data/config/reward.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Image;

/// The picture of a weekend prize under "UITexture/IconSeafood/": an item's icon, an object's goods picture, or a
/// skin's icon, for a prize of kind 6 names a decoration. Empty for other kinds.
std::string UniversalRewardIcon(const Reward& reward);
/// Its name, or the empty text.
std::string UniversalRewardName(const Reward& reward);

/// What a claimed prize of the weekend event was, opened with that `Reward` after it was granted. Any tap goes on;
/// coins fly home first.
class UIUniversalReward final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnRefresh() override;

private:
    void OnBtnContinue();

    Reward reward;
    Ref<Image> imgRewardImage;
    bool m_leaving = false;
};

}  // namespace tide
