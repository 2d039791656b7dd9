#pragma once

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

}  // namespace tide::LevelHelper
