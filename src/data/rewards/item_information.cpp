/*
 * Registers the component and ties its item number to the field "itemID".
 */
#include "data/rewards/item_information.h"

#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(ItemInformation);

void ItemInformation::Describe(Fields& fields) {
    fields("itemID", m_itemID);
}

}  // namespace tide
