/*
 * Launches the overlay's flying rewards and follows them over time: where the icons are, which
 * texts show and when the callbacks run. At and Gap let the tests work in design units from the
 * middle of the screen while the nodes move in world space. Bursts are children of a container for
 * their kind, so an empty container means that they have been cleared away. The waits within a
 * flight add up from its launch, so changing one shifts the checks after it.
 */
#include "data/config/object_tables.h"
#include "data/player_event.h"
#include "engine/canvas/canvas_space.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "hub/home/currency_controller.h"
#include "hub/home/ui_home.h"
#include "platform/audio_out.h"
#include "platform/clock.h"
#include "support/heard.h"
#include "support/sight.h"
#include "ui/tips/ui_icon_fly.h"
#include "ui/tips_fixture.h"

namespace tide {
namespace {

class FlyIns : public TipsTest {
protected:
    /// A point given in design units from the middle of the screen.
    static Vec3 At(float x, float y) { return UITools::GetWindow<UITips>()->Go()->ToWorld({x, y, 0}); }
    /// In design units.
    static float Gap(const Node& node, Vec3 point) {
        // The distance from At(0, 0) to At(1, 0) is one design unit measured in world space;
        // dividing by it turns the world distance into design units.
        return glm::distance(node.Position(), point) / glm::distance(At(0, 0), At(1, 0));
    }
    static Ref<UIHome> Home() { return UITools::GetWindow<UIHome>(); }
};

TEST_F(FlyIns, SevenCoinsArriveOnTheEasedTimelineAndThenAllIsClearedAway) {
    const double began = Clock::GameTime();
    std::vector<double> arrivals;
    const Vec3 target = At(-300, 800);
    // The end action notes how many arrivals came before it, so the "7" expected below proves that
    // it ran after the last coin.
    UITools::ShowCoinAnim(
        At(100, -200), target, 25, [&] { ran.push_back(ToText(std::ssize(arrivals))); },
        [&] { arrivals.push_back(Clock::GameTime() - began); });
    const Ref<Node> burst = Element("UICoinReward")->Child(0);
    player.Wait(0.17);
    EXPECT_LT(Gap(*burst, At(100, -200)), 1);
    EXPECT_GT(Gap(*FindIn(*burst, "Coin7"), At(100, -200)), 100);
    EXPECT_TRUE(player.Sees("+25"));
    EXPECT_TRUE(
        std::ranges::any_of(AudioOut::Playing(), [](const auto& sound) { return sound.name.ends_with("getcoin"); }));

    // This makes 0.17 + 0.95 = 1.12 s: the coins already lie on the target, but the end action has
    // yet to run, as the last arrival is reported at 1.33 s.
    player.Wait(0.95);
    for (int i = 1; i <= 7; ++i) EXPECT_LT(Gap(*FindIn(*burst, Format("Coin{0}", i)), target), 1) << i;
    EXPECT_LT(Gap(*Element("CoinParticle")->Child(0), target), 1);
    EXPECT_FALSE(player.Sees("+25"));
    EXPECT_EQ(ran, Texts{});

    player.Wait(1.4);
    EXPECT_EQ(ran, Texts{"7"});
    const double expected[] = {0.587, 0.656, 0.730, 0.813, 0.910, 1.035, 1.33};
    ASSERT_EQ(arrivals.size(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(arrivals[i], expected[i], 1.1 * Player::kFrameSeconds) << i;
    // The reference turns false once its node is destroyed.
    EXPECT_FALSE(burst);
    EXPECT_EQ(Element("CoinParticle")->ChildCount(), 0);
}

TEST_F(FlyIns, NoAmountIsShownForNothing) {
    UITools::ShowCoinAnim(At(0, 0), At(0, 500));
    UITools::ShowExpAnim(At(0, 0), 0);
    UITools::ShowExpAnim(At(0, 0), 30);
    player.Wait(0.5);
    EXPECT_EQ(ShownTexts(*Element("UICoinReward")), Texts{});
    EXPECT_EQ(ShownTexts(*Element("UIExpReward")), Texts{"+30"});
    player.Wait(0.6);
    EXPECT_EQ(Element("UIExpReward")->ChildCount(), 0);
}

TEST_F(FlyIns, EachExperienceItemHasItsBurstAndAnyOtherUsesTheThird) {
    for (const auto& [item, container] : {std::pair{2001, "UIExpOneReward"},
                                          {2002, "UIExpTwoReward"},
                                          {2003, "UIExpThreeReward"},
                                          {2005, "UIExpThreeReward"}}) {
        UITools::ShowGetItemAnim(At(0, 0), 1, item, At(0, -800));
        EXPECT_EQ(Element(container)->ChildCount(), 1) << item;
        // The wait lets the burst go before the next one starts; items 2003 and 2005 share a
        // container, so a leftover would make the count 2.
        player.Wait(1.4);
        EXPECT_EQ(Element(container)->ChildCount(), 0) << item;
    }
}

TEST_F(FlyIns, AwardsScatterAndFlyToTheTargetEachWithItsOwnIcon) {
    const int objects[] = {kConch, 1008024};
    const Vec3 target = At(-400, -800);
    for (const int object : objects) UITools::ShowGetAwardAnim(object, 2, target);
    const std::vector<Ref<Node>> awards = Element("UIGetAwardItem")->Children();
    player.Wait(0.4);
    for (int i = 0; i < 2; ++i) {
        const CfgObjectTable& row = CfgObject::Get(objects[i]);
        EXPECT_EQ(FindIn<Image>(*awards.at(i), "ItemIcon")->GetSprite()->Name(), row.Icon);
        EXPECT_EQ(ShownTexts(*awards[i]), Texts{row.Name + "X2"});
        // The scatter is partly random in effect, so distances from 179.5 to 249.5 pass.
        EXPECT_NEAR(glm::length(awards[i]->LocalPosition()), 214.5, 35);
    }
    player.Wait(0.9);
    EXPECT_LT(Gap(*awards[0], target), 10);
    player.Wait(0.15);
    EXPECT_FALSE(awards[0] || awards[1]);
}

TEST_F(FlyIns, DiamondsWithoutATargetFlyToTheHomesCounter) {
    // A target of Vec3(0) stands for none given, which sends the diamonds to the counter.
    UITools::ShowDiamondAnim(At(0, 0), 5, Vec3(0));
    player.Wait(0.8);
    EXPECT_LT(Gap(*Element("DiamondParticle")->Child(0), Home()->Find("Diamond/Image")->Position()), 1);
}

TEST_F(FlyIns, TheHomesCoinsCountUpFromTheFirstArrivalToTheExactTotal) {
    const Ref<Text> counter = Home()->HomeCurrency()->TxtCoin();
    // Beyond what a float can count.
    Record()->Coins = 3'000'000'101;
    counter->SetText("before");
    // A change of zero or less starts no burst.
    for (const int change : {0, -5}) UITools::ShowHomeCoinChangeAnim(At(0, 0), change);
    EXPECT_EQ(Element("UICoinReward")->ChildCount(), 0);

    UITools::ShowHomeCoinChangeAnim(At(0, 0), 100);
    // The first coin arrives at about 0.59 s, so after 0.5 s the text must be untouched.
    player.Wait(0.5);
    EXPECT_EQ(ShownText(counter->GetNode()), "before");
    player.Wait(0.3);
    // The count starts at the total less the change: 3000000101 - 100 = 3000000001. Floats of this
    // size lie 256 apart, so the whole count would be lost between two of them. The number also
    // exceeds a 32-bit int, hence stoll.
    EXPECT_THAT(std::stoll(ShownText(counter->GetNode())),
                testing::AllOf(testing::Gt(3'000'000'001), testing::Lt(3'000'000'101)));
    EXPECT_LT(Gap(*Element("CoinParticle")->Child(0), Home()->HomeCurrency()->GetCoinPos()), 1);
    player.Wait(0.47);
    EXPECT_EQ(ShownText(counter->GetNode()), "3000000101");
    // Once the count is over, the counter follows the record again.
    Record()->Coins = 7;
    player.Wait(0.15);
    EXPECT_EQ(ShownText(counter->GetNode()), "7");
}

TEST_F(FlyIns, CoinsInTheAirOutliveTheHome) {
    // Before the first arrival, and during the count.
    for (const double closeAfter : {0.2, 0.8}) {
        UITools::OpenWindow<UIHome>();
        player.WaitUntil([] { return Home()->IsCreate(); });
        UITools::ShowHomeCoinChangeAnim(At(0, 0), 100);
        player.Wait(closeAfter);
        UITools::CloseWindow<UIHome>();
        player.Step();
        EXPECT_EQ(Element("UICoinReward")->ChildCount(), 1);
        player.Wait(1.3);
        EXPECT_EQ(Element("UICoinReward")->ChildCount(), 0);
    }
    // With the home closed there is no counter to fly to, so no burst starts.
    UITools::ShowHomeCoinChangeAnim(At(0, 0), 100);
    EXPECT_EQ(Element("UICoinReward")->ChildCount(), 0);
}

TEST_F(FlyIns, AnUnknownCurveIsTheFirst) {
    const Curve* first = UITools::GetAnimCurveData(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(UITools::GetAnimCurveData(99), first);
    EXPECT_EQ(UITools::GetAnimCurveData(-1), first);
}

TEST_F(FlyIns, AFeaturesIconFliesOnceWhetherItsLayoutOrItsFlightComesFirst) {
    const Heard<PlayerEvent::UnlockIconFlyEvent> landings;
    const Vec2 start(100, 500), end(400, 100);
    for (const bool layoutFirst : {false, true}) {
        const int before = landings.Count();
        const Ref<UIIconFly> window = UITools::OpenWindow<UIIconFly>();
        // This wait is longer than the flight, which shows that a finished layout does not start
        // it: the icon is still near its start once SetIconFly has been called.
        if (layoutFirst) player.Wait(1.5);
        ASSERT_EQ(window->IsCreate(), layoutFirst);
        window->SetIconFly(LoadAsset<Sprite>("star"), start, end, UnlockType::Task);
        player.WaitUntil([&] { return window->IsCreate(); });
        EXPECT_LT(glm::distance(ScreenPosition(*window->Find("icon")), start), 40);
        player.Wait(0.9);
        EXPECT_LT(glm::distance(ScreenPosition(*window->Find("icon")), end), 10);
        EXPECT_EQ(landings.Count(), before);
        player.Wait(0.2);
        // The count is asserted first, so that Last is read only after an event has been heard.
        ASSERT_EQ(landings.Count(), before + 1);
        EXPECT_EQ(landings.Last().UnlockType, UnlockType::Task);
        EXPECT_FALSE(UITools::GetWindow<UIIconFly>());
        player.Wait(1);
    }
}

}  // namespace
}  // namespace tide
