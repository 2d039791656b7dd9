/*
 * Checks how remote text files are fetched, parsed and turned into the state of
 * RemoteConfigManager. The fixture's tests replace single files through SetRemoteText or a local
 * HTTP handler, call Fetch and read the manager's fields, while the RemoteTexts tests hand strings
 * straight to the parsers. Some files name others, as the weekend index names its detail file and
 * the notice index names its announcements, so one fetch is a chain of requests that needs many
 * frames. A recurring rule is that bad remote text leads to an empty or default value and not to a
 * half-read one.
 */
#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "publisher/remote/remote_config_manager.h"
#include "standin/stand_in.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/log_watch.h"
#include "support/rules.h"
#include "support/tables.h"

namespace tide {
namespace {

using StandIn::Fault;
using StandIn::SetRemoteText;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A span that holds any present the tests run in. It ends in a line break because the name
// belonging to the span stands on the next line.
constexpr char kAlways[] = "2020:1:1:0:0:0;2099:1:1:0:0:0\n";

class RemoteConfig : public testing::Test {
protected:
    void SetUp() override { StartRules(); }

    static RemoteConfigManager& Remote() { return *RemoteConfigManager::Instance(); }
    static void Fetch() {
        Remote().StartGet();
        StepFrames(20);
    }
    // The file name goes into the JSON unescaped, so a caller who wants a backslash in it must
    // write two. Both dates fall on midnight of 1 January.
    static std::string Entry(int id, std::string_view file, int startYear, int endYear = 2099) {
        return fmt::format(
            R"({{"id":{},"NoticeIndex":"{}","StartTime":"{}-01-01-00:00:00","EndTime":"{}-01-01-00:00:00"}})", id, file,
            startYear, endYear);
    }
    static void SetIndex(const std::vector<std::string>& entries) {
        SetRemoteText("notice_index", fmt::format(R"({{"notice_index":[{}]}})", fmt::join(entries, ",")));
    }
    // Keeps the manager's own order, so the tests can check sorting as well as selection.
    static std::vector<int> NoticeIds() {
        std::vector<int> ids;
        for (const Announcement& notice : Remote().NoticeData()) ids.push_back(notice.index.Id);
        return ids;
    }
};

TEST_F(RemoteConfig, TheShippedTextsOpenEveryEventWithNoTap) {
    // Created before the fetch, so that it is listening when the weekend text has been read.
    const Heard<RemoteConfigInit::InitFinish> weekendRead;
    Fetch();
    const RemoteConfigManager& remote = Remote();
    const DateTime yearsAhead = DateTime::Now().AddDays(20 * 365);
    for (const auto& [start, end] : {std::pair{remote.catchCrabStartDateTime, remote.catchCrabEndDateTime},
                                     {remote.nationalStartDateTime, remote.nationalEndDateTime},
                                     {remote.universalStartDateTime, remote.universalEndDateTime}}) {
        EXPECT_TRUE(start > DateTime::Min() && start < DateTime::Now() && end > yearsAhead);
    }
    for (const auto& channels :
         {remote.catchCrabChannelTypeArray, remote.nationalChannelTypeArray, remote.universalChannelArray}) {
        EXPECT_THAT(channels, Contains("wesk"));
    }
    EXPECT_EQ(weekendRead.Count(), 1);
    EXPECT_TRUE(remote.IsHasNewNotice());
    EXPECT_EQ(TakeWarnings(""), 0);
}

TEST_F(RemoteConfig, AFileThatFailsOrCannotBeReadIsNotHeld) {
    // Tells for the crab, national and weekend texts, in that order, whether the manager holds any
    // text.
    const auto held = [] {
        return std::vector{!Remote().catchCrabInfo.empty(), !Remote().nationalInfo.empty(),
                           !Remote().universalDetailInfo.empty()};
    };
    // A good fetch comes first, so the later false values show that bad texts clear what was held
    // and do not merely fail to fill it.
    Fetch();
    EXPECT_THAT(held(), ElementsAre(true, true, true));

    const Heard<RemoteConfigInit::InitFinish> weekendRead;
    // The crab text has a thirteenth month, the national text a letter for its seconds, and the
    // weekend text a reward without a count. The weekend text also must not raise InitFinish.
    SetRemoteText("CatchCrabDesc", "a|b\nc:1\n2020:13:1");
    SetRemoteText("NationalDayPro", "2020:1:1:0:0:x");
    SetRemoteText("weekend_shells", "1;\nwesk;\na\nb\nc\nd\n1_1001;\n2;1");
    Fetch();
    EXPECT_THAT(held(), ElementsAre(false, false, false));
    EXPECT_EQ(weekendRead.Count(), 0);

    for (const Fault fault : {Fault::Fail, Fault::Hang, Fault::Nonsense}) {
        // Each round starts again and fetches good texts before the fault is set, so what is
        // checked afterwards is the loss of a value that was there.
        RestartRules();
        Fetch();
        StandIn::SetFault(StandIn::Service::RemoteTexts, fault);
        Fetch();
        // Only the hanging request needs time: 31 seconds carry it past its time-out, while the
        // other two faults have answered within the fetch.
        StepSeconds(fault == Fault::Hang ? 31 : 0);
        EXPECT_EQ(Remote().universalIndexInfo, "");
        // Any answer, even an unreadable one, leaves the privacy setting on; a failure or a
        // time-out leaves it off. The announcements fall back to the default entry in all three
        // cases.
        EXPECT_EQ(Remote().privacySetting, fault == Fault::Nonsense);
        EXPECT_EQ(Remote().NoticeData().at(0).index.NoticeIndex, "default");
    }
}

TEST_F(RemoteConfig, ANameFromARemoteFileCannotLeaveTheFolder) {
    std::vector<std::string> asked;
    // Every request to the content host lands here and its address is noted. The weekend index
    // asks for "../secret" and the two announcements for "a/secret" and "a\secret", which covers
    // both kinds of separator; all other files answer 404.
    Http::AnswerLocally(Settings::Get("hosts.content"), [&](const HttpRequest& request) {
        asked.push_back(request.url);
        if (request.url.ends_with("/UniversalActivity")) return HttpResponse{200, std::string(kAlways) + "../secret;"};
        const std::string entries = Entry(1, "a/secret", 2020) + "," + Entry(2, R"(a\\secret)", 2020);
        return request.url.ends_with("/notice_index") ? HttpResponse{200, R"({"notice_index":[)" + entries + "]}"}
                                                      : HttpResponse{404};
    });
    Fetch();
    // The names are refused before a request is made, so not even a failed one appears. The
    // weekend index is still held without its detail, and both announcements stay listed with the
    // default text.
    EXPECT_THAT(asked, Not(Contains(HasSubstr("secret"))));
    EXPECT_NE(Remote().universalIndexInfo, "");
    EXPECT_EQ(Remote().universalDetailInfo, "");
    EXPECT_THAT(NoticeIds(), ElementsAre(1, 2));
    EXPECT_EQ(Remote().NoticeData().at(1).variants.at(0).Channel, "default");
}

TEST_F(RemoteConfig, TheNewestCurrentAnnouncementsAreKeptAndOnlyThoseForThePlayerAreNews) {
    SetConstants("Notice_limit,3");
    SetRemoteText("other", R"({"notice_example":[{"Channel":"tap","Title":"t"}]})");
    SetRemoteText("broken", "<html>");
    // Entry 5 has ended and entry 6 has not begun, which leaves 1 to 4. Sorted by start, newest
    // first, they are 4, 2, 3, 1; entries 2 and 3 start together and keep their order in the
    // index, and the limit of 3 drops entry 1.
    SetIndex({Entry(1, "other", 2020), Entry(2, "other", 2022), Entry(3, "other", 2022), Entry(4, "broken", 2023),
              Entry(5, "other", 2024, 2025), Entry(6, "other", 2090)});
    const Heard<PlayerEvent::NewAnnoucementEvent> told;
    // This refresh overlaps the one in Fetch, yet the player is told of the news only once.
    Remote().RefreshNotice();
    Fetch();
    EXPECT_THAT(NoticeIds(), ElementsAre(4, 2, 3));
    EXPECT_EQ(told.Count(), 1);
    EXPECT_TRUE(Remote().IsHasNewNotice());
    // Announcement 4 has an unreadable file and so shows the default text, which is meant for
    // everybody. The other two name only tap, and the player is on wesk, so once 4 has been shown
    // nothing is news although 2 and 3 are still listed.
    GetData<DataPlayer>()->SetShowedAnnoucement(4);
    EXPECT_FALSE(Remote().IsHasNewNotice());

    // An unreadable index replaces the earlier list with the single fallback entry, whose id is 1,
    // and that raises no second event.
    SetRemoteText("notice_index", "<html>");
    Fetch();
    EXPECT_THAT(NoticeIds(), ElementsAre(1));
    EXPECT_EQ(told.Count(), 1);
}

TEST_F(RemoteConfig, OnlyAVersionOfDigitsAndDotsReachesTheDownloader) {
    const auto requests = [] { return Files::Read(Files::SaveFolder() / StandIn::kAnalyticsFile).value(); };
    // The first line is the version and the second the link. The version becomes part of a file
    // name, so one with slashes must be stopped before the download.
    SetRemoteText("version", "9/../../x\nhttps://a.invalid/x");
    Fetch();
    Remote().DownloadBackGroud();
    EXPECT_EQ(TakeWarnings("digits and dots"), 1);
    EXPECT_THAT(requests(), Not(HasSubstr(".apk")));

    // Both lines end in a carriage return here. The expected text has none after the version or
    // the link, so both must have been trimmed.
    SetRemoteText("version", "0.9\r\nhttps://a.invalid/x\r\n");
    Fetch();
    Remote().DownloadBackGroud();
    EXPECT_THAT(requests(), HasSubstr(" 0.9.apk https://a.invalid/x\n"));
}

TEST_F(RemoteConfig, NeitherTheInstalledNorADeclinedVersionIsOffered) {
    std::string logged;
    // The listener lives through the restart, so the last check covers the log of both halves.
    const LogListener listener([&](LogLevel, std::string_view line) { logged += line; });
    SetRemoteText("version", fmt::format("{}\r\nhttps://a.invalid/x", System::Version()));
    Fetch();
    EXPECT_THAT(logged, HasSubstr("no new version"));

    // Declining works on whatever remoteVersion holds, so it is set by hand here. The refusal
    // outlasts the restart: 99.0 is read again but not announced.
    Remote().remoteVersion = "99.0";
    Remote().IgnoreCurrentVersion();
    RestartRules();
    SetRemoteText("version", "99.0\r\nhttps://a.invalid/x");
    Fetch();
    EXPECT_EQ(Remote().remoteVersion, "99.0");
    EXPECT_THAT(logged, Not(HasSubstr("has new version")));
}

TEST(RemoteTexts, AnAnnouncementShowsItsFirstVariantThatNamesTheChannel) {
    // The channels of a variant are separated by commas. For wesk the second variant wins over the
    // third because it comes first, and "default" serves only a channel that no variant names,
    // such as sw, although it heads the list.
    const Announcement notice{.variants = {{"default", "anyone"}, {"tap,wesk", "both"}, {"wesk", "too late"}}};
    for (const auto& [channel, title] : {std::pair{"wesk", "both"}, {"tap", "both"}, {"sw", "anyone"}}) {
        EXPECT_EQ(notice.VariantFor(channel)->Title, title) << channel;
    }
}

TEST(RemoteTexts, AnAnnouncementsIdIsAWholeNumberThatAnIntHolds) {
    const auto index = [](std::string_view id) {
        return fmt::format(R"({{"notice_index":[{{"StartTime":"2026-01-01-00:00:00","EndTime":"2026-02-01-00:00:00",)"
                           R"("Id":{},"NoticeIndex":"a"}}]}})",
                           id);
    };
    EXPECT_EQ(ReadAnnouncementIndex(index("7")).at(0).Id, 7);
    // A fraction is cut off, so 7.9 becomes 7. Numbers outside the range of int, such as
    // -3000000000, and a number in quotes throw instead of being bent into some other id.
    EXPECT_EQ(ReadAnnouncementIndex(index("7.9")).at(0).Id, 7);
    for (const char* unfit : {"1e300", "-3000000000", "\"7\""}) {
        EXPECT_THROW(ReadAnnouncementIndex(index(unfit)), std::exception) << unfit;
    }
}

TEST(RemoteTexts, VersionsCompareAsNumbers) {
    // Each part is compared as a number, so 1.10 beats 1.9 because 10 is more than 9. The first
    // part decides 2 against 1.99.9, and a missing last part does not make 1.2 newer than 1.2.0.
    const std::tuple<const char*, const char*, bool> cases[] = {{"1.10", "1.9", true},     {"1.9", "1.10", false},
                                                                {"1.2", "1.2.0", false},   {"1.2.0.1", "1.2.0", true},
                                                                {"1.2.0", "1.2.0", false}, {"2", "1.99.9", true}};
    for (const auto& [remote, local, newer] : cases) EXPECT_EQ(IsNewerVersion(remote, local), newer) << remote;
}

TEST(RemoteTexts, TheChatGroupsNumberKeepsAllItsDigits) {
    // The number is what follows the last colon, whether ASCII or full-width, without a trailing
    // carriage return. A colon inside the label must not cut it short.
    for (const char* line : {"群:123456", "群:123456\r", "群：123456", "a：b:123456\r"}) {
        CatchCrabText crab;
        crab.ReadCrab(fmt::format("a|b\n{}\n2020:1:2\r\n2020:1\nwesk;tap", line));
        EXPECT_EQ(crab.catchCrabQQ, "123456") << line;
        // A date of three parts means midnight of that day. The end line has only two parts and
        // gives DateTime::Min() without spoiling the rest of the text.
        EXPECT_EQ(crab.catchCrabStartDateTime, (DateTime{2020, 1, 2, 0, 0, 0}));
        EXPECT_EQ(crab.catchCrabEndDateTime, DateTime::Min());
    }
}

TEST(RemoteTexts, TheFirstGroupThatNamesTheChannelWinsOrElseTheLast) {
    std::string text;
    // A group is three lines: start, end and channels. Tap finds its name in 2021 and 2022 and
    // takes 2021, wesk takes 2022 over 2023, and sw, which is named nowhere, gets the last group.
    for (const auto& [year, channels] : {std::pair{2021, "tap;"}, {2022, "tap;wesk;"}, {2023, "wesk;"}}) {
        text += fmt::format("{0}:1:1:0:0:0\n{0}:2:1:0:0:0\n{1}\n", year, channels);
    }
    for (const auto& [channel, year] : {std::pair{"tap", 2021}, {"wesk", 2022}, {"sw", 2023}}) {
        NationalText national;
        national.ReadNational(text, channel);
        EXPECT_EQ(national.nationalEndDateTime.Year(), year);
    }
}

TEST(RemoteTexts, TheWeekendIsTheFirstSpanThatHoldsThePresentAndEachRewardNeedsItsSemicolon) {
    UniversalText weekend;
    const std::string past = "2020:1:1:0:0:0;2021:1:1:0:0:0\npast;\n";
    EXPECT_EQ(weekend.ReadUniversalIndex(past + kAlways + "now;\r\n" + kAlways + "too", RulesStartTime()), "now");
    // The first span that holds the present decides even when its name line is empty; the search
    // does not go on to "too".
    EXPECT_EQ(weekend.ReadUniversalIndex(past + kAlways + "\n" + kAlways + "too", RulesStartTime()), "");

    // Only what stands before a semicolon counts in the picture and reward lines: "a;x" gives "a",
    // and the second reward is dropped because no semicolon closes it. The line of join counts
    // needs none at its end, so "2;1" gives 2 and 1.
    weekend.ReadUniversalDetail("7;\nwesk;\na;x\nb\nc\nd\n1_1001_5;1_1004_6\n2;1\r\n");
    EXPECT_EQ(weekend.universalID, 7);
    EXPECT_EQ(weekend.universalPicName, "a");
    EXPECT_THAT(weekend.universalRewards, ElementsAre(Reward{ItemType::Res, 1001, 5}));
    EXPECT_THAT(weekend.universalJoinNums, ElementsAre(2, 1));
}

}  // namespace
}  // namespace tide
