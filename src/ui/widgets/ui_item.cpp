/*
 * Writes a count of 5 as "x5"; Init ignores the item id, so the icon does not follow it.
 */
#include "ui/widgets/ui_item.h"

#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "platform/format.h"

namespace tide {

TIDE_COMPONENT(UIItem);

void UIItem::Init(int, int num) {
    m_txtNum->SetText(Format("x{0}", num));
}

void UIItem::Describe(Fields& fields) {
    fields("txtNum", m_txtNum);
}

}  // namespace tide
