#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/config/localisation.h"
#include "data/config/object_icons.h"
#include "framework/config/table.h"
#include "framework/config/vector_cells.h"

namespace tide {

/// Anything that lies in a level: a find, an exhibit, a tree, a box. A group's first row stands for the group.
struct CfgObjectTable : ConfigTable {
    TIDE_COLUMN(int, Group);  ///< Finds of one group count together.
    TIDE_LOCALISED_COLUMN(Name);
    TIDE_COLUMN(std::string, Icon, .asset = kObjectIcons);
    TIDE_COLUMN(std::string, GoodsRes, .asset = kObjectIcons);   ///< Picture on stalls and in reward cells.
    TIDE_COLUMN(std::string, SellIconS, .asset = kObjectIcons);  ///< The pile on a nearly empty stall.
    TIDE_COLUMN(std::string, SellIconM, .asset = kObjectIcons);  ///< ... on a half-full stall.
    TIDE_COLUMN(std::string, SellIconL, .asset = kObjectIcons);  ///< ... on a full stall.
    TIDE_COLUMN(std::string, Bag_res);                           ///< Model in the bag: "Entity/BagEntity/" + this.
    TIDE_COLUMN(int, Type);  ///< 3 insect, 4 dig, 5 tree, 6 blind box, 7 its content, 8 fish, 9 egg; else plain.
    TIDE_COLUMN(float, UpperLimit);           ///< Dig limit of the dig game.
    TIDE_COLUMN(std::string, Res);            ///< Model in the level: "Entity" + this, so it starts with "/".
    TIDE_COLUMN(std::string, Performance);    ///< Pick-up performance: "Performance/" + this.
    TIDE_COLUMN(std::string, QTEconfig);      ///< Insect game set-up: "QTEConfigs/QTE_AreaTap/" + this.
    TIDE_COLUMN(std::string, BossAnimation);  ///< State played on each tap of the insect game.
    TIDE_COLUMN(std::string, BossBGM);        ///< "Audio/Music/" + this in the insect game; empty keeps the music.
    TIDE_COLUMN(int, Price);                  ///< Coins per piece.
    TIDE_COLUMN(int, Exp);                    ///< Player experience per piece sold.
    TIDE_COLUMN(int, WorkerExp);              ///< The stall worker's experience per piece sold.
    TIDE_COLUMN(int, StaminaA);               ///< Unused.
    TIDE_COLUMN(int, StaminaB);               ///< Unused.
    TIDE_COLUMN(int, StaminaC);               ///< Power that picking it costs.
    TIDE_COLUMN(int, InBag);                  ///< A `RewardState`; 1 goes into the bag.
    TIDE_COLUMN(float, Weight);               ///< Unused.
    TIDE_COLUMN(VectorF3, Rotate);            ///< Degrees.
    TIDE_COLUMN(VectorF3, Scale, .fallback = "1_1_1");
    TIDE_COLUMN(int, Grab_type);                   ///< 1 with the pincer, 2 by hand.
    TIDE_COLUMN(int, AreaNum);                     ///< Room it takes in the bag.
    TIDE_COLUMN(int, Bag_priority);                ///< Unused.
    TIDE_COLUMN(int, Size);                        ///< Quality, 1 to 4; 4 is an exhibit.
    TIDE_COLUMN(int, GoodsType);                   ///< A `GoodsType`.
    TIDE_COLUMN(int, SellTime);                    ///< Unused.
    TIDE_COLUMN(VectorF3, GoodsRotate);            ///< Unused.
    TIDE_COLUMN(VectorF3, GoodsScale);             ///< Unused.
    TIDE_COLUMN(int, PitValue);                    ///< Unused.
    TIDE_COLUMN(int, IsCurrency);                  ///< Unused.
    TIDE_COLUMN(int, CollectPoint);                ///< Collection points it gives.
    TIDE_COLUMN(int, IsRare);                      ///< 1 for a rare object.
    TIDE_COLUMN(std::string, RareEffect);          ///< "Particle/" + this; empty for none.
    TIDE_COLUMN(int, Word, .refers = "Textlist");  ///< The word it carries in the word event; 0 for none.
    TIDE_COLUMN(std::string, FishShadowEffect);    ///< "Particle/" + this.
    TIDE_COLUMN(float, Distance);                  ///< Camera distance of the tree view.
    TIDE_COLUMN(int, LivingEnvironment);           ///< Unused.
    TIDE_COLUMN(int, DiscountBaseElo);             ///< Eloquence per piece that a cheap deal gains or costs.
    TIDE_COLUMN(int, DoubleBaseElo);               ///< Eloquence per piece that a dear deal costs or gains.
    TIDE_COLUMN(int, Diamond);                     ///< Worth to a customer who pays in diamonds.
};
TIDE_TABLE(CfgObject);

/// What is said after a pick-up. The first row that names a group describes it.
struct CfgObjectdesTable : ConfigTable {
    TIDE_COLUMN(std::vector<int>, ObjectID, .refers = "Object.Group");  ///< Groups, despite the name.
    TIDE_COLUMN(std::string, TitleShow);
    TIDE_COLUMN(std::string, FirstShow);    ///< Shown the first time; empty for none.
    TIDE_COLUMN(std::string, GeneralShow);  ///< Shown later, and in the tree game's result.
    TIDE_COLUMN(std::string, FailShow);     ///< Shown after a failed mini-game.
    TIDE_COLUMN(int, PlayType);             ///< Below 2 a popup opens (1 can show `FailShow`); else only a short tip.
};
TIDE_TABLE(CfgObjectdes);

/// A thing that is not an object: a resource, a worker's card or fragment, a chapter's pass.
struct CfgItemTable : ConfigTable {
    TIDE_COLUMN(std::string, ItemName);
    TIDE_COLUMN(int, ItemType);  ///< An `ItemType`: 3 is a worker's fragment, 4 a card.
    TIDE_COLUMN(int, SubType);   ///< The worker of a fragment or card.
    TIDE_COLUMN(int, Rarity);    ///< Quality of its frame.
    TIDE_COLUMN(std::string, ItemDes);
    TIDE_COLUMN(std::string, EffectDes);  ///< Unused.
    TIDE_COLUMN(std::string, Icon, .asset = kObjectIcons);
    TIDE_COLUMN(std::string, Prefab);   ///< Unused.
    TIDE_COLUMN(int, Value);            ///< The amount it stands for; for a chapter's pass, its price in coins.
    TIDE_COLUMN(int, UseType);          ///< Unused.
    TIDE_COLUMN(int, UseNum);           ///< Worker experience per item.
    TIDE_COLUMN(std::string, GainDes);  ///< Unused.
    TIDE_COLUMN(std::string, Icon2);    ///< Second icon, for a reward of coins.
};
TIDE_TABLE(CfgItem);

/// An exhibit on its museum stand.
struct CfgValuableitemTable : ConfigTable {
    TIDE_COLUMN(int, ObjectId, .refers = "Object");      ///< -1 for a stand without an exhibit.
    TIDE_COLUMN(int, SkillId, .refers = "Skilleffect");  ///< The exhibit's effect.
    TIDE_COLUMN(int, Price);                             ///< Coins per unit that the stand has gathered.
    TIDE_COLUMN(int, CustomersNum);                      ///< Unused.
    TIDE_COLUMN(std::string, ItemDes1);                  ///< Left text of the stand's detail.
    TIDE_COLUMN(std::string, ItemDes2);                  ///< Right text of the stand's detail.
    TIDE_COLUMN(int, ExhibitionStandName);               ///< Id of the stand and its museum area.
};
TIDE_TABLE(CfgValuableitem);

/// An object made in code, which the developer's test scene adds with `CfgObject::AddTable`.
struct CfgObjectTableEx : CfgObjectTable {
    CfgObjectTableEx() { Scale = {1, 1, 1}; }

    void SetID(int id) { Id = id; }
    void SetRes(std::string res) { Res = std::move(res); }
    void SetPerformId(std::string performance) { Performance = std::move(performance); }
    void SetUsePincer(bool usePincer) { Grab_type = usePincer ? 1 : 2; }
};

}  // namespace tide
