/*
 * Runs the walkers of the hall and moves its content for guides. SetContent builds the exhibition
 * area, reads the paths from the scene by node name and registers the body pools, and must come
 * before walkers are added. Each Add call stores a pool loan with its model or block, and the
 * matching Ready callback finds that entry again by the body object, then sets the walker on a
 * path. Every frame, finished customers, order customers and tourists are taken off the lists,
 * their bodies returned and their models removed from the managers. Workers leave only through
 * RemoveWorkerNPC.
 */
#include "hall/page/ui_hall_page.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "data/config/hall_tables.h"
#include "data/config/worker_tables.h"
#include "data/save/data_manager.h"
#include "engine/motion/tween.h"
#include "engine/paths/spline.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "framework/assets/resource_manager.h"
#include "framework/events/event_manager.h"
#include "framework/pools/game_object_pool_manager.h"
#include "framework/util/game_log.h"
#include "hall/area/ui_exhibition_area.h"
#include "hall/data_exhibition_hall.h"
#include "hall/museum/exhibition_manager.h"
#include "hall/page/pinch_zoom.h"
#include "hall/walkers/ui_exhibition_npc.h"
#include "hall/walkers/ui_order_npc.h"
#include "hall/walkers/ui_tourist_npc.h"
#include "hall/walkers/ui_worker_npc.h"
#include "market/customers/market_manager.h"
#include "market/orders/order_manager.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "publisher/offers/home_ad_event.h"
#include "ui/guide/newbie_guide_manager.h"
#include "workers/worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

constexpr std::string_view kAreaLayout = "UIPanel/UIExhibitionAreas/UIExhibitionArea";
constexpr std::string_view kBodies = "UIPanel/UICustomerNPC/";
constexpr int kAreaId = 1001;
// Serves both as the stall that scripted customers walk to and as the number of the body variant
// used in the guide.
constexpr int kGuideStall = 2;
// AddWorkerNPC turns away blocks from 2000 on, so the two bounds must be changed together.
constexpr int kLastPostedBlock = 1999;
constexpr float kGuidePanX = 700;
constexpr Vec2 kGuideStallView{-25, 1242};
constexpr Vec2 kEntranceView{780, 1050};
constexpr float kExpRise = 200;
constexpr float kExpSeconds = 1;

// Body("HallNPC", 3) gives "UIPanel/UICustomerNPC/HallNPC Variant 3". Pools are registered and
// spawned under this string, so both sides must build it here.
std::string Body(std::string_view name, int variant) {
    return fmt::format("{}{} Variant {}", kBodies, name, variant);
}

/// The number after the first underscore of a path's name, or after the last one of a point's.
std::optional<int> IdAfter(std::string_view name, std::size_t underscore) {
    // npos + 1 would wrap to 0 and read the name from its start.
    if (underscore == std::string_view::npos) return std::nullopt;
    int id = 0;
    const char* begin = name.data() + underscore + 1;
    const auto [end, error] = std::from_chars(begin, name.data() + name.size(), id);
    // At least one digit must follow the underscore: "booth_12" gives 12, "booth_x" nothing. Text
    // after the digits is ignored.
    if (error != std::errc() || end == begin) return std::nullopt;
    return id;
}

bool IsDone(NewbieGuideType type) {
    return NewbieGuideManager::Instance()->IsDoneGuide(type);
}

template <class Model>
const SpawnGameObject* Loan(const std::vector<std::pair<std::shared_ptr<Model>, SpawnGameObject>>& models,
                            const std::shared_ptr<Model>& model) {
    for (const auto& [owner, loan] : models)
        if (owner == model) return &loan;
    return nullptr;
}

// Finds the model whose loan holds this body, by a linear search: the first such entry, or the
// last one if asked. Null when no entry holds it.
template <class Model>
std::shared_ptr<Model> OwnerOf(const std::vector<std::pair<std::shared_ptr<Model>, SpawnGameObject>>& models,
                               const Ref<Node>& go, bool last = false) {
    std::shared_ptr<Model> found;
    for (const auto& [owner, loan] : models) {
        if (loan.Go() != go) continue;
        found = owner;
        if (!last) break;
    }
    return found;
}

