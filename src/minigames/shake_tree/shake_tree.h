#pragma once

#include <map>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/assets/asset_operation_handle.h"
#include "level/pack_item_info.h"

namespace tide {

class EntityPickupObject;
class FallItem;
class MeshCollider;
class UIShakeTree;
struct CfgFallTable;

/// On the model of a tree that is shaken once. Its fall row (`CfgFall`, by the tree's object id) says how long the
/// shaking lasts, how often and how fast things fall and what they are; the tree drops them across the top of the
/// camera's view, keeps the catch, and opens a result window when the time is up or a breaking item is tapped. One
/// tree shakes at a time, so the flags of a running shaking are shared by all trees.
class ShakeTree final : public Component {
public:
    /// Whether a shaking is over: items still falling vanish.
    static bool IsShakeFinish();
    /// Whether the guide holds the shaking: nothing falls and the items hang where they are.
    static bool IsShakePause();
    static void SetShakePause(bool paused);

    /// Once per level run, when its window first opens.
    void Init(Ref<EntityPickupObject> pickItem);
    bool HaveInit() const { return m_haveInit; }
    /// The part of `Init` that reads the fall row (none: nothing falls), looks at the camera and loads the items.
    void SetUpFall(const CfgFallTable* fall);
    void PreLoadFallItemObj();
    void StartShakeTree();
    void SetTreeCollider(bool enabled);
    /// A breaking item was tapped: the shaking ends at once.
    void StopShakeTree();
    void AddPackItem(int itemId, int count);
    void OpenUIShakeTreeSuccess();

    /// The entry that a weighted draw of `r` (0 to the total weight - 1) gives: the first whose weight is at least
    /// what is left of `r`, each one passed taking its weight off. -1 when there is none.
    static int DrawEntry(const std::vector<int>& weights, int r);

    const std::vector<PackItemInfo>& Catch() const { return m_packItemList; }
    Ref<EntityPickupObject> PickItem() const { return m_pickUpItem; }
    float TimeLeft() const { return m_fallTotalTime; }
    float DropInterval() const { return m_fallPr; }

    void Describe(Fields& fields) override;

    Ref<Node> m_fruitShow;
    Ref<Node> m_cameraPoint;
    /// Below the falling plane while the tree shakes: what reaches it is lost.
    Ref<Node> m_ground;
    Ref<UIShakeTree> ui_ShakeTree;

private:
    void OnStart() override;
    Routine StartShakeTreeCountDown();
    /// Which entry falls next; -1 when nothing can.
    int NextEntry();
    void Drop(int entry);
    void OnGuideItemStep();

    float m_fallPr = 1;
    float m_fallSpeed = 1;
    float m_fallTotalTime = 0;
    float m_fallTotalTimeInit = 0;
    std::vector<int> m_fallItemList;
    std::vector<int> m_fallItemWeightList;
    std::vector<int> m_fallItemNumList;
    int m_totalWeight = 0;
    std::map<int, Ref<Node>> m_fallObjList;
    Vec3 m_leftUp{0};
    Vec3 m_rightUp{0};
    float viewDistance = 0;
    float m_posZ = 0;
    float offset = 0.04f;
    Ref<EntityPickupObject> m_pickUpItem;
    std::vector<PackItemInfo> m_packItemList;
    RoutineHandle m_startShakeTreeCountDown;
    bool m_haveInit = false;
    float m_guideFallTime = 0;
    bool isCreatGuideFall = false;
    bool EndCreatGuideFall = false;
    bool isFirstFall = true;
    bool EndFallClickGuide = false;
    Ref<FallItem> m_guideFallItem;

    friend class FallItem;
};

}  // namespace tide
