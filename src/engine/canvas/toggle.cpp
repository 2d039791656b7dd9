/*
 * Flips a control between on and off and keeps its group's record in step. A change goes through
 * Set, which shows the new state before TellGroup records it and switches the previous toggle off,
 * again through Set.
 */
#include "engine/canvas/toggle.h"

#include <utility>

#include "engine/scene/fields.h"

namespace tide {

TIDE_COMPONENT(Toggle);
TIDE_COMPONENT(ToggleGroup);

void ToggleGroup::Describe(Fields& fields) {
    fields("allowNone", m_allowNone);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (m_group && m_group->m_current.Get() == this) m_group->m_current = nullptr;
    m_group = std::move(group);
    TellGroup(true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!CanRespond()) return;
    AnnounceTap();
    // Without allowNone, tapping a grouped toggle that is on asks for on again, which Set ignores.
    SetOn(!m_on || (m_group && !m_group->m_allowNone));
    clicked();
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("on", m_on);
    fields("onMark", m_onMark);
    fields("offMark", m_offMark);
    fields("group", m_group);
}

void Toggle::OnAwake() {
    ShowState();
    TellGroup(false);
}

void Toggle::Set(bool on, bool notify) {
    if (std::exchange(m_on, on) == on) return;
    ShowState();
    TellGroup(notify);
    // A listener of the previous toggle may already have switched this one back, and said so.
    if (notify && m_on == on) changed(on);
}

void Toggle::ShowState() {
    if (m_onMark) m_onMark->SetActive(m_on);
    if (m_offMark) m_offMark->SetActive(!m_on);
}

void Toggle::TellGroup(bool notify) {
    // Also ends the recursion: the previous toggle, already replaced in the record when it is
    // switched off, leaves the new one there.
    if (!m_group || m_on == (m_group->m_current.Get() == this)) return;
    const Ref<Toggle> previous = std::exchange(m_group->m_current, m_on ? this : nullptr);
    if (m_on && previous) previous->Set(false, notify);
}

}  // namespace tide