// Ends a loan: hides the body, returns it to its pool and drops the entry. A model without an
// entry is ignored. The body is hidden before Restore, while it still belongs to this page.
template <class Model>
void GiveBack(std::vector<std::pair<std::shared_ptr<Model>, SpawnGameObject>>& models,
              const std::shared_ptr<Model>& model) {
    const auto found = std::ranges::find_if(models, [&](const auto& entry) { return entry.first == model; });
    if (found == models.end()) return;
    if (const Ref<Node> go = found->second.Go()) go->SetActive(false);
    found->second.Restore();
    models.erase(found);
}

}  // namespace

TIDE_COMPONENT(UIHallPage);

void UIHallPage::OnAwake() {
    EventManager::Instance()->AddListener(this, &UIHallPage::SetPinchZoomPos);
}

void UIHallPage::OnDestroy() {
    // The event manager may already be gone when the page is destroyed.
    if (const Ref<EventManager> bus = EventManager::Instance()) bus->RemoveListener(this, &UIHallPage::SetPinchZoomPos);
    for (auto& [model, loan] : m_npcModels) loan.Restore();
    for (auto& [model, loan] : m_orderModels) loan.Restore();
    for (auto& [model, loan] : m_touristModels) loan.Restore();
    for (auto& [block, loan] : m_workerModels) loan.Restore();
}

// Adds to the area and path lists without clearing them, so it is meant to run once for a page.
void UIHallPage::SetContent(int id) {
    dataExhibitionHall = GetData<DataExhibitionHall>();
    hallPageID = id;
    tableTarget = &CfgHall::Get(id);
    if (hallName) hallName->SetText(tableTarget->HallName);
    // This node is only the pattern that ShowExpAnim clones, so it stays hidden itself.
    if (expAnim) expAnim->SetActive(false);

    m_areaHandle = ResourceManager::Instance()->LoadAssetSync<Template>(kAreaLayout);
    const Ref<Node> area = m_areaHandle->InstantiateObject(svContent);
    area->SetSiblingIndex(0);
    area->SetLocalScale(1);
    area->GetRect().SetAnchoredPosition(Vec2(0));
    const Vec3 local = area->LocalPosition();
    area->SetLocalPosition(Vec3(local.x, local.y, 0));
    const Ref<UIExhibitionArea> view = Require<UIExhibitionArea>(*area);
    view->SetContent(dataExhibitionHall, kAreaId);
    areaList.push_back(view);

    // A customer that becomes ready before the paths are read would find none for its stall and be
    // removed again.
    ReadPaths();
    RegisterPools();
    isConsumeGuide = false;
}

// Sorts the active splines by the start of their names: "npcPath" for customers, "exhibitionPath"
// for tourists, "blockPath_" for workers. Other names stay in the bezier list without a use here.
void UIHallPage::ReadPaths() {
    for (const Ref<Node>& child : bezierParent->Children()) {
        if (!child->IsActive()) continue;
        if (const Ref<Spline> spline = child->Get<Spline>()) bezier.push_back(spline);
    }
    for (int i = 0; i < static_cast<int>(bezier.size()); ++i) {
        Node& path = bezier[i]->GetNode();
        const std::string_view name = path.Name();
        if (name.starts_with("npcPath")) {
            // Maps a point's node to its stall number, or to -1 for an end point. One map is
            // shared by all stalls on the path.
            auto points = std::make_shared<PointMap>();
            std::vector<int> stalls;
            for (const Ref<Node>& point : path.Children()) {
                if (!point->IsActive()) continue;
                const std::string_view pointName = point->Name();
                if (pointName.starts_with("booth_")) {
                    const std::optional<int> stall = IdAfter(pointName, pointName.find('_'));
                    if (!stall) continue;
                    (*points)[point.Get()] = *stall;
                    stalls.push_back(*stall);
                } else if (pointName.starts_with("end")) {
                    (*points)[point.Get()] = -1;
                }
            }
            // Both lists of a stall grow together, so one position gives a path and its points. If
            // bezier[4] has booth_3 and booth_5, index 4 is added for stalls 3 and 5. A stall with
            // two points on one path is entered twice and so drawn twice as often.
            for (const int stall : stalls) {
                point2BootList[stall].push_back(points);
                boothBezierSplines[stall].push_back(i);
            }
        } else if (name.starts_with("exhibitionPath")) {
            touristNPCPath.push_back(bezier[i]);
            auto points = std::make_shared<PointMap>();
            for (const Ref<Node>& point : path.Children()) {
                if (!point->IsActive()) continue;
                const std::string_view pointName = point->Name();
                if (pointName.starts_with("exhibitionPoint_")) {
                    if (const std::optional<int> stand = IdAfter(pointName, pointName.find('_')))
                        (*points)[point.Get()] = *stand;
                } else if (pointName.starts_with("end")) {
                    (*points)[point.Get()] = -1;
                }
            }
            // Added even when the map is empty, because OnTouristReady uses one index for this
            // list and touristNPCPath.
            point2ExhibitionList.push_back(std::move(points));
        } else if (name.starts_with("blockPath_")) {
            // blockPath_12 serves block 12; a later path with the same number replaces the earlier
            // one.
            if (const std::optional<int> block = IdAfter(name, name.find('_'))) workerNPCPath[*block] = bezier[i];
        }
    }
}

