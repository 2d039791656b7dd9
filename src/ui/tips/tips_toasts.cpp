/*
 * Shows short notes that remove or hide themselves by timed tweens. Toasts are limited by a count,
 * and found notes are stacked by a list of their places; both are updated when a note is made and
 * again when its sequence ends. The pick-up line is a single reused element, while the other notes
 * are copies.
 */
#include "ui/tips/tips_toasts.h"

#include "data/config/object_tables.h"
#include "engine/canvas/image.h"
#include "engine/motion/tween.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "platform/format.h"

namespace tide {
namespace {

constexpr float kLeastToastText = 460;
constexpr float kToastPadding = 200;
/// A longer one is scaled down, or its ends would be off the screen.
constexpr float kWidestToast = 1060;
constexpr float kFoundNoteGap = 20;

}  // namespace

TIDE_COMPONENT(TipsToasts);

void TipsToasts::ShowTips(std::string text) {
    // A toast holds its slot for two seconds, 0.5 rising and 1.5 waiting. A sixth within that time
    // is dropped, not queued.
    if (m_tipsNum >= MaxTipsNum) return;
    const Ref<Node> toast = Copy("TemplateTips", "UITips");
    const Ref<Text> label = FindIn<Text>(*toast, "TextTips");
    label->SetText(std::move(text));
    // A text 300 wide gets the least width, 460 + 200 = 660, at full scale. One of 1000 gets 1200
    // and is scaled by 1060 / 1200, about 0.88.
    const float width = std::max(kLeastToastText, label->PreferredWidth()) + kToastPadding;
    FindIn<Rect>(*toast, "Bg")->SetWidth(width);
    toast->SetLocalScale(std::min(1.0f, kWidestToast / width));
    toast->SetLocalPosition(Vec3(0));
    ++m_tipsNum;
    Sequence(this).Append(Tweens::MoveLocalY(toast, 200, 0.5f)).Wait(1.5f).Call(Bind(this, [this, toast] {
        toast->Destroy();
        --m_tipsNum;
    }));
}

void TipsToasts::ShowPickUpTips(std::string text) {
    const Ref<Node> line = Find("UIPickUpTips");
    FindIn<Text>(*line, "TextTips")->SetText(std::move(text));
    line->SetActive(true);
    Tweens::After(this, 1, [line] { line->SetActive(false); });
}

void TipsToasts::ShowPickUpItemTips(int objectId, int count) {
    constexpr float kSeconds = 0.8f;
    const CfgObjectTable& object = CfgObject::Get(objectId);
    const Ref<Node> note = Copy("PickUpItem", "UIPickItemTips");
    SetObjectIcon(*FindIn<Image>(*note, "PickItemIcon"), object.Icon);
    FindIn<Text>(*note, "PickItemText")->SetText(Format("{0}X{1}", object.Name, count));
    // Shrinking and rising start together and take equally long, so the end of the rise can
    // destroy the note for both.
    Tweens::Scale(note, 0.4f, kSeconds);
    Tweens::MoveLocalY(note, 880, kSeconds).OnComplete(Bind(note.Get(), &Node::Destroy));
}

void TipsToasts::ShowFindTips(std::string_view text) {
    constexpr float kSlideSeconds = 0.3f;
    const Ref<Node> note = Copy("FindTips", "UIFindTips");
    note->GetInTree<Text>()->SetText(Format("<color=#FEFEFE>发现了</color><color=#F8E003>{0}</color>", text));
    Rect& rect = note->GetRect();
    // With a height of 60, a note below one at y -100 goes to -180. Places freed higher up are not
    // reused; once the list is empty, the next note starts at the template's place again.
    if (!m_findTipsList.empty())
        rect.SetAnchoredPosition(m_findTipsList.back() - Vec2(0, rect.Height() + kFoundNoteGap));
    // Recorded before the slide, so the next note lines up with the resting place and not with a
    // moving one. The note slides left by its width and later returns here.
    const Vec2 place = m_findTipsList.emplace_back(rect.AnchoredPosition());
    Sequence(this)
        .Append(Tweens::MoveAnchoredX(note, place.x - rect.Width(), kSlideSeconds))
        .Wait(2)
        .Append(Tweens::MoveAnchoredX(note, place.x, kSlideSeconds))
        .Call(Bind(this, [this, note, place] {
            // Removal is by value, which works because each place lies below the one before it, so
            // no two in the list are equal.
            std::erase(m_findTipsList, place);
            note->Destroy();
        }));
}

}  // namespace tide
