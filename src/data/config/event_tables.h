#pragma once

#include <string>
#include <vector>

#include "data/config/reward.h"
#include "framework/config/table.h"

namespace tide {

/// A dated event: row 1 catches crabs, row 2 collects words.
struct CfgActivityTable : ConfigTable {
    TIDE_COLUMN(std::string, Title);             ///< Unused.
    TIDE_COLUMN(std::string, SubTitle);          ///< Unused.
    TIDE_COLUMN(std::string, Tips);              ///< Unused.
    TIDE_COLUMN(std::string, ActivityPic);       ///< Unused.
    TIDE_COLUMN(std::vector<int>, ActivityNum);  ///< Crabs: free entries and video entries per day.
    TIDE_COLUMN(int, ActivityType);              ///< Unused.
    TIDE_COLUMN(std::string, TaskDes);           ///< The crab window's goal.
    TIDE_COLUMN(std::vector<int>, Target);       ///< Crabs: the groups that count. Words: the `CfgTexttask` rows.
    TIDE_COLUMN(int, TargetNum);                 ///< Catches that finish the crab event.
    TIDE_COLUMN(std::vector<int>, ActivityPara, .refers = "Level");  ///< Levels in which it is active.
};
TIDE_TABLE(CfgActivity);

/// A task of the fox event.
struct CfgActivitytaskTable : ConfigTable {
    TIDE_COLUMN(std::string, Content);     ///< {0} is the target.
    TIDE_COLUMN(int, Logic);               ///< The action that advances it.
    TIDE_COLUMN(std::vector<int>, Param);  ///< Parameters of that logic.
    TIDE_COLUMN(int, Target);              ///< Progress needed.
    TIDE_COLUMN(std::vector<Reward>, Rewards);
    TIDE_COLUMN(std::string, Jumpto);  ///< Window class of the go-to button; empty hides it.
    TIDE_COLUMN(int, UnlockPiece);     ///< The puzzle piece it unlocks.
};
TIDE_TABLE(CfgActivitytask);

/// A task of a festival event, shaped like the fox event's. Loaded but not read.
struct CfgQixiactivitytaskTable : CfgActivitytaskTable {};
TIDE_TABLE(CfgQixiactivitytask);

/// A link of the task chain.
struct CfgTaskTable : ConfigTable {
    TIDE_COLUMN(std::string, Content);             ///< {0} is the target.
    TIDE_COLUMN(std::string, Description);         ///< Unused.
    TIDE_COLUMN(int, TaskGroup);                   ///< Unused.
    TIDE_COLUMN(int, PreviousTask);                ///< Unused.
    TIDE_COLUMN(int, NextTask, .refers = "Task");  ///< -1 ends the chain.
    TIDE_COLUMN(int, Logic);                       ///< The action that advances it.
    TIDE_COLUMN(std::vector<int>, Param);          ///< Parameters of that logic.
    TIDE_COLUMN(int, Target);                      ///< Progress needed.
    TIDE_COLUMN(std::vector<Reward>, Rewards);
    TIDE_COLUMN(std::string, Jumpto);  ///< Window class of the go-to button.
};
TIDE_TABLE(CfgTask);

/// A line of words to collect in the word event.
struct CfgTexttaskTable : ConfigTable {
    TIDE_COLUMN(std::vector<int>, Entry, .refers = "Textlist");  ///< Its words.
    TIDE_COLUMN(Reward, Rewards);
    TIDE_COLUMN(std::string, RewardsPic);  ///< Empty for none.
    TIDE_COLUMN(std::string, BonusDes);    ///< Unused.
    TIDE_COLUMN(int, Isfinal);             ///< 1 for the final line.
    TIDE_COLUMN(std::string, ViewPic);     ///< Unused.
    TIDE_COLUMN(int, Order);               ///< Place on the board.
};
TIDE_TABLE(CfgTexttask);

/// The rewards of the `Id`-th sign-in.
struct CfgSigninTable : ConfigTable {
    TIDE_COLUMN(std::string, TodayDes);  ///< Unused.
    TIDE_COLUMN(Reward, Reward1);        ///< Each reward is granted only when its `ItemId` is above 0.
    TIDE_COLUMN(Reward, Reward2);
    TIDE_COLUMN(std::string, TomorrowDes);  ///< Unused.
    TIDE_COLUMN(int, Before);               ///< Unused.
    TIDE_COLUMN(int, Next);                 ///< Unused.
};
TIDE_TABLE(CfgSignin);

/// A step of the online-time gift. Ids run from 1.
struct CfgOnlinegiftTable : ConfigTable {
    TIDE_COLUMN(tide::Reward, Reward);
    TIDE_COLUMN(std::string, RewardPic);   ///< Sprite name.
    TIDE_COLUMN(int, OnlineTime);          ///< Seconds online since the previous claim.
    TIDE_COLUMN(int, GetType);             ///< Unused.
    TIDE_COLUMN(int, Before);              ///< Unused.
    TIDE_COLUMN(int, Next);                ///< Unused.
    TIDE_COLUMN(std::string, ViewPic);     ///< Picture of its info tip; empty for none.
    TIDE_COLUMN(std::string, Rewardname);  ///< Name in its info tip.
};
TIDE_TABLE(CfgOnlinegift);

/// A weekend collecting event. The remote configuration names the row in use.
struct CfgWeekendactivityTable : ConfigTable {
    TIDE_COLUMN(std::string, ObjectName);
    TIDE_COLUMN(std::vector<int>, TargetObject, .refers = "Object.Group");  ///< The groups that count.
    TIDE_COLUMN(std::vector<int>, ObjectNum);                               ///< Finds needed for each line.
    TIDE_COLUMN(int, SaleTime);   ///< Rate of the sale in percent; the sale's button does nothing.
    TIDE_COLUMN(int, SaleLimit);  ///< Unused.
    TIDE_COLUMN(int, SaleNum);    ///< Unused.
    TIDE_COLUMN(std::vector<int>, Level, .refers = "Level");  ///< Levels in which finds count.
    TIDE_COLUMN(std::string, Icon);                           ///< Sprite name.
    TIDE_COLUMN(std::string, ThemePic1);
    TIDE_COLUMN(std::string, ThemePic2);  ///< Empty for none.
};
TIDE_TABLE(CfgWeekendactivity);

/// A skin.
struct CfgDecorationTable : ConfigTable {
    TIDE_COLUMN(std::string, DecName);
    TIDE_COLUMN(int, DecType);          ///< 0 for the home, 1 for the pincers.
    TIDE_COLUMN(std::string, DecIcon);  ///< Sprite name.
    TIDE_COLUMN(std::string, DecDes);
    TIDE_COLUMN(std::string, BgPic);     ///< Background of a home skin.
    TIDE_COLUMN(int, IdEntity);          ///< Entity of a pincer skin.
    TIDE_COLUMN(int, IsLimited);         ///< 1: it expires.
    TIDE_COLUMN(int, UseTime);           ///< Days that it lasts after the weekend event's end.
    TIDE_COLUMN(std::string, ViewPic);   ///< Preview; empty for none.
    TIDE_COLUMN(std::string, ItemIcon);  ///< Unused.
};
TIDE_TABLE(CfgDecoration);

/// A local push message. Loaded but not read.
struct CfgNotificationTable : ConfigTable {
    TIDE_COLUMN(std::vector<int>, Day);
    TIDE_COLUMN(int, PushWay);
    TIDE_COLUMN(std::string, PushPara);
    TIDE_COLUMN(std::string, PushTitle);
    TIDE_COLUMN(std::string, PushTip);
};
TIDE_TABLE(CfgNotification);

}  // namespace tide