void UIHallPage::RegisterPools() {
    const Ref<GameObjectPoolManager> pools = GameObjectPoolManager::Instance();
    const auto add = [&pools](const std::string& location) {
        // Pools are shared through the manager, so a location that already has one is left alone.
        if (!pools->GetAllCollectors().contains(location)) pools->CreatePool(location, 0, true);
    };
    for (int i = 1; i <= HallNPCCount; ++i) add(Body("HallNPC", i));
    for (int i = 1; i <= WorkerNPCCount; ++i) add(Body("HallWorkerNPC", i));
    add(Body("HallSecurityGuardNPC", 1));
    add(Body("HallCleanerNPC", 1));
    add(Body("HallExhibitionHallCuratorNPC", 1));
}

// Pooled bodies can come back with another parent, scale or layer, so all three are set on each
// use.
void UIHallPage::Adopt(Node& go) const {
    go.SetParent(svContent, Keep::Local);
    go.SetLocalScale(1);
    go.SetLayerOfTree(svContent->Layer());
}

void UIHallPage::AddMarketNPC(std::shared_ptr<MarketNPC> marketNpc) {
    const bool guideBody = IsDone(NewbieGuideType::ExhibitGoods) && !IsDone(NewbieGuideType::Consume);
    // The upper end of Range is exclusive, hence the + 1: with 27 bodies it draws 1 to 27, the
    // same numbers that RegisterPools registers.
    const int variant = guideBody ? kGuideStall : Random::Range(1, HallNPCCount + 1);
    m_npcModels.emplace_back(marketNpc, GameObjectPoolManager::Instance()->Spawn(Body("HallNPC", variant)));
    // The entry is stored before the callback is attached, because OnCustomerReady searches
    // m_npcModels for it. The loan is copied because that callback can erase the entry, which
    // would leave a reference dangling if it ran at once.
    const SpawnGameObject loan = m_npcModels.back().second;
    loan.Completed(Bind(this, &UIHallPage::OnCustomerReady));
}

void UIHallPage::OnCustomerReady(Ref<Node> go) {
    Adopt(*go);
    const std::shared_ptr<MarketNPC> model = OwnerOf(m_npcModels, go);
    if (!model) return;
    const Ref<UIExhibitionNPC> view = Require<UIExhibitionNPC>(*go);
    model->UINpc = view;
    // Lasts until GetCash is done, longer than the fixed body of AddMarketNPC, which ends with
    // Consume. Until then every customer takes the first path of the guide stall, whatever stall
    // its model names.
    const bool scripted = IsDone(NewbieGuideType::ExhibitGoods) && !IsDone(NewbieGuideType::GetCash);
    const int key = scripted ? kGuideStall : model->targetStall();
    const auto paths = boothBezierSplines.find(key);
    if (paths == boothBezierSplines.end() || paths->second.empty()) {
        // A customer without a path must not hold a place in the market for ever.
        GameLog::Error(fmt::format("摊位{}没有顾客路径", key));
        // Cleared before the body goes back, or the model would point at a walker that the pool
        // may lend to another.
        model->UINpc = nullptr;
        GiveBack(m_npcModels, model);
        MarketManager::Instance()->RemoveMarketNPC(model);
        return;
    }
    // Valid for both the spline indices and the point maps, which ReadPaths fills in step. With
    // three paths it draws 0, 1 or 2.
    const int choice = scripted ? 0 : Random::Range(0, static_cast<int>(paths->second.size()));
    view->SetUpNPC(bezier[paths->second[choice]], point2BootList[key][choice], model, 0, dataExhibitionHall);
    // RunBackGround reached only the walkers listed at that time, so one whose body arrives later
    // is frozen here.
    if (m_inBackground) view->SetFrozen(true);
    npcList.push_back(view);
}

