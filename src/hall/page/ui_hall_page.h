#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "framework/assets/asset_operation_handle.h"
#include "framework/pools/spawn_game_object.h"
#include "hall/walkers/ui_npc_base.h"

namespace tide {

class DataExhibitionHall;
class MarketNPC;
class PinchZoom;
class Spline;
class Text;
class UIBoothBlock;
class UIExhibitionArea;
class UIExhibitionNPC;
class UIOrderNPC;
class UITouristNPC;
class UIWorkerNPC;
struct AddCustomerEvent;
struct CfgHallTable;
struct OrderNPC;
struct TouristNPC;

/// The content of the hall window: the floor of market blocks and the museum wing, the paths drawn over it, and every
/// figure that walks them. It gives each announced customer, order customer, tourist and posted worker a walker on the
/// right path, takes back the walkers that have finished and hands their models back to their managers. It also moves
/// the content for the guides and freezes the walkers while the hall waits behind a level.
class UIHallPage final : public Component {
public:
    static constexpr int kHallNPCCount = 27;
    static constexpr int kWorkerNPCCount = 20;
    static constexpr int kTouristVariants = 17;

    void SetContent(int id);

    void AddMarketNPC(std::shared_ptr<MarketNPC> marketNpc);
    void AddOrderNPC(std::shared_ptr<OrderNPC> orderNPC);
    void AddTouristNPC(std::shared_ptr<TouristNPC> touristNpc);
    void AddWorkerNPC(int blockID);
    void OrderNPCLeave(const std::shared_ptr<OrderNPC>& orderNPC);
    void RemoveWorkerNPC(int blockID);

    Ref<UIBoothBlock> GetBoothBlock(int blockID) const;
    const std::vector<Ref<UIExhibitionArea>>& AreaList() const { return areaList; }
    void RefreshArea();
    void RemoveBoothCoin(int boothID);
    void RemoveExhibitionStandCoin(int exhibitionID);
    void ShowExpAnim(Vec3 position, int count);
    void RunBackGround(bool bRun);
    void EnablePinchZoom(bool enable);
    Ref<PinchZoom> Zoom() const { return m_pinchZoom; }

    void SetContentGuidePos(Vec2 position);
    void SetContentGuidePosAndScale(Vec2 position, Vec3 scale);
    void FocusTransform(Node& target, float raise = 0, float fitWidth = 0);
    void StartGuideMoveContent();
    void StartDrag() {}
    void EndDrag() {}

    // What the walkers are, for those that look on.
    const std::vector<Ref<UIExhibitionNPC>>& Customers() const { return npcList; }
    const std::vector<Ref<UIOrderNPC>>& OrderCustomers() const { return orderNPCList; }
    const std::vector<Ref<UIWorkerNPC>>& Workers() const { return workerNPCList; }
    const std::vector<Ref<UITouristNPC>>& Tourists() const { return touristNPCList; }
    bool HasCustomerPath(int stallId) const { return boothBezierSplines.contains(stallId); }
    bool HasWorkerPath(int blockId) const { return workerNPCPath.contains(blockId); }
    int MuseumPathCount() const { return static_cast<int>(touristNPCPath.size()); }

    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void ReadPaths();
    void RegisterPools();
    void OnCustomerReady(Ref<Node> go);
    void OnOrderReady(Ref<Node> go);
    void OnTouristReady(Ref<Node> go);
    void OnWorkerReady(Ref<Node> go);
    void RemoveFinished();
    void UpdateGuideMove();
    void SetPinchZoomPos(const AddCustomerEvent& message);
    /// Puts a new walker's object into the content.
    void Adopt(Node& go) const;

    Ref<DataExhibitionHall> dataExhibitionHall;
    int hallPageID = 0;
    const CfgHallTable* tableTarget = nullptr;
    std::vector<Ref<UIExhibitionArea>> areaList;
    ScopedAssetHandle m_areaHandle;
    Ref<Node> svContent;
    Ref<Text> hallName;
    int HallNPCCount = kHallNPCCount;
    int WorkerNPCCount = kWorkerNPCCount;
    Ref<Node> expAnim;
    Ref<Node> bezierParent;
    std::vector<Ref<Spline>> orderNPCPath;
    Ref<PinchZoom> m_pinchZoom;
    Ref<Node> m_content;

    std::vector<std::pair<std::shared_ptr<MarketNPC>, SpawnGameObject>> m_npcModels;
    std::vector<std::pair<std::shared_ptr<OrderNPC>, SpawnGameObject>> m_orderModels;
    std::vector<std::pair<std::shared_ptr<TouristNPC>, SpawnGameObject>> m_touristModels;
    std::map<int, SpawnGameObject> m_workerModels;

    std::vector<Ref<Spline>> bezier;
    std::vector<Ref<UIExhibitionNPC>> npcList;
    std::vector<Ref<UIOrderNPC>> orderNPCList;
    std::vector<Ref<UITouristNPC>> touristNPCList;
    std::vector<Ref<UIWorkerNPC>> workerNPCList;
    std::map<int, std::vector<std::shared_ptr<const PointMap>>> point2BootList;
    std::map<int, std::vector<int>> boothBezierSplines;
    std::vector<Ref<Spline>> touristNPCPath;
    std::vector<std::shared_ptr<const PointMap>> point2ExhibitionList;
    std::map<int, Ref<Spline>> workerNPCPath;

    bool isConsumeGuide = false;
    Vec2 m_boothPos{0};
    float m_npcStartPosX = 0;
    int m_consumeGuideMoveType = 0;
    float m_guideMoveTime = 0;
    bool m_inBackground = false;
};

}  // namespace tide
