#include "minigames/grass/grass_state.h"

#include "engine/physics/box_collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "minigames/frame/mini_game_entry.h"
#include "minigames/grass/check_grass_shelter.h"
#include "minigames/grass/grass_level.h"
#include "minigames/grass/show_shelter_manager.h"

namespace tide {

TIDE_COMPONENT(GrassState);

namespace {

/// Long enough for the cut blades to settle.
constexpr float kEffectSeconds = 2;

}  // namespace

void GrassState::DestroyGrass() {
    if (m_haveDestroy) return;
    m_haveDestroy = true;
    if (m_destroyFX) {
        const Ref<Node> effect = m_destroyFX->Instantiate();
        effect->SetPosition(GetNode().Position());
        effect->DestroyAfter(kEffectSeconds);
    }
    if (m_checkGrassShelter) {
        if (const Ref<Node> hidden = m_checkGrassShelter->Sheleter()) {
            if (const std::optional<std::string> name = GrassLevel::HiddenObjectName(*hidden)) {
                ShowShelterManager::ShowShelterTips(hidden->InstanceId(), *name);
            }
        }
        // A cut plant hides nothing more, and its box must not take the taps meant for what it uncovered.
        if (const Ref<BoxCollider> box = m_checkGrassShelter->Box()) box->SetEnabled(false);
    }
    MiniGame::ChargePower(m_weedNeedPower);
    if (m_grassModel) m_grassModel->Destroy();
}

void GrassState::Describe(Fields& fields) {
    fields("destroyFX", m_destroyFX);
    fields("grassModel", m_grassModel);
    fields("checkGrassShelter", m_checkGrassShelter);
    fields("weedNeedPower", m_weedNeedPower);
}

}  // namespace tide