void UIHallPage::AddOrderNPC(std::shared_ptr<OrderNPC> orderNPC) {
    m_orderModels.emplace_back(orderNPC, GameObjectPoolManager::Instance()->Spawn(Body("HallOrderNPC", 1)));
    m_orderModels.back().second.Completed(Bind(this, &UIHallPage::OnOrderReady));
}

void UIHallPage::OnOrderReady(Ref<Node> go) {
    Adopt(*go);
    const Ref<UIOrderNPC> view = Require<UIOrderNPC>(*go);
    // Asks for the last entry that holds this body, so the newest loan wins.
    const std::shared_ptr<OrderNPC> model = OwnerOf(m_orderModels, go, true);
    // The target is an index into the paths set in the scene; outside that range no path is given.
    if (model && model->target >= 0 && model->target < static_cast<int>(orderNPCPath.size()))
        view->SetUpNPC(orderNPCPath[model->target], model, 0);
    orderNPCList.push_back(view);
}

void UIHallPage::AddTouristNPC(std::shared_ptr<TouristNPC> touristNpc) {
    const int variant = Random::Range(1, kTouristVariants + 1);
    m_touristModels.emplace_back(touristNpc,
                                 GameObjectPoolManager::Instance()->Spawn(Body("HallTouristNPC1", variant)));
    m_touristModels.back().second.Completed(Bind(this, &UIHallPage::OnTouristReady));
}

void UIHallPage::OnTouristReady(Ref<Node> go) {
    Adopt(*go);
    const Ref<UITouristNPC> view = Require<UITouristNPC>(*go);
    if (const std::shared_ptr<TouristNPC> model = OwnerOf(m_touristModels, go); model && !touristNPCPath.empty()) {
        // The same index picks the spline and its point map.
        const int path = Random::Range(0, static_cast<int>(touristNPCPath.size()));
        view->SetUpNPC(touristNPCPath[path], point2ExhibitionList[path], model, 0);
    }
    touristNPCList.push_back(view);
}

void UIHallPage::AddWorkerNPC(int blockID) {
    const Ref<WorkerManager> workers = WorkerManager::Instance();
    const Ref<Worker> worker = workers ? workers->GetWorkerByBlockID(blockID) : nullptr;
    // Does nothing without a worker posted to the block. Blocks from 2000 on get no walker.
    if (!worker || blockID >= 2000) return;
    m_workerModels[blockID] =
        GameObjectPoolManager::Instance()->Spawn(std::string(kBodies) + worker->GetWorkerCfg().Model);
    m_workerModels[blockID].Completed(Bind(this, &UIHallPage::OnWorkerReady));
}

void UIHallPage::OnWorkerReady(Ref<Node> go) {
    Adopt(*go);
    const Ref<UIWorkerNPC> view = Require<UIWorkerNPC>(*go);
    // The callback brings only the body, so the block is found through its loan; 0 means that none
    // matched.
    int blockID = 0;
    for (const auto& [block, loan] : m_workerModels)
        if (loan.Go() == go) blockID = block;
    if (blockID != 0 && blockID <= kLastPostedBlock) {
        const auto path = workerNPCPath.find(blockID);
        if (path != workerNPCPath.end()) {
            view->SetUpNPC(path->second, blockID, 0);
        } else {
            GameLog::Error(fmt::format("地块{}没有员工路径", blockID));
        }
    }
    if (m_inBackground) view->SetFrozen(true);
    // Listed even without a path, so that freezing and RemoveWorkerNPC still reach it.
    workerNPCList.push_back(view);
}

void UIHallPage::OrderNPCLeave(const std::shared_ptr<OrderNPC>& orderNPC) {
    for (const Ref<UIOrderNPC>& view : orderNPCList) {
        // Only starts the way out. The walker stays listed until it reaches the end, when
        // RemoveFinished takes it and its model away.
        if (view && view->Model() == orderNPC) return view->StartLeave();
    }
}

