#pragma once

#include <string>
#include <string_view>

#include "engine/core/routine.h"

namespace tide {

/// Which distribution channel this copy of the game was packaged for, and its version text.
namespace SDKUtil {

enum class ESDKChannelType { wesk, tap, ghzs, hykb, vorel, kqmm, qqers, cczs, brelq, appstore, kqmmvorel, sw, none };

/// Reads "channel.bin" and the version text.
Routine Initialize();
/// `none` for anything but a channel's number.
ESDKChannelType ParseChannel(std::string_view text);

ESDKChannelType CurrentChannelType();
const std::string& VersionInfo();

/// The name that the services know this copy's channel by.
std::string GetChannelName();
std::string GetRewardAdIDByChannelType(ESDKChannelType channel);
inline std::string GetFullScreenAdIDByChannelType(ESDKChannelType) {
    return {};
}
/// 0 for no SDK, 1 for the publisher's, 2 for the aggregated channel SDK.
int GetSDKProjectType(ESDKChannelType channel);
/// Whether the channel wants the agreement shown in the game. None of ours does.
inline bool IsHuaweiChannel() {
    return false;
}

}  // namespace SDKUtil

namespace SDKUtilExt {

std::string GetChannelName(SDKUtil::ESDKChannelType channel);

}  // namespace SDKUtilExt

}  // namespace tide
