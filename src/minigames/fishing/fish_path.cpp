/*
 * Moves a fish's shadow back and forth along its points. Loading the shadow sets `m_isInit`, which
 * lets `OnUpdate` start the first leg without a pause. Each leg is a tween that ends in
 * `SetPathStay`, and `OnUpdate` starts the next one when the drawn pause is over. During a leg
 * neither flag is set, so the tween alone moves the shadow.
 */
#include "minigames/fishing/fish_path.h"

#include <cmath>

#include "data/config/object_tables.h"
#include "engine/motion/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "framework/assets/resource_manager.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "ui/guide/newbie_guide_manager.h"

namespace tide {

TIDE_COMPONENT(FishPath);

namespace {

constexpr float kTurnSeconds = 0.5f;
// Every leg takes the same time, so the shadow swims faster between points that lie further apart.
constexpr float kSwimSeconds = 1;

}  // namespace

void FishPath::Describe(Fields& fields) {
    fields("points", m_pointList);
    fields("minStayTime", m_minStayTime);
    fields("maxStayTime", m_maxStayTime);
}

void FishPath::OnAwake() {
    if (m_pointList.empty()) m_pointList = GetNode().Children();
    m_isStay = false;
    m_currentStayTime = 0;
    m_stayTime = 0;
    m_pointIndex = 0;
    m_startToEnd = true;
    m_isInit = false;
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    // Read once, on waking: finishing the guide later does not change how this path behaves.
    m_needGuide = guides && !guides->IsDoneGuide(NewbieGuideType::CatchFish);
}

void FishPath::SetFishShadow(int fishID) {
    const CfgObjectTable* fish = CfgObject::TryFind(fishID);
    // Without a shadow effect nothing is loaded and the path never starts moving; `ShadowPosition`
    // then keeps giving the first point.
    if (!fish || fish->FishShadowEffect.empty()) return;
    m_shadowLoad = ResourceManager::Instance()->LoadAssetAsync<Template>("Particle/" + fish->FishShadowEffect);
    m_shadowLoad.Completed(Bind(this, [this](const AssetOperationHandle& handle) {
        if (!handle.IsValid() || m_pointList.empty()) return;
        // Created under the path's own node, so that the points' local positions can be used for
        // the shadow as they are.
        m_fishShadowPos = handle.InstantiateObject(&GetNode());
        if (!m_fishShadowPos) return;
        m_fishShadowPos->SetLocalPosition(m_pointList[0]->LocalPosition());
        m_isInit = true;
    }));
}

Vec3 FishPath::ShadowPosition() const {
    if (m_fishShadowPos) return m_fishShadowPos->Position();
    return m_pointList.empty() ? GetNode().Position() : m_pointList[0]->Position();
}

void FishPath::OnUpdate() {
    if (!m_isStay && !m_isInit) return;
    m_currentStayTime += Clock::Delta();
    // The first leg skips this wait, because no pause has been drawn yet.
    if (!m_isInit && m_currentStayTime < m_stayTime) return;
    m_isInit = false;
    m_isStay = false;
    const int count = static_cast<int>(m_pointList.size());
    // The direction must turn before the move, or the index would leave the list. With three
    // points it runs 0, 1, 2, 1, 0, 1.
    if (m_startToEnd && m_pointIndex + 1 == count) m_startToEnd = false;
    if (!m_startToEnd && m_pointIndex == 0) m_startToEnd = true;
    RefreshShadowMove();
}

void FishPath::RefreshShadowMove() {
    // With fewer than two points there is nowhere to go. Both flags are already cleared, so the
    // shadow rests for good.
    if (!m_fishShadowPos || m_pointList.size() < 2) return;
    // During the guide the shadow is put on the second point and stays there, as no pause follows
    // to start another leg.
    if (m_needGuide) {
        m_fishShadowPos->SetLocalPosition(m_pointList[1]->LocalPosition());
        return;
    }
    const Vec3 from = m_pointList[m_pointIndex]->LocalPosition();
    m_pointIndex += m_startToEnd ? 1 : -1;
    const Vec3 to = m_pointList[m_pointIndex]->LocalPosition();
    // The turn about the y axis, measured from z: a leg along +z gives 0 degrees, one along +x
    // gives 90.
    const float heading = std::atan2(to.x - from.x, to.z - from.z) * 180 / 3.14159265f;
    const Ref<Node> shadow = m_fishShadowPos;
    Tweens::RotateLocal(shadow, Vec3(0, heading, 0), kTurnSeconds);
    // The wait runs beside the rotation started above, so the shadow swims off only when it has
    // finished turning.
    Sequence(this)
        .Wait(kTurnSeconds)
        .Append(Tweens::MoveLocal(shadow, to, kSwimSeconds))
        .Call(Bind(this, &FishPath::SetPathStay));
}

void FishPath::SetPathStay() {
    m_currentStayTime = 0;
    m_stayTime = Random::Range(m_minStayTime, m_maxStayTime);
    m_isStay = true;
}

}  // namespace tide
