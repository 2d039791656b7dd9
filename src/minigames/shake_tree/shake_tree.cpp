/*
 * Runs a timed round in which objects fall from the tree. `Init` reads the fall row and
 * `SetUpFall` has hidden copies of the objects preloaded; `StartShakeTree` then starts the
 * countdown routine, which asks `NextEntry` what falls and lets `Drop` clone it. Taps come back
 * from `FallItem` through `AddPackItem` or `StopShakeTree`. A round ends when the routine runs out
 * of time or when `StopShakeTree` cuts it off, and both ways set the finish flag that clears the
 * remaining items.
 */
#include "minigames/shake_tree/shake_tree.h"

#include <algorithm>
#include <numeric>

#include "data/config/guide_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "engine/assets/asset.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "framework/module/orvex_log.h"
#include "level/entities/entity_avatar.h"
#include "level/entities/entity_pickup_object.h"
#include "level/entities/model_click.h"
#include "minigames/shake_tree/fall_item.h"
#include "minigames/shake_tree/ui_shake_tree.h"
#include "minigames/shake_tree/ui_shake_tree_results.h"
#include "platform/random.h"
#include "platform/slot.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_COMPONENT(ShakeTree);

namespace {

struct Shaking {
    bool finish = false;
    bool pause = false;
};

Slot<Shaking> g_shaking;

constexpr float kFirstDropDelay = 1;
/// How long after a guide drop the next one comes, and the guide pauses to point at it.
constexpr float kGuideFallGap = 0.5f;
constexpr int kGuideSecondStep = 10903;
constexpr int kGuideThirdStep = 10904;
// Positions in the row's item list, counted from 0, not object ids.
constexpr int kGuideSecondEntry = 1;
constexpr int kGuideThirdEntry = 5;

bool IsTreeGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    return guides && guides->IsDoingMyGuide(NewbieGuideType::ShakeTree);
}

int CurrentGuideStep() {
    const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance();
    const CfgTutorialsTable* step = sequence ? sequence->GetNewbieGuideInfo() : nullptr;
    return step ? step->Id : 0;
}

}  // namespace

bool ShakeTree::IsShakeFinish() {
    return g_shaking->finish;
}

bool ShakeTree::IsShakePause() {
    return g_shaking->pause;
}

void ShakeTree::SetShakePause(bool paused) {
    g_shaking->pause = paused;
}

void ShakeTree::OnStart() {
    if (m_fruitShow) m_fruitShow->SetActive(true);
    // The ground is there to end falls, so it is on from `StartShakeTree` to the end of the round.
    if (m_ground) m_ground->SetActive(false);
    *g_shaking = {};
    m_guideFallTime = 0;
    isCreatGuideFall = false;
    EndCreatGuideFall = false;
    isFirstFall = true;
    EndFallClickGuide = false;
    m_haveInit = false;
}

void ShakeTree::Init(Ref<EntityPickupObject> pickItem) {
    m_haveInit = true;
    m_pickUpItem = std::move(pickItem);
    const CfgObjectTable* row = m_pickUpItem && m_pickUpItem->Avatar() ? m_pickUpItem->Avatar()->TabAvatar() : nullptr;
    const CfgFallTable* fall = row ? CfgFall::TryFind(row->Id) : nullptr;
    if (!fall) OrvexLog::Error("[Game] a tree to shake needs its fall row: " + std::to_string(row ? row->Id : 0));
    // Called without a row as well: the lists are then emptied and the total time is 0, so a round
    // started anyway drops nothing.
    SetUpFall(fall);
}

void ShakeTree::SetUpFall(const CfgFallTable* fall) {
    if (!fall) {
        m_fallTotalTime = m_fallTotalTimeInit = 0;
        m_fallItemList.clear();
        m_fallItemWeightList.clear();
        m_fallItemNumList.clear();
        m_totalWeight = 0;
    } else {
        // The row gives a rate, kept here as the wait between drops; zero or less falls back to 1,
        // which also keeps the countdown moving.
        m_fallPr = fall->FallPr > 0 ? 1 / fall->FallPr : 1;
        m_fallSpeed = fall->FallSpeed > 0 ? fall->FallSpeed : 1;
        m_fallTotalTime = m_fallTotalTimeInit = static_cast<float>(fall->FallTime);
        m_fallItemList = fall->Item1;
        m_fallItemWeightList = fall->Weight1;
        m_fallItemNumList = fall->ItemNum;
        m_totalWeight = std::accumulate(m_fallItemWeightList.begin(), m_fallItemWeightList.end(), 0);
        viewDistance = fall->Distance * 0.5f;
        // The upper corners of the view at this depth bound where drops appear; without a main
        // camera the last corners stay.
        if (const Ref<Camera> camera = Camera::Main()) {
            m_leftUp = camera->ViewportToWorld(Vec3(0, 1, viewDistance));
            m_rightUp = camera->ViewportToWorld(Vec3(1, 1, viewDistance));
        }
        const Vec3 point = m_cameraPoint ? m_cameraPoint->Position() : GetNode().Position();
        m_posZ = point.z + fall->Distance * 0.5f;
    }
    if (ui_ShakeTree) ui_ShakeTree->RefreshPrograss(1);
    m_packItemList.clear();
    g_shaking->finish = false;
    PreLoadFallItemObj();
}

