#pragma once

#include <string>
#include <vector>

#include "data/config/localisation.h"
#include "data/config/reward.h"
#include "framework/config/table.h"

namespace tide {

/// A block of stalls on the market floor.
struct CfgMarketblockTable : ConfigTable {
    TIDE_COLUMN(int, NeedPlayerLevel);
    TIDE_COLUMN(int, NeedGoldNum);   ///< Coins to build it.
    TIDE_COLUMN(std::string, Icon);  ///< Unused.
    TIDE_COLUMN(std::vector<int>, StallList, .refers = "StallInfo");
};
TIDE_TABLE(CfgMarketblock);

/// The look of one stall.
struct CfgStallInfoTable : ConfigTable {
    TIDE_COLUMN(std::string, StallPic);  ///< "JiShi/tanwei/" + this.
};
TIDE_TABLE(CfgStallInfo);

/// A stall's level. Ids are consecutive.
struct CfgStalllevelTable : ConfigTable {
    TIDE_COLUMN(int, NeedGoldNum);         ///< Coins for the next level; -1 at the top.
    TIDE_COLUMN(int, GoodsNum);            ///< Goods that the stall holds.
    TIDE_COLUMN(int, CustomerNum);         ///< Customers it adds to the market while it holds goods.
    TIDE_COLUMN(float, GoldBuff);          ///< Income bonus as a fraction.
    TIDE_COLUMN(std::string, StallPic01);  ///< Unused.
    TIDE_COLUMN(std::string, StallPic02);  ///< Unused.
    TIDE_COLUMN(std::string, StallPic03);  ///< Unused.
};
TIDE_TABLE(CfgStalllevel);

/// A box on a shelf. Loaded but not read.
struct CfgGoodsboxTable : ConfigTable {
    TIDE_COLUMN(int, BoxSize);
    TIDE_COLUMN(int, Order);
    TIDE_COLUMN(int, Row);
    TIDE_COLUMN(int, Shelf);
    TIDE_COLUMN(int, IsLock);
    TIDE_COLUMN(int, BeforeUnlock);
    TIDE_COLUMN(int, NextUnlock);
    TIDE_COLUMN(int, Price);
    TIDE_COLUMN(int, Shelfunlock);
    TIDE_COLUMN(int, Levelunlock);
};
TIDE_TABLE(CfgGoodsbox);

/// A step of the warehouse's growth. Loaded but not read.
struct CfgWarehouseTable : ConfigTable {
    TIDE_COLUMN(int, BoxNumber);
    TIDE_COLUMN(int, Price);
};
TIDE_TABLE(CfgWarehouse);

/// Bargainers and thieves at the player level `Id`. The last row serves levels that have none.
struct CfgMarketEventTable : ConfigTable {
    TIDE_COLUMN(std::string, PlayerLevel);   ///< Unused.
    TIDE_COLUMN(int, QueueLimitTimes);       ///< Bargainers at once.
    TIDE_COLUMN(int, EventMaxTimes);         ///< Bargainers per day.
    TIDE_COLUMN(int, IntervalTime);          ///< Seconds between bargainers ...
    TIDE_COLUMN(int, FloatingTime);          ///< ... plus a random 0 to this many.
    TIDE_COLUMN(int, Goodsminnum);           ///< Fewest goods a bargainer asks for.
    TIDE_COLUMN(int, Goodsmaxnum);           ///< Most goods, inclusive.
    TIDE_COLUMN(int, DiamondEventMaxTimes);  ///< Customers per day who pay in diamonds.
    TIDE_COLUMN(int, ThiefMoney);            ///< The worth of goods, in coins, that bounds a thief's round.
    TIDE_COLUMN(int, ThiefEventTime);        ///< Least seconds between thieves.
    TIDE_COLUMN(int, ThiefGoodsMin);         ///< Fewest goods a thief takes.
    TIDE_COLUMN(int, ThiefGoodsMmax);        ///< Most goods, inclusive.
    TIDE_COLUMN(int, ThiefDailyTimes);       ///< Thieves per day.
};
TIDE_TABLE(CfgMarketEvent);

/// One conversation of a bargainer.
struct CfgMarketChatManagerTable : ConfigTable {
    TIDE_COLUMN(std::string, Chatgroup);  ///< Its lines as "first-last", both included.
    /// The line in which {0} is the goods and {1} the count.
    TIDE_COLUMN(int, Paramgroupid, .refers = "MarketChatList");
    TIDE_COLUMN(int, Type);  ///< 1 picky, 2 selling, 3 paying in diamonds.
};
TIDE_TABLE(CfgMarketChatManager);

/// One line of a bargainer's conversation.
struct CfgMarketChatListTable : ConfigTable {
    TIDE_COLUMN(int, Type);              ///< Unused.
    TIDE_COLUMN(int, Param);             ///< Unused.
    TIDE_COLUMN(int, RoleType);          ///< Who speaks: the customer or the stall.
    TIDE_COLUMN(std::string, RoleName);  ///< Unused.
    TIDE_COLUMN(std::string, ChatContent);
};
TIDE_TABLE(CfgMarketChatList);

/// What a customer says in passing.
struct CfgBubbleTable : ConfigTable {
    TIDE_COLUMN(int, CharacterType);               ///< Unused.
    TIDE_COLUMN(std::vector<int>, CharacterList);  ///< Unused.
    TIDE_COLUMN(int, BubbleStatus);  ///< 1 idle, 2 bought enough, 3 found nothing, 4 new stall, 5 bargain failed.
    TIDE_COLUMN(std::string, BubbleText);
    TIDE_COLUMN(float, ContinuousTimeMin);  ///< Shortest showing, in seconds.
    TIDE_COLUMN(float, ContinuousTimeMax);  ///< Longest showing.
    TIDE_COLUMN(float, GapTimeMin);         ///< Shortest pause before the next bubble.
    TIDE_COLUMN(float, GapTimeMax);         ///< Longest pause.
    TIDE_COLUMN(int, ShowAtOnce);           ///< Not 0: replaces a bubble that is showing.
};
TIDE_TABLE(CfgBubble);

/// A customer's order.
struct CfgOrderTable : ConfigTable {
    TIDE_COLUMN(int, LevelId, .refers = "Level");  ///< It is drawn while the player is near this level.
    TIDE_LOCALISED_COLUMN(TaskTitle);
    TIDE_LOCALISED_COLUMN(Description);
    TIDE_COLUMN(int, ObjectId, .refers = "Object.Group");  ///< A group, despite the name.
    TIDE_COLUMN(int, ObjectNum);                           ///< Pieces wanted.
    TIDE_COLUMN(int, Award01, .refers = "Item");
    TIDE_COLUMN(int, AwardNum01);
    TIDE_COLUMN(int, Award02, .refers = "Item");
    TIDE_COLUMN(int, AwardNum02);
    TIDE_COLUMN(int, Weight);
};
TIDE_TABLE(CfgOrder);

/// A tool of the shop: a timed or lasting buff.
struct CfgShopitemTable : ConfigTable {
    TIDE_COLUMN(std::string, ItemName);
    TIDE_COLUMN(std::string, ItemPic);  ///< Sprite name.
    TIDE_COLUMN(std::string, ItemDes);
    TIDE_COLUMN(std::string, BuffIntro);                       ///< Text of the active buff.
    TIDE_COLUMN(int, Buytype);                                 ///< 0, 1 or 2: how the shop presents and sells it.
    TIDE_COLUMN(int, LimitType);                               ///< 0 limited purchases, 1 kept once bought.
    TIDE_COLUMN(int, LimitNum);                                ///< Purchases allowed.
    TIDE_COLUMN(Reward, Currencyprice);                        ///< Its `Num` is the price.
    TIDE_COLUMN(int, LogicID);                                 ///< A `ShopItemLogic`.
    TIDE_COLUMN(std::vector<int>, LogicParam, .minItems = 2);  ///< Parameters of that logic.
    TIDE_COLUMN(int, Validity);                                ///< Seconds that the buff lasts.
    TIDE_COLUMN(std::string, ObtainTip);                       ///< Unused.
    TIDE_COLUMN(int, Order);                                   ///< Place in the shop's list.
    TIDE_COLUMN(int, Unlock);                                  ///< Collection level needed.
    TIDE_COLUMN(int, Offsale);                                 ///< 1: no longer offered.
};
TIDE_TABLE(CfgShopitem);

/// The player level `Id`.
struct CfgPlayerlevelTable : ConfigTable {
    TIDE_COLUMN(int, LevelUpNeedExp);          ///< Experience for the next level; -1 at the top.
    TIDE_COLUMN(float, CustomerCD);            ///< Seconds between new customers.
    TIDE_COLUMN(int, RefreshCustomerNum);      ///< Unused.
    TIDE_COLUMN(int, QueueCustomerLimitNum);   ///< Most customers in the queue.
    TIDE_COLUMN(int, MarketCustomerLimitNum);  ///< Customers in the market at once, before the stalls add theirs.
    TIDE_COLUMN(int, DailyCustomerLimitNum);   ///< Customers per day before they slow down.
    TIDE_COLUMN(int, LimitCustomerCD);         ///< Seconds between customers from then on.
    TIDE_COLUMN(int, Adcustomer);              ///< Customers that a video brings.
    TIDE_COLUMN(int, Addiamond);               ///< Diamonds of a video, times the offer's worth.
    TIDE_COLUMN(int, AdCoin);                  ///< Coins of a video.
};
TIDE_TABLE(CfgPlayerlevel);

}  // namespace tide
