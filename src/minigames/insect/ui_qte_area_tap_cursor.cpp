/*
 * Turns the game time since the start into a share of the bar from 0 to 1 and places the node
 * there. `Init` measures the parent bar and starts the clock; `Move` then does the work frame by
 * frame until `Stop`. Reaching the far end is noted once, for `CheckReachEnd`.
 */
#include "minigames/insect/ui_qte_area_tap_cursor.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "platform/clock.h"

namespace tide {

TIDE_COMPONENT(UIQTEAreaTapCursor);

namespace {

constexpr float kEndTolerance = 0.001f;

bool Reversed(QTEAreaTap::CursorMoveDir direction) {
    return direction == QTEAreaTap::CursorMoveDir::Right2Left;
}

}  // namespace

void UIQTEAreaTapCursor::Init(QTEAreaTap::CursorMoveDir direction, float speed) {
    _moveDir = direction;
    _speed = speed;
    const Ref<Node> bar = GetNode().Parent();
    _barWidth = bar && bar->RectOrNull() ? bar->GetRect().Width() : 0;
    _reachedEndTime = -1;
    UpdateCursor(Reversed(direction) ? 1.0f : 0.0f);
    _startTime = Clock::GameTime();
    m_isMove = true;
}

void UIQTEAreaTapCursor::Move() {
    if (!m_isMove || _startTime < 0) return;
    const double now = Clock::GameTime();
    // Speed is in hundredths of the bar per unit of game time: speed 50 after 1.5 units gives
    // 0.75, or 0.25 when reversed.
    float position = std::clamp(_speed * static_cast<float>(now - _startTime) * 0.01f, 0.0f, 1.0f);
    if (Reversed(_moveDir)) position = 1 - position;
    UpdateCursor(position);
    const float end = Reversed(_moveDir) ? 0.0f : 1.0f;
    if (_reachedEndTime < 0 && std::abs(position - end) <= kEndTolerance) _reachedEndTime = now;
}

void UIQTEAreaTapCursor::UpdateCursor(float position) {
    _currPosPercent = position;
    Rect& rect = GetNode().GetRect();
    // The anchored x is counted from the bar's middle: on a 400 wide bar, 0.75 gives 100.
    rect.SetAnchoredPosition(Vec2((position - 0.5f) * _barWidth, rect.AnchoredPosition().y));
}

void UIQTEAreaTapCursor::Stop() {
    m_isMove = false;
    _startTime = Clock::GameTime();
}

void UIQTEAreaTapCursor::Restart() {
    m_isMove = true;
    _startTime = Clock::GameTime();
}

}  // namespace tide