void ShakeTree::PreLoadFallItemObj() {
    m_fallObjList.clear();
    for (const int id : m_fallItemList) {
        const CfgObjectTable* row = CfgObject::TryFind(id);
        if (!row) {
            OrvexLog::Error("Fall表里缺少objectID为" + std::to_string(id) + "的配置");
            // Entries left out here are missing from `m_fallObjList`, which is how `NextEntry`
            // knows that they can't fall.
            continue;
        }
        // Held so that a copy can be made whenever it falls.
        if (const Asset<Template> model = TryLoadAsset<Template>("Entity" + row->Res)) {
            const Ref<Node> copy = model->Instantiate();
            copy->SetActive(false);
            m_fallObjList[id] = copy;
        } else {
            OrvexLog::Error("Fall表里的物品缺少模型: " + row->Res);
        }
    }
}

// Clears the flags first: with finish still set from the last round, every new item would destroy
// itself on its first update.
void ShakeTree::StartShakeTree() {
    *g_shaking = {};
    if (m_ground) {
        m_ground->SetActive(true);
        m_ground->SetPosition(Vec3(m_ground->Position().x, 0, m_ground->Position().z));
    }
    m_startShakeTreeCountDown = StartRoutine(StartShakeTreeCountDown());
    SetTreeCollider(false);
}

void ShakeTree::SetTreeCollider(bool enabled) {
    for (const Ref<MeshCollider>& collider : GetNode().GetAllInTree<MeshCollider>(Search::All)) {
        collider->SetEnabled(enabled);
    }
}

// Walks the weights, taking each one off `r` until the rest fits. With weights 3 and 5, 3 gives
// entry 0, while 6 becomes 3 and gives entry 1; a number above the sum gives -1.
int ShakeTree::DrawEntry(const std::vector<int>& weights, int r) {
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (r <= weights[i]) return static_cast<int>(i);
        r -= weights[i];
    }
    return -1;
}

int ShakeTree::NextEntry() {
    const int r = Random::Range(0, m_totalWeight);
    // `Drop` reads this to remember the item the guide will point at.
    isCreatGuideFall = false;
    int entry = -1;
    if (IsTreeGuide() && isFirstFall) {
        isFirstFall = false;
        m_guideFallTime = 0;
        entry = 0;
    } else if (IsTreeGuide() && !EndCreatGuideFall && m_guideFallTime >= kGuideFallGap) {
        // Reset even when the current step asks for no drop, so the next try comes a full gap
        // later.
        m_guideFallTime = 0;
        const int step = CurrentGuideStep();
        if (step == kGuideSecondStep) {
            entry = kGuideSecondEntry;
        } else if (step == kGuideThirdStep) {
            entry = kGuideThirdEntry;
            EndCreatGuideFall = true;
        }
    }
    const auto canFall = [this](int at) {
        return at >= 0 && at < std::ssize(m_fallItemList) && m_fallObjList.contains(m_fallItemList[at]);
    };
    if (canFall(entry)) {
        isCreatGuideFall = true;
        return entry;
    }
    // Not a guide drop, or one whose entry cannot fall: the weighted draw decides.
    entry = DrawEntry(m_fallItemWeightList, r);
    if (canFall(entry)) return entry;
    OrvexLog::Error("随机到缺少配置的掉落物 " +
                    std::to_string(entry >= 0 && entry < std::ssize(m_fallItemList) ? m_fallItemList[entry] : 0));
    // Drawing again until an entry that can fall comes up is the same as drawing among the numbers that give one;
    // with none of them nothing falls this time.
    std::vector<int> fallingDraws;
    // With weights 3 and 5 and no model for entry 0, the numbers 4 to 7 remain and all give entry
    // 1. An entry that can fall keeps as many numbers as it has in the plain draw, so the odds
    // among the rest are unchanged.
    for (int again = 0; again < m_totalWeight; ++again) {
        if (canFall(DrawEntry(m_fallItemWeightList, again))) fallingDraws.push_back(again);
    }
    if (fallingDraws.empty()) return -1;
    return DrawEntry(m_fallItemWeightList, fallingDraws[Random::Range(0, static_cast<int>(fallingDraws.size()))]);
}

