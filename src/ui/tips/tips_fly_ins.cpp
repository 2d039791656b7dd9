/*
 * Plays reward effects on copies of templates, which are destroyed when they are done, so several
 * can run without sharing state. Coins, diamonds and experience items go through PlayBurst, which
 * lays out seven pieces on one timeline and returns the running burst. Coins and diamonds use that
 * to put a rising amount on it. The experience note and the award animate a single copy instead.
 */
#include "ui/tips/tips_fly_ins.h"

#include <cmath>

#include "data/config/object_tables.h"
#include "data/config/reward.h"
#include "engine/canvas/image.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/text/text.h"
#include "framework/audio/audio_manager.h"
#include "platform/format.h"
#include "platform/random.h"

namespace tide {
namespace {

constexpr int kPieces = 7;
constexpr float kRiseHeight = 200;
constexpr float kRiseSeconds = 1;

// The end height is taken from where the node stands now, so it must be placed first: from a local
// y of 50 it rises to 250.
Tween Rise(Node& node) {
    return Tweens::MoveLocalY(node, node.LocalPosition().y + kRiseHeight, kRiseSeconds);
}

void ShowAmount(const Node& burst, std::int64_t amount) {
    const Ref<Text> label = FindIn<Text>(burst, "CoinText");
    const Ref<Node> node = label->GetNode();
    label->SetText(Format("+{0}", amount));
    // The label is part of the copied burst, so for an amount of 0 or less it has to be hidden
    // explicitly.
    node->SetActive(amount > 0);
    if (amount > 0) Rise(*node).OnComplete([node] { node->SetActive(false); });
}

}  // namespace

TIDE_COMPONENT(TipsFlyIns);

void TipsFlyIns::ShowCoinAnim(Vec3 start, Vec3 target, std::int64_t amount, Callback<> onEnd, Callback<> onEach) {
    // The names follow the field order: container, burst, hit container, hit. The constant must be
    // static, because the timeline's callbacks keep a reference to it and run long after this
    // function has returned.
    static constexpr Burst kCoins{"UICoinReward", "UICoinBurst", "CoinParticle", "F_UI_Gold_Hit"};
    ShowAmount(*PlayBurst(kCoins, start, target, std::move(onEnd), std::move(onEach)), amount);
}

void TipsFlyIns::ShowDiamondAnim(Vec3 start, Vec3 target, std::int64_t amount, Callback<> onEnd, Callback<> onEach) {
    static constexpr Burst kDiamonds{"UIDiamondReward", "UIDiamondBurst", "DiamondParticle", "FX_ui_xingxing"};
    ShowAmount(*PlayBurst(kDiamonds, start, target, std::move(onEnd), std::move(onEach)), amount);
}

void TipsFlyIns::ShowGetItemAnim(Vec3 start, Vec3 target, int expItemId) {
    static constexpr Burst kOne{"UIExpOneReward", "UIExpOneBurst", "ExpOneParticle", "FX_ui_xingxing_ExpOne"};
    static constexpr Burst kTwo{"UIExpTwoReward", "UIExpTwoBurst", "ExpTwoParticle", "FX_ui_xingxing_ExpTwo"};
    static constexpr Burst kThree{"UIExpThreeReward", "UIExpThreeBurst", "ExpThreeParticle", "FX_ui_xingxing_ExpThree"};
    // Any id other than the first two gets the third burst.
    PlayBurst(expItemId == ItemId::WorkerEXP1   ? kOne
              : expItemId == ItemId::WorkerEXP2 ? kTwo
                                                : kThree,
              start, target, nullptr, nullptr);
}

void TipsFlyIns::ShowExpAnim(Vec3 start, int amount) {
    if (amount <= 0) return;
    const Ref<Node> note = Copy("UIExpUp", "UIExpReward");
    note->SetPosition(start);
    FindIn<Text>(*note, "ExpText")->SetText(Format("+{0}", amount));
    Rise(*note).OnComplete(Bind(note.Get(), &Node::Destroy));
}

void TipsFlyIns::ShowGetAwardTips(int objectId, int count, Vec3 target) {
    const CfgObjectTable& object = CfgObject::Get(objectId);
    const Ref<Node> award = Copy("GetAwardITemplate", "UIGetAwardItem");
    SetObjectIcon(*FindIn<Image>(*award, "ItemIcon"), object.Icon);
    FindIn<Text>(*award, "ItemText")->SetText(Format("{0}X{1}", object.Name, count));
    const auto angle = static_cast<float>(Random::Range(0, 360));
    const auto radius = static_cast<float>(Random::Range(180, 250));
    // Takes 1.35 seconds in all: 0.2 out, 0.3 at rest and 0.85 in flight. The first move is local,
    // as an offset from the template's place, while the flight goes to a world position. The
    // shrinking runs beside the flight and ends 0.05 seconds before it.
    Sequence(award)
        .Append(
            Tweens::MoveLocal(award, award->LocalPosition() + Vec3(std::cos(angle), std::sin(angle), 0) * radius, 0.2f))
        .Wait(0.3f)
        .Append(Tweens::Move(award, target, 0.85f).Eased(Ease::OutSine))
        .Join(Tweens::Scale(award, 0.4f, 0.8f))
        .Call(Bind(award.Get(), &Node::Destroy));
}

Ref<Node> TipsFlyIns::PlayBurst(const Burst& kind, Vec3 start, Vec3 target, Callback<> onEnd, Callback<> onEach) {
    const Ref<Node> burst = Copy(kind.burst, kind.container);
    burst->SetPosition(start);
    const Ref<Animator> animator = Require<Animator>(*burst);
    animator->Play("anim_CoinBurst");
    AudioManager::Instance()->PlaySound("Audio/UI/getcoin");

    // The times are places on a timeline that is itself eased, so the later ones come sooner than they say.
    const Sequence timeline(this);
    // The clip scatters the pieces first. It is switched off just before the first move at 0.3, so
    // that the animator and the tweens do not both drive them.
    timeline.CallAt(0.25f, [animator] { animator->SetEnabled(false); });
    for (int i = 0; i < kPieces; ++i) {
        // Each kind's template needs images named Coin1 to Coin7.
        const Ref<Image> piece = FindIn<Image>(*burst, Format("Coin{0}", i + 1));
        const float lag = 0.05f * static_cast<float>(i);
        // The first piece moves from 0.3 to 0.65, fading and shrinking over the last 0.1, and
        // counts as arrived at 0.85. The seventh moves from 0.6 to 0.95 and arrives at 0.85 + 0.48
        // = 1.33. Arrivals are spaced wider than departures, 0.08 against 0.05.
        timeline.Insert(0.3f + lag, Tweens::Move(piece->GetNode(), target, 0.35f))
            .Insert(0.55f + lag, Tweens::Fade(piece, 0.1f, 0.1f))
            .Insert(0.55f + lag, Tweens::Scale(piece->GetNode(), 0.5f, 0.1f))
            .CallAt(0.85f + 0.08f * static_cast<float>(i), Bind(this, [this, &kind, target, onEach] {
                        onEach();
                        PlayHit(kind, target);
                    }));
    }
    timeline.Eased(Ease::OutSine).OnComplete([burst, onEnd] {
        // The burst goes first, so its pieces are already discarded when the caller's callback
        // runs.
        burst->Destroy();
        onEnd();
    });
    // The burst is still playing here and destroys itself later, so the caller should use it at
    // once and not keep it.
    return burst;
}

void TipsFlyIns::PlayHit(const Burst& kind, Vec3 target) {
    const Ref<Node> hit = Copy(kind.hit, kind.hitContainer);
    hit->SetPosition(target);
    // Hits are separate from the burst and last a second each, so the final ones outlive it.
    hit->DestroyAfter(1);
}

}  // namespace tide
