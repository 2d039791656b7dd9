/*
 * Lets other code reach the overlay through free functions, without holding its window or
 * sections. Most calls go through Forward, which looks the section up anew each time; if it is not
 * there, the call is dropped and its callbacks do not run, so callers cannot count on them. A few
 * functions also ask the home window, for a place to fly to or for a counter to update.
 */
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "framework/util/game_log.h"
#include "hub/home/currency_controller.h"
#include "hub/home/ui_home.h"
#include "ui/tips/ui_tips.h"
#include "ui/ui_tools.h"
#include "ui/widgets/count_up.h"

namespace tide {

// The part of `UITools` that forwards to the overlay.
namespace UITools {
namespace {

constexpr float kCoinCountSeconds = 0.6f;

/// Calls an operation of one of the overlay's sections, if the overlay is there.
template <class Section, class... Params, class... Args>
void Forward(void (Section::*operation)(Params...), Args&&... args) {
    // The section's type is deduced from the member pointer, so naming an operation is enough to
    // choose the section. Params and Args are deduced apart, which lets an argument convert to the
    // declared parameter in the call itself.
    if (const Ref<Section> section = UITips::Section<Section>())
        (section.Get()->*operation)(std::forward<Args>(args)...);
}

}  // namespace

void ShowTipsText(std::string text) {
    Forward(&TipsToasts::ShowTips, std::move(text));
}

void ShowPickUpTipsText(std::string text) {
    Forward(&TipsToasts::ShowPickUpTips, std::move(text));
}

void ShowFindTips(std::string_view text) {
    // The view need only last for this call, since the section formats the text into a string of
    // its own before returning.
    Forward(&TipsToasts::ShowFindTips, text);
}

void ShowPickUpItemTips(int objectId, int count) {
    Forward(&TipsToasts::ShowPickUpItemTips, objectId, count);
}

void ShowDialog(std::string content, Callback<> onOK, Callback<> onCancel) {
    // This has to come before the forwarding, which moves the content away. It only logs: the
    // dialog is not kept for later.
    if (!UITips::Section<TipsDialogs>()) GameLog::Log(Format("弹窗还没加载好::{0}", content));
    Forward(&TipsDialogs::ShowDialog, std::move(content), std::move(onOK), std::move(onCancel));
}

void ShowContentDialog(std::string title, std::string description, Callback<> onYes, Callback<> onNo) {
    Forward(&TipsDialogs::ShowContentDialog, std::move(title), std::move(description), std::move(onYes),
            std::move(onNo));
}

void ShowAdDialog(std::string content, Callback<> onReward, std::string times, Callback<> onCancel,
                  std::string description) {
    Forward(&TipsDialogs::ShowAdDialog, std::move(content), std::move(onReward), std::move(times), std::move(onCancel),
            std::move(description));
}

void ShowAdCommonDialog(std::string title, std::string content, Callback<> onReward, Callback<> onCancel,
                        std::string description) {
    Forward(&TipsDialogs::ShowAdCommonDialog, std::move(title), std::move(content), std::move(onReward),
            std::move(onCancel), std::move(description));
}

void ShowPowerDialog(Callback<> onReward) {
    Forward(&TipsDialogs::ShowPowerDialog, std::move(onReward));
}

void ShowSpecialEffectTips(std::string title, std::string description) {
    Forward(&TipsDialogs::ShowSpecialEffectTips, std::move(title), std::move(description));
}

void ShowFailedGetAdTips() {
    Forward(&TipsPanels::ShowFailedGetAdTips);
}

void ShowWorkerAttributeTips() {
    Forward(&TipsPanels::ShowWorkerAttributeTips);
}

void ShowWorkerStory(std::string story) {
    Forward(&TipsPanels::ShowWorkerStory, std::move(story));
}

void ShowCoinAnim(Vec3 start, Vec3 target, std::int64_t amount, Callback<> onEnd, Callback<> onEach) {
    Forward(&TipsFlyIns::ShowCoinAnim, start, target, amount, std::move(onEnd), std::move(onEach));
}

void ShowDiamondAnim(Vec3 start, std::int64_t amount, Vec3 target, Callback<> onEnd, Callback<> onEach) {
    const Ref<UIHome> home = GetWindow<UIHome>();
    const Ref<Node> counter = home ? home->DiamondCounter() : nullptr;
    // A zero target stands for the home's diamond counter. Without a home it stays zero, and the
    // diamonds fly to the origin.
    if (counter && target == Vec3(0)) target = FindIn(*counter, "Image")->Position();
    // The section takes the target before the amount, the other way round from this function.
    Forward(&TipsFlyIns::ShowDiamondAnim, start, target, amount, std::move(onEnd), std::move(onEach));
}

void ShowGetItemAnim(Vec3 start, int, int expItemId, Vec3 target) {
    Forward(&TipsFlyIns::ShowGetItemAnim, start, target, expItemId);
}

void ShowExpAnim(Vec3 start, int amount) {
    Forward(&TipsFlyIns::ShowExpAnim, start, amount);
}

void ShowGetAwardAnim(int objectId, int count, Vec3 target) {
    Forward(&TipsFlyIns::ShowGetAwardTips, objectId, count, target);
}

const Curve* GetAnimCurveData(int index) {
    const Ref<UITips> tips = GetWindow<UITips>();
    // The window can be there before it is prepared, so callers must expect null in that case too.
    return tips && tips->IsPrepare() ? &tips->GetAnimData(index).Curve : nullptr;
}

void PlayDiamondRewardAnim(int amount, Vec3 start) {
    // This one is played by the home window rather than the overlay, and without a home nothing
    // happens.
    if (const Ref<UIHome> home = GetWindow<UIHome>()) home->PlayDiamondRewardAnim(amount, start, false);
}

void ShowHomeCoinChangeAnim(Vec3 start, std::int64_t coinChange) {
    const Ref<UIHome> home = GetWindow<UIHome>();
    const Ref<CurrencyController> bar = home ? home->HomeCurrency() : nullptr;
    // Spending and a change of zero have no animation; they return before anything is started.
    if (!bar || coinChange <= 0) return;
    // Handed over as the per-coin callback. Its flag makes every run after its first return at
    // once, so that the count does not start over with each coin.
    const auto countAtFirst = [bar, coinChange, first = true]() mutable {
        if (!std::exchange(first, false)) return;
        const std::int64_t coins = GetData<DataPlayer>()->Coins;
        // The total must already include the change by the time the first coin lands. With 1500
        // coins after a gain of 200, the counter runs from 1300 to 1500.
        CountUp(bar->TxtCoin(), coins - coinChange, coins, kCoinCountSeconds);
    };
    // Handed over as the end callback, so the bar is refreshed after the last coin's own call.
    const auto settle = [bar] { bar->RefreshCoin(false, 0); };
    // Bound to the bar, since the home may close while the coins are in the air.
    ShowCoinAnim(start, bar->GetCoinPos(), Bind(bar.Get(), settle), Bind(bar.Get(), countAtFirst));
}

}  // namespace UITools

}  // namespace tide