void ShakeTree::Drop(int entry) {
    const int id = m_fallItemList[entry];
    const CfgObjectTable& row = CfgObject::Get(id);
    const Ref<Node> item = m_fallObjList.at(id)->Clone();
    const float left = m_leftUp.x - offset;
    const float right = m_rightUp.x + offset;
    // Either corner may have the larger x, depending on how the camera faces, so the bounds are
    // sorted.
    item->SetPosition(Vec3(Random::Range(std::min(left, right), std::max(left, right)), m_leftUp.y, m_posZ));
    item->SetLocalScale(row.Scale.ToVector3());
    // A find's own model serves as well: it falls, and the tap is the game's, not the level's.
    if (const Ref<ModelClick> click = item->Get<ModelClick>()) click->SetEnabled(false);
    for (const Ref<BoxCollider>& box : item->GetAllInTree<BoxCollider>(Search::All)) box->SetTrigger(true);
    const Ref<Body> body = item->GetOrAdd<Body>();
    // A faster fall means less drag: speed 10 gives 2, speed 20 gives 1.
    body->SetDrag(20 / m_fallSpeed);
    const Ref<FallItem> fall = item->GetOrAdd<FallItem>();
    const int num = entry < std::ssize(m_fallItemNumList) ? m_fallItemNumList[entry] : 1;
    fall->InitFallItem(this, row.Id, row.InBag, num, row.Price, row.StaminaC, row.Group);
    // Shown last, as the preloaded copy is inactive and everything must be set up before the item
    // updates.
    item->SetActive(true);
    if (isCreatGuideFall) m_guideFallItem = fall;
}

Routine ShakeTree::StartShakeTreeCountDown() {
    co_await Seconds(kFirstDropDelay);
    if (m_fruitShow) m_fruitShow->SetActive(false);
    // A total of 3 with a wait of 1 gives three turns and shares of 2/3, 1/3 and 0. Only the wait
    // between drops is taken off the time, so a pause costs the player nothing.
    while (m_fallTotalTime > 0) {
        if (const int entry = NextEntry(); entry >= 0) Drop(entry);
        co_await Seconds(m_fallPr);
        m_fallTotalTime -= m_fallPr;
        m_guideFallTime += m_fallPr;
        if (ui_ShakeTree)
            ui_ShakeTree->RefreshPrograss(m_fallTotalTimeInit > 0 ? m_fallTotalTime / m_fallTotalTimeInit : 0);
        // The guide's item has been falling for at least the gap by now; everything freezes until
        // `OnGuideItemStep` or the time guide lifts the pause.
        if (IsTreeGuide() && m_guideFallTime >= kGuideFallGap && !EndFallClickGuide && m_guideFallItem) {
            g_shaking->pause = true;
            if (ui_ShakeTree) ui_ShakeTree->AddClickItemGuide(m_guideFallItem, Bind(this, &ShakeTree::OnGuideItemStep));
        }
        while (g_shaking->pause) co_await NextFrame();
    }
    UITools::CloseWindow<UIShakeTree>();
    OpenUIShakeTreeSuccess();
    g_shaking->finish = true;
    SetTreeCollider(true);
    if (m_ground) m_ground->SetActive(false);
}

void ShakeTree::OnGuideItemStep() {
    // On the last guide drop the pause outlives this call and ends with the time guide's callback.
    if (EndCreatGuideFall) {
        EndFallClickGuide = true;
        if (ui_ShakeTree) ui_ShakeTree->AddTimeGuide([] { ShakeTree::SetShakePause(false); });
        return;
    }
    // The guide's tap runs through the item's own click, and letting go of the item keeps the loop
    // from pausing for it again.
    if (m_guideFallItem) m_guideFallItem->OnPointerClick(PointerEvent{});
    m_guideFallItem = nullptr;
    g_shaking->pause = false;
}

void ShakeTree::StopShakeTree() {
    // Stopped first, since the routine's own ending would open a results window besides the break
    // window; its clean-up is repeated below.
    m_startShakeTreeCountDown.Stop();
    UITools::CloseWindow<UIShakeTree>();
    UITools::OpenWindow<UIShakeTreeBreak>(Ref<ShakeTree>(this));
    g_shaking->finish = true;
    g_shaking->pause = false;
    SetTreeCollider(true);
    if (m_ground) m_ground->SetActive(false);
}

void ShakeTree::AddPackItem(int itemId, int count) {
    // One entry per object: counts 2 and 3 of the same id become a single 5.
    const auto found = std::ranges::find(m_packItemList, itemId, &PackItemInfo::ObjectId);
    if (found != m_packItemList.end()) {
        found->ObjectNum += count;
    } else {
        m_packItemList.push_back(PackItemInfo{.ObjectId = itemId, .ObjectNum = count});
    }
}

void ShakeTree::OpenUIShakeTreeSuccess() {
    if (m_packItemList.empty()) {
        UITools::OpenWindow<UIShakeTreeFail>();
    } else {
        UITools::OpenWindow<UIShakeTreeSuccess>(m_packItemList);
    }
}

void ShakeTree::Describe(Fields& fields) {
    fields("fruitShow", m_fruitShow);
    fields("cameraPoint", m_cameraPoint);
    fields("ground", m_ground);
}

}  // namespace tide