void UIHallPage::RemoveWorkerNPC(int blockID) {
    const auto found = m_workerModels.find(blockID);
    if (found != m_workerModels.end()) {
        if (const Ref<Node> go = found->second.Go()) go->SetActive(false);
        found->second.Restore();
        m_workerModels.erase(found);
    }
    // Searched from the back, so the newest view of the block is the one that goes.
    const auto last = std::ranges::find_if(workerNPCList.rbegin(), workerNPCList.rend(),
                                           [blockID](const auto& view) { return view && view->BlockID() == blockID; });
    // A reverse iterator's base lies one element further on, so it is advanced once before base()
    // to name the found element itself.
    if (last != workerNPCList.rend()) workerNPCList.erase(std::next(last).base());
}

void UIHallPage::OnUpdate() {
    RemoveFinished();
    UpdateGuideMove();
}

// Walks each list from the back and skips empty references. For a finished walker the order is:
// take the model, drop the view, return the body, tell the manager.
void UIHallPage::RemoveFinished() {
    for (auto view = npcList.rbegin(); view != npcList.rend(); ++view) {
        if (!*view || !(*view)->IsReachToEnd()) continue;
        // Held in a local pointer, as the calls after the erase still need the model.
        const std::shared_ptr<MarketNPC> model = (*view)->Model();
        npcList.erase(std::next(view).base());
        GiveBack(m_npcModels, model);
        MarketManager::Instance()->RemoveMarketNPC(model);
        // At most one customer is removed per frame. The erase has invalidated the iterator, so
        // the loop must not go on with it.
        break;
    }
    for (auto view = touristNPCList.rbegin(); view != touristNPCList.rend();) {
        if (!*view || !(*view)->IsReachToEnd()) {
            ++view;
            continue;
        }
        const std::shared_ptr<TouristNPC> model = (*view)->Model();
        // erase returns the element after the gap, and a reverse iterator built from it names the
        // one before. In [A, B, C], removing B returns C, and the loop goes on with A.
        view = decltype(view)(touristNPCList.erase(std::next(view).base()));
        GiveBack(m_touristModels, model);
        ExhibitionManager::Instance()->RemoveTouristNPC(model);
    }
    for (auto view = orderNPCList.rbegin(); view != orderNPCList.rend();) {
        if (!*view || !(*view)->IsReachToEnd()) {
            ++view;
            continue;
        }
        const std::shared_ptr<OrderNPC> model = (*view)->Model();
        view = decltype(view)(orderNPCList.erase(std::next(view).base()));
        GiveBack(m_orderModels, model);
        OrderManager::Instance()->RemoveOrderNPC(model);
    }
}

Ref<UIBoothBlock> UIHallPage::GetBoothBlock(int blockID) const {
    // Looks only in the first area, and gives null before SetContent has added one.
    return areaList.empty() ? nullptr : areaList.front()->GetBoothBlock(blockID);
}

void UIHallPage::RefreshArea() {
    for (const Ref<UIExhibitionArea>& area : areaList) area->RefreshState();
}

void UIHallPage::RemoveBoothCoin(int boothID) {
    if (!areaList.empty()) areaList.front()->RemoveBoothCoin(boothID);
}

void UIHallPage::RemoveExhibitionStandCoin(int exhibitionID) {
    if (!areaList.empty()) areaList.front()->RemoveExhibitionStandCoin(exhibitionID);
}

void UIHallPage::ShowExpAnim(Vec3 position, int count) {
    if (count <= 0 || !expAnim) return;
    const Ref<Node> pop = expAnim->Clone(bezierParent);
    pop->SetActive(true);
    pop->SetPosition(position);
    FindIn<Text>(*pop, "ExpText")->SetText(fmt::format("+{}", count));
    // Read after the clone has been placed, so the rise starts there: a local y of 300 ends at 500
    // after one second.
    const Vec3 start = pop->LocalPosition();
    // The callback holds its own reference to the clone and destroys it at the end, so repeated
    // calls can overlap without sharing a node.
    Tweens::MoveLocalY(pop, start.y + kExpRise, kExpSeconds).OnComplete(Bind(pop.Get(), [pop] {
        pop->SetActive(false);
        pop->Destroy();
    }));
}

