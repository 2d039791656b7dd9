#include <set>

#include <fmt/format.h>

#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "engine/assets/asset.h"
#include "engine/scene/template.h"
#include "gallery/shot.h"
#include "minigames/grass/load_grass.h"
#include "support/tables.h"

namespace tide {
namespace {

constexpr int kDefaultPincer = 102;

/// Lays the finds of a scene's first visit where the level would spawn them, as the level does once it has started.
void LayFinds(Player& player, int scene) {
    LoadTables();
    std::set<int> pools;
    for (const CfgSpawnTable& spawn : CfgSpawn::Rows()) {
        if (spawn.Scene == scene) pools.insert(spawn.FirstPool);
    }
    std::set<int> placed;
    for (const CfgEventpoolTable& entry : CfgEventpool::Rows()) {
        if (!pools.contains(entry.Poolid) || !placed.insert(entry.Poolid).second) continue;
        const CfgObjectTable& object = CfgObject::Get(entry.Objectid);
        Ref<Node> find = LoadAsset<Template>("Entity" + object.Res)->Instantiate();
        find->SetPosition(entry.Pos.ToVector3());
        find->SetEuler(entry.Rotate.ToVector3() + object.Rotate.ToVector3());
        find->SetLocalScale(object.Scale.ToVector3());
    }
    if (const auto grass = LoadGrass::LoadGrassData(CfgScene::Get(scene).VegetationRes)) {
        for (int i = 0; i < grass->Count(); ++i) {
            Ref<Node> plant =
                LoadAsset<Template>("Entity/Grass/PaintPrefab/PlantRoot/" + grass->m_objectNameList[i])->Instantiate();
            plant->SetPosition(grass->m_positionList[i]);
            plant->SetRotation(grass->m_rotationList[i]);
            plant->SetLocalScale(grass->m_localScaleList[i]);
        }
    }
    // The pincer rests at the lower edge, where the level holds it between pick-ups.
    LoadAsset<Template>("Entity" + CfgObject::Get(kDefaultPincer).Res)
        ->Instantiate()
        ->SetPosition({-0.267f, 0.6f, -1.2f});
    player.Wait(1);
}

/// The start room of a level of each theme, with its finds.
template <int kLevel>
void ShowLevel(Player& player) {
    LayFinds(player, kLevel);
}

GALLERY_SHOT("theme_shell_beach", ShowLevel<1003>, {.scene = "Scene/Level1003"});
GALLERY_SHOT("theme_palm_cove", ShowLevel<2001>, {.scene = "Scene/Level2001"});
GALLERY_SHOT("theme_creek_valley", ShowLevel<3001>, {.scene = "Scene/Level3001"});
GALLERY_SHOT("theme_mushroom_wood", ShowLevel<4001>, {.scene = "Scene/Level4001"});
GALLERY_SHOT("theme_cloud_peak", ShowLevel<5001>, {.scene = "Scene/Level5001"});
GALLERY_SHOT("level_1001", ShowLevel<1001>, {.scene = "Scene/Level1001"});
GALLERY_SHOT("level_1002", ShowLevel<1002>, {.scene = "Scene/Level1002"});
GALLERY_SHOT("level_1008", ShowLevel<1008>, {.scene = "Scene/Level1008"});

}  // namespace
}  // namespace tide
