#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "level/chapters/ui_select_chapter.h"

namespace tide {

class Button;
class Image;
class Text;

/// One level's card in the chapter list: serial, name and price, the lock and the finished mark, and the go button, or
/// a video button when the coins fall a little short. It hooks the guide that leads the player into levels 1002 and
/// 1003.
class UILevelCell final : public Component {
public:
    static constexpr float LevelCellSize = 316;

    void SetData(const UISelectChapter::LevelData& data, Callback<const CfgLevelTable&> onSelect);
    void OnGo();
    void OnADGo();
    Vec3 GetBtnPosition() const;
    void SetAlpha(float value);
    void OnClickValueItemInfo();
    int LevelId() const;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void OnDestroy() override;

    UISelectChapter::LevelData m_data;
    Callback<const CfgLevelTable&> m_onSelect;
    bool m_isBound = false;

    Ref<Image> m_levelImage;
    Ref<Text> m_nameText;
    Ref<Text> m_serialText;
    Ref<Button> m_goButton;
    Ref<Button> m_adGoButton;
    Ref<Node> m_lockGroup;
    Ref<Text> m_costText;
    Ref<Node> m_finishedMark;
    Ref<Node> m_guideArea;
    Ref<Node> m_canGoBg;
    Ref<Node> m_noMoneyBg;
    Ref<Node> m_exhibitButton;
    Ref<Image> m_exhibitIcon;
    Ref<Node> m_exhibitOwned;
};

}  // namespace tide
