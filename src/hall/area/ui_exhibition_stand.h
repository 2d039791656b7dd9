#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/pools/game_object_pool_manager.h"

namespace tide {

class Animator;
class CanvasGroup;
class DataExhibitionHall;
class Image;
struct CfgValuableitemTable;

/// One exhibit stand of the museum wing: its exhibit once the stand is unlocked, a mask and a haze while it has lapsed,
/// and a pile of coins for every tourist payment that waits. A tap opens its detail, or its wipe while it has lapsed.
class UIExhibitionStand final : public Component {
public:
    static constexpr float kWipeSeconds = 1.9f;

    void InitExhibitionStand(const CfgValuableitemTable& row);
    void RefreshExhibitionStand();
    void UpdateExhibitionStandCoin();
    int GetExhibitionStandID() const;
    void RemoveCoin();
    void OnClickCollectCoin();
    void OnClickStand();
    void OnClickUnable();
    void FocusOnStand();
    void WipeStand();
    void CheckStartExhibitionGuide();
    void OnClickOpenStandDetail();

    bool IsLossEffect() const { return m_isLossEffect; }
    int ShownCoinPiles() const { return static_cast<int>(m_pickCoinList.size()); }

    void OnDestroy() override;
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void HideEffects();
    void PlacePile(Ref<Node> pile);
    void Shake();
    void OnVisibility(bool shown);

    const CfgValuableitemTable* m_cfgValuableitemTable = nullptr;
    Ref<DataExhibitionHall> m_dataExhibitionHall;
    Ref<Image> m_exhibitIcon;
    Ref<Node> m_unlockedStand;
    Ref<Node> m_loseEffectMask;
    Ref<Node> m_coinAreaRoot;
    int m_maxShowCoinNum = 10;
    int m_coinAreaWidth = 40;
    int m_coinAreaHeight = 20;
    Ref<Node> m_loseEffectFX;
    Ref<Node> m_wipeFX;
    Ref<Node> m_unlockedFX;
    Ref<Node> m_effectFX;
    Ref<Node> m_unableMask;
    Ref<Animator> m_standAni;
    Ref<Node> m_unlockStandGuideArea;
    Ref<CanvasGroup> m_controlGroup;
    bool m_standUnlockedState = false;
    bool m_isShow = true;
    bool m_isLossEffect = false;
    bool m_listening = false;
    std::vector<SpawnGameObject> m_pickCoinList;
};

}  // namespace tide
