// A bundle file: its archive, the index it may hold, and every asset in it decoded as the game would decode it.
#include "engine/assets/bundle.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/assets/asset_index.h"
#include "engine/assets/byte_source.h"
#include "engine/render/pixel_runs.h"
#include "engine/render/texture.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tide;
    Log::SetPrintLevel(LogLevel::Error);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> paths;
    try {
        const Archive archive(bytes);
        paths = archive.Paths();
        for (std::size_t position = 0; position < paths.size(); ++position) {
            try {
                const std::string entry = archive.Read(position);
                if (paths[position] == kAssetIndexPath) AssetIndex::Read(entry);
            } catch (const std::runtime_error&) {
            }
        }
    } catch (const std::runtime_error&) {
        return 0;
    }

    const std::shared_ptr<Bundle> bundle = Bundle::OpenBytes(bytes);
    if (!bundle) return 0;
    for (const std::string& path : paths) {
        std::string name = path.substr(path.rfind('/') + 1);
        name = name.substr(0, name.rfind('.'));
        const Asset<AssetBase> asset = bundle->Load(name);
        bundle->LoadWithSubAssets(name);
        // Parts of the entry read in place, as the font is: its start, its middle and its end.
        if (const std::shared_ptr<const ByteSource> source = bundle->ReadInPlace(name)) {
            std::vector<std::uint8_t> part(std::min<std::uint64_t>(source->Size(), 64));
            for (const std::uint64_t offset : {std::uint64_t{0}, source->Size() / 2, source->Size() - part.size()}) {
                try {
                    source->Read(offset, part);
                } catch (const std::runtime_error&) {
                }
            }
        }
        // A picture's pixels are unpacked on their way to the GPU, which only a texture's friend may ask for; the
        // same bytes are unpacked here from the archive.
        if (const auto texture = std::dynamic_pointer_cast<Texture>(asset)) {
            const Archive archive(bytes);
            const auto at = std::find(paths.begin(), paths.end(), path) - paths.begin();
            try {
                UnpackPixels(std::string_view(archive.Read(at)).substr(10),
                             std::size_t(texture->Width()) * texture->Height());
            } catch (const std::runtime_error&) {
            }
        }
    }
    return 0;
}
