#pragma once

#include <string_view>

namespace tide {

/// The guides. The value is the `GroupId` of their rows in `CfgTutorials`.
enum class NewbieGuideType {
    Default = 0,
    FirstLevel,
    GoToLevel,
    SecondLevel,
    UnlockBooth,
    ExhibitGoods,
    Consume,
    GetCash,
    GoToLevel3,
    ShakeTree,
    Task,
    UpgradeBooth,
    ExhibitGoodsAgain,
    FreeGameTips,
    DigGame,
    Order,
    UnlockExhibitionStand,
    DigExhibits,
    ExhibitsTips,
    ShowExhibition,
    Hire,
    ManagerWorker,
    AutoGather,
    CatchFish,
    QTE,
    EndQTEDes,
    SuccessPlaceWorker = 99,
};

/// The member's name, which is the key of the guide's done flag in the preference store.
std::string_view NameOf(NewbieGuideType type);

/// How a step completes: `CfgTutorialsTable::TriggerType`.
enum class GuideTrigger { Tap, TapAnywhere, Hold, Drag, Wait, TapAnywhereWithoutTarget, Dig, Catch };

namespace NewbieGuideEvent {

/// The player has tapped their way out of a guide. Whatever only its steps would have released must go on now.
struct Skipped {
    NewbieGuideType Type = NewbieGuideType::Default;
};

}  // namespace NewbieGuideEvent
}  // namespace tide
