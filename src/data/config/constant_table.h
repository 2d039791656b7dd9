#pragma once

#include <string>
#include <vector>

#include "data/config/reward.h"
#include "framework/config/table.h"

namespace tide {

/// The game-wide constants: one row, with `Id` 1. Times are seconds unless a unit is given.
struct CfgConstantTable : ConfigTable {
    static constexpr int kOnlyId = 1;

    TIDE_COLUMN(int, MaxPower);                 ///< Power that one cell of a mini-game's power bar stands for.
    TIDE_COLUMN(int, StagePower1);              ///< Unused.
    TIDE_COLUMN(int, StagePower2);              ///< Unused.
    TIDE_COLUMN(int, StagePower3);              ///< Unused.
    TIDE_COLUMN(int, StagePower4);              ///< At or below this power a level shows its low-power sign.
    TIDE_COLUMN(int, CostStep);                 ///< Power per move to another room.
    TIDE_COLUMN(float, CostDig);                ///< Power per dig.
    TIDE_COLUMN(int, ManyGoodsNum);             ///< From this many finds left, a room has "many".
    TIDE_COLUMN(int, FewGoodsNum);              ///< From this many finds left, a room has "a few".
    TIDE_COLUMN(int, MixGoodsNum);              ///< With exactly this many left, a room is nearly bare.
    TIDE_COLUMN(int, Profit01);                 ///< Unused.
    TIDE_COLUMN(int, Profit02);                 ///< Income percentage at which the HUD's second grade begins.
    TIDE_COLUMN(int, Profit03);                 ///< ... the third.
    TIDE_COLUMN(int, Profit04);                 ///< ... the fourth.
    TIDE_COLUMN(int, Profit05);                 ///< ... the fifth.
    TIDE_COLUMN(int, Profit06);                 ///< ... the sixth.
    TIDE_COLUMN(std::vector<float>, DigPro01);  ///< Unused.
    TIDE_COLUMN(std::vector<float>, DigPro02);  ///< Unused.
    TIDE_COLUMN(std::vector<float>, DigPro03);  ///< Unused.
    TIDE_COLUMN(float, High);                   ///< Depth of one room in world units.
    TIDE_COLUMN(float, Width);                  ///< Width of one room in world units.
    TIDE_COLUMN(int, Chargescene);              ///< Milliseconds of a room move between rows.
    TIDE_COLUMN(int, Chargescene1);             ///< Milliseconds of a room move within a row.
    TIDE_COLUMN(int, ButtonCD);                 ///< Unused.
    TIDE_COLUMN(int, FailNum);                  ///< Unused.
    TIDE_COLUMN(int, FadeIn);                   ///< Milliseconds of a music fade-in.
    TIDE_COLUMN(int, FadeOut);                  ///< Milliseconds of a music fade-out or a volume fade.
    TIDE_COLUMN(int, FadeVol);                  ///< Music volume in percent while packing and after the insect game.
    TIDE_COLUMN(int, SellLimit);                ///< Unused.
    TIDE_COLUMN(int, SellCD);                   ///< Unused.
    TIDE_COLUMN(int, BuyGoodsBox);              ///< Unused.
    TIDE_COLUMN(int, BuyWareHouse);             ///< Unused.
    TIDE_COLUMN(std::vector<int>, RefreshTime, .minItems = 3);  ///< When the day changes: hour, minute, second.
    TIDE_COLUMN(int, OneCoin);                                  ///< Unused.
    TIDE_COLUMN(int, TwoCoin);                                  ///< Unused.
    TIDE_COLUMN(int, ThreeCoin);                                ///< Unused.
    TIDE_COLUMN(int, FourCoin);                                 ///< Unused.
    TIDE_COLUMN(int, MaxChance);                                ///< Full energy, which a new player has.
    TIDE_COLUMN(int, RestoreChance);                            ///< Unused.
    TIDE_COLUMN(int, RestoreTime);                              ///< Time per energy point regained.
    TIDE_COLUMN(int, AdChance);                                 ///< Energy per video.
    TIDE_COLUMN(int, AdChanceCD);                               ///< Time between energy videos.
    TIDE_COLUMN(int, AdChanceLimit);                            ///< Energy videos per day.
    TIDE_COLUMN(std::vector<int>, PopUpTime, .minItems = 2);    ///< Bounds of the random pause of the home truck.
    TIDE_COLUMN(std::string, PrivacyPolicy);                    ///< Unused.
    TIDE_COLUMN(std::string, UserAgreement);                    ///< Unused.
    TIDE_COLUMN(int, FingerCD);                                 ///< Unused.
    TIDE_COLUMN(int, TargetShowTime);                           ///< Unused.
    TIDE_COLUMN(int, GuideSwitch);                              ///< Unused.
    TIDE_COLUMN(int, MagnifierIdleTime);                        ///< Idle time in a level before the magnifier hint.
    TIDE_COLUMN(int, InitialCoin);                              ///< Coins of a new player.
    TIDE_COLUMN(int, ExhibitionBlingTime);                      ///< Unused.
    TIDE_COLUMN(int, PiggybankFullTime);     ///< Online time that fills the piggy bank, which never pays.
    TIDE_COLUMN(int, PiggybankHintTime);     ///< Unused.
    TIDE_COLUMN(float, OfflineMoneyDebuff);  ///< Offline coins per minute per player level.
    TIDE_COLUMN(int, OfflineMoneyFullTime);  ///< Most offline minutes that earn.
    TIDE_COLUMN(int, OfflineStartTime);      ///< Offline minutes that must pass before any are paid.
    TIDE_COLUMN(int, FreeCaseLimit);         ///< Unused.
    TIDE_COLUMN(int, FreeCaseCD);            ///< Unused.
    TIDE_COLUMN(int, PiggybankRollTime);     ///< Refresh interval of the piggy bank's display.
    TIDE_COLUMN(int, PumpwaterCD);           ///< Unused.
    TIDE_COLUMN(int, RateTime);              ///< Unused.
    TIDE_COLUMN(int, BuyCoinLimit);          ///< Coin top-ups by video per day for unlocking a chapter.
    TIDE_COLUMN(int, BuyCoinCD);             ///< Time between such top-ups.
    TIDE_COLUMN(Reward, IdfaReward);         ///< For allowing device tracking.
    TIDE_COLUMN(int, BonusClick);            ///< Taps on a level's bonus spot that reveal the bonus objects.
    TIDE_COLUMN(int, BonusObject, .refers = "Object.Group");  ///< Group of the bonus objects.
    TIDE_COLUMN(int, JoinBonus);                              ///< Unused.
    TIDE_COLUMN(int, Giftlimit);                              ///< Random treasures per day.
    TIDE_COLUMN(int, Notice_limit);                           ///< Most announcements kept, newest first.
    TIDE_COLUMN(int, SaleCD);                   ///< Cool-down of the weekend sale, whose button does nothing.
    TIDE_COLUMN(int, AutoGoMountain);           ///< Unused.
    TIDE_COLUMN(int, AutoGoMountainCD);         ///< Time per award of an auto-gather run.
    TIDE_COLUMN(int, AdReplenishGoldK1);        ///< A video makes up at most K2 + K1 x player level missing coins.
    TIDE_COLUMN(int, AdReplenishGoldK2);        ///< See `AdReplenishGoldK1`.
    TIDE_COLUMN(float, AdAtuoMounDiscount);     ///< Share of the remaining awards paid when a video ends a run.
    TIDE_COLUMN(int, AdAtuoMounCD);             ///< Minutes between such videos.
    TIDE_COLUMN(int, OrderCD);                  ///< Time between new orders.
    TIDE_COLUMN(int, OrderNum);                 ///< Order slots, at most 3.
    TIDE_COLUMN(int, OrderMaxNum);              ///< At most this many orders a day, plus 20.
    TIDE_COLUMN(int, OrderLevelMin);            ///< Orders come from this many levels behind the player's ...
    TIDE_COLUMN(int, OrderLevelMax);            ///< ... up to, but not including, this many ahead.
    TIDE_COLUMN(int, ValuableItemLoseEffCD);    ///< Time until an exhibit loses its effect.
    TIDE_COLUMN(int, ValuableItemLoseMax);      ///< Most exhibits without effect at once.
    TIDE_COLUMN(int, ExhiCustomerCD);           ///< Time between tourist waves.
    TIDE_COLUMN(int, ExhiRefreshCustomerNum);   ///< Tourists per wave.
    TIDE_COLUMN(float, Discountextrarate);      ///< Eloquence a concession regains per point missing.
    TIDE_COLUMN(int, LotteryFreeNum);           ///< Free hire draws per day.
    TIDE_COLUMN(int, LotteryFreeCD);            ///< Time between free draws.
    TIDE_COLUMN(int, LotteryNeedCurrencyType);  ///< Unused.
    TIDE_COLUMN(int, LotteryNeedCurrencyNum);   ///< Diamonds per paid draw.
    TIDE_COLUMN(int, LotteryAdNum);             ///< Video draws per day.
    TIDE_COLUMN(int, LotteryAdCD);              ///< Time between video draws.
    TIDE_COLUMN(int, ThiefStateTime);           ///< Time a thief spends stealing.
    TIDE_COLUMN(int, ThiefOpenLevelId, .refers = "Level");     ///< Level from which thieves come.
    TIDE_COLUMN(float, SaleStallIncomeBaseRate);               ///< Base rate of a posted worker's coin bonus.
    TIDE_COLUMN(float, EqIncomeStallBaseRate);                 ///< Base rate of a posted worker's experience bonus.
    TIDE_COLUMN(float, CostEnergy);                            ///< Worker energy per award of an auto-gather run.
    TIDE_COLUMN(int, AdTimeReduce);                            ///< Time that one video cuts from a run.
    TIDE_COLUMN(int, EnergyLowLimit);                          ///< Least worker energy for a run.
    TIDE_COLUMN(float, EnergyRecover);                         ///< Worker energy regained per second.
    TIDE_COLUMN(int, AdCoinUnlockLevelid, .refers = "Level");  ///< Level after which the home offers coins for a video.
    TIDE_COLUMN(float, AdCoinReason1rate);       ///< Chance of that offer with enough goods. All rates are fractions.
    TIDE_COLUMN(int, AdCoinReasonGoodsnum2);     ///< Below this many goods the next rate applies.
    TIDE_COLUMN(float, AdCoinReasonGoodsrate2);  ///< Chance of the coin offer with few goods.
    TIDE_COLUMN(int, AdCoinReasonWaittimes);     ///< Wait after which the next rate replaces both.
    TIDE_COLUMN(float, AdCoinReasonWaitRate);    ///< Chance of the coin offer after that wait.
    TIDE_COLUMN(int, AdDiamondUnlockLevelid, .refers = "Level");  ///< Level after which the home offers diamonds.
    TIDE_COLUMN(int, AdDiamondReasonDiamondnum1);                 ///< Below this many diamonds the first rate applies.
    TIDE_COLUMN(float, AdDiamondReasonDiamondrate1);
    TIDE_COLUMN(int, AdDiamondReasonDiamondnum2);  ///< Up to and including this many, the second.
    TIDE_COLUMN(float, AdDiamondReasonDiamondrate2);
    TIDE_COLUMN(int, AdDiamondReasonDiamondnum3);  ///< Below this many, the third; from here on, no offer.
    TIDE_COLUMN(float, AdDiamondReasonDiamondrate3);
    TIDE_COLUMN(int, AdDiamondLimitDailyTimes);  ///< Coin and diamond offers per day.
    TIDE_COLUMN(int, AdDiamondInnerCd);          ///< Time between such offers.
    TIDE_COLUMN(float, AdDiamondCtrRate);        ///< Chance that a diamond offer is well paid.
    TIDE_COLUMN(int, AdDiamondCtrValue);         ///< Worth of a well-paid offer; the others are worth 1.
    TIDE_COLUMN(int, AdCustomerUnlockLevelid, .refers = "Level");  ///< Level after which the home offers customers.
    TIDE_COLUMN(float, AdCustomerReasoncoinrate);                  ///< Chance of that offer with few goods.
    TIDE_COLUMN(int, AdCustomerReasongoodsnum1);                   ///< Above this many goods the next rate applies.
    TIDE_COLUMN(float, AdCustomerReasongoodsrate1);
    TIDE_COLUMN(int, AdCustomerReasongoodsnum2);  ///< From this many goods the next rate applies.
    TIDE_COLUMN(float, AdCustomerReasongoodsrate2);
    TIDE_COLUMN(int, AdCustomerLimitDailyTimes);  ///< Customer offers per day.
    TIDE_COLUMN(int, AdCustomerInnerCd);          ///< Time between customer offers.
    TIDE_COLUMN(float, AdEloRate);                ///< Bargaining shows its video button when a roll is below this.
    TIDE_COLUMN(int, DebateBuyunlocklevel, .refers = "Level");  ///< Level after which selling customers come.
    TIDE_COLUMN(int, GradeGuidanceLevelid, .refers = "Level");  ///< Level after which the rating prompt may show.
    /// Fox event: year, month, day, hour, minute, second.
    TIDE_COLUMN(std::vector<int>, ActivityTask_startTime, .minItems = 6);
    TIDE_COLUMN(std::vector<int>, ActivityTask_endTime, .minItems = 6);  ///< Its end, likewise in local time.
    TIDE_COLUMN(std::vector<Reward>, ActivityTask_rewards);              ///< Unused.
    TIDE_COLUMN(int, EasterEggClickbasetimes);                           ///< Taps that open an easter egg ...
    TIDE_COLUMN(int, EasterEggClickRandomtimes);                         ///< ... plus a random 1 to this many.
    TIDE_COLUMN(int, FirstOrderId, .refers = "Order");                   ///< The very first order.
    TIDE_COLUMN(int, FloorsLotteryNum);                 ///< Every n-th paid or video draw holds a floor result.
    TIDE_COLUMN(int, FirstLotId, .refers = "Lottery");  ///< Lottery entry of the guide's scripted draw.
};
TIDE_TABLE(CfgConstant);

/// The one row of constants. Throws when it is missing.
inline const CfgConstantTable& Constants() {
    return CfgConstant::Get(CfgConstantTable::kOnlyId);
}

}  // namespace tide
