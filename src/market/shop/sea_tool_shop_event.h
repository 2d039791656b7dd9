#pragma once

/// The messages of the tool shop.
namespace tide::SeaToolShopEvent {

struct OnClickItem {
    int objectID = 0;
};

/// The detail panel now shows this item.
struct RefreshSelectedItem {
    int objectID = 0;
};

/// The items' states have changed.
struct RefreshAllUIInfo {};

struct MSG_BuySeaTools {
    bool isGet = false;
};

}  // namespace tide::SeaToolShopEvent
