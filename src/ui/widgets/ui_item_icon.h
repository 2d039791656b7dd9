#pragma once

#include <string_view>

#include "data/config/reward.h"
#include "engine/scene/component.h"

namespace tide {

class Image;
class Text;
class UISprite;

/// An item or a find in the frame of its grade, with a count or, as a cost, with the warehouse's stock against it.
class UIItemIcon final : public Component {
public:
    static std::string_view GetSpriteQualityBG(int quality);

    void SetData(int itemID, int itemNum, ItemType itemType, bool isCost = false);
    void SetData(std::string_view icon, int num, int quality, bool isCost = false);
    void SetItemNum(int num, bool isCost = false);

    void Describe(Fields& fields) override;

private:
    Ref<Image> m_imgIcon;
    Ref<Text> m_txtNum;
    Ref<UISprite> m_imgQuality;
    /// Optional.
    Ref<Text> m_txtName;
    int m_itemID = 0;
};

}  // namespace tide
