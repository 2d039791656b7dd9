/*
 * Plays one ad through its callbacks: loading reports a fill or the want of one, showing puts up a
 * card, and the card's end decides the reward. Both steps go through ReplyLater, so the fault of
 * AdLoad or AdShow picks the outcome.
 */
#include "standin/local_ad.h"

#include "standin/sdk_reply.h"
#include "standin/video_card.h"

namespace tide {
namespace {

constexpr int kNoFillCode = 20002;
constexpr int kCannotShowCode = 40036;

}  // namespace

void LocalAd::Load(const AdRequest&) {
    const SdkError noFill{kNoFillCode, "暂时没有可播放的视频"};
    const auto fill = [this, noFill] {
        if (m_kind == AdKind::Banner) return events.loadError(noFill);
        m_ready = true;
        events.loaded();
        events.cached();
    };
    // Its nonsense is to be cached and yet never ready.
    ReplyLater(*this, {StandIn::Service::AdLoad, Bind(this, fill), events.cached, events.loadError, noFill});
}

void LocalAd::Show() {
    // Spent at once, even if the show then fails, so another Load is needed before IsReady is true
    // again.
    m_ready = false;
    const auto breakOff = [this] {
        events.videoError();
        events.rewardVerified(false);
        events.closed();
    };
    ReplyLater(*this, {.service = StandIn::Service::AdShow,
                       .answer = Bind(this, &LocalAd::Play),
                       .nonsense = Bind(this, breakOff),
                       .fail = events.showFailed,
                       .error = {kCannotShowCode, "视频播放失败"}});
}

void LocalAd::Dispose() {
    events = {};
    if (m_card) m_card->Dismiss();
}

void LocalAd::Play() {
    m_card = VideoCard::Show();
    m_card->onEnded = Bind(this, &LocalAd::OnEnded);
    m_card->onTapped = events.clicked;
    events.shown();
}

// A skipped ad closes without any rewardVerified, while a watched one verifies before it closes.
void LocalAd::OnEnded(bool watched) {
    if (watched) {
        events.videoComplete();
        events.rewardVerified(true);
    } else {
        events.skipped();
    }
    events.closed();
}

}  // namespace tide
