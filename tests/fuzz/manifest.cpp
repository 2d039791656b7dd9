// The patch manifest, read at boot, and the look-ups the asset system makes in it.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "framework/assets/patch_manifest.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tide;
    Log::SetPrintLevel(LogLevel::Error);
    PatchManifest manifest;
    try {
        manifest = PatchManifest::Deserialize(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
        // A runtime_error is the accepted answer to a manifest that cannot be read. An exception
        // of another type leaves the function and ends the run.
        return 0;
    }
    for (const PatchBundle& bundle : manifest.BundleList) {
        // Thrown outside the try, so it is not swallowed. The other look-ups have no expected
        // result and need only return.
        if (manifest.FindBundle(bundle.BundleName) == nullptr) throw std::logic_error("a listed bundle is not found");
        manifest.GetDirectDependencies(bundle.BundleName);
        manifest.HasVariant(bundle.BundleName);
        manifest.GetFirstVariant(bundle.BundleName);
        for (const std::string& asset : bundle.CollectAssets) manifest.GetAssetBundleName(asset);
    }
    return 0;
}
