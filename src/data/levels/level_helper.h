#pragma once

#include <cstdint>

namespace tide {
struct CfgLevelTable;
}

/// The arithmetic of level ids (chapter x 1000 + serial) and the questions about the player's progress. Whatever needs
/// a chapter's row throws when there is none.
namespace tide::LevelHelper {

constexpr int kIdsPerChapter = 1000;

constexpr int GetChapterId(int levelId) {
    return levelId / kIdsPerChapter;
}
constexpr int GetLevelSerial(int levelId) {
    return levelId % kIdsPerChapter;
}
constexpr int GetFirstLevelId(int chapterId) {
    return chapterId * kIdsPerChapter + 1;
}
int GetLevelNum(int chapterId);
/// One of its chapter's first `NumLevel`, as against a dated event's level, which lies beyond them in the same id range
/// and is reached only from its event.
bool IsChapterLevel(const tide::CfgLevelTable& level);
int GetLastLevelId(int chapterId);
/// These two give -1 when there is no chapter.
int GetMaxChapterId();
int GetMaxLevelId();

bool ChapterFinished(int chapterId);
/// Reached, and the player's level is high enough.
bool ChapterUnlocked(int chapterId);
/// The number of the chapter's levels that are finished.
int GetChapterProgress(int chapterId);
bool LevelFinished(int levelId);
bool LevelUnlocked(int levelId);
bool AllLevelCompleted();

/// The most coins that a video makes up for: `AdReplenishGoldK2` + `AdReplenishGoldK1` x the player's level.
std::int64_t GetAdCoinLimit();

/// When the warehouse is full, asks the player to tidy it first (the dialog's OK opens it) and gives true: the caller
/// then enters no level.
bool AskToTidyFullWarehouse();
/// The energy entry: pays the level's `ChanceTaken` and starts it, or opens the energy window when there is too little.
/// Used by the home's quick start, the dated events and the next-chapter window.
void EnterLevel(int levelId);
/// The coin entry of the level list: pays `UnlockItemNum`, or makes up a small shortfall by a video, and starts the
/// level. A level beyond the frontier is never entered.
void EnterLevelByCoins(const tide::CfgLevelTable& level);
/// What both entries end with: the level becomes the current one, the music stops and the level's procedure begins.
void StartLevel(const tide::CfgLevelTable& level);

}  // namespace tide::LevelHelper
