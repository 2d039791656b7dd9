/*
 * Turns baked bytes or parsed XML into assets through two registries, one keyed by file extension
 * and one by class name. `DecodeAsset` tries the extensions first and then the XML classes, and
 * both routes end in `Located`, which refuses null and stamps the location.
 */
#include "engine/assets/asset.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/core/xml.h"

namespace tide {
namespace {

// Built on first use, so a registration during static initialisation finds the map whichever
// source file comes first. The keys are views: the registered text must outlive the map, as
// literals do.
auto& Decoders() {
    static std::map<std::string_view, detail::AssetDecoder> byExtension;
    return byExtension;
}

auto& XmlReaders() {
    static std::map<std::string_view, detail::XmlAssetReader> byClassName;
    return byClassName;
}

Asset<AssetBase> Located(Asset<AssetBase> asset, std::string_view location) {
    if (!asset) throw std::runtime_error(fmt::format("\"{}\" cannot be read", location));
    asset->SetLocation(std::string(location));
    return asset;
}

}  // namespace

TIDE_ASSET(Blob, ".bytes");

// False for an extension already taken, and the earlier decoder stays.
bool detail::RegisterAsset(std::string_view extension, AssetDecoder decode) {
    return Decoders().emplace(extension, decode).second;
}

bool detail::RegisterXmlAsset(std::string_view className, XmlAssetReader read) {
    return XmlReaders().emplace(className, read).second;
}

void detail::ThrowMissingAsset(const std::type_info& type, std::string_view location) {
    throw std::runtime_error(fmt::format("there is no {} at \"{}\"", TypeName(type), location));
}

Asset<AssetBase> DecodeAsset(std::string_view location, std::string_view extension, std::string bytes) {
    if (const auto found = Decoders().find(extension); found != Decoders().end()) {
        return Located(found->second(std::move(bytes)), location);
    }
    // ".UITips" asks for the class "UITips"; an empty extension goes straight to the throw.
    if (extension.starts_with('.') && IsXmlAssetClass(extension.substr(1))) {
        return ReadXmlAsset(location, extension.substr(1), ParseXml(bytes, location));
    }
    throw std::runtime_error(fmt::format("no asset class reads \"{}{}\"", location, extension));
}

bool IsXmlAssetClass(std::string_view className) {
    return XmlReaders().contains(className);
}

Asset<AssetBase> ReadXmlAsset(std::string_view location, std::string_view className, const XmlElement& root) {
    if (!IsXmlAssetClass(className)) root.Fail(fmt::format("unknown asset class \"{}\"", className));
    return Located(XmlReaders().at(className)(root), location);
}

}  // namespace tide
