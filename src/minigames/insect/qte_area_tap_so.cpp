/*
 * Reads a tap-timing set from XML and refuses one that the insect window could not play. The
 * Describe methods tie the XML names to the fields.
 */
#include "minigames/insect/qte_area_tap_so.h"

#include "engine/core/xml.h"

namespace tide {

TIDE_XML_ASSET(QTEAreaTapSO);

void QTEAreaTap::TapArea::Describe(Fields& fields) {
    fields("start", Start);
    fields("end", End);
}

void QTEAreaTap::Round::Describe(Fields& fields) {
    fields("cursorSpeed", CursorSpeed);
    fields("dir", CursorMoveDir);
    fields("delay", DelayTime);
    fields("area", Areas);
}

Asset<QTEAreaTapSO> QTEAreaTapSO::Read(const XmlElement& root) {
    auto set = std::make_shared<QTEAreaTapSO>();
    Fields(*set).Read(root);
    // The window takes its round index as a remainder by the number of rounds, which must not be
    // zero.
    if (set->Rounds.empty()) throw ContentError("a tap-timing set needs at least one round");
    for (const QTEAreaTap::Round& round : set->Rounds) {
        // Taps are judged on a round's first area; without one, no tap in that round would count.
        if (round.Areas.empty()) throw ContentError("every round of a tap-timing set needs an area");
        if (round.CursorSpeed <= 0) throw ContentError("a round's cursor must move");
    }
    return set;
}

void QTEAreaTapSO::Describe(Fields& fields) {
    fields("id", Id);
    fields("name", Name);
    fields("timeLimit", TimeLimit);
    fields("round", Rounds);
}

}  // namespace tide
