/*
 * Turns a guide type into the text of its own name, which serves as a storage key. Values 0 to 25
 * run without a gap and index a constexpr table in the enum's order, while 99 stands far outside
 * that run and is answered before the table is read. The views refer to string literals, so
 * callers may keep them.
 */
#include "ui/guide/newbie_guide_type.h"

#include <array>

namespace tide {

// `DigGame` is 14, so it reads `kNames[14]`, "DigGame". A new guide needs its name at the same
// position here as in the enum, or every later guide takes a neighbour's key. A value from 26 to
// 98 makes `at` throw.
std::string_view NameOf(NewbieGuideType type) {
    static constexpr std::array kNames = {"Default",
                                          "FirstLevel",
                                          "GoToLevel",
                                          "SecondLevel",
                                          "UnlockBooth",
                                          "ExhibitGoods",
                                          "Consume",
                                          "GetCash",
                                          "GoToLevel3",
                                          "ShakeTree",
                                          "Task",
                                          "UpgradeBooth",
                                          "ExhibitGoodsAgain",
                                          "FreeGameTips",
                                          "DigGame",
                                          "Order",
                                          "UnlockExhibitionStand",
                                          "DigExhibits",
                                          "ExhibitsTips",
                                          "ShowExhibition",
                                          "Hire",
                                          "ManagerWorker",
                                          "AutoGather",
                                          "CatchFish",
                                          "QTE",
                                          "EndQTEDes"};
    return type == NewbieGuideType::SuccessPlaceWorker ? "SuccessPlaceWorker"
                                                       : kNames.at(static_cast<std::size_t>(type));
}

}  // namespace tide
