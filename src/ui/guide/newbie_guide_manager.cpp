#include "ui/guide/newbie_guide_manager.h"

#include "data/config/guide_tables.h"
#include "data/levels/data_level.h"
#include "data/save/data_manager.h"
#include "engine/canvas/canvas_space.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "platform/preferences.h"
#include "ui/guide/newbie_guide_sequence.h"

namespace tide {
namespace {

void MoveOver(Node& marker, const NewbieGuideManager::WorldPoint& point) {
    if (!point.camera || !marker.Parent()) return;
    marker.SetLocalPosition({ProjectToLocal(*marker.Parent(), *point.camera, point.position), 0});
}

/// Places the marker now, for a feature that reads it, and again in every frame while its step is shown: the camera
/// may still be on its way to the room when the step is supplied.
void KeepOver(const Object& owner, NewbieGuideData& step, const NewbieGuideManager::WorldPoint& point) {
    if (!step.target) return;
    MoveOver(*step.target, point);
    step.place = Bind(&owner, [marker = step.target, point] {
        if (marker) MoveOver(*marker, point);
    });
}

}  // namespace

TIDE_COMPONENT(NewbieGuideManager);

void NewbieGuideManager::InitNewbieGuideTable() {
    m_newbieGuides.clear();
    for (const CfgTutorialsTable& row : CfgTutorials::Rows()) {
        m_newbieGuides[static_cast<NewbieGuideType>(row.GroupId)].push_back(&row);
    }
}

void NewbieGuideManager::Start2DNewbieGuide(NewbieGuideType type, NewbieGuideData step, float delay) {
    StartRoutine(StartAfter(type, std::move(step), delay));
}

void NewbieGuideManager::Start3DNewbieGuide(NewbieGuideType type, NewbieGuideData step, const WorldPoint& point,
                                            float delay) {
    KeepOver(*this, step, point);
    Start2DNewbieGuide(type, std::move(step), delay);
}

void NewbieGuideManager::Add2DNewbieGuide(NewbieGuideType type, NewbieGuideData step, float delay) {
    StartRoutine(AddAfter(type, std::move(step), delay));
}

void NewbieGuideManager::Add3DNewbieGuide(NewbieGuideType type, NewbieGuideData step, const WorldPoint& point,
                                          float delay) {
    KeepOver(*this, step, point);
    Add2DNewbieGuide(type, std::move(step), delay);
}

bool NewbieGuideManager::IsDoneGuide(NewbieGuideType type) const {
    if (m_isCloseGuide) return true;
    if (const std::uint64_t changes = Preferences::Changes(); m_doneReadAt != changes) {
        m_doneRead.clear();
        m_doneReadAt = changes;
    }
    for (const auto& [read, done] : m_doneRead) {
        if (read == type) return done;
    }
    return m_doneRead.emplace_back(type, Preferences::GetInt(NameOf(type)) != 0).second;
}

bool NewbieGuideManager::IsDoingGuide() const {
    return !m_sequence->End;
}

int NewbieGuideManager::GetGuidesUnlockIslandIdByType(NewbieGuideType type) const {
    const auto found = m_newbieGuides.find(type);
    return found == m_newbieGuides.end() ? -1 : found->second.front()->StageId;
}

bool NewbieGuideManager::IsShowLevelOfGuide(NewbieGuideType type) const {
    return GetGuidesUnlockIslandIdByType(type) == GetData<DataLevel>()->LevelId;
}

void NewbieGuideManager::StopNowNewbieGuide() {
    m_sequence->EndGuide(false);
}

void NewbieGuideManager::AddDoneGuide(std::string_view name) {
    Preferences::SetInt(name, 1);
}

void NewbieGuideManager::Describe(Fields& fields) {
    fields("sequence", m_sequence);
    fields("closeGuide", m_isCloseGuide);
}

void NewbieGuideManager::OnAwake() {
    SingletonBehaviour::OnAwake();
    if (HasCreateSuccessfully) GetNode().KeepAcrossLoads();
}

Routine NewbieGuideManager::StartAfter(NewbieGuideType type, NewbieGuideData step, float delay) {
    // One frame is what a guide needs to end when its last action starts the next.
    if (m_currentType != NewbieGuideType::Default) co_await NextFrame();
    Claim(type);
    co_await Seconds(delay);

    const bool repeats = type == NewbieGuideType::GoToLevel && m_newbieGuides.contains(type);
    if (m_isCloseGuide || !(repeats || CanEnterNewbieGuide(type))) {
        // A guide that is still on the screen keeps its claim, or its remaining steps would be dropped.
        m_currentType = m_sequence->PlayingType();
        m_sequence->End = m_currentType == NewbieGuideType::Default;
        co_return;
    }
    // Again, since an earlier guide may have ended during the delay.
    Claim(type);
    m_sequence->StartGuide(m_newbieGuides.at(type), std::move(step));
}

Routine NewbieGuideManager::AddAfter(NewbieGuideType type, NewbieGuideData step, float delay) {
    co_await Seconds(delay);
    // Not `m_currentType`: a start that comes to nothing holds that for its delay, and the step would be lost.
    if (type == m_sequence->PlayingType()) m_sequence->AddStep(std::move(step));
}

void NewbieGuideManager::Claim(NewbieGuideType type) {
    m_sequence->End = false;
    m_currentType = type;
}

}  // namespace tide
