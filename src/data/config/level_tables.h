#pragma once

#include <string>
#include <vector>

#include "data/config/localisation.h"
#include "data/config/object_icons.h"
#include "data/config/reward.h"
#include "framework/config/table.h"
#include "framework/config/vector_cells.h"

namespace tide {

/// A chapter of the island. Ids run from 1 without gaps.
struct CfgChapterTable : ConfigTable {
    TIDE_LOCALISED_COLUMN(Title);
    TIDE_COLUMN(std::string, Description);  ///< Unused.
    TIDE_COLUMN(int, IsOpen);               ///< 0 shows a coming-soon entry.
    TIDE_COLUMN(std::string, ChapterIco);   ///< In the next-chapter window: "UITexture/IconChapterBg/" + this.
    TIDE_COLUMN(std::string, ChapterRes);   ///< Its card: "UITexture/IconChapterBg/" + this.
    TIDE_COLUMN(int, NumLevel);             ///< Number of levels.
    TIDE_COLUMN(int, NeedPlayerLevel);
    TIDE_COLUMN(int, UnlockItem, .refers = "Item");  ///< The pass that unlocks it, sold for the item's `Value`.
    TIDE_COLUMN(int, UnlockItemNum);                 ///< Coins that the chapter cell's unlock button pays.
    TIDE_COLUMN(std::string, ShowSeaFood, .asset = kObjectIcons);  ///< The find shown in the next-chapter window.
    TIDE_COLUMN(VectorF3, ShowScale, .fallback = "1_1_1");         ///< Scale of that picture.
    TIDE_COLUMN(std::string, CollectPic);                          ///< Sprite in the collection book.
    TIDE_COLUMN(int, AdBuyCoin);                                   ///< Coins of the video top-up for the unlock.
    TIDE_COLUMN(int, ForeshowTime);                                ///< Unused.
    TIDE_COLUMN(Reward, GiftRewards);                              ///< Content of the home's random treasure.
    TIDE_COLUMN(int, LifeTime);                                    ///< Seconds that a treasure stays.
    TIDE_COLUMN(int, IntervalTime);                                ///< Seconds between treasures.
    TIDE_COLUMN(std::string, GiftPic);                             ///< Unused.
};
TIDE_TABLE(CfgChapter);

/// A level. `Id` is the chapter x 1000 + the serial.
struct CfgLevelTable : ConfigTable {
    TIDE_COLUMN(int, Num);  ///< Position among all levels.
    TIDE_COLUMN(int, ChapterId, .refers = "Chapter");
    TIDE_COLUMN(int, LevelSerial);                               ///< Position within the chapter.
    TIDE_COLUMN(int, ValuableItemId, .refers = "Valuableitem");  ///< The exhibit found here; 0 for none.
    TIDE_COLUMN(std::string, LevelTitle);
    TIDE_COLUMN(std::string, LevelRes);              ///< "UITexture/IconChapterBg/" + this.
    TIDE_COLUMN(std::vector<int>, SceneIds);         ///< Each entry plays one of these scenes at random.
    TIDE_COLUMN(VectorI3, BagGridDim);               ///< Unused.
    TIDE_COLUMN(int, PowerNum);                      ///< The power budget.
    TIDE_COLUMN(int, UnlockItem, .refers = "Item");  ///< The item shown as the entry cost.
    TIDE_COLUMN(int, UnlockItemNum);                 ///< Coins paid to enter.
    TIDE_COLUMN(int, ChanceTaken);                   ///< Energy spent to enter.
    TIDE_COLUMN(std::vector<int>, Target1, .refers = "Object.Group");  ///< Groups that count for the first task.
    TIDE_COLUMN(std::string, TargetName1);
    TIDE_COLUMN(int, TargetNum1);  ///< Finds needed.
    TIDE_COLUMN(std::string, TargetTip1);
    TIDE_COLUMN(std::vector<int>, Target2, .refers = "Object.Group");  ///< Groups that count for the second task.
    TIDE_COLUMN(std::string, TargetName2);
    TIDE_COLUMN(int, TargetNum2);  ///< 0 when there is no second task.
    TIDE_COLUMN(std::string, TargetTip2);
    TIDE_COLUMN(int, GoodLine);     ///< Score of a good result; copied but never used.
    TIDE_COLUMN(int, PerfectLine);  ///< Score of a perfect result; likewise.
};
TIDE_TABLE(CfgLevel);

/// The place in which a level is played.
struct CfgSceneTable : ConfigTable {
    TIDE_LOCALISED_COLUMN(Name);                   ///< Unused.
    TIDE_COLUMN(std::vector<std::string>, Music);  ///< "Audio/Music/" + one of these, chosen at random.
    TIDE_COLUMN(std::string, Res);                 ///< "Scene/" + this.
    TIDE_COLUMN(std::string, VegetationRes);       ///< Layout of the grass to cut.
    TIDE_COLUMN(VectorI3, RoomNum);                ///< x rooms wide, y rooms deep.
    TIDE_COLUMN(VectorI3, StartPoint);             ///< The first room (x, y).
    TIDE_COLUMN(int, BagNumber);                   ///< Room in the bag, against the finds' `AreaNum`.
};
TIDE_TABLE(CfgScene);

/// A spawn point of a scene, which draws one entry from a pool.
struct CfgSpawnTable : ConfigTable {
    TIDE_COLUMN(int, Scene, .refers = "Scene");
    TIDE_COLUMN(VectorF3, Pos);    ///< Unused.
    TIDE_COLUMN(int, FirstPool);   ///< Pool of the first visit.
    TIDE_COLUMN(int, EventPool);   ///< Pool of later visits.
    TIDE_COLUMN(int, EventGroup);  ///< Stack that the object lies in; 0 for none.
    TIDE_COLUMN(int, EventLayer);  ///< A tap on a stack goes to its lowest layer.
};
TIDE_TABLE(CfgSpawn);

/// One weighted entry of a spawn pool.
struct CfgEventpoolTable : ConfigTable {
    TIDE_COLUMN(int, Poolid);
    TIDE_COLUMN(int, Objectid, .refers = "Object");
    TIDE_COLUMN(int, Weight);
    TIDE_COLUMN(VectorF3, Pos);                                  ///< World position.
    TIDE_COLUMN(VectorF3, Rotate);                               ///< Degrees.
    TIDE_COLUMN(int, Num);                                       ///< Pieces that the find counts.
    TIDE_COLUMN(int, SpecialEventId, .refers = "Specialevent");  ///< 0 for none.
    TIDE_COLUMN(int, PRNum);   ///< A blind box's content spawns when a roll of 0 to 99 is at most this.
    TIDE_COLUMN(int, Belong);  ///< The tree it hangs in, or the pool of the blind box it lies in.
};
TIDE_TABLE(CfgEventpool);

/// One entry of an extra pool. Loaded but not read.
struct CfgOtherpoolTable : ConfigTable {
    TIDE_COLUMN(int, Poolid);
    TIDE_COLUMN(int, ObjectID);
    TIDE_COLUMN(int, Weight);
};
TIDE_TABLE(CfgOtherpool);

/// An encounter in a level, with two options.
struct CfgSpecialeventTable : ConfigTable {
    TIDE_COLUMN(std::string, EventName);
    TIDE_COLUMN(std::string, EventDesc);
    TIDE_COLUMN(std::string, PicRes);     ///< "UITexture/IconSpecialEvent/" + this.
    TIDE_COLUMN(std::string, ModelName);  ///< "Entity" + this; empty for none.
    TIDE_COLUMN(std::string, OptionsDesc01);
    TIDE_COLUMN(int, CostGold01);  ///< Coins; 0 hides the cost.
    TIDE_COLUMN(int, Options01, .refers = "Specialeventeffect");
    TIDE_COLUMN(std::string, OptionsDesc02);
    TIDE_COLUMN(int, CostGold02);  ///< Coins; -1 asks for a video.
    TIDE_COLUMN(int, Options02, .refers = "Specialeventeffect");
};
TIDE_TABLE(CfgSpecialevent);

/// What an option does, by `EventType`: 0 opens the event `Param01`; 2 and 4 give and take that share of full power; 3
/// and 5 that much power; 6 and 7 that many coins; 8 gives `Param02` of the object `Param01`; 9 marks a task's object;
/// 10 makes moves free. Any other kind only shows the tip.
struct CfgSpecialeventeffectTable : ConfigTable {
    TIDE_COLUMN(int, EventType);
    TIDE_COLUMN(float, Param01);
    TIDE_COLUMN(float, Param02);
    TIDE_COLUMN(std::string, EffectDesc01);  ///< First line of the tip.
    TIDE_COLUMN(std::string, EffectDesc02);  ///< Second line of the tip.
};
TIDE_TABLE(CfgSpecialeventeffect);

/// The shaking game of one tree. `Id` is the tree's object.
struct CfgFallTable : ConfigTable {
    TIDE_COLUMN(float, FallPr);  ///< Fall rate; the game keeps its inverse.
    TIDE_COLUMN(float, FallSpeed);
    TIDE_COLUMN(int, FallTime);                                ///< Total shaking time.
    TIDE_COLUMN(std::vector<int>, Item1, .refers = "Object");  ///< What can fall.
    TIDE_COLUMN(std::vector<int>, Weight1);                    ///< Draw weight of each.
    TIDE_COLUMN(std::vector<int>, ItemNum);                    ///< Count of each.
    TIDE_COLUMN(float, Distance);                              ///< Twice the camera's distance from the tree.
};
TIDE_TABLE(CfgFall);

/// One fishing water of a scene.
struct CfgFishingTable : ConfigTable {
    TIDE_COLUMN(int, LevelId, .refers = "Scene");                   ///< A scene, despite the name.
    TIDE_COLUMN(int, PoolId);                                       ///< The water within the scene.
    TIDE_COLUMN(std::vector<int>, FishList01, .refers = "Object");  ///< First visit: the fish of each path.
    TIDE_COLUMN(std::vector<int>, PrList01);  ///< Every visit: a path's fish is caught on a roll of 0 to 99 up to this.
    TIDE_COLUMN(std::vector<int>, NumList01);                       ///< First visit: the count of each path's fish.
    TIDE_COLUMN(std::vector<int>, FishList02, .refers = "Object");  ///< Later visits: the fish to draw from.
    TIDE_COLUMN(std::vector<int>, PrList02);                        ///< Unused.
    TIDE_COLUMN(std::vector<int>, NumList02);                       ///< Count of each of those.
    TIDE_COLUMN(std::vector<int>, WeightList02);                    ///< Draw weight of each of those.
    TIDE_COLUMN(int, FishNum02);                                    ///< Paths filled, and so the fish in the water.
};
TIDE_TABLE(CfgFishing);

/// The dig game's backdrop. `Id` is the level.
struct CfgDigBackgroundTable : ConfigTable {
    TIDE_COLUMN(int, EnvironmentId);
};
TIDE_TABLE(CfgDigBackground);

}  // namespace tide
