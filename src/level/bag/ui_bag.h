#pragma once

#include <cstdint>
#include <vector>

#include "engine/motion/tween.h"
#include "framework/time/timer.h"
#include "level/bag/bag_event.h"
#include "level/bag/bag_manager.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Button;
class Text;
class UIBagPickedUpSeafoodsController;

/// The window of the bag stage. Opened with a `BagHandOver`: the level's finds stand as cards above the bag, and the
/// player drags them in while the worth of what lies in the bag counts up. Packing stores what is in the bag (or,
/// after a video, every find) in the warehouse, notes the level, may move the frontier on, and after the victory goes
/// home. The first pack of either kind ends the stage: later taps, videos and drags change nothing.
class UIBag final : public CanvasWindow {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Every find of the level, in the order of the cards, for the home's replay.
    const std::vector<PackItemInfo>& GetCatchedAllItemIds() const { return m_allFinds; }
    const std::vector<PackItemInfo>& Finds() const { return m_allFinds; }
    std::int64_t ShownValue() const { return m_currRewardCoins; }
    bool IsPacked() const { return m_isPacked; }

    /// Adds the guide's step that has the player pack.
    void CheckAddBagEndGUide();
    void Pack();
    void PackAll();

private:
    void OnInBagItemChange(const BagEvent::InBagitemChangeEvent& message);
    void ShowValue(std::int64_t value);
    /// What both packs share, once the map of goods is known.
    void Store(const OrderedMap<int, int>& goods, std::string_view subReason, std::string itemText);
    void EndStage();

    int m_levelId = 0;
    int m_chapterId = 0;
    bool m_isTaskOver = false;
    int m_powerLeft = 0;
    std::vector<PackItemInfo> m_allFinds;
    std::int64_t m_currRewardCoins = 0;
    /// How many finds lie in the bag, and how many there are in all: the hint to drag them in goes once all are in.
    int m_inBag = 0;
    int m_findCount = 0;
    Tween m_valueTween;
    /// Runs from the pack to the end of the victory.
    Timer m_packTimer = Timer::CreateOnceTimer(0);
    bool m_isPacked = false;
    bool m_isPackTimerRunning = false;

    Ref<Button> m_pack;
    Ref<Button> m_adPack;
    Ref<Text> m_value;
    Ref<UIBagPickedUpSeafoodsController> m_list;
};

}  // namespace tide
