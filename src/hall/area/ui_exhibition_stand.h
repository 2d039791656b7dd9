#pragma once

#include "engine/scene/component.h"

namespace tide {

class Image;
struct CfgValuableitemTable;

/// One exhibit stand of the museum wing. For now it shows its exhibit once the stand is unlocked, and a dim plinth
/// before; tourists' coins, lapsing and the stand's windows come with the museum.
class UIExhibitionStand final : public Component {
public:
    void InitExhibitionStand(const CfgValuableitemTable& row);
    void RefreshExhibitionStand();
    int GetExhibitionStandID() const;
    void RemoveCoin() {}
    void CheckStartExhibitionGuide() {}

    void Describe(Fields& fields) override;

private:
    const CfgValuableitemTable* m_row = nullptr;
    Ref<Image> m_exhibitIcon;
    Ref<Node> m_unableMask;
};

}  // namespace tide
