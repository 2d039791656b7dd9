#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "data/config/event_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/procedures/fsm_manager.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "framework/events/event_manager.h"
#include "hub/crab/catch_crab_event.h"
#include "hub/crab/data_catch_crab.h"
#include "level/bag/bag_manager.h"
#include "level/battle_event.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/game_world.h"
#include "platform/format.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "publisher/lottery/ui_phone_number_confirm.h"
#include "publisher/lottery/ui_send_phone_number.h"
#include "publisher/remote/remote_config_manager.h"
#include "publisher/web/web_post.h"
#include "standin/stand_in.h"
#include "support/game.h"
#include "support/heard.h"
#include "support/level_run.h"
#include "support/log_watch.h"
#include "support/target.h"
#include "support/videos.h"
#include "ui/ui_tools.h"

// The crab event played through: its window, its two levels, the sign-up for the prize draw and its failures.
namespace tide {
namespace {

using StandIn::Fault;
using StandIn::Service;

// Crabs are recognised by their group, so different crab objects count alike.
constexpr int kCrabGroup = 100809;
constexpr char kPhone[] = "13912345678";
/// The crabs that the event's row asks for.
constexpr int kTarget = 30;

Ref<DataCatchCrab> Crabs() {
    return GetData<DataCatchCrab>();
}

/// Picks up every crab of the level, leaves it and packs the bag. Gives the crabs picked up.
int CatchEveryCrab(Player& player) {
    // Picking has to wait until the level has been entered.
    AwaitProcedure(player, Procedure::kTown);
    // The result is what was picked up in the level. Comparing it with the event's counter
    // afterwards shows whether anything was lost on the way home.
    const int crabs = PickEvery(
        player, [](const EntityPickupObject& object) { return object.Avatar()->TabAvatar()->Group == kCrabGroup; });
    LeaveAndPack(player);
    AwaitHome(player);
    return crabs;
}

// Holds the player for one test. Most tests call Start with their own save, then OpenEvent; the
// sign-up helpers expect the event's window to be open.
class CrabJourney : public testing::Test {
protected:
    void Start(std::function<void()> save) {
        // Constructing the Player starts the game, so the save must be handed over here and cannot
        // be changed afterwards through the options.
        player.emplace(PlayerOptions{.prepareSave = std::move(save)});
        AwaitHome(*player);
    }
    void OpenEvent() {
        player->TapWhenReady("UIHome/BtnCrab");
        player->WaitFor("UICatchCrab/btnClose");
        player->Wait(0.6);
    }
    // The bar's filled share, where 1 is full.
    float Bar() const { return player->Find("UICatchCrab/imgCrabCountBar")->Get<Image>()->Fill(); }
    // Stops after the first confirm button, so that it also serves for numbers that are refused
    // there.
    void TypeNumber(const std::string& number) {
        player->TapWhenReady("UICatchCrab/btnSubmit");
        player->WaitFor("UISendPhoneNumber/PhoneBg");
        player->Wait(0.5);
        player->Type("UISendPhoneNumber/PhoneBg", number);
        player->Tap("UISendPhoneNumber/btnConfirm");
    }
    /// Types the number, confirms it and waits for the answer.
    void SignUp(const std::string& number = kPhone) {
        TypeNumber(number);
        // The number must have passed the length check, or this window never comes.
        player->WaitFor("UIPhoneNumberConfirm/btnConfirm");
        player->Wait(0.5);
        EXPECT_EQ(player->TextOf("UIPhoneNumberConfirm/textPhone"), number);
        player->Tap("UIPhoneNumberConfirm/btnConfirm");
        // The confirmation closes on an acceptance and on a failure alike, so one wait serves
        // both.
        player->WaitUntil([] { return !UITools::GetWindow("UIPhoneNumberConfirm"); }, "the answer");
        player->Wait(0.3);
    }
    // Looks the text up by its key, so the tests do not depend on the wording.
    bool SeesTip(std::string_view key) const { return player->Sees(UITools::GetLanguage(key)); }

