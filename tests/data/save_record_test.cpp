/*
 * Tests how records become text and back, and when the data manager writes them. Sample has one
 * member of each kind that the format must carry, and the first tests read it straight from stored
 * text. The manager tests use three records with neighbouring order numbers, so that Marker's
 * update can mark one record before it and one after it. They tell writes apart by the
 * ArchiveVersion in the stored text.
 */
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/scene/scene.h"
#include "platform/ordered_map.h"
#include "platform/preferences.h"
#include "support/framework.h"
#include "support/log_watch.h"
#include "support/rules.h"

namespace tide {
namespace {

// The gap in the values shows that an enum is stored as its number, 7, and not as its position.
enum class Mood { Calm, Cross = 7 };

struct Crate {
    int id = 0;
    std::vector<bool> marks;

    void Members(SavedMembers& saved) {
        saved("id", id);
        saved("marks", marks);
    }
};

struct Sample final : DataBase {
    std::string_view GetStorageKey() const override { return "SAMPLE"; }

    // The order of these calls is the order of the keys in the text, which one test compares
    // character for character.
    void Members(SavedMembers& saved) override {
        saved("coins", coins);
        saved("level", level);
        saved("rate", rate);
        saved("name", name);
        saved("mood", mood);
        saved("day", day);
        saved("counts", counts);
        saved("slots", slots);
        saved("byMood", byMood);
        saved("seen", seen);
        // Derived from coins, so it goes into the text but is not taken from it; a wrong type
        // there does no harm.
        saved.WriteOnly("isRich", coins > 100);
    }

    // Tells a fresh record, with 50 coins, from one read without coins, which keeps the 0 of the
    // member.
    void OnFresh() override { coins = 50; }
    void OnCreate() override { Events().AddListener<PlayerEvent::NewDay>(this, &Sample::SetDirty); }

    std::int64_t coins = 0;
    // A default other than zero, like that of seen, shows whether a missing member keeps its
    // default.
    int level = 1;
    float rate = 0;
    std::string name;
    Mood mood = Mood::Calm;
    DateTime day;
    OrderedMap<int, int> counts;
    std::array<std::optional<Crate>, 2> slots;
    std::map<Mood, std::shared_ptr<Crate>> byMood;
    std::set<int> seen{1};
};

// The numbers 100, 101 and 102 set the order of updates: Sample, Marker, Later.
TIDE_RECORD(Sample, 100);

struct Later final : DataBase {
    std::string_view GetStorageKey() const override { return "LATER"; }
};

/// Between the two in the order, it marks both dirty from its own update when told to.
struct Marker final : DataBase {
    std::string_view GetStorageKey() const override { return ""; }

    void OnUpdate() override {
        DataBase::OnUpdate();
        ++updates;
        // The flag is cleared before the throw, so just one update fails.
        if (std::exchange(failNow, false)) throw std::runtime_error("a record's update failed");
        if (!std::exchange(markNow, false)) return;
        // Sample's turn in this update is already past, so it waits for the next one. Later is
        // still to come and is written in the same update.
        GetData<Sample>()->SetDirty();
        GetData<Later>()->SetDirty();
    }

    int updates = 0;
    bool markNow = false;
    bool failNow = false;
};

TIDE_RECORD(Marker, 101);
TIDE_RECORD(Later, 102);

std::unique_ptr<Sample> ReadFrom(std::string_view text) {
    Preferences::SetString("SAMPLE", text);
    return DataBase::ReadFromLocal<Sample>();
}

TEST(SaveRecordTest, ReadsAndWritesTheStoredForm) {
    // The coins are 2^53 + 1, which a double cannot hold, so reading them as a floating-point
    // number would show. The keys of counts are out of numeric order to show that their order is
    // kept.
    constexpr std::string_view kText =
        R"({"coins":9007199254740993,"level":-4,"rate":0.1,"name":"潮\"","mood":7,"day":"2024-03-09T18:30:05",)"
        R"("counts":{"30":1,"-2":2,"100":3},"slots":[null,{"id":5,"marks":[true,false]}],)"
        R"("byMood":{"0":null,"7":{"id":6,"marks":[]}},"seen":[2,3],"isRich":true,"ArchiveVersion":12})";
    const auto record = ReadFrom(kText);
    EXPECT_EQ(record->coins, 9007199254740993);
    EXPECT_EQ(record->day, DateTime(2024, 3, 9, 18, 30, 5));
    EXPECT_EQ(record->counts.Keys(), std::vector({30, -2, 100}));
    EXPECT_EQ(record->byMood.at(Mood::Cross)->id, 6);
    EXPECT_EQ(record->ConvertToJson(), kText);
}

TEST(SaveRecordTest, ToleratesMissingUnknownAndNullMembers) {
    // Covers an unknown key, nulls, a whole number for a float, and three slots where the array
    // holds two.
    const auto record = ReadFrom(R"({"gone":[{}],"name":null,"counts":null,"rate":2,"isRich":"x","slots":[{},{},{}]})");
    EXPECT_EQ(record->coins, 0) << "Only a fresh record gets the starting coins";
    EXPECT_EQ(record->level, 1);
    EXPECT_EQ(record->rate, 2);
    EXPECT_EQ(record->seen, std::set({1}));
    EXPECT_TRUE(record->slots[1]);
    EXPECT_EQ(ReadFrom("")->coins, 50);
    EXPECT_FALSE(Preferences::Has("SAMPLE_BAD"));
}

TEST(SaveRecordTest, UnreadableTextIsReportedAndKeptAside) {
    // In two of these texts level 9 comes before the broken part. It must not survive: a text that
    // fails anywhere gives a wholly fresh record.
    for (const char* text :
         {"null", "[]", R"({"level":9,"na)", R"({"level":9,"rate":"fast"})", R"({"level":3000000000})",
          R"({"level":1.5})", R"({"counts":{"x":1}})", R"({"seen":5})", R"({"day":"soon"})", R"({"slots":[5]})"}) {
        const auto record = ReadFrom(text);
        EXPECT_EQ(record->coins, 50) << text;
        EXPECT_EQ(record->level, 1) << text;
        // Saving the fresh record replaces the main entry, and the unreadable text must still be
        // there under its own key.
        record->SaveLocal();
        EXPECT_EQ(Preferences::GetString("SAMPLE_BAD"), text);
        EXPECT_EQ(TakeErrors("SAMPLE"), 1) << text;
    }
}

