#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/hmac.h>

#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "framework/module/orvex_engine.h"
#include "hub/crab/catch_crab_event.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "publisher/notices/notice_manager.h"
#include "publisher/remote/remote_config_manager.h"
#include "publisher/sdk/global_config.h"
#include "publisher/sdk/sdk_manager.h"
#include "publisher/web/marlow_web_service_util.h"
#include "publisher/web/web_post.h"
#include "publisher/web/web_request_util.h"
#include "standin/stand_in.h"
#include "support/framework.h"
#include "support/heard.h"
#include "support/log_watch.h"
#include "support/rules.h"

namespace tide {
namespace {

namespace Service = MarlowWebServiceUtil;
using Service::Json;
using StandIn::Fault;
using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::Not;

constexpr char kSecret[] = "secret-of-the-test";
constexpr char kLotteryKey[] = "key-of-the-test";
constexpr char kPhone[] = "13800001111";

// An independent calculation of the signature to compare with. HMAC sets size to the digest's
// length, 16 bytes for MD5 and 32 for SHA-256, and only those are printed, as two lower-case hex
// digits each.
std::string Hmac(const EVP_MD* hash, std::string_view key, std::string_view text) {
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(hash, key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), bytes, &size);
    return fmt::format("{:02x}", fmt::join(bytes, bytes + size, ""));
}

/// Runs frames while the other thread takes real time.
void Await(const std::function<bool()>& done) {
    // Each round sleeps for at least a millisecond, so the limit of 20,000 frames gives a real
    // answer twenty seconds or more. Game time moves on with the frames as well, which lets
    // time-outs counted in it run down.
    for (int frame = 0; !done(); ++frame) {
        if (frame > 20'000) throw std::runtime_error("No answer came");
        StepFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// What a call of the game service tells its caller, as "ok <data>" or "failed <error>".
std::string Outcome(const std::function<void(Service::OnRecvData)>& call) {
    std::string outcome;
    // The text is appended, not assigned, so two calls in the same frame would show up as a
    // doubled outcome. On failure the data is the error as a JSON string.
    call([&](bool ok, const Json& data) { outcome += ok ? "ok " + data.dump() : "failed " + data.get<std::string>(); });
    // The callback may not run inside the call itself; callers rely on the answer coming in a
    // later frame.
    EXPECT_EQ(outcome, "");
    Await([&] { return !outcome.empty(); });
    return outcome;
}

// The typed calls hand over a pointer, which is null on failure. The record is copied within the
// callback, and a separate flag marks the end, because an empty result is an answer too and must
// not be waited on for ever.
template <class Response>
std::optional<Response> Outcome(void (*call)(Service::OnResponse<Response>)) {
    std::optional<Response> record;
    bool told = false;
    call([&](const Response* answer) {
        if (answer) record = *answer;
        told = true;
    });
    Await([&] { return told; });
    return record;
}

int PostPhone() {
    std::optional<int> code;
    GetData<DataRuntime>()->UploadPhone(kPhone, [&](const LotteryMsg& reply) { code = reply.code; });
    Await([&] { return code.has_value(); });
    return *code;
}

// Fixes the text of the log call, so that it takes only a callback and fits Outcome.
void ReportLog(Service::OnRecvData told) {
    Service::UpdateLotteryData(kPhone, std::move(told));
}

/// A real server on the loopback interface, which every host setting points at.
class Loopback : public testing::Test {
protected:
    void SetUp() override {
        // Keeps clients that honour this variable from sending loopback requests through a proxy
        // set in the environment.
        setenv("no_proxy", "127.0.0.1", 1);
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            // This runs on the server's thread while the test changes the answer or reads
            // requests, so all three members are used under the lock.
            const std::lock_guard lock(m_mutex);
            // Only the latest request for each path is kept; a repeated call replaces the one
            // before.
            m_requests[request.path] = request;
            response.status = m_status;
            // A 304 reply has no body by the rules of HTTP.
            if (m_status != 304) response.set_content(m_body, "text/plain");
        };
        // With one request per connection, stopping does not have to wait for an idle connection
        // that was kept open.
        m_server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
        // The system picks a free port, so the address is known only after binding and must be
        // built before any test calls Use.
        m_host = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        // Listening blocks, so it gets its own thread. The loop after it waits until the server
        // runs, as the test could otherwise send a request or stop the server too early.
        m_serving = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
        // ExpectSigned and the sign-up test work out their signatures from these same values.
        Settings::Set("service.app_id", "12345");
        Settings::Set("service.secret", kSecret);
        Settings::Set("lottery.key", kLotteryKey);
    }
    void TearDown() override {
        // The server is stopped first, and then the whole log of the test is searched. Every test
        // of this fixture thereby also proves that no key, token or phone number was logged.
        Stop();
        for (const char* secret : {kSecret, kLotteryKey, kPhone, "a-token"})
            EXPECT_THAT(m_logged, Not(HasSubstr(secret)));
    }

    // Points one service at the loopback server; the others keep their own hosts.
    void Use(const std::string& service) const { Settings::Set("hosts." + service, m_host); }
    void Stop() {
        m_server.stop();
        // Some tests stop the server themselves and TearDown stops it again. Joining a thread
        // twice would throw, hence the check.
        if (m_serving.joinable()) m_serving.join();
    }
    // The answer holds for every path and method until it is replaced.
    void Answer(std::string body, int status = 200) {
        const std::lock_guard lock(m_mutex);
        m_body = std::move(body);
        m_status = status;
    }
    httplib::Request Received(const std::string& path) {
        const std::lock_guard lock(m_mutex);
        // Returns a copy made under the lock. A path that was not requested makes at() throw,
        // which fails the test.
        return m_requests.at(path);
    }
    // A signed call is a POST whose signature covers the exact body. With a token, the token
    // replaces the secret as the key and is also sent as Authorization; without one, that header
    // must be missing altogether and not just empty.
    void ExpectSigned(const std::string& path, const std::string& body, const std::string& token = "") {
        SCOPED_TRACE(path);
        const httplib::Request request = Received("/marlow/gsp/" + path);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.body, body);
        EXPECT_EQ(request.has_header("Authorization"), !token.empty());
        const std::pair<const char*, std::string> headers[] = {
            {"Authorization", token}, {"Content-Type", "application/json"},
            {"appId", "12345"},       {"signMethod", "HmacSHA256"},
            {"testRequest", "True"},  {"sign", Hmac(EVP_sha256(), token.empty() ? kSecret : token, body)}};
        for (const auto& [name, value] : headers) EXPECT_EQ(request.get_header_value(name), value) << name;
    }

    // The outer brace is left open on purpose: tests append "}" for a bare request, or a comma and
    // more members before closing it.
    const std::string m_baseInfo =
        fmt::format(R"({{"baseInfo":{{"openId":null,"channel":"wesk","version":"{}"}})", System::Version());

private:
    httplib::Server m_server;
    std::thread m_serving;
    std::string m_host;
    std::mutex m_mutex;
    std::map<std::string, httplib::Request> m_requests;
    std::string m_body = R"({"code":0})";
    int m_status = 200;
    std::string m_logged;
    // Declared after m_logged, so it is destroyed first and cannot write to a string that is gone.
    LogListener m_listener{[this](LogLevel, std::string_view line) { m_logged += line; }};
};

TEST_F(Loopback, EveryCallOfTheGameServiceIsSignedOverItsVeryBytes) {
    StartRules();
    Use("game_service");
    Outcome(Service::QueryAllDailyTask);
    Outcome([](auto told) { Service::UpdateDailyTask(7, 2, told); });
    Outcome([](auto told) { Service::GetDailyTaskReward(7, told); });
    Outcome([](auto told) { Service::UpdateLotteryData("潮\n\"\\u\x7f", told); });
    Outcome(Service::RequestVersionInfo);
    Outcome(Service::GetActivityData);
    Outcome(Service::NoticeRequest);
    Outcome(Service::GetServerTime);

    for (const char* path : {"daily/loadTask", "activity", "notice"}) ExpectSigned(path, m_baseInfo + "}");
    ExpectSigned("daily/updateTask", m_baseInfo + R"(,"taskId":7,"count":2})");
    ExpectSigned("daily/receiveReward", m_baseInfo + R"(,"taskId":7})");
    ExpectSigned("version", m_baseInfo + R"(,"versionInfo":{"packageName":"org.tidemarket.game"}})");
    ExpectSigned("logReport", R"({"log":"\u6F6E\n\"\\u\u007F"})");
    EXPECT_EQ(Received("/marlow/gsp/timestamp").method, "GET");
    // The time request is the exception: a GET without a signature.
    EXPECT_FALSE(Received("/marlow/gsp/timestamp").has_header("sign"));
}

TEST_F(Loopback, ATokenSignsUntilALoginGivesNone) {
    StartRules();
    Use("game_service");
    // The code is the string "0" here and a number elsewhere; both mean success.
    Answer(R"({"code":"0","data":{"token":"a-token"}})");
    EXPECT_EQ(Outcome(Service::Login), R"(ok {"token":"a-token"})");
    ExpectSigned("login", m_baseInfo + "}");

    Answer(R"({"code":0})");
    // This request still goes out signed with the token from the first login. Its reply has no
    // data, so the token is dropped and the third login is signed with the secret again.
    EXPECT_EQ(Outcome(Service::Login), "failed No data segment");
    ExpectSigned("login", m_baseInfo + "}", "a-token");
    Outcome(Service::Login);
    ExpectSigned("login", m_baseInfo + "}");
}

TEST_F(Loopback, EveryReplyOfTheGameServiceEndsInItsCallback) {
    StartRules();
    Use("game_service");
    // Every reply goes through two readers. The raw column is the outcome of a call that passes
    // JSON on, and typed tells whether a call that fills a record got one. They differ on purpose:
    // a string code suits only the raw reader, while an error code such as 1 fails the raw call
    // but still fills a record.
    const struct {
        int status;
        const char* body;
        const char* raw;
        bool typed;
    } cases[] = {
        {200, R"({"code":"0"})", "ok null", false},
        {200, R"({"code":0,"data":[]})", "ok []", true},
        {200, R"({"code":1})", "failed Protol error [1] : No status", true},
        {200, R"({"status":"busy"})", "failed Protol error [-99999] : busy", true},
        {200, "[]", "failed Protol error [-99999] : No status", false},
        // A number that the reply's member cannot hold makes the reply unreadable.
        {200, R"({"code":1e300,"data":[]})", "failed Protol error [1e+300] : No status", false},
        {200, "<html>", "failed The reply is not JSON", false},
        {304, "", "failed The reply is not JSON", false},
        {500, R"({"code":0})", "failed Protol failed : 500", false},
    };
    for (const auto& [status, body, raw, typed] : cases) {
        Answer(body, status);
        EXPECT_EQ(Outcome(ReportLog), raw);
        EXPECT_EQ(Outcome(Service::NoticeRequest).has_value(), typed) << body;
    }
    // A record with a code other than 0 is handed over with its data, so the caller has to look at
    // the code.
    Answer(R"({"code":3,"data":[{"title":"告示"}]})");
    EXPECT_EQ(Outcome(Service::NoticeRequest).value().data.at(0).title, "告示");

    Stop();
    // With no server the status is -99998, which stands apart from -99999, the code given when the
    // reply has none.
    EXPECT_EQ(Outcome(ReportLog), "failed Protol failed : -99998");
    EXPECT_FALSE(Outcome(Service::GetActivityData));
}

TEST_F(Loopback, TheSignUpIsSignedOverItsSortedValues) {
    StartRules();
    Use("lottery");
    // The sign-up carries the user id, so a login must be finished first. It works without a
    // callback.
    SDKManager::Instance()->SDKAccoutLoginIn(nullptr);
    StepFrames(2);
    const std::string uid = SDKManager::Instance()->GetUserid();
    // Read right before the post, because the request carries the server time in whole seconds.
    const std::int64_t time = GetData<DataRuntime>()->GetServerTimestamp();
    Answer(R"({"code":3,"msg":"again"})");
    EXPECT_EQ(PostPhone(), LotteryMsg::kAlreadyEntered);

    const httplib::Request request = Received("/api/invoke/pelvar_lottery_join");
    EXPECT_EQ(request.body, fmt::format(R"({{"uid":"{0}","phonenumber":"{1}","nickname":"{1}","timestamp":{2}}})", uid,
                                        kPhone, time));
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/json;charset=utf-8");
    EXPECT_EQ(request.get_header_value("sign-method"), "hmac-md5");
    // The values are joined in the order of their sorted names: nickname, phonenumber, timestamp,
    // uid. That gives the phone number twice, then the time and the id, although the body lists
    // the members in another order.
    EXPECT_EQ(request.get_header_value("data-sign"),
              Hmac(EVP_md5(), kLotteryKey, fmt::format("{0}{0}{1}{2}", kPhone, time, uid)));

    // A page that is not JSON, a reply without a code and a status of 500 with code 0 all count as
    // failures. The missing code must not be taken for 0, and the status outweighs the body.
    for (const auto& [body, status] : {std::pair{"<html>", 200}, {R"({"msg":"ok"})", 200}, {R"({"code":0})", 500}}) {
        Answer(body, status);
        EXPECT_EQ(PostPhone(), LotteryMsg::kFailed) << body;
    }
    Stop();
    EXPECT_EQ(PostPhone(), LotteryMsg::kFailed);
}

TEST_F(Loopback, TheClockTheEnvironmentAndTheTextsAreFetchedFromTheirHosts) {
    // The hosts must be set before the rules start, since the clock and the environment are asked
    // for at the start. One body serves both, each reader taking its own members.
    for (const char* service : {"time", "environment", "content"}) Use(service);
    Answer(R"({"status":0,"server_timestamp":1600000000,"enable_tips":true})");
    StartRules();
    Await([] { return GetData<DataRuntime>()->GetServerTimeNow().Year() == 2020 && GlobalConfig::EnableIdfaTips(); });
    EXPECT_EQ(Received("/api/v1/init/time").method, "GET");
    EXPECT_EQ(Received("/online/Quenda/environment.php").get_param_value("channel"), "appstore");

    const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
    // The line ending must not keep the 1 from being read as on.
    Answer("1\r\n");
    remote->RefreshPrivacySettingInfo();
    Await([&] { return remote->privacySetting; });
    EXPECT_EQ(Received("/release/PIPL").method, "GET");

    Stop();
    remote->RefreshPrivacySettingInfo();
    Await([&] { return !remote->privacySetting; });
    // The clock still holds its earlier answer at this point. Thirty seconds bring on the next
    // fetch, which fails and sets the timestamp to -1.
    StepSeconds(30);
    Await([] { return GetData<DataRuntime>()->GetServerTimestamp() == -1; });
}

TEST(WebService, ARequestThatHangsEndsAtItsTimeOut) {
    StartRules();
    // Nothing answers here, so the callbacks can only come from the time-out. It reports the same
    // -99998 as a server that cannot be reached.
    StandIn::SetFault(StandIn::Service::GameService, Fault::Hang);
    StandIn::SetFault(StandIn::Service::Lottery, Fault::Hang);
    EXPECT_EQ(Outcome(ReportLog), "failed Protol failed : -99998");
    EXPECT_EQ(PostPhone(), LotteryMsg::kFailed);
}

TEST(WebService, TheStandInAcceptsBothSignUpsAndKeepsNoNumber) {
    StartRules();
    EXPECT_EQ(Outcome(ReportLog), "ok null");
    EXPECT_EQ(PostPhone(), LotteryMsg::kAccepted);
    EXPECT_THAT(Files::Read(Files::SaveFolder() / StandIn::kAnalyticsFile).value(), Not(HasSubstr(kPhone)));
    EXPECT_FALSE(Outcome(Service::NoticeRequest).value().data.at(0).content.empty());
}

TEST(WebService, HeadersNeedAnInitialisedClientAndPutTheTokenFirst) {
    // The order of these steps matters: first there is no client, then a client without a token,
    // and only then both. The first two give no header and one error each.
    EXPECT_EQ(Service::GetCommonHeader("{}"), nullptr);
    EXPECT_EQ(TakeErrors("Common header not initialize"), 1);
    Service::InitWebService("12345", kSecret, "wesk", {}, false);
    EXPECT_EQ(Service::GetCommonHeader("{}", true), nullptr);
    EXPECT_EQ(TakeErrors("Invalid token"), 1);

    Service::SetToken("t");
    // The second argument asks for the token, which then heads the list and also serves as the
    // signing key. The last argument of InitWebService appears as testRequest=False, and the text
    // ends in a comma.
    EXPECT_EQ(
        Service::GetCommonHeader("{}", true)->ToString(),
        "Authorization=t,Content-Type=application/json,appId=12345,signMethod=HmacSHA256,testRequest=False,sign=" +
            Hmac(EVP_sha256(), "t", "{}") + ",");
}

TEST(WebService, ASecondSignUpHearsBothAnswersAndEachFailureIsAnnounced) {
    StartRules();
    StandIn::SetFault(StandIn::Service::Lottery, Fault::Fail);
    const Heard<CatchCrabEvent::FailedSendPhoneNumber> failures;
    std::string heard;
    // Both sign-ups go out before any frame is stepped. The later callback replaces the earlier
    // one, so "second" hears both replies and "first" none, each with the failure code 10.
    for (const char* caller : {"first", "second"}) {
        GetData<DataRuntime>()->UploadPhone(
            kPhone, [&heard, caller](const LotteryMsg& reply) { heard += fmt::format("{} {};", caller, reply.code); });
    }
    StepFrames(2);
    EXPECT_EQ(heard, "second 10;second 10;");
    EXPECT_EQ(failures.Count(), 2);
}

TEST(WebService, AMissingNoticeIsAskedForAgainAndIsNewUntilItHasBeenRead) {
    // Creating the module sends the request for the notice; the two frames let its answer arrive.
    const auto start = [] {
        const Ref<NoticeManager> notices = OrvexEngine::CreateModule<NoticeManager>();
        StepFrames(2);
        return notices;
    };
    StartRules([] { StandIn::SetFault(StandIn::Service::GameService, Fault::Fail); });
    const Ref<NoticeManager> notices = start();
    StandIn::SetFault(StandIn::Service::GameService, Fault::None);
    // Returns null after the failed fetch but also asks again, which is why the notice is there
    // two frames later.
    EXPECT_EQ(notices->GetNoticeInfo(), nullptr);
    StepFrames(2);
    // This has to be checked before the next line, because fetching the notice's content marks it
    // as read, and that mark survives the restart.
    EXPECT_TRUE(notices->IsNewNotice());
    EXPECT_NE(notices->GetNoticeInfo(), nullptr);

    RestartRules();
    EXPECT_FALSE(start()->IsNewNotice());
    RestartRules();
    // A notice with another id counts as new even though the earlier one has been read.
    Http::AnswerLocally(Service::GetNoticeURL(), [](const HttpRequest&) {
        return HttpResponse{200, R"({"data":[{"id":"later"}]})"};
    });
    EXPECT_TRUE(start()->IsNewNotice());
}

TEST(ServerClock, KeepsItsAnswerDuringAFetchAndLosesItOnlyWhenThatFails) {
    StartRules();
    const Ref<DataRuntime> runtime = GetData<DataRuntime>();
    const std::int64_t start = runtime->GetServerTimestamp();
    EXPECT_EQ(runtime->GetServerTimeNow().Date(), RulesStartTime().Date());

    StandIn::SetFault(StandIn::Service::Time, Fault::Hang);
    // The device's clock jumps three days ahead, yet the server time must advance only by the
    // seconds played, 45 of them.
    WallClock::Advance(TimeSpan::FromDays(3));
    // The fetch due at 30 seconds hangs, and the old answer keeps counting meanwhile. By 60.5
    // seconds the fetch has timed out and the time is lost.
    StepSeconds(45.5);
    EXPECT_EQ(runtime->GetServerTimestamp(), start + 45);
    StepSeconds(15);
    EXPECT_EQ(runtime->GetServerTimestamp(), -1);
    EXPECT_EQ(runtime->GetServerTimeNow(), DateTime::Min());
}

TEST(ServerClock, ABadAnswerLeavesItEmptyUntilTheNextGoodOne) {
    StartRules();
    const HttpResponse good{200, R"({"status":0,"server_timestamp":1600000000})"};
    // The bad answers are a server error, a page, JSON that is no object, and a fair timestamp
    // under a status other than 0. A good answer follows each, so every round also proves the
    // recovery.
    for (const HttpResponse& bad :
         {HttpResponse{500}, {200, "<html>"}, {200, "[]"}, {200, R"({"status":1,"server_timestamp":1600000000})"}}) {
        for (const HttpResponse& answer : {bad, good}) {
            // The handler keeps its own copy of the answer, since it stays installed after this
            // pass of the loop has ended.
            Http::AnswerLocally(Settings::Get("hosts.time"), [answer](const HttpRequest&) { return answer; });
            StepSeconds(30.5);
            EXPECT_EQ(GetData<DataRuntime>()->GetServerTimestamp() > 0, answer.body == good.body) << answer.body;
        }
    }
}

TEST(ServerClock, AfterAFailureItAsksAgainOnlyWhenHalfAMinuteOfPlayHasPassed) {
    StartRules();
    const Ref<DataRuntime> runtime = GetData<DataRuntime>();
    StandIn::SetFault(StandIn::Service::Time, Fault::Fail);
    StepSeconds(30.5);
    EXPECT_EQ(runtime->GetServerTimestamp(), -1);
    StandIn::SetFault(StandIn::Service::Time, Fault::None);

    // Minimised for an hour: real time passes, game time stands still, and nothing is asked.
    Clock::Idle(3600);
    // The failed fetch was at about 30 seconds of play. These 29 bring play to 59.5, just short of
    // the next attempt, and one more second passes 60. The idle hour adds nothing.
    StepSeconds(29);
    EXPECT_EQ(runtime->GetServerTimestamp(), -1);
    StepSeconds(1);
    EXPECT_GT(runtime->GetServerTimestamp(), 0);
}

TEST(ServerClock, TheServersSecondsAreReadInTheDevicesZone) {
    // The game counts its seconds on the local wall clock, so at UTC+8 the server's answer reads 8 hours later.
    struct Zone {
        // In this notation the sign is reversed, so CST-8 lies eight hours ahead of UTC. The zone
        // has to be set before the rules start, and the destructor puts it back for the tests that
        // follow.
        Zone() { setenv("TZ", "CST-8", 1), tzset(); }
        ~Zone() { unsetenv("TZ"), tzset(); }
    } utcPlus8;
    StartRules();
    Http::AnswerLocally(Settings::Get("hosts.time"), [](const HttpRequest&) {
        return HttpResponse{200, R"({"status":0,"server_timestamp":1600000000})"};
    });
    StepSeconds(30.2);
    const Ref<DataRuntime> runtime = GetData<DataRuntime>();
    // The answer's frame is not known to the second, as replies may take real time.
    EXPECT_THAT(runtime->GetServerTimestamp() - 1600000000, AllOf(Ge(28800), Le(28801)));
    StepSeconds(10.9);
    // Eight hours are 28800 seconds. After 10.9 more seconds the clock has moved on by 10 or 11,
    // which, with the one second of doubt from before, gives 28810 to 28812.
    EXPECT_THAT(runtime->GetServerTimestamp() - 1600000000, AllOf(Ge(28810), Le(28812)));
    // The answer stands for 12:26:40 UTC, so 20:26:40 local time. Up to 12 seconds later the
    // minute is still the same, which makes the text certain.
    EXPECT_EQ(runtime->GetServerTimeNow().ToText("yyyy-MM-dd HH:mm"), "2020-09-13 20:26");
}

}  // namespace
}  // namespace tide