    // Empty until a test starts the game, because the save differs from test to test.
    std::optional<Player> player;
};

TEST_F(CrabJourney, FreeThenForAVideoTheCrabsFillTheBarUpToTheSignUpWhichOutlastsARestart) {
    const int target = kTarget;
    // Starts at 18 of 30, with the free entry and the video entry both still to be used.
    Start(CrabSave(target - 12, 1, 1));
    // The expected texts are built from the constant, so a changed row should stop the test here.
    ASSERT_EQ(DataCatchCrab::Row().TargetNum, kTarget);
    OpenEvent();
    EXPECT_EQ(player->TextOf("UICatchCrab/textCrabCount"), Format("{0}/{1}", target - 12, target));
    EXPECT_TRUE(player->IsShown("UICatchCrab/btnFreeEnter"));
    EXPECT_FALSE(player->IsShown("UICatchCrab/btnADEnter"));
    EXPECT_TRUE(player->Sees(UITools::GetLanguage("UIAcitivity_Tips1")));
    // The remote description, a part on each line.
    const std::vector<std::string>& parts = RemoteConfigManager::Instance()->catchCrabDescArray;
    // With a single part the joining by line breaks would go untested.
    ASSERT_GE(parts.size(), 2);
    std::string lines = parts[0];
    for (std::size_t part = 1; part < parts.size(); ++part) lines += "\r\n" + parts[part];
    EXPECT_EQ(player->TextOf("UICatchCrab/CatchDesc"), lines);
    const float before = Bar();

    player->Tap("UICatchCrab/btnFreeEnter");
    // The free entry leads to the first level in the row's list, and the video entry to the
    // second.
    EXPECT_EQ(GetData<DataRuntime>()->CurrLevelTable->Id, DataCatchCrab::Row().ActivityPara.at(0));
    const int first = CatchEveryCrab(*player);
    ASSERT_GT(first, 0);
    // Fewer than 12 crabs may come from the first level, or the video entry would no longer be
    // offered.
    ASSERT_LT(target - 12 + first, target) << "the first level alone must not reach the target";
    OpenEvent();
    EXPECT_GT(Bar(), before);
    EXPECT_EQ(player->TextOf("UICatchCrab/textCrabCount"), Format("{0}/{1}", target - 12 + first, target));
    EXPECT_FALSE(player->IsShown("UICatchCrab/btnFreeEnter"));
    EXPECT_TRUE(player->IsShown("UICatchCrab/btnADEnter"));

    player->Tap("UICatchCrab/btnADEnter");
    WatchVideo(*player);
    EXPECT_EQ(GetData<DataRuntime>()->CurrLevelTable->Id, DataCatchCrab::Row().ActivityPara.at(1));
    CatchEveryCrab(*player);
    OpenEvent();
    EXPECT_FLOAT_EQ(Bar(), 1);
    // At the target, neither another entry nor the text about used-up tries is shown; the sign-up
    // takes their place.
    EXPECT_FALSE(player->IsShown("UICatchCrab/btnADEnter") || player->IsShown("UICatchCrab/textNoCatchedTimes"));
    EXPECT_TRUE(player->IsShown("UICatchCrab/NotSubmitGroup"));
    EXPECT_FALSE(player->IsShown("UICatchCrab/SubmitGroup"));

    SignUp();
    EXPECT_TRUE(SeesTip("UIActivity_PhoneSuccess"));
    EXPECT_FALSE(UITools::GetWindow("UISendPhoneNumber"));
    EXPECT_TRUE(player->IsShown("UICatchCrab/SubmitGroup"));
    EXPECT_FALSE(player->IsShown("UICatchCrab/NotSubmitGroup"));

    // The new start has just the saved data to go by, so the submitted group proves that the
    // acceptance was stored.
    player->Restart();
    AwaitHome(*player);
    OpenEvent();
    EXPECT_TRUE(player->IsShown("UICatchCrab/SubmitGroup"));
    player->Tap("UICatchCrab/btnPaste");
    EXPECT_EQ(System::Clipboard(), RemoteConfigManager::Instance()->catchCrabQQ);
}

TEST_F(CrabJourney, ANumberOfTheWrongLengthIsRefusedAndEveryFailedAnswerLeavesTheNumberToCorrect) {
    // The count is already at the target, so the window opens directly at the sign-up.
    Start(CrabSave(kTarget, 0, 0));
    OpenEvent();
    // Only the length counts, in characters; the field takes no more than eleven digits.
    for (const auto& [text, valid] : {std::pair{"", false},
                                      {"1391234567", false},
                                      {"13912345678", true},
                                      {"139123456789", false},
                                      {"一二三四五六七八九十零", true}}) {
        // The last case has eleven characters but 33 bytes in UTF-8, so counting bytes would
        // refuse it.
        EXPECT_EQ(UISendPhoneNumber::IsPhoneNumber(text), valid) << text;
    }
    // An empty number and one of 10 digits are told apart by their tips, and neither reaches the
    // confirmation.
    for (const auto& [number, tip] : {std::pair{"", "UIAcitivity_NoPhone"}, {"1391234567", "UIAcitivity_PhoneError"}}) {
        SCOPED_TRACE(number);
        TypeNumber(number);
        player->Wait(0.3);
        EXPECT_TRUE(SeesTip(tip));
        EXPECT_FALSE(UITools::GetWindow("UIPhoneNumberConfirm"));
        player->Tap("UISendPhoneNumber/btnClose");
        player->Wait(2.5);
    }
    // The field drops the twelfth digit, so this number passes. SignUp would not do here, since it
    // expects the confirmation to show the number exactly as typed.
    TypeNumber("139123456789");
    player->WaitFor("UIPhoneNumberConfirm/btnBack");
    player->Wait(0.5);
    EXPECT_EQ(player->TextOf("UIPhoneNumberConfirm/textPhone"), "13912345678");
    player->Tap("UIPhoneNumberConfirm/btnBack");
    player->TapWhenReady("UISendPhoneNumber/btnClose");
    player->Wait(0.5);

    // A failed post and a reply that is no answer both read as the game's own failure, code 10.
    for (const Fault fault : {Fault::Fail, Fault::Nonsense}) {
        StandIn::SetFault(Service::Lottery, fault);
        SignUp();
        EXPECT_TRUE(player->Sees(UITools::GetLanguage("UIActivity_PhoneError", 10)));
        EXPECT_TRUE(player->IsShown("UISendPhoneNumber/PhoneBg")) << "the number can be corrected";
        EXPECT_FALSE(Crabs()->isFinishedCatchedCrab);
        player->Tap("UISendPhoneNumber/btnClose");
        // The next round expects the same tip, so the old one is given time to go first.
        player->Wait(2.5);
    }
    // The fault stays in force until it is changed, and the sign-ups below need a working draw.
    StandIn::SetFault(Service::Lottery, Fault::None);

    // The draw takes each player once.
    SignUp();
    EXPECT_TRUE(SeesTip("UIActivity_PhoneSuccess"));
    EXPECT_TRUE(player->IsShown("UICatchCrab/SubmitGroup"));
    // Clearing the flag by hand brings the sign-up back, while the draw still remembers the
    // player. Even a different number is then turned down.
    Crabs()->isFinishedCatchedCrab = false;
    // The window is opened anew so that it is laid out from the changed flag.
    UITools::CloseWindow("UICatchCrab");
    OpenEvent();
    SignUp("13800001111");
    EXPECT_TRUE(SeesTip("UIActivity_AlreadyRecord"));
    EXPECT_TRUE(player->IsShown("UISendPhoneNumber/PhoneBg"));
    EXPECT_FALSE(Crabs()->isFinishedCatchedCrab);

    // A reply that is JSON but says no code, or not as a number, is no acceptance either.
    const auto reply = std::make_shared<std::string>();
    // The handler shares the string, so the body can be changed between rounds without registering
    // it again. The status is 200 throughout, which leaves the body alone to decide.
    Http::AnswerLocally(Settings::Get("hosts.lottery") + "/", [reply](const HttpRequest&) {
        return std::optional(HttpResponse{.status = 200, .body = *reply});
    });
    for (const char* body : {R"({"msg":"ok"})", R"({"code":"0","msg":"ok"})", "[0]"}) {
        SCOPED_TRACE(body);
        *reply = body;
        // The number window is still open from the sign-up before, on the first pass from the
        // repeated one above, and must be closed before SignUp opens it again.
        player->Tap("UISendPhoneNumber/btnClose");
        player->Wait(2.5);
        SignUp("13800002222");
        EXPECT_TRUE(player->Sees(UITools::GetLanguage("UIActivity_PhoneError", 10)));
        EXPECT_TRUE(player->IsShown("UISendPhoneNumber/PhoneBg"));
        EXPECT_FALSE(Crabs()->isFinishedCatchedCrab);
    }
}

TEST_F(CrabJourney, AnAcceptanceThatComesAfterThePlayerWentBackIsKept) {
    Start(CrabSave(kTarget, 0, 0));
    OpenEvent();
    TypeNumber(kPhone);
    // All three windows are closed in turn, so the answer arrives with none of them left to
    // receive it.
    player->TapWhenReady("UIPhoneNumberConfirm/btnBack");
    player->TapWhenReady("UISendPhoneNumber/btnClose");
    player->TapWhenReady("UICatchCrab/btnClose");
    player->Wait(0.5);
    // As the draw's answer to a post made just before.
    UIPhoneNumberConfirm::OnResult({LotteryMsg::kAccepted, "ok"});
    player->Wait(0.3);
    EXPECT_TRUE(SeesTip("UIActivity_PhoneSuccess"));
    // The result is stored in the data and not just shown, so reopening the event finds it.
    EXPECT_TRUE(Crabs()->isFinishedCatchedCrab);
    OpenEvent();
    EXPECT_TRUE(player->IsShown("UICatchCrab/SubmitGroup"));
}

TEST_F(CrabJourney, APostThatCannotBeMadeClosesTheConfirmationAndSaysSo) {
    Start(CrabSave(kTarget, 0, 0));
    OpenEvent();
    TypeNumber(kPhone);
    player->WaitFor("UIPhoneNumberConfirm/btnConfirm");
    // As the post says when the publisher's SDK is not ready.
    SendMessage(CatchCrabEvent::FailedSendPhoneNumber{});
    player->Wait(0.3);
    // The confirmation goes away, but the number window beneath it stays for another try.
    EXPECT_FALSE(UITools::GetWindow("UIPhoneNumberConfirm"));
    EXPECT_TRUE(SeesTip("UISignIn_NoInternet"));
    EXPECT_TRUE(player->IsShown("UISendPhoneNumber/PhoneBg"));
    EXPECT_FALSE(Crabs()->isFinishedCatchedCrab);
}

TEST_F(CrabJourney, WithNoServicesTheCrabButtonSaysSoAndOpensNothing) {
    // Start takes only a save, so the Player is constructed here directly. The faults are set
    // before the start so that the game meets failing services from its first request.
    player.emplace(PlayerOptions{.prepareSave = SaveAtLevel(3006), .beforeStart = [] {
                                     for (const Service service :
                                          {Service::Time, Service::GameService, Service::RemoteTexts, Service::Lottery,
                                           Service::Environment})
                                         StandIn::SetFault(service, Fault::Fail);
                                 }});
    AwaitHome(*player);
    player->TapWhenReady("UIHome/BtnCrab");
    player->Wait(0.3);
    EXPECT_TRUE(SeesTip("UISignIn_NoInternet"));
    // A further second makes sure that the window does not open late, after the tip.
    player->Wait(1);
    EXPECT_FALSE(UITools::GetWindow("UICatchCrab"));
    // The failed time service is expected to log this error, so the test takes it itself.
    TakeErrors("服务器时间错误");
}

}  // namespace
}  // namespace tide
