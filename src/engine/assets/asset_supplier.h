#pragma once

#include <string_view>

#include "engine/assets/asset.h"

namespace tide {

/// While it lives, `LoadAssetAt` asks it instead of the baked bundles. That is how the baker tries content out before
/// any bundle exists.
class AssetSupplier {
public:
    AssetSupplier();
    virtual ~AssetSupplier();
    AssetSupplier(const AssetSupplier&) = delete;
    AssetSupplier& operator=(const AssetSupplier&) = delete;

    virtual Asset<AssetBase> Supply(std::string_view location) = 0;

private:
    AssetSupplier* m_outer;
};

}  // namespace tide
