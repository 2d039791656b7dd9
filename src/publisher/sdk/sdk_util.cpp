/*
 * Reads the channel and version packed with the build, and derives the channel's name and reward
 * ad unit from the channel. Initialize is a coroutine that fills g_packaging; until it has got
 * that far, the getters give "none" and an empty version.
 */
#include "publisher/sdk/sdk_util.h"

#include <array>

#include "engine/assets/asset.h"
#include "framework/assets/asset_path_helper.h"
#include "framework/assets/web_request.h"
#include "platform/log.h"
#include "platform/parse.h"
#include "platform/settings.h"
#include "platform/slot.h"

namespace tide {
namespace {

using SDKUtil::ESDKChannelType;

struct Packaging {
    ESDKChannelType channel = ESDKChannelType::none;
    std::string version;
};

Slot<Packaging> g_packaging;

}  // namespace

Routine SDKUtil::Initialize() {
    // Set before the wait, so that a failed read leaves "none" and not an earlier channel.
    g_packaging->channel = ESDKChannelType::none;
    WebGetRequest request(AssetPathHelper::MakeStreamingLoadPath("channel.bin"));
    request.DownLoad();
    co_await request;
    if (const std::optional<std::string> text = request.GetText()) {
        g_packaging->channel = ParseChannel(*text);
    } else {
        Log::Warning("ChannelType read Error: {}", request.Error());
    }
    Log::Info("SDKUtils ChannelType: {}", GetChannelName());

    if (const Asset<Blob> version = TryLoadAsset<Blob>("Resources/Version"))
        g_packaging->version = Trim(version->Bytes());
    Log::Info("SDKUtils Version: {}", VersionInfo());
}

ESDKChannelType SDKUtil::ParseChannel(std::string_view text) {
    // Text that is no number becomes -1 and so "none", as does a number at or beyond that of
    // "none".
    const int number = ParseNumber<int>(text).value_or(-1);
    return number >= 0 && number < static_cast<int>(ESDKChannelType::none) ? static_cast<ESDKChannelType>(number)
                                                                           : ESDKChannelType::none;
}

ESDKChannelType SDKUtil::CurrentChannelType() {
    return g_packaging->channel;
}

const std::string& SDKUtil::VersionInfo() {
    return g_packaging->version;
}

std::string SDKUtil::GetChannelName() {
    return SDKUtilExt::GetChannelName(CurrentChannelType());
}

std::string SDKUtilExt::GetChannelName(ESDKChannelType channel) {
    // Indexed by the channel's number, so the order must follow the enum; at() throws for a number
    // past the end. "vorel" stands twice, so a name does not identify a channel.
    static constexpr std::array kNames = {"wesk", "tap",   "ghzs",      "hykb",  "vorel", "kqmm", "qqers",
                                          "cczs", "brelq", "App Store", "vorel", "sw",    "none"};
    return kNames.at(static_cast<std::size_t>(channel));
}

std::string SDKUtil::GetRewardAdIDByChannelType(ESDKChannelType channel) {
    // Relies on the enum's order. Channel 9, if inside this range, reads "ads.reward_unit.9";
    // those outside share the plain key.
    const bool hasOwn = channel >= ESDKChannelType::kqmm && channel <= ESDKChannelType::sw;
    return Settings::Get(hasOwn ? fmt::format("ads.reward_unit.{}", static_cast<int>(channel)) : "ads.reward_unit");
}

int SDKUtil::GetSDKProjectType(ESDKChannelType channel) {
    return channel == ESDKChannelType::brelq ? 2 : channel == ESDKChannelType::none ? 0 : 1;
}

}  // namespace tide
