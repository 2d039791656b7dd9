/*
 * Sends messages to small listeners that append to one shared string, so that the string shows who
 * was called and in what order. The fixture registers a, b and c with the event manager, and a
 * plain send reaches them as "cba". Heard clears the string before sending, whereas a direct send
 * adds to it. The last tests follow messages back to the reference pool and check the pool by
 * itself.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "framework/events/event_group.h"
#include "framework/throws.h"
#include "support/framework.h"
#include "support/log_watch.h"

namespace tide {
namespace {

struct Ping {
    int depth = 0;
};
struct Pong {};

struct Pooled : IReference {
    void OnRelease() override { ++releases; }
    int releases = 0;
};
struct DerivedPooled : Pooled {};

struct Hearer : Object {
    Hearer(char letter, std::string& heard) : letter(letter), heard(heard) {}

    void OnPing(const Ping& ping) {
        heard += letter + std::string(ping.depth, '\'');
        // The action is taken out before it runs, so it happens once. Otherwise a listener that
        // sends another Ping from here would call itself without end.
        if (then) std::exchange(then, nullptr)();
    }
    void OnAnything(const IEventMessage& message) { heard += message.Is<Pong>() ? "pong" : "other"; }
    void Refresh() { heard += '!'; }

    char letter;
    std::string& heard;
    std::function<void()> then;
};

class EventTest : public testing::Test {
protected:
    EventTest() {
        StartFramework();
        for (Hearer* hearer : {&a, &b, &c}) Add(*hearer);
    }

    static void Add(Hearer& hearer) { EventManager::Instance()->AddListener(&hearer, &Hearer::OnPing); }
    static void Remove(Hearer& hearer) { EventManager::Instance()->RemoveListener(&hearer, &Hearer::OnPing); }

    template <class Message = Ping>
    std::string Heard() {
        heard.clear();
        SendMessage(Message{});
        return heard;
    }

    std::string heard;
    Hearer a{'a', heard}, b{'b', heard}, c{'c', heard}, d{'d', heard};
};

TEST_F(EventTest, CallsEachListenerOfTheClassOnceFromLastToFirst) {
    Add(a);
    {
        // The listener is destroyed while still registered; neither the send nor the count below
        // may include it.
        Hearer gone('x', heard);
        Add(gone);
    }
    EXPECT_EQ(Heard(), "cba");
    EXPECT_EQ(Heard<Pong>(), "");
    EXPECT_EQ(EventManager::Instance()->GetAllListenerCount(), 3);
}

TEST_F(EventTest, ListenersMayChangeTheListAndSendWhileHearing) {
    c.then = [&] { Add(d); };
    b.then = [&] { Remove(b); };
    // A listener added during a walk waits for the next send, and b, which removes itself, does
    // not disturb the call to a.
    EXPECT_EQ(Heard(), "cba");
    EXPECT_EQ(Heard(), "dca");
    c.then = [] { SendMessage(Ping{.depth = 1}); };
    // The inner send runs to its end inside c's turn: "dc", then "d'c'a'", then the outer walk
    // goes on with "a".
    EXPECT_EQ(Heard(), "dcd'c'a'a");
    d.then = [&] { Remove(c); };
    // The removal takes effect within the same walk, so c is skipped before its turn comes.
    EXPECT_EQ(Heard(), "da");
    d.then = [] { EventManager::Instance()->ClearListeners(); };
    EXPECT_EQ(Heard(), "d");
}

TEST_F(EventTest, AFailureReachesTheSenderAndEndsTheWalk) {
    b.then = [] { throw std::runtime_error("deaf"); };
    EXPECT_THROW_TEXT(Heard(), "deaf");
    // The exception leaves through the send, so a, which was next, hears nothing.
    EXPECT_EQ(heard, "cb");
}

TEST_F(EventTest, NumbersAreKeysOfTheirOwn) {
    EventManager::Instance()->AddListener(7, EventListener::Of(&d, &Hearer::OnPing));
    EXPECT_EQ(Heard(), "cba");
    EventManager::Instance()->SendMessage(7, Ping{});
    EXPECT_EQ(heard, "cbad");
    // The number 7 says nothing about the message class; the mismatch shows only when the listener
    // casts Pong to Ping.
    EXPECT_THROW(EventManager::Instance()->SendMessage(7, Pong{}), std::bad_cast);
}

TEST_F(EventTest, AGroupDropsOnlyItsOwnListeners) {
    {
        EventGroup group;
        group.AddListener(&d, &Hearer::OnPing);
        // The repeated registration is dropped with a warning, so d is heard once below.
        group.AddListener(&d, &Hearer::OnPing);
        EXPECT_EQ(TakeWarnings("Event listener is exist : Ping"), 1);
        group.AddListener<Pong>(&d, &Hearer::OnAnything);
        group.AddListener<Pong>(&d, &Hearer::Refresh);
        group.AddListener<Ping>(&d, &Hearer::Refresh);
        EXPECT_EQ(Heard(), "!dcba");
        EXPECT_EQ(Heard<Pong>(), "!pong");

        group.RemoveAllListener();
        EXPECT_EQ(Heard<Pong>(), "");
        group.AddListener<Ping>(Bind(&d, [&] { heard += '?'; }));
        // The group can be used again after it has been emptied, and its destructor removes this
        // listener too, while a, b and c stay.
        EXPECT_EQ(Heard(), "?cba");
    }
    EXPECT_EQ(Heard(), "cba");
}

TEST_F(EventTest, APooledMessageGoesBackOnceItsClassHasHadAListener) {
    const auto message = ReferencePool::Spawn<Pooled>();
    SendMessage(message);
    EXPECT_EQ(message->releases, 0);
    // The temporary group removes its listener at the end of this statement. The message is then
    // released with nobody listening, because its class is now known to the manager.
    EventGroup().AddListener<Pooled>(&d, &Hearer::Refresh);
    SendMessage(message);
    EXPECT_EQ(message->releases, 1);
}

TEST(ReferencePoolTest, ReusesTheOldestAndRefusesStrangers) {
    const std::vector both = {ReferencePool::Spawn<Pooled>(), ReferencePool::Spawn<Pooled>()};
    const ReferenceCollector& collector = ReferencePool::GetCollector(typeid(Pooled));
    EXPECT_EQ(collector.SpawnCount(), 2);
    ReferencePool::Release(both);
    EXPECT_THROW_TEXT(ReferencePool::Release(both[1]), "The item Pooled already exists.");
    // Both items were released in list order, so the first one comes out first.
    EXPECT_EQ(ReferencePool::Spawn<Pooled>(), both[0]);
    EXPECT_EQ(collector.SpawnCount(), 1);
    EXPECT_EQ(collector.Count(), 1);

    // The list is declared as Pooled but holds a derived item, which the list overload refuses.
    // The single release goes by the actual class and files the item under DerivedPooled.
    const std::vector<std::shared_ptr<Pooled>> derived = {ReferencePool::Spawn<DerivedPooled>()};
    EXPECT_THROW_TEXT(ReferencePool::Release(derived), "Invalid type DerivedPooled");
    ReferencePool::Release(derived[0]);
    EXPECT_EQ(ReferencePool::GetCollector(typeid(DerivedPooled)).Count(), 1);
}

}  // namespace
}  // namespace tide
