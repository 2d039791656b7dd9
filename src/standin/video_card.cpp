/*
 * Shows a card from a template and counts its time until it runs out or is skipped. While it is
 * up, each frame renews the hold on game time and sound; taking it down lifts that hold before
 * onEnded is told.
 */
#include "standin/video_card.h"

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "platform/audio_out.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace tide {
namespace {

void HoldGame(bool held) {
    Clock::HoldGameTime(held);
    AudioOut::Suspend(held);
}

}  // namespace

TIDE_COMPONENT(VideoCard);

Ref<VideoCard> VideoCard::Show() {
    const Ref<Node> node = LoadAsset<Template>("StandIn/VideoCard")->Instantiate();
    node->KeepAcrossLoads();
    const Ref<VideoCard> card = node->Get<VideoCard>();
    card->Refresh();
    return card;
}

void VideoCard::Dismiss() {
    // A doomed card has lifted its hold already, and doing so again could release that of a newer
    // card.
    if (GetNode().IsDoomed()) return;
    GetNode().SetActive(false);
    GetNode().Destroy();
    HoldGame(false);
}

void VideoCard::Describe(Fields& fields) {
    fields("progress", m_progress);
    fields("countdown", m_countdown);
}

void VideoCard::DescribeActions(Actions& actions) {
    actions("Skip", &VideoCard::Skip);
    actions("Tap", &VideoCard::Tap);
}

void VideoCard::OnUpdate() {
    m_played += Clock::UnscaledDelta();
    // Returning here matters, since Refresh would take the hold again after End has lifted it.
    if (m_played >= kSeconds) return End(true);
    Refresh();
}

void VideoCard::Refresh() {
    // In every frame, since restoring a minimised window lets the sound go on.
    HoldGame(true);
    m_progress->SetFill(m_played / kSeconds);
    m_countdown->SetText(ToText(ToInt(std::ceil(kSeconds - m_played))));
}

void VideoCard::End(bool watched) {
    Dismiss();
    onEnded(watched);
}

}  // namespace tide
