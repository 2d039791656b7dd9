#include "standin/local_ad.h"

#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/find.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "platform/audio_out.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "standin/later.h"

namespace tide {
namespace {

constexpr float kVideoSeconds = 3;
constexpr int kNoFillCode = 20002;
constexpr int kCannotShowCode = 40036;

}  // namespace

LocalAd::~LocalAd() {
    TakeDown();
}

void LocalAd::Load(const AdRequest&) {
    const SdkError noFill{kNoFillCode, "暂时没有可播放的视频"};
    const auto loaded = [this, noFill] {
        if (m_kind == AdKind::Banner) return events.loadError(noFill);
        m_ready = true;
        events.loaded();
        events.cached();
    };
    AnswerLater(*this, StandIn::Service::AdLoad, Bind(this, loaded), events.loadError, noFill);
}

void LocalAd::Show() {
    m_ready = false;
    AnswerLater(*this, StandIn::Service::AdShow, Bind(this, [this] { StartRoutine(*this, Play()); }), events.showFailed,
                {kCannotShowCode, "视频播放失败"});
}

Routine LocalAd::Play() {
    m_card = LoadAsset<Template>("StandIn/VideoCard")->Instantiate();
    m_card->KeepAcrossLoads();
    const auto skipped = std::make_shared<bool>(false);
    FindIn<Button>(*m_card, "SkipVideo")->clicked.Add([skipped] { *skipped = true; });
    const Ref<Image> bar = FindIn<Image>(*m_card, "VideoProgress");
    const Ref<Text> countdown = FindIn<Text>(*m_card, "VideoSeconds");
    Clock::HoldGameTime(true);
    events.shown();

    for (float played = 0; played < kVideoSeconds && !*skipped; played += Clock::UnscaledDelta()) {
        // In every frame, since restoring the window lets the sound go on.
        AudioOut::Suspend(true);
        bar->SetFill(played / kVideoSeconds);
        countdown->SetText(ToText(ToInt(std::ceil(kVideoSeconds - played))));
        co_await NextFrame();
    }

    TakeDown();
    if (*skipped) {
        events.skipped();
    } else {
        events.videoComplete();
        events.rewardVerified(true);
    }
    events.closed();
}

void LocalAd::TakeDown() {
    if (!m_card) return;
    std::exchange(m_card, nullptr)->Destroy();
    Clock::HoldGameTime(false);
    AudioOut::Suspend(false);
}

}  // namespace tide