void UIHallPage::RunBackGround(bool bRun) {
    // Remembered for customers and workers whose bodies are still being loaded; their Ready
    // callbacks read it.
    m_inBackground = bRun;
    for (const Ref<UIExhibitionNPC>& view : npcList)
        if (view) view->SetFrozen(bRun);
    for (const Ref<UIOrderNPC>& view : orderNPCList)
        if (view) view->SetFrozen(bRun);
    for (const Ref<UITouristNPC>& view : touristNPCList)
        if (view) view->SetFrozen(bRun);
    for (const Ref<UIWorkerNPC>& view : workerNPCList)
        if (view) view->SetFrozen(bRun);
}

void UIHallPage::EnablePinchZoom(bool enable) {
    if (m_pinchZoom) m_pinchZoom->SetEnabled(enable);
}

void UIHallPage::SetContentGuidePos(Vec2 position) {
    // Needs m_pinchZoom to be set, as do the next two methods. It also resets the scale to 1.
    m_pinchZoom->SetBoothGuidePosition(position);
}

void UIHallPage::SetContentGuidePosAndScale(Vec2 position, Vec3 scale) {
    m_pinchZoom->SetBoothGuidePositionAndScale(position, scale);
}

void UIHallPage::FocusTransform(Node& target, float raise, float fitWidth) {
    m_pinchZoom->FocusTransform(target, raise, fitWidth);
}

// Sets up the pan that UpdateGuideMove plays: over to x 700, a pause, and back.
void UIHallPage::StartGuideMoveContent() {
    m_npcStartPosX = kGuidePanX;
    m_consumeGuideMoveType = 1;
    SetContentGuidePos(kGuideStallView);
    // Read after the stall view is set, since this is where the pan starts and where it returns
    // to.
    m_boothPos = m_content->GetRect().AnchoredPosition();
    m_guideMoveTime = 0;
    isConsumeGuide = true;
}

void UIHallPage::UpdateGuideMove() {
    if (!isConsumeGuide) return;
    const float y = m_boothPos.y;
    // A reference, so the time carries over to the next frame.
    float& t = m_guideMoveTime;
    switch (m_consumeGuideMoveType) {
        case 1:
            // Moves evenly with time: from x -25 to 700, t = 0.5 gives -25 + 0.5 * 725 = 337.5.
            if (t < 1) SetContentGuidePos({m_boothPos.x + t * (m_npcStartPosX - m_boothPos.x), y});
            t += Clock::Delta();
            if (t >= 1) {
                // Frame times seldom add up to exactly 1, so the end position is set outright
                // before the next phase.
                SetContentGuidePos({m_npcStartPosX, y});
                m_consumeGuideMoveType = 2;
                t = 0;
            }
            break;
        case 2:
            // The second phase only waits for one second.
            t += Clock::Delta();
            if (t >= 1) {
                m_consumeGuideMoveType = 3;
                t = 0;
            }
            break;
        case 3:
            if (t < 1) SetContentGuidePos({m_npcStartPosX - t * (m_npcStartPosX - m_boothPos.x), y});
            t += Clock::Delta();
            if (t >= 1) {
                SetContentGuidePos({m_boothPos.x, y});
                // Type 0 falls to the default case, so the content is left alone until
                // StartGuideMoveContent runs again.
                m_consumeGuideMoveType = 0;
                t = 0;
            }
            break;
        default: break;
    }
}

// The event serves only as a signal; its data is not read.
void UIHallPage::SetPinchZoomPos(const AddCustomerEvent&) {
    SetContentGuidePos(kEntranceView);
}

void UIHallPage::Describe(Fields& fields) {
    fields("svContent", svContent);
    fields("hallName", hallName);
    // The two counts start at the class constants but can be set from here. They need a body for
    // each number from 1 up to the count, since RegisterPools makes a pool for each.
    fields("hallNPCCount", HallNPCCount);
    fields("workerNPCCount", WorkerNPCCount);
    fields("expAnim", expAnim);
    fields("bezierParent", bezierParent);
    fields("orderNPCPath", orderNPCPath);
    fields("pinchZoom", m_pinchZoom);
    fields("content", m_content);
}

}  // namespace tide
