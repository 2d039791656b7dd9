#pragma once

#include "engine/scene/component.h"

namespace tide {

class Animator;
class Image;
class Text;

/// One skin of the skin window, or the last cell that promises more.
class UISkinItemCell final : public Component {
public:
    struct Entry {
        /// 0 for the coming-soon cell.
        int skinId = 0;
        bool owned = false;
        bool equipped = false;
    };

    /// `jump` makes an equipped skin bounce, after it was just put on.
    void SetData(const Entry& entry, bool jump);
    /// Runs for a tap on an owned skin that is not worn.
    Callback<int> onEquip;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void Click();

    Ref<Node> itemContent;
    Ref<Node> comingSoon;
    Ref<Node> imgGrid;
    Ref<Node> goSelect;
    Ref<Node> lockNode;
    Ref<Image> icon;
    Ref<Text> txtName;
    Ref<Text> txtDesc;
    Ref<Text> txtOutDate;
    Ref<Node> imgBg;
    Ref<Animator> animator;
    Entry m_entry;
};

}  // namespace tide
