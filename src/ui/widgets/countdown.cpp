/*
 * Run stores the end and draws at once; OnUpdate then redraws when the second changes and finishes
 * when the time is past.
 */
#include "ui/widgets/countdown.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "framework/time/time_util.h"

namespace tide {

TIDE_COMPONENT(Countdown);

void Countdown::Run(int endsAt, int period, Callback<> onOver) {
    m_endsAt = endsAt;
    // At least 1, since Show divides by it.
    m_period = std::max(period, 1);
    m_onOver = std::move(onOver);
    Show(std::max(SecondsLeft(), 0));
}

void Countdown::Describe(Fields& fields) {
    fields("text", m_text);
    fields("fill", m_fill);
}

void Countdown::OnUpdate() {
    if (!m_endsAt) return;
    const int left = SecondsLeft();
    if (std::max(left, 0) != m_shown) Show(std::max(left, 0));
    // At 0 it keeps waiting; at -1 the text still says 0 and the countdown ends.
    if (left >= 0) return;
    m_endsAt.reset();
    // The end and the callback are both cleared before the call, so the callback may start a new
    // Run without losing it.
    std::exchange(m_onOver, nullptr)();
}

void Countdown::Show(int secondsLeft) {
    m_shown = secondsLeft;
    m_text->SetText(m_wording ? m_wording(secondsLeft) : TimeUtil::GetFormattedLeftTimeHMS(secondsLeft));
    if (m_fill) m_fill->SetFill(static_cast<float>(secondsLeft) / static_cast<float>(m_period));
}

int Countdown::SecondsLeft() const {
    return ToInt(static_cast<double>(*m_endsAt) - TimeUtil::GetNowUnixTimeSeconds());
}

}  // namespace tide
