/*
 * Sends requests to a server on this machine and to responders inside the process, and checks
 * replies, errors and time-outs. Replies are handed over by Http::Poll, so a test has to keep
 * frames and polls going until its answer is there. Fetch does this for the tests that need one
 * answer at a time.
 */
#include "platform/http.h"

#include <future>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/clock.h"

namespace tide {
namespace {

// Turns the callback into a return value. The reply must come on the sending thread and not from
// within Send. The callback writes to locals, which is sound because the loop does not leave
// before it has run.
HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> response;
    Http::Send(std::move(request), [&, sender = std::this_thread::get_id()](const HttpResponse& reply) {
        EXPECT_EQ(std::this_thread::get_id(), sender);
        response = reply;
    });
    EXPECT_FALSE(response);
    while (!response) {
        // Moves the game clock by a whole second while about a millisecond really passes, so long
        // local time-outs are over quickly.
        Clock::BeginFrame(1);
        Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *response;
}

TEST(Http, TalksToARealServer) {
    // Keeps a proxy set on the machine from catching requests to the loopback address.
    setenv("no_proxy", "127.0.0.1", 1);
    httplib::Server server;
    // One request per connection, so no idle connection holds up the stop.
    server.set_keep_alive_max_count(1);
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("X-Sign") + request.get_param_value("q") + request.body, "a/b");
    });
    const std::string host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { server.listen_after_bind(); });

    // The length is given because the zero byte would otherwise end the string after "a".
    const std::string body("a\0b", 3);
    // Unescaped, the & would start a second parameter and be lost from q.
    const HttpResponse echo = Fetch({host + "/echo?q=" + Http::Escape("潮&"),
                                     HttpRequest::Method::Post,
                                     {{"X-Sign", "abc"}, {"Content-Type", "a/b"}},
                                     body});
    EXPECT_TRUE(echo.Ok());
    EXPECT_EQ(echo.body, "abc潮&" + body);
    EXPECT_EQ(Fetch({host + "/missing"}).error, "HTTP 404");
    // A line break in a header value could smuggle in a second header, so the request ends with
    // status 0, no answer at all.
    EXPECT_EQ(Fetch({.url = host, .headers = {{"A", "1\r\nB: 2"}}}).status, 0);
    server.stop();
    serving.join();

    // The port is closed by now, so the same address fails.
    EXPECT_FALSE(Fetch({host}).Ok());
    EXPECT_EQ(Fetch({"file:///proc/self/status"}).body, "");
}

TEST(Http, AServerThatNeverAnswersEndsInATimeOutAndHoldsNoFrame) {
    setenv("no_proxy", "127.0.0.1", 1);
    // Holds the handler until it is released. That must happen before the stop, or the join would
    // wait for a handler that never returns.
    std::promise<void> release;
    httplib::Server server;
    server.Get("/",
               [held = release.get_future().share()](const httplib::Request&, httplib::Response&) { held.wait(); });
    const std::string host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    const HttpResponse response = Fetch({.url = host, .timeoutSeconds = 0.5f});
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, "Timeout was reached");
    // Frames kept running while the request was pending.
    EXPECT_GT(Clock::FrameCount(), 2);
    release.set_value();
    server.stop();
    serving.join();
}

TEST(Http, ALocalResponderAnswersFailsOrHangs) {
    // The broad prefix fits the busy and hang addresses too, yet their own responders answer. One
    // that returns nullopt leaves the request open until its time-out.
    Http::AnswerLocally("https://local/", [](const HttpRequest& request) { return HttpResponse{200, request.url}; });
    Http::AnswerLocally("https://local/busy", [](const HttpRequest&) { return HttpResponse{503}; });
    Http::AnswerLocally("https://local/hang", [](const HttpRequest&) { return std::nullopt; });

    EXPECT_EQ(Fetch({"https://local/time"}).body, "https://local/time");
    EXPECT_EQ(Fetch({"https://local/busy"}).error, "HTTP 503");
    const double start = Clock::RealTime();
    EXPECT_FALSE(Fetch({.url = "https://local/hang", .timeoutSeconds = 8}).Ok());
    // Exact, because a local request times out by the game clock: eight frames of one second.
    EXPECT_EQ(Clock::RealTime() - start, 8);
}

// Both first requests are answered in one poll, and each reply sends another. If those were
// answered in the same poll, it would never end.
TEST(Http, ARequestSentFromAReplyWaitsForTheNextFrame) {
    Http::AnswerLocally("", [](const HttpRequest&) { return HttpResponse{200}; });
    int replies = 0;
    Http::Reply again = [&](const HttpResponse&) {
        ++replies;
        Http::Send({}, again);
    };
    Http::Send({}, again);
    Http::Send({}, again);
    Http::Poll();
    EXPECT_EQ(replies, 2);
}

}  // namespace
}  // namespace tide
