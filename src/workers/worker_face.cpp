/*
 * Fills the widgets it is given from a worker's config row, level and current skill effect, and
 * keeps nothing itself.
 */
#include "workers/worker_face.h"

#include "data/config/worker_tables.h"
#include "engine/text/text.h"
#include "platform/format.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "ui/widgets/ui_sprite.h"
#include "workers/worker.h"

namespace tide {

void ShowWorkerFace(const Worker& worker, Image& portrait, UISprite& frame, Text& name, Text& level, Text& skill) {
    const CfgWorkerTable& row = worker.GetWorkerCfg();
    ShowLateSprite(portrait, "UITexture/IconWorker/", row.Icon);
    frame.SetSpriteName(UITools::GetQualitySprite(row.Rarity));
    name.SetText(row.WorkerName);
    level.SetText(Format("{0}级", worker.Level));
    const CfgSkilleffectTable* effect = worker.GetSkillEffect();
    // Without an effect the text is still set, so that a widget used before does not keep another
    // worker's skill.
    skill.SetText(effect ? effect->SkillDes : "");
}

}  // namespace tide
