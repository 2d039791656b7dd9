#pragma once

#include <string>

#include "engine/scene/component.h"
#include "level/pack_item_info.h"

namespace tide {

class Image;
class Text;

/// One find of a level, with its count and a name.
class UIRewardShowCell final : public Component {
public:
    void InitCell(const PackItemInfo& itemInfo, std::string name);
    void Describe(Fields& fields) override;

private:
    Ref<Image> m_icon;
    Ref<Text> m_num;
    Ref<Text> m_name;
};

}  // namespace tide
