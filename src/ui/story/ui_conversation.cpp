/*
 * Plays a conversation line by line. `OnRefresh` loads the lines and shows the first; each
 * accepted tap shows the next through `ShowLine`, which dims the previous speaker and builds one
 * sequence for the current one. The continue text doubles as the lock on taps: it is hidden when a
 * line starts and comes back when its sequence ends. `m_dealingIndex` points at the line to show
 * next.
 */
#include "ui/story/ui_conversation.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"

namespace tide {
namespace {

constexpr float kBeat = 0.1f;
constexpr float kPopSeconds = 0.2f;
constexpr float kSmall = 0.3f;
constexpr Color kDimmed{0.3f, 0.3f, 0.3f};

// Grows from whatever scale the node has, overshooting 1 a little before settling, so a caller
// that wants the full effect shrinks the node first.
Tween Pop(Node& node) {
    return Tweens::Scale(node, 1, kPopSeconds).Eased(Ease::OutBack);
}

Tween Tint(Ref<Image> image, Color color, float seconds, Ease ease = Ease::OutSine) {
    return Tweens::Tint(image, color, seconds).Eased(ease);
}

void ShowSmall(Image& image, Color color) {
    image.GetNode().SetActive(true);
    image.GetNode().SetLocalScale(kSmall);
    image.SetColor(color);
}

}  // namespace

TIDE_WINDOW(UIConversation);

void UIConversation::OnCreate() {
    // The player's portrait and frame stay empty, and the tests of `portrait` below rely on that.
    m_player = {Find<Image>("player"), Find<Image>("playerTail"), Find<Text>("playerText")};
    m_assigner = {Find<Image>("assigner"), Find<Image>("assignerTail"), Find<Text>("assignerText"),
                  Find<Image>("assignerRole"), Find("assignerBubble")};
    m_textContinue = Find("continueText");
    OnClick("BackGround", &UIConversation::ClickNext);
    for (const Ref<Image>& image :
         {m_player.bubble, m_player.tail, m_assigner.bubble, m_assigner.tail, m_assigner.portrait}) {
        image->GetNode().SetActive(false);
    }
    m_player.text->SetText("");
    m_assigner.text->SetText("");
}

void UIConversation::OnRefresh() {
    // A sequence left from the previous conversation would otherwise bring back the continue text
    // in the middle of the new first line.
    Tweens::Kill(this);
    m_chatTables = StoryLines(UserData<int>());
    m_dealingIndex = 0;
    // `at` throws for a conversation without lines.
    ShowLine(*m_chatTables.at(m_dealingIndex++));
}

void UIConversation::ClickNext() {
    // After the last line the index equals the size, and further taps do nothing.
    if (m_textContinue->IsActive() && m_dealingIndex < m_chatTables.size()) ShowLine(*m_chatTables[m_dealingIndex++]);
}

void UIConversation::ShowLine(const CfgChatlistTable& line) {
    m_textContinue->SetActive(false);
    // The last role starts at 0, which has no speaker, so the first line dims nobody. Two lines in
    // a row from one speaker dim nobody either.
    const Speaker* listener = SpeakerOf(std::exchange(m_lastRoleType, line.RoleType));
    Speaker* speaker = SpeakerOf(line.RoleType);
    if (!speaker) return;
    if (listener && listener != speaker) Dim(*listener);
    const Sequence opening =
        std::exchange(speaker->isFirst, false) ? Introduce(*speaker, line.ChatContent) : Reopen(*speaker, line);
    opening.Wait(kBeat).Call(Bind(this, [this] { m_textContinue->SetActive(true); }));
}

UIConversation::Speaker* UIConversation::SpeakerOf(int roleType) {
    return roleType == kPlayerRole ? &m_player : roleType == kAssignerRole ? &m_assigner : nullptr;
}

// Brings a speaker in for the first time. With a portrait, that grows first and the bubble
// follows, 0.6 seconds in all; without one the bubble appears at once and the sequence takes 0.3.
Sequence UIConversation::Introduce(const Speaker& speaker, const std::string& content) {
    const Sequence sequence(this);
    const Callback<> showBubble = Bind(this, [speaker, content] {
        ShowSmall(*speaker.bubble, kWhite);
        speaker.tail->GetNode().SetActive(true);
        speaker.text->SetText(content);
    });
    if (speaker.portrait) {
        ShowSmall(*speaker.portrait, kWhite.WithAlpha(kSmall));
        sequence.Wait(kBeat)
            .Append(Tint(speaker.portrait, kWhite, kPopSeconds))
            .Join(Pop(speaker.portrait->GetNode()))
            .Call(showBubble);
    } else {
        showBubble();
    }
    // `showBubble` has to run before this: it activates the bubble and shrinks it, which gives the
    // pop its starting scale.
    return sequence.Wait(kBeat).Append(Pop(speaker.bubble->GetNode()));
}

// Lights up a speaker who is already on the screen. The text changes in the same call that shrinks
// the bubble, after one beat, so the old line stays readable until then.
Sequence UIConversation::Reopen(const Speaker& speaker, const CfgChatlistTable& line) {
    Node& bubble = speaker.bubble->GetNode();
    const Sequence sequence(this);
    sequence.Wait(kBeat).Call(Bind(this, [speaker, content = line.ChatContent] {
        speaker.bubble->GetNode().SetLocalScale(kSmall);
        speaker.text->SetText(content);
    }));
    sequence.Append(Tint(speaker.bubble, kWhite, kPopSeconds))
        .Join(Tint(speaker.tail, kWhite, kPopSeconds))
        .Join(Pop(bubble));
    if (speaker.portrait)
        sequence.Join(Tint(speaker.portrait, kWhite, kPopSeconds, Ease::OutBack)).Join(Pop(*speaker.frame));
    if (line.IfShake == 1) {
        // Four steps of 0.05 seconds; the last returns the bubble to its normal size.
        for (const float scale : {1.3f, 1.0f, 1.3f, 1.0f}) sequence.Append(Tweens::Scale(bubble, scale, kBeat / 2));
    }
    return sequence;
}

// These tweens stand outside the speaker's sequence and run beside it. They take one beat, the
// same as the wait that opens `Reopen`, so the listener is dark as the speaker lights up.
void UIConversation::Dim(const Speaker& speaker) {
    Tint(speaker.bubble, kDimmed, kBeat);
    Tint(speaker.tail, kDimmed, kBeat);
    if (!speaker.portrait) return;
    Tint(speaker.portrait, kDimmed, kBeat, Ease::OutBack);
    Tweens::Scale(speaker.frame, 0.8f, kBeat);
}

}  // namespace tide
