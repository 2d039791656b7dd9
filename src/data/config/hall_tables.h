#pragma once

#include <string>
#include <vector>

#include "data/config/reward.h"
#include "framework/config/table.h"
#include "framework/config/vector_cells.h"

namespace tide {

/// A page of the exhibition hall.
struct CfgHallTable : ConfigTable {
    TIDE_COLUMN(std::string, HallName);
    TIDE_COLUMN(std::vector<int>, ExhibitionPool);  ///< Unused.
    TIDE_COLUMN(int, Cost);                         ///< Unused.
    TIDE_COLUMN(std::string, HallBG);               ///< Unused.
    TIDE_COLUMN(int, UnlockHall);                   ///< Unused.
};
TIDE_TABLE(CfgHall);

/// An exhibition area. Rows are looked up, but no column is read.
struct CfgExhibitionTable : ConfigTable {
    TIDE_COLUMN(int, Area_id);
    TIDE_COLUMN(std::string, AreaName);
    TIDE_COLUMN(int, Cost);
    TIDE_COLUMN(std::string, AreaBG);
    TIDE_COLUMN(std::string, Exhibition_res);
    TIDE_COLUMN(std::vector<int>, TrophyPool);
    TIDE_COLUMN(std::vector<int>, ItemPool);
    TIDE_COLUMN(std::vector<int>, ChatPool);
};
TIDE_TABLE(CfgExhibition);

/// A trophy of a legend site. Loaded but not read.
struct CfgTrophyTable : ConfigTable {
    TIDE_COLUMN(std::string, TrophyName);
    TIDE_COLUMN(std::string, LegendDes);
    TIDE_COLUMN(std::string, TrophyRes);
    TIDE_COLUMN(std::string, TrophyShadow);
    TIDE_COLUMN(std::string, TrophyModel);
    TIDE_COLUMN(int, BelongLegend);
    TIDE_COLUMN(int, Weight);
    TIDE_COLUMN(int, GainMoney);
    TIDE_COLUMN(int, GainShowMoney);
    TIDE_COLUMN(int, GainShowtime);
    TIDE_COLUMN(VectorF3, TrophyScale);
    TIDE_COLUMN(int, ShowPos);
    TIDE_COLUMN(std::string, TrophyShow);
};
TIDE_TABLE(CfgTrophy);

/// A legend site. Loaded but not read.
struct CfgLegendlistTable : ConfigTable {
    TIDE_COLUMN(std::string, LegendName);
    TIDE_COLUMN(std::string, SitePic);
    TIDE_COLUMN(Reward, Item1);
    TIDE_COLUMN(Reward, Item2);
    TIDE_COLUMN(Reward, Item3);
    TIDE_COLUMN(std::vector<int>, TrophyPool);
    TIDE_COLUMN(int, NoTrophyWeight);
    TIDE_COLUMN(int, Guarantee);
    TIDE_COLUMN(std::vector<int>, RandomNum);
    TIDE_COLUMN(int, OtherPool);
    TIDE_COLUMN(int, Next);
    TIDE_COLUMN(std::string, Music);
    TIDE_COLUMN(std::string, SiteRes);
    TIDE_COLUMN(std::string, Story);
};
TIDE_TABLE(CfgLegendlist);

/// An area of legend sites. Loaded but not read.
struct CfgArealistTable : ConfigTable {
    TIDE_COLUMN(std::string, AreaName);
    TIDE_COLUMN(std::vector<int>, LegendList);
    TIDE_COLUMN(std::vector<VectorF3>, LegendPoint);
    TIDE_COLUMN(std::string, AreaPic);
    TIDE_COLUMN(int, ChangePage);
};
TIDE_TABLE(CfgArealist);

/// One line of a story. Lines play in file order.
struct CfgChatlistTable : ConfigTable {
    TIDE_COLUMN(int, Type);              ///< Unused.
    TIDE_COLUMN(int, Param);             ///< The story it belongs to.
    TIDE_COLUMN(int, RoleType);          ///< Speaker 1 or 2.
    TIDE_COLUMN(std::string, RoleName);  ///< Unused.
    TIDE_COLUMN(std::string, ChatContent);
    TIDE_COLUMN(int, Exhibition_id);  ///< Unused.
    TIDE_COLUMN(int, ShowTime);       ///< Unused.
    TIDE_COLUMN(int, IfShake);        ///< 1: its box shakes as it opens.
};
TIDE_TABLE(CfgChatlist);

/// An entry of the collection book.
struct CfgArchivesTable : ConfigTable {
    TIDE_COLUMN(int, ObjectGroup, .refers = "Object.Group");
    TIDE_COLUMN(int, Order);  ///< Unused.
    TIDE_COLUMN(int, ObjectChapter, .refers = "Chapter");
    TIDE_COLUMN(int, Page);  ///< Within the chapter, from 1.
    TIDE_COLUMN(std::string, Description);
    TIDE_COLUMN(std::string, ObtainWay);          ///< Where to find it.
    TIDE_COLUMN(int, Jumpto, .refers = "Level");  ///< The level that its go-to button opens.
};
TIDE_TABLE(CfgArchives);

/// A collection level. Rows are found by `CollectLevel`, not by `Id`.
struct CfgCollectlevelTable : ConfigTable {
    TIDE_COLUMN(int, CollectLevel);
    TIDE_COLUMN(std::string, LevelName);
    TIDE_COLUMN(int, LevelExp);    ///< Points that complete the level.
    TIDE_COLUMN(Reward, Reward1);  ///< For completing the level, so never granted at the top.
    TIDE_COLUMN(Reward, Reward2);
};
TIDE_TABLE(CfgCollectlevel);

}  // namespace tide
