#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/oven.h"
#include "engine/assets/asset_supplier.h"

namespace tide {

/// Serves the engine's loads from the oven, with the game's own decoders, and notes which asset's decoder asked for
/// which other: those are the real references. A load throws what the decoder throws.
class OvenSupplier final : public AssetSupplier {
public:
    explicit OvenSupplier(Oven& oven) : m_oven(oven) {}

    Asset<AssetBase> Supply(std::string_view location) override;

private:
    Asset<AssetBase> Decode(const BakedAsset& baked);

    Oven& m_oven;
    std::map<const BakedAsset*, Asset<AssetBase>> m_loaded;
    std::vector<const BakedAsset*> m_decoding;
};

}  // namespace tide
