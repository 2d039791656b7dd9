#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "gallery/shot.h"
#include "minigames/frame/ui_hp_cell.h"
#include "minigames/grass/load_grass.h"

namespace tide {
namespace {

/// A mini-game's bar at four and a half cells of five, just after a cut cost some power.
void ShowPowerBar(Player& player) {
    player.Wait(0.5);
    const Ref<Node> canvas =
        Template::Parse("<Canvas><With.CanvasScaler/><With.CanvasRayCaster/></Canvas>")->Instantiate();
    const Ref<Node> window = LoadAsset<Template>("Samples/PowerBarSample")->Instantiate(canvas);
    const Ref<Node> cell = window->FindDescendant("HP1");
    for (int i = 1; i < 5; ++i) cell->Clone(window->FindDescendant("HPList"));
    const float fills[] = {1, 1, 1, 0.55f, 0};
    const std::vector<Ref<UIHPCell>> cells = window->GetAllInTree<UIHPCell>();
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->InitHPValue(fills[i]);
    const Ref<Node> tip = window->FindDescendant("PowerChangeTips");
    tip->GetInTree<Text>()->SetText("体力<color=#FF956B>-5</color>");
    player.Wait(0.2);
}

/// Plants the sample beach's grass, as a level does.
std::vector<Ref<Node>> PlantGrass() {
    const std::optional<PaintData> layout = LoadGrass::LoadGrassData("SampleBeach");
    const Ref<Node> root = Node::Create("SampleBeach");
    std::vector<Ref<Node>> plants;
    for (int i = 0; layout && i < layout->Count(); ++i) {
        const Ref<Node> plant =
            LoadAsset<Template>("Entity/Grass/PaintPrefab/PlantRoot/" + layout->m_objectNameList[i])->Instantiate(root);
        plant->SetPosition(layout->m_positionList[i]);
        plant->SetRotation(layout->m_rotationList[i]);
        plant->SetLocalScale(layout->m_localScaleList[i]);
        plants.push_back(plant);
    }
    return plants;
}

void ShowGrass(Player& player) {
    PlantGrass();
    player.Wait(1.3);
}

/// A tap cut half done: some plants are stubble, the blades fly, and the sickle is at the ground point.
void ShowGrassCut(Player& player) {
    const std::vector<Ref<Node>> plants = PlantGrass();
    player.Wait(0.5);
    const Ref<Node> input = LoadAsset<Template>("Grass/GrassInput")->Instantiate();
    const Ref<Node> sickle = input->FindDescendant("Sickle");
    sickle->SetPosition(plants[0]->Position() + Vec3(0, 0.12f, 0));
    // As a cut does, without a level to charge.
    for (std::size_t i = 0; i < plants.size() / 2; ++i) {
        LoadAsset<Template>("Entity/Grass/CutEffect")->Instantiate()->SetPosition(plants[i]->Position());
        plants[i]->FindChild("Grass")->Destroy();
    }
    player.Wait(0.25);
}

}  // namespace

GALLERY_SHOT("power_bar", ShowPowerBar, {.scene = "Scene/SampleBeach"});
GALLERY_SHOT("grass", ShowGrass, {.scene = "Scene/SampleBeach"});
GALLERY_SHOT("grass_cut", ShowGrassCut, {.scene = "Scene/SampleBeach"});

}  // namespace tide
