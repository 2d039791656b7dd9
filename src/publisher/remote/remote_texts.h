#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/config/reward.h"
#include "platform/date_time.h"

namespace tide {

// What the publisher's small text files say. Lines end at line feeds only; dates are local. Each `Read` throws at a
// line that lacks what its form needs.

/// "CatchCrabDesc".
struct CatchCrabText {
    std::vector<std::string> catchCrabDescArray;
    /// The whole line about the chat group, and the number in it.
    std::string catchCrabQQNumber;
    std::string catchCrabQQ;
    DateTime catchCrabStartDateTime;
    DateTime catchCrabEndDateTime;
    std::vector<std::string> catchCrabChannelTypeArray;

    void ReadCrab(std::string_view text);
};

/// "NationalDayPro": the first group of lines that names the channel, or else the last.
struct NationalText {
    DateTime nationalStartDateTime;
    DateTime nationalEndDateTime;
    std::vector<std::string> nationalChannelTypeArray;

    void ReadNational(std::string_view text, std::string_view channel);
};

/// "UniversalActivity", and the detail file of the weekend event that is running.
struct UniversalText {
    DateTime universalStartDateTime = DateTime::Max();
    DateTime universalEndDateTime = DateTime::Min();
    int universalID = 0;
    std::vector<std::string> universalChannelArray;
    std::string universalPicName;
    std::string universalTitleName;
    std::string universalLevelName;
    std::string universalDesc;
    std::vector<Reward> universalRewards;
    std::vector<int> universalJoinNums;

    /// Gives the name of the detail file; empty when no event is running.
    std::string ReadUniversalIndex(std::string_view text, DateTime now);
    void ReadUniversalDetail(std::string_view text);
};

/// Whether it is made of digits and dots only.
bool IsVersionText(std::string_view text);
/// Compares the numbers between the dots; one that is missing is 0.
bool IsNewerVersion(std::string_view remote, std::string_view local);

}  // namespace tide
