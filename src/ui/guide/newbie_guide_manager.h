#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/module/singleton_behaviour.h"
#include "ui/guide/newbie_guide_data.h"
#include "ui/guide/newbie_guide_type.h"

namespace tide {

class Camera;
class NewbieGuideSequence;
struct CfgTutorialsTable;

/// Where features start a guide, supply its steps and ask about it. A guide's texts and triggers are its rows in
/// `CfgTutorials`; the feature gives each step its target and action, and must supply exactly one step for each row.
///
///     guides->Start2DNewbieGuide(NewbieGuideType::Hire, {.target = marker, .clickAction = Bind(this,
///     &UIHome::OpenHire)});
class NewbieGuideManager final : public SingletonBehaviour<NewbieGuideManager> {
public:
    /// A point of the 3D scene, over which a step's marker is kept within its parent while the step is shown.
    struct WorldPoint {
        Ref<Camera> camera;
        Vec3 position;
    };

    void InitNewbieGuideTable();

    /// Starts with this first step after the delay, and no sooner than the next frame, unless the guide is done. It
    /// takes over from a guide that is running, without marking that one done.
    void Start2DNewbieGuide(NewbieGuideType type, NewbieGuideData step, float delay = 0);
    void Start3DNewbieGuide(NewbieGuideType type, NewbieGuideData step, const WorldPoint& point, float delay = 0);
    /// Supplies the next step after the delay; it is dropped unless that guide is then playing.
    void Add2DNewbieGuide(NewbieGuideType type, NewbieGuideData step, float delay = 0);
    void Add3DNewbieGuide(NewbieGuideType type, NewbieGuideData step, const WorldPoint& point, float delay = 0);

    bool IsDoneGuide(NewbieGuideType type) const;
    /// It has rows and is not done.
    bool CanEnterNewbieGuide(NewbieGuideType type) const { return m_newbieGuides.contains(type) && !IsDoneGuide(type); }
    /// True from the start call to the end, also while the first step is still to appear.
    bool IsDoingGuide() const;
    bool IsDoingMyGuide(NewbieGuideType type) const { return type == m_currentType; }
    /// The `StageId` of its first row; -1 without rows.
    int GetGuidesUnlockIslandIdByType(NewbieGuideType type) const;
    /// Whether that is the player's frontier level.
    bool IsShowLevelOfGuide(NewbieGuideType type) const;

    void StopNowNewbieGuide();
    static void AddDoneGuide(std::string_view name);
    void ResetCurrentType() { m_currentType = NewbieGuideType::Default; }

    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    Routine StartAfter(NewbieGuideType type, NewbieGuideData step, float delay);
    Routine AddAfter(NewbieGuideType type, NewbieGuideData step, float delay);
    void Claim(NewbieGuideType type);

    Ref<NewbieGuideSequence> m_sequence;
    /// Turns every guide off.
    bool m_isCloseGuide = false;
    std::map<NewbieGuideType, std::vector<const CfgTutorialsTable*>> m_newbieGuides;
    NewbieGuideType m_currentType = NewbieGuideType::Default;
    /// The done flags read from the preference store, kept while it has not changed: the hall asks some of them in
    /// every frame, and each is a search of the whole store.
    mutable std::vector<std::pair<NewbieGuideType, bool>> m_doneRead;
    mutable std::uint64_t m_doneReadAt = 0;
};

}  // namespace tide
