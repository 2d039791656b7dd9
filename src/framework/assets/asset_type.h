#pragma once

#include "engine/assets/asset.h"

namespace tide {

/// The class of asset that a request accepts, as a test of what was loaded. Null accepts any.
using AssetType = bool (*)(const AssetBase&);

template <class T>
AssetType AssetTypeOf() {
    return [](const AssetBase& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
}

}  // namespace tide
