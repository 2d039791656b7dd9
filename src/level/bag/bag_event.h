#pragma once

namespace tide {

/// The messages of the bag stage.
struct BagEvent {
    /// A find has come into the bag (`Ratio` 1) or fallen out of it (-1).
    struct InBagitemChangeEvent {
        int ItemId = 0;
        int ItemNum = 0;
        int Ratio = 1;
    };
    /// A find that fell out goes back to the list of cards.
    struct BackToContainerEvent {
        int ItemId = 0;
        int ItemNum = 0;
    };
};

}  // namespace tide
