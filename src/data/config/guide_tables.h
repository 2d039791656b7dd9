#pragma once

#include <string>

#include "framework/config/table.h"

namespace tide {

/// When a feature opens. `Id` is its `UnlockType`.
struct CfgUnlockTable : ConfigTable {
    TIDE_COLUMN(int, UnlockLevel);        ///< Open once the player's level id reaches this.
    TIDE_COLUMN(int, ShowLevel);          ///< Its entry shows from this level id.
    TIDE_COLUMN(std::string, UnlockTip);  ///< Said while it is locked: a text or a language key.
    TIDE_COLUMN(int, IsTips);             ///< 1: its opening is announced.
    TIDE_COLUMN(int, IsFly);              ///< 1: the announcement flies to the entry.
    TIDE_COLUMN(std::string, Icon, .asset = "UITexture/IconFunctionUnlock/");
    TIDE_COLUMN(std::string, Name);
    TIDE_COLUMN(std::string, UnlockDes);
};
TIDE_TABLE(CfgUnlock);

/// One step of a guide. A guide's steps run in file order.
struct CfgTutorialsTable : ConfigTable {
    TIDE_COLUMN(int, StageId);      ///< Level in which the guide takes place; read from its first step.
    TIDE_COLUMN(int, AfterId);      ///< Unused.
    TIDE_COLUMN(int, GroupId);      ///< A `NewbieGuideType`.
    TIDE_COLUMN(int, Display);      ///< 1 shows the description.
    TIDE_COLUMN(float, PositionY);  ///< Height of the description above the bottom, in design units.
    TIDE_COLUMN(std::string, Description);
    TIDE_COLUMN(int, GuidanceType);          ///< The highlight: 1 a rectangle, else a circle.
    TIDE_COLUMN(std::string, GuidanceText);  ///< Text at the hand.
    TIDE_COLUMN(int, TriggerType);           ///< How the step completes.
    TIDE_COLUMN(int, IsShowHand);            ///< 1 shows the hand.
    TIDE_COLUMN(int, IsShowMask);            ///< 1 darkens the screen, 0 clears it, else it stays as it was.
};
TIDE_TABLE(CfgTutorials);

}  // namespace tide
