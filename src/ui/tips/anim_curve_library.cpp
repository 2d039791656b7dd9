/*
 * Binds each authored entry's name, curve and time, and collects the entries in the library's
 * list.
 */
#include "ui/tips/anim_curve_library.h"

#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(AnimCurveLibrary);

void AnimCurveLibrary::AnimCurveData::Describe(Fields& fields) {
    fields("name", Name);
    fields("curve", Curve);
    fields("time", Time);
}

void AnimCurveLibrary::Describe(Fields& fields) {
    fields("entry", AnimCurves);
}

}  // namespace tide
