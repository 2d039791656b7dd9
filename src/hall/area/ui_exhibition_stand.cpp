#include "hall/area/ui_exhibition_stand.h"

#include "data/config/hall_tables.h"
#include "data/config/object_tables.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "hall/data_exhibition_hall.h"
#include "ui/widgets/late_sprite.h"

namespace tide {

TIDE_COMPONENT(UIExhibitionStand);

void UIExhibitionStand::InitExhibitionStand(const CfgValuableitemTable& row) {
    m_row = &row;
    RefreshExhibitionStand();
}

int UIExhibitionStand::GetExhibitionStandID() const {
    return m_row ? m_row->ExhibitionStandName : 0;
}

void UIExhibitionStand::RefreshExhibitionStand() {
    if (!m_row) return;
    const bool shown = m_row->ObjectId != -1 && GetData<DataExhibitionHall>()->AreaHaveUnlocked(GetExhibitionStandID());
    if (m_unableMask) m_unableMask->SetActive(m_row->ObjectId == -1);
    if (!m_exhibitIcon) return;
    m_exhibitIcon->GetNode().SetActive(shown);
    if (shown) ShowLateSprite(*m_exhibitIcon, kObjectIcons, CfgObject::Get(m_row->ObjectId).Icon);
}

void UIExhibitionStand::Describe(Fields& fields) {
    fields("exhibitIcon", m_exhibitIcon);
    fields("unableMask", m_unableMask);
}

}  // namespace tide
