#pragma once

#include <string>

#include "data/config/localisation.h"
#include "data/config/reward.h"
#include "framework/config/table.h"

namespace tide {

/// The texts of the localised cells of other tables. The baker writes these rows.
struct CfgAutoGenerateLanguageTable : ConfigTable {
    TIDE_COLUMN(std::string, Lang);
};
TIDE_TABLE(CfgAutoGenerateLanguage);

/// One interface text. The file holds its key, and `Id` is that key's hash. Read through `UILocalization`.
struct CfgLanguageTable : ConfigTable {
    static constexpr const CellType* kIdCell = &kLanguageKeyCell;

    TIDE_COLUMN(std::string, Lang);      ///< May hold placeholders {0}, {1}, ...
    TIDE_COLUMN(std::string, Comment1);  ///< A note for authors.
};
TIDE_TABLE(CfgLanguage);

/// A word of the word-collecting event.
struct CfgTextlistTable : ConfigTable {
    TIDE_COLUMN(std::string, Word);
};
TIDE_TABLE(CfgTextlist);

/// The agreement pages of one distribution channel. A channel's first row counts.
struct CfgAgreementContentTable : ConfigTable {
    TIDE_COLUMN(std::string, Channel);
    TIDE_COLUMN(bool, Switch);        ///< Unused.
    TIDE_COLUMN(std::string, Lang1);  ///< Address behind the first link.
    TIDE_COLUMN(std::string, Lang2);  ///< Address behind the second link.
    TIDE_COLUMN(std::string, Lang3);  ///< Address behind the third link; empty hides that link.
};
TIDE_TABLE(CfgAgreementContent);

/// A redeem code that the device can check by itself.
struct CfgBrelqcodeTable : ConfigTable {
    TIDE_COLUMN(std::string, GiftCode);  ///< Compared exactly.
    TIDE_COLUMN(std::string, Channel);   ///< The channel in which the code is valid.
    TIDE_COLUMN(Reward, Reward1);        ///< Each reward is granted only when its `ItemId` is above 0.
    TIDE_COLUMN(Reward, Reward2);
    TIDE_COLUMN(Reward, Reward3);
};
TIDE_TABLE(CfgBrelqcode);

/// An error code of the ad service. Loaded but not read.
struct CfgAdvertiseErrorMsgTable : ConfigTable {
    TIDE_COLUMN(int, ErrorCode);
    TIDE_COLUMN(std::string, ErrorMsg);
};
TIDE_TABLE(CfgAdvertiseErrorMsg);

}  // namespace tide
