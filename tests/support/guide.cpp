/*
 * Plays the newbie guides as a person would, and can also mark them done in a save. `FollowGuide`
 * repeats `FollowGuideStep` while its guide is playing; each turn waits for a step to come to
 * rest, looks up its trigger in the tutorial table, and answers with the matching gesture. The
 * sequence's singleton is the only source for which step is up.
 */
#include "support/guide.h"

#include <stdexcept>

#include "data/config/guide_tables.h"
#include "engine/canvas/canvas_space.h"
#include "platform/format.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_sequence.h"

namespace tide {

int AwaitGuideStep(Player& player) {
    const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance();
    player.WaitUntil([&] { return sequence->IsStepShown() && !player.IsShown("UILoading"); }, "a guide step");
    // Twelve frames for the step to settle, so that the id and the hole's position are read at
    // rest.
    player.Wait(0.4);
    return sequence->StepId();
}

Vec2 GuideHole(const Player& player) {
    return ScreenPosition(*player.Find("GuideCanvas/GuideArea")->Child(0));
}

int FollowGuideStep(Player& player) {
    const int id = AwaitGuideStep(player);
    const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance();
    switch (static_cast<GuideTrigger>(CfgTutorials::Get(id).TriggerType)) {
        case GuideTrigger::Tap: player.Tap(GuideHole(player)); break;
        case GuideTrigger::Hold: player.Hold(GuideHole(player), 0.7); break;
        // Such a step ends by itself, so only the wait below applies.
        case GuideTrigger::Wait: break;
        case GuideTrigger::TapAnywhere:
        case GuideTrigger::TapAnywhereWithoutTarget:
            player.Wait(2);
            player.Tap(Vec2(Display::Size()) * 0.5f);
            break;
        default: throw std::logic_error(Format("Guide step {0} needs a gesture of its own", id));
    }
    // The step has ended when nothing is shown or another id has taken over. It gets 5 game
    // seconds, not the usual 30.
    player.WaitUntil([&] { return !sequence->IsStepShown() || sequence->StepId() != id; }, "the guide step to end", 5);
    return id;
}

void FollowGuide(Player& player, NewbieGuideType type) {
    const auto isPlaying = [&] { return NewbieGuideSequence::Instance()->PlayingType() == type; };
    player.WaitUntil(isPlaying, Format("the guide {0}", NameOf(type)));
    while (isPlaying()) FollowGuideStep(player);
}

void MarkAllGuidesDone() {
    // Casts each number from 1 up to and including `EndQTEDes` back to its guide, so value 0 is
    // passed over.
    for (int type = 1; type <= static_cast<int>(NewbieGuideType::EndQTEDes); ++type) {
        NewbieGuideManager::AddDoneGuide(NameOf(static_cast<NewbieGuideType>(type)));
    }
    NewbieGuideManager::AddDoneGuide(NameOf(NewbieGuideType::SuccessPlaceWorker));
}

}  // namespace tide
