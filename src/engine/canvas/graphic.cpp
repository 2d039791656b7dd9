/*
 * Describes the colour, hit and grey settings that derived graphics build on.
 */
#include "engine/canvas/graphic.h"

#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(Graphic);

void Graphic::Describe(Fields& fields) {
    fields("color", m_color);
    fields("takesHits", m_takesHits);
    fields("grey", m_grey);
}

}  // namespace tide
