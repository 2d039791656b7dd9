/*
 * Moves the treasure's node in, lets it wait and moves it out, using tweens. When this happens is
 * decided by UIHomeRandowmTreasureInstance, which calls the show, hide and time methods and
 * receives the clicks. Showing and hiding may interrupt one another, so both first stop the
 * movement running on the node.
 */
#include "hub/treasure/ui_home_random_treasure.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "hub/online_gift/online_gift_texts.h"
#include "hub/treasure/ui_home_randowm_treasure_instance.h"

namespace tide {

TIDE_COMPONENT(UIHomeRandomTreasure);

void UIHomeRandomTreasure::Describe(Fields& fields) {
    fields("start", m_start);
    fields("end", m_end);
    fields("end2", m_end2);
    fields("leftTime", m_leftTime);
    fields("leftTimeText", m_leftTimeText);
    fields("graphic", m_graphic);
    fields("fade", m_fade);
}

void UIHomeRandomTreasure::OnStart() {
    Require<Button>(GetNode())->clicked.Add(Bind(this, &UIHomeRandomTreasure::RandowTreasureClick));
}

void UIHomeRandomTreasure::RandowTreasureClick() {
    if (const Ref<UIHomeRandowmTreasureInstance> instance = UIHomeRandowmTreasureInstance::Instance())
        instance->OnClick();
}

void UIHomeRandomTreasure::Float(const Node& from, const Node& to) {
    Vec3 scale = m_graphic->GetNode().LocalScale();
    // One clip serves both directions. Going from x 100 to x 400 gives -1, which mirrors the
    // graphic; going left gives 1.
    scale.x = to.Position().x > from.Position().x ? -1.0f : 1.0f;
    m_graphic->GetNode().SetLocalScale(scale);
    m_graphic->Play("floating_left");
}

void UIHomeRandomTreasure::ShowRandowTreasure() {
    const Ref<Button> button = Require<Button>(GetNode());
    // An exit still under way would otherwise switch the node off at its end, after it has been
    // shown again.
    Tweens::Kill(&GetNode());
    GetNode().SetActive(true);
    m_leftTime->SetActive(false);
    // Clicks and the time label wait for the arrival. The lifetime already runs during the flight,
    // so the label first appears with less than the full time.
    button->SetInteractable(false);
    GetNode().SetLocalScale(1);
    GetNode().SetPosition(m_start->Position());
    m_fade->SetAlpha(1);
    Float(*m_start, *m_end);
    Tweens::Move(&GetNode(), m_end->Position(), 5).OnComplete(Bind(this, [this, button] {
        m_graphic->Play("floating_left");
        button->SetInteractable(true);
        m_leftTime->SetActive(true);
    }));
}

void UIHomeRandomTreasure::HideRandomTreasure() {
    m_leftTime->SetActive(false);
    Float(*m_end, *m_end2);
    Require<Button>(GetNode())->SetInteractable(false);
    // Stops an entry still in flight, whose end would make the button clickable again.
    Tweens::Kill(&GetNode());
    Tweens::Fade(m_fade, 0, 0.6f).Eased(Ease::Linear);
    // The fade is shorter than the move, so the graphic is invisible before the node is switched
    // off.
    Tweens::Move(&GetNode(), m_end2->Position(), 2).OnComplete(Bind(this, [this] { GetNode().SetActive(false); }));
}

void UIHomeRandomTreasure::RefreshRandomTreasureLeftTime(int secondsLeft) {
    m_leftTimeText->SetText(OnlineMinutesSeconds(secondsLeft));
}

}  // namespace tide
