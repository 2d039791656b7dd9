#pragma once

#include <string>
#include <vector>

#include "framework/config/table.h"

namespace tide {

enum class SkillEffectType {
    AllStallsSellCoinIncrease = 1,
    StallSellCoinIncrease = 2,
    AllStallsSellExpIncrease = 3,
    StallSellExpIncrease = 4,
    AllStallsSellSpecialGoodsCoinIncrease = 5,
    StallSellSpecialGoodsCoinIncrease = 6,
    AllStallsSellSpecialGoodsExpIncrease = 7,
    StallSellSpecialGoodsExpIncrease = 8,
    StallSellExtraItem = 9,
    DebateEloquenceCost = 11,
    DebateEloquenceAdd = 12,
    DebateEloquenceMultiply = 13,
    WorkerAttributeIncrease = 14,
    AutoGatherReduceTime = 15,
    AutoGatherExtendGoods = 16,
};

/// A worker who can be hired.
struct CfgWorkerTable : ConfigTable {
    TIDE_COLUMN(std::string, WorkerName);
    TIDE_COLUMN(int, WorkerType);  ///< A `WorkerType`.
    TIDE_COLUMN(int, Rarity);
    TIDE_COLUMN(std::string, WorkerPic);  ///< Portrait: "UITexture/IconWorker/" + this.
    TIDE_COLUMN(std::string, Icon);       ///< "UITexture/IconWorker/" + this.
    TIDE_COLUMN(std::string, Model);      ///< Walking figure: "UIPanel/UICustomerNPC/" + this.
    /// Selling, experience, eloquence, energy; empty for a worker without attributes.
    TIDE_COLUMN(std::vector<int>, WorkerAttrIdList, .refers = "Workerattr");
    TIDE_COLUMN(std::vector<int>, SkillIdList, .refers = "Skill");  ///< One per skill level, from level 1.
    TIDE_COLUMN(int, RecruitNeed, .refers = "Item");                ///< The worker's fragment.
    TIDE_COLUMN(int, RecruitNeedNum);                               ///< Fragments needed to recruit.
    TIDE_COLUMN(int, DecomposeType, .refers = "Item");              ///< Given instead when the worker is drawn again.
    TIDE_COLUMN(int, DecomposeNum);
    TIDE_COLUMN(std::string, WorkerStory);
};
TIDE_TABLE(CfgWorker);

/// One attribute of a worker. Its role comes from its place in the worker's list.
struct CfgWorkerattrTable : ConfigTable {
    TIDE_COLUMN(std::string, Attr);      ///< Unused.
    TIDE_COLUMN(std::string, AttrName);  ///< Unused.
    TIDE_COLUMN(int, AttrRarity);        ///< Quality of its frame.
    TIDE_COLUMN(float, AttrNum);         ///< Base value.
    TIDE_COLUMN(float, AttrGrowth);      ///< Added per worker level.
    TIDE_COLUMN(int, Attrtype);          ///< Unused.
};
TIDE_TABLE(CfgWorkerattr);

/// The worker level `Id`.
struct CfgWorkerlevelTable : ConfigTable {
    TIDE_COLUMN(int, LevelUpNeedExp);  ///< Experience for the next level; -1 at the top.
};
TIDE_TABLE(CfgWorkerlevel);

/// One level of a worker's skill.
struct CfgSkillTable : ConfigTable {
    TIDE_COLUMN(std::string, SkillName);                  ///< Unused.
    TIDE_COLUMN(int, Level);                              ///< Unused.
    TIDE_COLUMN(int, LevelUpNeedType, .refers = "Item");  ///< Consumed to reach the next level.
    TIDE_COLUMN(int, LevelUpNeedNum);
    TIDE_COLUMN(int, EffectId01, .refers = "Skilleffect");
};
TIDE_TABLE(CfgSkill);

/// The effect of a skill or of an exhibit.
struct CfgSkilleffectTable : ConfigTable {
    TIDE_COLUMN(std::string, SkillDes);
    TIDE_COLUMN(SkillEffectType, EffectType);
    TIDE_COLUMN(float, EffectParam1);  ///< The amount.
    TIDE_COLUMN(float, EffectParam2);  ///< The goods kind or attribute that it applies to.
};
TIDE_TABLE(CfgSkilleffect);

/// One entry of a hire lottery.
struct CfgLotteryTable : ConfigTable {
    TIDE_COLUMN(int, LotteryType);  ///< A `LotteryPoolType`: 1 free, 2 diamonds or video.
    TIDE_COLUMN(int, Weights);
    TIDE_COLUMN(int, ItemType, .refers = "Item");  ///< An item's id, despite the name.
    TIDE_COLUMN(int, ItemNum);
    TIDE_COLUMN(int, FloorsWeights);  ///< Weight in the guaranteed draw; 0 takes no part.
};
TIDE_TABLE(CfgLottery);

/// Goods that an auto-gather run can bring.
struct CfgGoodslotteryTable : ConfigTable {
    TIDE_COLUMN(int, ChapterId, .refers = "Chapter");
    TIDE_COLUMN(int, ObjectId, .refers = "Object");
    TIDE_COLUMN(int, ObjectNum);      ///< Pieces per award.
    TIDE_COLUMN(int, Weight);         ///< Of a regular award; extra awards are equally likely.
    TIDE_COLUMN(int, IsExtraReward);  ///< 1: drawn only as the extra award.
};
TIDE_TABLE(CfgGoodslottery);

}  // namespace tide
