/*
 * Follows ids from row to row through the configuration tables and checks that they agree; no play
 * is simulated. Before a test, the fixture lists the levels of the chapters in row order and
 * gathers, for each, what its scenes can yield: objects, events, music and mini-games. The tests
 * then compare other tables with that content, either for one level, for the union of the levels,
 * or level by level with a growing set of what came earlier. The last two kinds depend on the
 * order in which the fixture lists the levels.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "data/config/event_tables.h"
#include "data/config/guide_tables.h"
#include "data/config/hall_tables.h"
#include "data/config/level_tables.h"
#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "support/tables.h"

// The baked rows as one game: whatever the catalogue holds can be found, won or done by playing the chapters, and
// every chapter level adds something to the island.
namespace tide {
namespace {

// The task checks demand an unlock level strictly below this, so a feature set to 99999 or more
// counts as one that does not open.
constexpr int kLastUnlockLevel = 99999;
// Compared with an unlock level divided by 1000, which is its chapter: 3008 gives 3 and is
// checked, 4001 gives 4 and is skipped.
constexpr int kGuidedChapters = 3;

/// Object types that a mini-game plays.
bool IsMiniGame(const CfgObjectTable& object) {
    // Type 7 lies between the two tests, so such an object counts only through a positive
    // Distance.
    return (object.Type >= 3 && object.Type <= 6) || object.Type == 8 || object.Distance > 0;
}

/// What one level's visits can lay out or hand over.
struct LevelContent {
    std::set<int> objects;
    // Besides being a result, this is the record of visited events that ends the recursion in
    // AddEvent.
    std::set<int> events;
    std::set<std::string> music;
    // Set by a fishing row of one of the scenes or by an object that passes IsMiniGame.
    bool miniGame = false;
    bool grass = false;
};

// Follows an event through its options, depth first, adding the events and objects it can lead to.
// The id is inserted before the options are followed, so two events that lead to each other end
// the walk: the second visit fails to insert and returns. Ids of zero or less mean no event.
void AddEvent(LevelContent& content, int eventId) {
    if (eventId <= 0 || !content.events.insert(eventId).second) return;
    const CfgSpecialeventTable& event = CfgSpecialevent::Get(eventId);
    for (int option : {event.Options01, event.Options02}) {
        if (option <= 0) continue;
        const CfgSpecialeventeffectTable& effect = CfgSpecialeventeffect::Get(option);
        // Param01 changes meaning with the effect: under type 0 it is the id of a further event,
        // under type 8 the id of an object.
        if (effect.EventType == 0) AddEvent(content, static_cast<int>(effect.Param01));
        if (effect.EventType == 8) content.objects.insert(static_cast<int>(effect.Param01));
    }
}

// Gathers a level's content scene by scene: spawn rows name pools, pool rows name objects and
// events, and fishing rows add their catch. Falls are looked up after the scenes, because they
// need the objects from pools, events and water to be known.
LevelContent ContentOf(const CfgLevelTable& level) {
    LevelContent content;
    for (int sceneId : level.SceneIds) {
        const CfgSceneTable& scene = CfgScene::Get(sceneId);
        content.music.insert(scene.Music.begin(), scene.Music.end());
        content.grass = content.grass || !scene.VegetationRes.empty();
        // A set, because several spawn rows may name the same pool and one row may name it in both
        // columns.
        std::set<int> pools;
        for (const CfgSpawnTable* spawn : CfgSpawn::Where(&CfgSpawnTable::Scene, sceneId)) {
            pools.insert(spawn->FirstPool);
            pools.insert(spawn->EventPool);
        }
        // One pass over the pool table serves the scene's pools together.
        for (const CfgEventpoolTable& entry : CfgEventpool::Rows()) {
            if (!pools.contains(entry.Poolid)) continue;
            content.objects.insert(entry.Objectid);
            AddEvent(content, entry.SpecialEventId);
        }
        // The LevelId column of the fishing table is matched with a scene id here, not with the
        // level's own id.
        for (const CfgFishingTable* water : CfgFishing::Where(&CfgFishingTable::LevelId, sceneId)) {
            content.miniGame = true;
            content.objects.insert(water->FishList01.begin(), water->FishList01.end());
            content.objects.insert(water->FishList02.begin(), water->FishList02.end());
        }
    }
    // What falls from a tree, and what lies in a box, is found in the level of the tree or the box.
    for (const int objectId : std::set(content.objects)) {
        // The loop runs over a copy of the set. Objects added from a fall row are therefore not
        // examined in turn, neither for falls of their own nor for a mini-game.
        const CfgObjectTable& object = CfgObject::Get(objectId);
        content.miniGame = content.miniGame || IsMiniGame(object);
        if (const CfgFallTable* fall = CfgFall::TryFind(objectId)) {
            content.objects.insert(fall->Item1.begin(), fall->Item1.end());
        }
    }
    return content;
}

class ContentAudit : public testing::Test {
protected:
    // Runs before each test, so no test sees what another did to the two members.
    void SetUp() override {
        LoadTables();
        for (const CfgChapterTable& chapter : CfgChapter::Rows()) {
            // Serials count from 1 within a chapter: chapter 2 with 8 levels gives the ids 2001 to
            // 2008. A level missing from that run surfaces here rather than in a single test.
            for (int serial = 1; serial <= chapter.NumLevel; ++serial) {
                const CfgLevelTable& level = CfgLevel::Get(chapter.Id * 1000 + serial);
                // Keeps the address of the table's row, not a copy.
                m_levels.push_back(&level);
                m_content[level.Id] = ContentOf(level);
            }
        }
    }

    // Merges the levels into one set, for checks where it does not matter which level yields an
    // object.
    std::set<int> FoundObjects() const {
        std::set<int> found;
        for (const auto& [id, content] : m_content) found.insert(content.objects.begin(), content.objects.end());
        return found;
    }

    // In the order of the chapter rows and then of the serials; the checks for new finds take this
    // as the order of play.
    std::vector<const CfgLevelTable*> m_levels;
    // Keyed by level id and filled for chapter levels only. Looking up another level with at()
    // throws and so fails the test.
    std::map<int, LevelContent> m_content;
};

// Goods are matched by group, so one object found from a group covers the other goods rows of that
// group. An exhibit is stricter: its exact object must lie in the level that shows it.
TEST_F(ContentAudit, EveryGoodsGroupAndExhibitLiesInAChapterLevel) {
    std::set<int> foundGroups;
    for (int objectId : FoundObjects()) foundGroups.insert(CfgObject::Get(objectId).Group);
    for (const CfgObjectTable& goods : CfgObject::Rows()) {
        // Rows without a goods type, and rows with a nonzero Word, are exempt from having to be
        // found.
        if (goods.GoodsType == 0 || goods.Word != 0) continue;
        EXPECT_TRUE(foundGroups.contains(goods.Group))
            << "no level lays out group " << goods.Group << " " << goods.Name;
    }
    for (const CfgValuableitemTable& exhibit : CfgValuableitem::Rows()) {
        if (exhibit.ObjectId <= 0) continue;
        const auto levels = CfgLevel::Where(&CfgLevelTable::ValuableItemId, exhibit.Id);
        // Must stop the test, since levels[0] is read next. It also rules out an exhibit shared by
        // two levels.
        ASSERT_EQ(levels.size(), 1u) << "exhibit " << exhibit.Id;
        EXPECT_TRUE(m_content.at(levels[0]->Id).objects.contains(exhibit.ObjectId))
            << "level " << levels[0]->Id << " shows exhibit " << exhibit.Id << " but lays out no " << exhibit.ObjectId;
    }
}

// The book's go-to button opens the level that it names, so the level must yield the entry.
TEST_F(ContentAudit, TheBookSendsToALevelThatYieldsTheEntry) {
    for (const CfgArchivesTable& entry : CfgArchives::Rows()) {
        const auto content = m_content.find(entry.Jumpto);
        // Ends the test before the iterator is dereferenced when the target is no chapter level.
        ASSERT_NE(content, m_content.end()) << entry.ObjectGroup << " sends to " << entry.Jumpto;
        EXPECT_TRUE(std::ranges::any_of(content->second.objects,
                                        [&](int id) { return CfgObject::Get(id).Group == entry.ObjectGroup; }))
            << "level " << entry.Jumpto << " yields no " << entry.ObjectGroup << " " << entry.ObtainWay;
        // The entry states its chapter separately from its target level, so the two columns could
        // drift apart.
        EXPECT_EQ(CfgLevel::Get(entry.Jumpto).ChapterId, entry.ObjectChapter) << entry.ObjectGroup;
    }
}

// An order may be met by its own level or by one with a lower Num. The ObjectId of an order is
// compared with object groups, so it holds a group id.
TEST_F(ContentAudit, EveryOrderAsksForGoodsFoundByItsLevel) {
    for (const CfgOrderTable& order : CfgOrder::Rows()) {
        const bool found = std::ranges::any_of(m_levels, [&](const CfgLevelTable* level) {
            return level->Num <= CfgLevel::Get(order.LevelId).Num &&
                   std::ranges::any_of(m_content.at(level->Id).objects,
                                       [&](int id) { return CfgObject::Get(id).Group == order.ObjectId; });
        });
        EXPECT_TRUE(found) << "order " << order.Id << " asks for " << order.ObjectId << " before any level yields it";
    }
}

TEST_F(ContentAudit, EveryLevelWithADigHasItsGround) {
    for (const CfgLevelTable* level : m_levels) {
        const auto& objects = m_content.at(level->Id).objects;
        // Type 4 is what marks a dig; levels without such an object need no ground row.
        if (std::ranges::none_of(objects, [](int id) { return CfgObject::Get(id).Type == 4; })) continue;
        const CfgDigBackgroundTable* ground = CfgDigBackground::TryFind(level->Id);
        if (!ground) {
            // Records the failure and goes on, so that one run names the other levels lacking a
            // ground too.
            ADD_FAILURE() << "level " << level->Id << " has no ground for its dig";
            continue;
        }
        // Environments count from 0 and chapters from 1, so a dig in chapter 3 needs environment
        // 2.
        EXPECT_EQ(ground->EnvironmentId, level->ChapterId - 1) << "level " << level->Id;
    }
}

TEST_F(ContentAudit, EveryWorkerIsInADraw) {
    std::set<int> drawn;
    for (const CfgLotteryTable& entry : CfgLottery::Rows()) {
        const CfgItemTable& item = CfgItem::Get(entry.ItemType);
        // For these two item types SubType holds a worker id. Other prizes are left out, as their
        // SubType could match a worker's id by chance.
        if (item.ItemType == 3 || item.ItemType == 4) drawn.insert(item.SubType);
    }
    for (const CfgWorkerTable& worker : CfgWorker::Rows()) {
        EXPECT_TRUE(drawn.contains(worker.Id)) << "worker " << worker.Id << " " << worker.WorkerName;
    }
}

// First collects the limits that the tables set, such as the top stall level and the largest
// object found, then checks that the tasks form one chain, and last holds each task's goal against
// the limit for its logic number.
TEST_F(ContentAudit, EveryTaskCanBeDone) {
    const auto opensAt = [](int unlockId) { return CfgUnlock::Get(unlockId).UnlockLevel; };
    const auto isChapterLevel = [this](int levelId) {
        return std::ranges::any_of(m_levels, [&](const CfgLevelTable* level) { return level->Id == levelId; });
    };
    std::set<int> workers;
    for (const CfgWorkerTable& worker : CfgWorker::Rows()) workers.insert(worker.Id);
    int topStall = 0;
    for (const CfgStalllevelTable& level : CfgStalllevel::Rows()) topStall = std::max(topStall, level.Id);
    int topSize = 0;
    for (int objectId : FoundObjects()) topSize = std::max(topSize, CfgObject::Get(objectId).Size);

    // The chain runs from the first task through every row to its end.
    std::set<int> chain;
    // Follows NextTask from the first row until -1. A repeated id must end the test, as the loop
    // would otherwise run forever.
    for (int id = CfgTask::Rows().front().Id; id != -1; id = CfgTask::Get(id).NextTask) {
        ASSERT_TRUE(chain.insert(id).second) << "task " << id << " comes round again";
    }
    // Equal counts mean that no row is left off the chain, where a player could not reach it.
    EXPECT_EQ(chain.size(), CfgTask::Rows().size());

    for (const CfgTaskTable& task : CfgTask::Rows()) {
        SCOPED_TRACE(testing::Message() << "task " << task.Id << " " << task.Content);
        const std::vector<int>& param = task.Param;
        // A missing parameter reads as 0 instead of past the end. A chapter-level goal without its
        // second parameter then fails, because no level has the id 0.
        const auto at = [&](std::size_t i) { return i < param.size() ? param[i] : 0; };
        switch (task.Logic) {
            case 0: EXPECT_EQ(task.NextTask, -1) << "only the end marker has no goal"; break;
            case 101:
            // The level is the second parameter, not the first.
            case 1011: EXPECT_TRUE(isChapterLevel(at(1))) << at(1); break;
            case 1141: EXPECT_TRUE(CfgChapter::Has(at(0))); break;
            // The target may be at most the number of level rows: with 60 rows, 60 passes and 61
            // fails.
            case 1131: EXPECT_LT(task.Target, static_cast<int>(CfgPlayerlevel::Rows().size()) + 1); break;
            case 102: EXPECT_LE(at(0), topSize); break;
            case 103:
            case 118:
            case 119: EXPECT_LT(opensAt(101), kLastUnlockLevel); break;
            case 1151:
                // Two limits apply: the stall level asked for must exist, and the number of stalls
                // asked for must not exceed the stall rows.
                EXPECT_LE(at(0), topStall);
                EXPECT_LE(task.Target, static_cast<int>(CfgStallInfo::Rows().size()));
                break;
            case 122: EXPECT_LT(opensAt(122), kLastUnlockLevel); break;
            // Falls through on purpose: the worker count must be within reach and feature 124 must
            // open as well.
            case 1161: EXPECT_LE(task.Target, static_cast<int>(workers.size())); [[fallthrough]];
            case 117:
            case 121: EXPECT_LT(opensAt(124), kLastUnlockLevel); break;
            // A task with a new logic number fails until a case here says what makes it possible.
            default: ADD_FAILURE() << "no feature counts logic " << task.Logic;
        }
    }
}

TEST_F(ContentAudit, EveryChapterHasALookMusicAndFindsOfItsOwn) {
    std::set<std::string> pictures;
    std::map<int, std::set<int>> groupsOfChapter;
    for (const CfgLevelTable* level : m_levels) {
        for (int objectId : m_content.at(level->Id).objects) {
            groupsOfChapter[level->ChapterId].insert(CfgObject::Get(objectId).Group);
        }
    }
    std::set<int> earlierGroups;
    for (const CfgChapterTable& chapter : CfgChapter::Rows()) {
        SCOPED_TRACE(chapter.Title);
        for (const std::string& picture : {chapter.ChapterIco, chapter.ChapterRes, chapter.CollectPic}) {
            // One set serves the three columns, so a picture used twice within the same chapter
            // fails too.
            EXPECT_TRUE(pictures.insert(picture).second) << picture << " is another chapter's too";
        }
        // A chapter without finds gets an empty set here and then fails the count below.
        const std::set<int>& groups = groupsOfChapter[chapter.Id];
        const auto own = std::ranges::count_if(groups, [&](int group) { return !earlierGroups.contains(group); });
        EXPECT_GE(own, 8) << "finds that no earlier chapter has";
        // Must come after the count; merged before it, the chapter's own groups would look known
        // and the count would be 0.
        earlierGroups.insert(groups.begin(), groups.end());
    }

    std::map<std::string, int> chapterOfTune;
    for (const CfgLevelTable* level : m_levels) {
        const LevelContent& content = m_content.at(level->Id);
        EXPECT_FALSE(content.music.empty()) << level->Id;
        for (const std::string& tune : content.music) {
            // The first chapter to play a tune keeps it. Later levels of that chapter pass, and a
            // level of another chapter fails.
            const auto [it, added] = chapterOfTune.emplace(tune, level->ChapterId);
            EXPECT_EQ(it->second, level->ChapterId)
                << tune << " plays in chapters " << it->second << " and " << level->ChapterId;
        }
    }
    std::set<int> chaptersWithMusic;
    for (const auto& [tune, chapter] : chapterOfTune) chaptersWithMusic.insert(chapter);
    // A tune maps to one chapter, so this equality holds only if each chapter has at least one
    // tune that it does not share.
    EXPECT_EQ(chaptersWithMusic.size(), CfgChapter::Rows().size());
}

TEST_F(ContentAudit, EveryLevelAddsAFindAMiniGameAnEventOrAnExhibit) {
    std::set<int> seenObjects;
    std::set<int> seenEvents;
    for (const CfgLevelTable* level : m_levels) {
        const LevelContent& content = m_content.at(level->Id);
        const bool newFind = std::ranges::any_of(content.objects, [&](int id) { return !seenObjects.contains(id); });
        const bool newEvent = std::ranges::any_of(content.events, [&](int id) { return !seenEvents.contains(id); });
        // A mini-game or an exhibit is enough by itself, even when the level's objects and events
        // were seen before.
        EXPECT_TRUE(newFind || newEvent || content.miniGame || level->ValuableItemId > 0)
            << "level " << level->Id << " " << level->LevelTitle << " brings nothing new";
        // Added after the check, so a level is compared with earlier levels and not with itself.
        seenObjects.insert(content.objects.begin(), content.objects.end());
        seenEvents.insert(content.events.begin(), content.events.end());
    }
}

TEST_F(ContentAudit, FeaturesOpenOneAtATimeThroughTheFirstChapters) {
    std::map<int, int> featureAt;
    for (const CfgUnlockTable& feature : CfgUnlock::Rows()) {
        if (feature.UnlockLevel / 1000 > kGuidedChapters) continue;
        // When the level is taken, emplace leaves the first feature in place and returns it, which
        // lets the message name both.
        const auto [it, added] = featureAt.emplace(feature.UnlockLevel, feature.Id);
        EXPECT_TRUE(added) << "features " << it->second << " and " << feature.Id << " both open at "
                           << feature.UnlockLevel;
    }
}

}  // namespace
}  // namespace tide