// JSON has no number for NaN, and the name ends in the first byte of an unfinished UTF-8
// character. The text written must still be readable, or level would be lost with them.
TEST(SaveRecordTest, OddValuesDoNotCostTheRecord) {
    Sample record;
    record.level = 9;
    record.rate = std::numeric_limits<float>::quiet_NaN();
    record.name = "cut \xE6";
    EXPECT_EQ(ReadFrom(record.ConvertToJson())->level, 9);
}

class DataManagerTest : public testing::Test {
protected:
    DataManagerTest() { StartRules(); }

    // Reads a separate copy from the stored text, so it shows what was written and not the state
    // of the live record.
    static int StoredVersion() { return DataBase::ReadFromLocal<Sample>()->ArchiveVersion; }
};

TEST_F(DataManagerTest, WritesADirtyRecordOnceInItsNextUpdate) {
    StepFrames();
    // Each message marks the record dirty. Nothing is stored at that moment, and the three marks
    // lead to one write.
    for (int i = 0; i < 3; ++i) SendMessage(PlayerEvent::NewDay{});
    EXPECT_FALSE(Preferences::Has("SAMPLE"));
    StepFrames(3);
    EXPECT_EQ(StoredVersion(), 2);
    EXPECT_FALSE(GetData<DataBase>());

    const Ref<Sample> record = GetData<Sample>();
    DataManager::Instance()->ClearAll();
    // ClearAll ends the record itself, so a handle taken earlier becomes empty too.
    EXPECT_FALSE(record || GetData<Sample>());
}

TEST_F(DataManagerTest, WritesWhatAnUpdateMarksWhenTheOrderNextReachesIt) {
    StepFrames(2);
    const Ref<Marker> marker = GetData<Marker>();
    const int updates = marker->updates;
    // Versions are noted here and compared as differences, so writes from the start of the game do
    // not matter.
    const int sample = StoredVersion();
    const int later = DataBase::ReadFromLocal<Later>()->ArchiveVersion;
    StepFrames(3);
    // A record's own update runs in every frame, dirty or not.
    EXPECT_EQ(marker->updates, updates + 3);
    EXPECT_EQ(StoredVersion(), sample);

    marker->markNow = true;
    StepFrames();
    EXPECT_EQ(DataBase::ReadFromLocal<Later>()->ArchiveVersion, later + 1);
    EXPECT_EQ(StoredVersion(), sample);
    StepFrames();
    EXPECT_EQ(StoredVersion(), sample + 1);
    // Further frames add no write, so writing a record also clears its mark.
    StepFrames(2);
    EXPECT_EQ(DataBase::ReadFromLocal<Later>()->ArchiveVersion, later + 1);
    EXPECT_EQ(StoredVersion(), sample + 1);

    // Marked between updates, it is written in the next one, however far it is from any record with an update.
    GetData<Later>()->SetDirty();
    StepFrames();
    EXPECT_EQ(DataBase::ReadFromLocal<Later>()->ArchiveVersion, later + 2);

    // An update that fails before a dirty record is reached leaves it to the next update.
    GetData<Later>()->SetDirty();
    marker->failNow = true;
    // Calls the manager directly, so that the exception comes straight to the test.
    EXPECT_THROW(DataManager::Instance()->OnUpdate(), std::runtime_error);
    EXPECT_EQ(DataBase::ReadFromLocal<Later>()->ArchiveVersion, later + 2);
    StepFrames();
    EXPECT_EQ(DataBase::ReadFromLocal<Later>()->ArchiveVersion, later + 3);
}

TEST_F(DataManagerTest, WritesWhatChangedLastOnPauseAndOnQuit) {
    struct Stamper final : Component {
        // Marks the record during the pause itself. The write must come after the components have
        // been told, or this change would be missed.
        void OnPause(bool) override { GetData<Sample>()->SetDirty(); }
    };
    Node::Create("Stamper")->Add<Stamper>();
    Scene::NotifyPause(true);
    EXPECT_EQ(StoredVersion(), 2);
    Scene::NotifyQuit();
    // Nothing has changed since the pause, so quitting writes nothing. After the next mark it
    // does, and the version becomes 3.
    EXPECT_EQ(StoredVersion(), 2);
    GetData<Sample>()->SetDirty();
    Scene::NotifyQuit();
    EXPECT_EQ(StoredVersion(), 3);
}

}  // namespace
}  // namespace tide
