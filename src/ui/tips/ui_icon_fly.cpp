/*
 * Holds one flight until both its data and the layout are there, then shrinks the icon while
 * moving it across in one second. On arrival it sends the unlock event and closes the window.
 */
#include "ui/tips/ui_icon_fly.h"

#include "data/player_event.h"
#include "engine/canvas/canvas_space.h"
#include "engine/canvas/image.h"
#include "engine/motion/tween.h"

namespace tide {

TIDE_WINDOW(UIIconFly, .WindowLayer = 19901);

void UIIconFly::SetIconFly(Asset<Sprite> icon, Vec2 start, Vec2 end, UnlockType type) {
    m_flight = {std::move(icon), start, end, type};
    if (IsCreate()) OnRefresh();
}

void UIIconFly::OnRefresh() {
    constexpr float kSeconds = 1;
    if (!m_flight) return;
    // Taking the flight out leaves the member empty, so a second refresh returns early and does
    // not start it over.
    const Flight flight = *std::exchange(m_flight, std::nullopt);
    const Ref<Node> icon = Find("icon");
    Require<Image>(*icon)->SetSprite(flight.icon);
    icon->SetLocalPosition({ScreenToLocal(*icon->Parent(), flight.start), 0});
    Tweens::Scale(icon, 0.4f, kSeconds);
    Tweens::MoveLocal(icon, {ScreenToLocal(*icon->Parent(), flight.end), 0}, kSeconds)
        .OnComplete(Bind(this, [this, type = flight.type] {
            SendMessage(PlayerEvent::UnlockIconFlyEvent{type});
            Close();
        }));
}

}  // namespace tide
