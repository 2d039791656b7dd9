#include "standin/stand_in.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/temp_folder.h"
#include "publisher/sdk/publisher_sdk.h"
#include "publisher/sdk/sdk_manager.h"
#include "standin/bounded_log.h"
#include "support/framework.h"
#include "support/log_watch.h"
#include "support/rules.h"

namespace tide {
namespace {

using StandIn::Fault;
using testing::EndsWith;

std::string LogIn() {
    SDKManager::Instance()->SDKAccoutLoginIn(nullptr);
    // With no callback given, nothing reports the end of the login, so frames have to run before
    // the id is read.
    StepFrames(2);
    return SDKManager::Instance()->GetUserid();
}

TEST(StandIn, NoShippedHostExists) {
    for (const char* host : {"game_service", "time", "content", "lottery", "environment"}) {
        EXPECT_THAT(Settings::Get(std::string("hosts.") + host), EndsWith(".invalid"));
    }
}

TEST(StandIn, ThePrizeDrawTakesElevenDigitsOncePerPlayerAndKeepsNoNumber) {
    StartRules();
    const auto post = [](std::string_view uid, std::string_view phone) {
        std::string answer;
        // The number is sent as the nickname too, so the search at the end also catches one kept
        // by that way. The callback writes to a local, so the reply must come within the two
        // frames.
        Http::Send({Settings::Get("hosts.lottery") + "/api/invoke/pelvar_lottery_join",
                    HttpRequest::Method::Post,
                    {},
                    fmt::format(R"({{"uid":"{0}","phonenumber":"{1}","nickname":"{1}","timestamp":-1}})", uid, phone)},
                   [&answer](const HttpResponse& response) { answer = response.body; });
        StepFrames(2);
        return answer;
    };
    // Eleven characters with a letter and ten digits are both refused, and neither uses up the
    // entry of "a". The later 3 comes for a different number, and "b" may reuse the first one:
    // entries count by player, not by number.
    EXPECT_EQ(post("a", "1391234567x"), R"({"code":1,"msg":"invalid phone number"})");
    EXPECT_EQ(post("a", "1391234567"), R"({"code":1,"msg":"invalid phone number"})");
    EXPECT_EQ(post("a", "13912345678"), R"({"code":0,"msg":"ok"})");
    EXPECT_EQ(post("a", "13800001111"), R"({"code":3,"msg":"already entered"})");
    EXPECT_EQ(post("b", "13912345678"), R"({"code":0,"msg":"ok"})");
    for (const std::string& key : Preferences::Keys()) {
        EXPECT_EQ(key.find("1391234"), std::string::npos) << key;
        EXPECT_EQ(Preferences::GetString(key).find("1391234"), std::string::npos) << key;
    }
}

TEST(StandIn, ALogStaysSmallAcrossRunsAndKeepsItsNewestLines) {
    const TempFolder save;
    Files::SetSaveFolder(save.Path());
    const std::string filler(1000, 'x');
    for (int run = 0; run < 10; ++run) {
        BoundedLog log("test.log");
        for (int line = 0; line < 100; ++line) log.Append(fmt::format("{} {}.{}", filler, run, line));
    }
    // Ten runs append about 1 MB in all. The sum takes in every file in the folder, so older lines
    // moved to another file count as well; the lower bound fails a log that simply drops
    // everything when full.
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(save.Path())) bytes += file.file_size();
    EXPECT_GT(bytes, BoundedLog::kMostBytes);
    EXPECT_LT(bytes, 2 * (BoundedLog::kMostBytes + 2 * filler.size()));
    EXPECT_THAT(Files::Read(save / "test.log").value(), EndsWith(" 9.99\n"));

    // Passes as long as neither the constructor nor Append throws for a path whose folder does not
    // exist.
    BoundedLog("no/such/folder").Append("is lost without a word");
}

TEST(StandIn, ErrorsGoToTheCrashFileOnceTheReporterRuns) {
    StartRules();
    Log::Error("mishap one");
    SDKManager::Instance()->InitCrashReporter();
    Log::Warning("no mishap");
    Log::Error("mishap two");
    EXPECT_EQ(TakeErrors("mishap"), 2);
    // The pattern must match the whole file and its prefix cannot cross a line break, so the file
    // holds one line: neither the earlier error nor the warning got in.
    EXPECT_THAT(Files::Read(Files::SaveFolder() / StandIn::kCrashFile).value(),
                testing::MatchesRegex("[^\n]* mishap two\n"));
}

TEST(StandIn, TheGuestAndTheAdSwitchLastUntilTheyAreChanged) {
    StartRules();
    const std::string guest = LogIn();
    EXPECT_TRUE(PublisherSdk::Current()->ArePersonalizedAdsBlocked());
    // Switched away from its starting value, so that a restart which merely falls back to the
    // default is noticed.
    PublisherSdk::Current()->BlockPersonalizedAds(false);
    RestartRules();
    EXPECT_EQ(LogIn(), guest);
    EXPECT_FALSE(PublisherSdk::Current()->ArePersonalizedAdsBlocked());

    PublisherSdk::Current()->DeleteAccount(nullptr, nullptr);
    StepFrames(2);
    EXPECT_NE(LogIn(), guest);
}

TEST(StandIn, ACallAnswersLaterFailsOrHangsAsItIsTold) {
    StartRules();
    for (const auto& [fault, outcome] :
         {std::pair{Fault::None, "facts"}, {Fault::Fail, "failed"}, {Fault::Nonsense, "junk"}}) {
        std::string heard;
        // The call is made while the service hangs, and the fault under test is set only
        // afterwards. The outcome thus shows that a waiting call follows the fault in force when
        // it is answered, not the one when it was made.
        StandIn::SetFault(StandIn::Service::Device, Fault::Hang);
        PublisherSdk::Current()->QueryDeviceInfo(
            [&](const SdkFacts& facts) { heard += facts.contains("resolution") ? "facts" : "junk"; },
            [&](const SdkError&) { heard += "failed"; });
        StepSeconds(1);
        StandIn::SetFault(StandIn::Service::Device, fault);
        EXPECT_EQ(heard, "");
        StepFrames(3);
        EXPECT_EQ(heard, outcome);
    }
}

}  // namespace
}  // namespace tide
