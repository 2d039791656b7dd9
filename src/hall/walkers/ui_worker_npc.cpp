#include "hall/walkers/ui_worker_npc.h"

#include "hall/area/ui_booth_block.h"
#include "hall/ui_exhibition_hall.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_COMPONENT(UIWorkerNPC);
TIDE_COMPONENT(UICleanerNPC);
TIDE_COMPONENT(UISecurityGuardNPC);
TIDE_COMPONENT(UIExhibitionHallCuratorNPC);

void UIWorkerNPC::SetUpNPC(Ref<Spline> spline, int blockId, float initialPosition) {
    UINPCBase::SetUpNPC(spline, initialPosition);
    blockID = blockId;
    m_normalizedT = kPeddlerStart;
}

void UIWorkerNPC::OnBtnReplace() {
    if (const Ref<UIBoothBlock> selected = UIExhibitionHall::SelectedBlock()) selected->SetSelect(false);
    const Ref<UIExhibitionHall> hall = UITools::GetWindow<UIExhibitionHall>();
    const Ref<UIBoothBlock> block = hall ? hall->GetBoothBlock(blockID) : nullptr;
    UIExhibitionHall::SetSelectedBlock(block);
    if (block) block->SetSelect(true);
}

void UIWorkerNPC::DescribeActions(Actions& actions) {
    actions("OnBtnReplace", &UIWorkerNPC::OnBtnReplace);
}

}  // namespace tide
