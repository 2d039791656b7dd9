/*
 * Turns finger touches on a vertex-coloured cover mesh into dug cells and a chance of success. A
 * new scene needs InitDigGame, SetDigObj and RecoverData in that order: the second clones the
 * buried object, the third projects the clone's vertices to screen pixels and covers all cells.
 * Each frame OnUpdate hands a pressed finger to Dig, which decides whether the touched cell can be
 * reached; Hit then opens it, asks for the power change and has the share recounted. The clone is
 * only for show, while CutDigObject trims the original model.
 */
#include "minigames/dig/dig_game.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/guide_tables.h"
#include "data/config/level_tables.h"
#include "engine/input/hits.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/events/event_manager.h"
#include "framework/module/orvex_log.h"
#include "level/battle_event.h"
#include "level/entities/model_click.h"
#include "level/game_world.h"
#include "minigames/dig/fade_camera.h"
#include "minigames/dig/model_dig.h"
#include "minigames/dig/ui_dig_game.h"
#include "ui/guide/newbie_guide_manager.h"
#include "ui/guide/newbie_guide_sequence.h"
#include "ui/ui_tools.h"

namespace tide {

TIDE_COMPONENT(DigGame);

namespace {

constexpr int kDigGuideSteps[] = {11403, 11404};
/// During the dig guide a player this short of power digs for free.
constexpr int kGuideFreePower = 50;
// FadeInCamera starts from this share of the picture instead of from nothing.
constexpr float kFadeStartOpacity = 0.3f;
constexpr float kFadeSeconds = 1;

// The sign tells on which side of the edge the offset lies. For edge (4, 0), offset (1, 2) gives
// 4*2 - 0*1 = 8 and offset (1, -2) gives -8.
float Cross(Vec2 edge, Vec2 offset) {
    return edge.x * offset.y - edge.y * offset.x;
}

bool IsDigGuide() {
    const Ref<NewbieGuideManager> guides = NewbieGuideManager::Instance();
    return guides && guides->IsDoingMyGuide(NewbieGuideType::DigGame);
}

}  // namespace

// A point is inside when it lies on the same side of all three edges. For (0,0), (4,0), (0,4) the
// point (1,1) gives 4, 8, 4 and is inside; (5,1) gives 4 for the first edge but -8 for the second
// and is outside. Zero passes both tests, which is what lets edge points in.
bool DigGame::Triangle::insideTriangle(Vec2 p) const {
    const float ab = Cross(b - a, p - a);
    const float bc = Cross(c - b, p - b);
    const float ca = Cross(a - c, p - c);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

void DigGame::OnAwake() {
    m_camera = GetNode().GetInParents<Camera>();
    // The camera may also sit beside this node, so the search goes on through everything under the
    // parent.
    if (!m_camera) m_camera = GetNode().ParentNode() ? GetNode().ParentNode()->GetInTree<Camera>(Search::All) : nullptr;
    m_fadeCamera = m_camera ? m_camera->GetNode().Get<FadeCamera>() : nullptr;
    m_cover = GetNode().Get<MeshView>();
}

// UIDigGame calls this at every opening, resumed digs included, so it leaves cells and counts
// alone. Clearing haveHit lets the first new cell hide the hint again.
void DigGame::InitDigGame(Ref<GameWorld> world, Ref<UIDigGame> window) {
    gameWorld = std::move(world);
    m_digGame = std::move(window);
    haveHit = false;
    const int levelId = gameWorld ? gameWorld->LevelId() : 0;
    TabDigBG = CfgDigBackground::TryFind(levelId);
    if (!TabDigBG)
        OrvexLog::Warning("[Game] no dig background for level " + std::to_string(levelId) + "; using the first");
}

void DigGame::SetDigObj(Ref<Node> model) {
    // digObj doubles as the mark that the object is set, so later calls change nothing.
    if (digObj || !model) return;
    pickItemObj = model;
    const std::vector<Ref<ModelDig>> parts = model->GetAllInTree<ModelDig>(Search::All);
    if (parts.empty()) {
        OrvexLog::Error("[Game] a buried object needs a part with ModelDig");
        return;
    }
    // Points into the original model, for CutDigObject; the clone's parts go to showDigObj and are
    // the ones measured.
    digObj = &parts.front()->GetNode();

    const Ref<Node> copy = model->Clone(DigObjectRoot);
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalRotation(FromEuler(Vec3(0, 180, 0)));
    const Vec2 screen = m_camera ? m_camera->PixelSize() : Vec2(1080, 1920);
    // 0.5625 is 1080/1920, so f compares the screen's shape with that one. At 1080x2400 f is
    // 0.45/0.5625 = 0.8 and the width shrinks to 0.8; at 1536x2048 f is about 1.33 and the height
    // shrinks to 0.75; at 1080x1920 nothing changes.
    const float f = (screen.x / screen.y) / 0.5625f;
    Vec3 scale = copy->LocalScale();
    if (f < 1) {
        scale.x *= f;
    } else {
        scale.y /= f;
    }
    copy->SetLocalScale(scale);
    copy->SetLayerOfTree(kDigLayer);
    // The clone now lies on the layer CastAt searches, so its own colliders would catch the rays
    // meant for the cover.
    for (const Ref<Collider>& collider : copy->GetAllInTree<Collider>(Search::All)) collider->SetEnabled(false);
    for (const Ref<ModelClick>& click : copy->GetAllInTree<ModelClick>(Search::All)) click->SetEnabled(false);
    if (const Ref<Node> mound = copy->FindDescendant("Mound")) mound->SetActive(false);
    copy->SetActive(true);

    if (const Ref<MeshView> view = digObj->Get<MeshView>(); view && view->GetMesh()) {
        // Copied before any cut, so CutDigObject chooses from the full list.
        oldTriangles = view->GetMesh()->Triangles();
    }
    showDigObj.clear();
    for (const Ref<ModelDig>& part : copy->GetAllInTree<ModelDig>(Search::All)) showDigObj.push_back(&part->GetNode());
    showRootObj = copy;
    IsKeepStem = !copy->GetAllInTree<DigKeepStem>(Search::All).empty();
    SetBackground();
}

void DigGame::SetBackground() {
    // With no table row the first tint is used. The row comes from InitDigGame, which therefore
    // has to run before SetDigObj.
    const int index = TabDigBG ? TabDigBG->EnvironmentId : 0;
    const auto paint = [index](const Ref<Node>& node, const std::vector<Color>& tints) {
        if (!node || tints.empty()) return;
        const Ref<MeshView> view = node->Get<MeshView>();
        if (!view) return;
        // The index comes from the config table and the two tint lists may differ in length, so it
        // is checked for each list.
        if (index < 0 || index >= std::ssize(tints)) {
            OrvexLog::Error("[Game] a dig background has no picture " + std::to_string(index));
            return;
        }
        view->SetTint(tints[index]);
    };
    paint(background, bGTextures);
    paint(grass, grassTextures);
}

// Starts the dig from zero. UIDigGame calls it only for a new scene, since it would cover the
// cells of a resumed one again.
void DigGame::RecoverData() {
    ginsengScreenPos.clear();
    num = 0;
    percent = 0;
    haveHitTriangleIndex.clear();
    if (m_camera) {
        for (const Ref<Node>& part : showDigObj) {
            const Ref<MeshView> view = part->Get<MeshView>();
            if (!view || !view->GetMesh()) continue;
            for (const Vec3& vertex : view->GetMesh()->Positions()) {
                const Vec3 screen = m_camera->WorldToScreen(part->ToWorld(vertex));
                // Vertices that fall on the same pixel share one key and count once: (300.2,
                // 700.4) and (300.3, 700.1) both become (300, 700). The value 1 means still
                // covered, and UpdateSuccessPercent sets it to 0.
                ginsengScreenPos.try_emplace({ToInt(screen.x), ToInt(screen.y)}, 1);
            }
        }
    }
    if (m_cover && m_cover->GetMesh()) {
        Mesh& mesh = m_cover->OwnMesh();
        mesh.SetColors(std::vector<Color>(mesh.Positions().size(), coveredColor));
    }
}

std::optional<RayHit> DigGame::CastAt(Vec2 screen) const {
    if (!m_camera) return std::nullopt;
    // The mask has only bit 20 set, so objects on other layers neither answer nor block the ray.
    return Physics::Raycast(m_camera->ScreenRay(screen), Physics::kUnbounded, 1u << kDigLayer);
}

// Looks at the first corner only, while Hit paints all three. That works as long as cells share no
// vertices; otherwise opening one cell would open its neighbours too. A missing mesh or triangle
// reads as not covered, and Hit tests for both itself.
bool DigGame::IsCovered(const RayHit& hit) const {
    const Mesh* mesh = m_cover ? m_cover->GetMesh() : nullptr;
    if (!mesh || hit.triangle < 0) return false;
    const int first = mesh->Triangles()[hit.triangle * 3];
    return mesh->Colors()[first].a != clickColor.a;
}

void DigGame::OnUpdate() {
    if (Input::PointerReleased() || !Input::PointerHeld()) isInput = false;
    if (!Input::PointerHeld() && !Input::PointerPressed()) return;
    if (const Ref<NewbieGuideSequence> sequence = NewbieGuideSequence::Instance()) {
        const CfgTutorialsTable* step = sequence->GetNewbieGuideInfo();
        // While a guide step is active, digging is allowed only in the listed steps; with no
        // active step it is free.
        if (step && std::ranges::find(kDigGuideSteps, step->Id) == std::end(kDigGuideSteps)) {
            isInput = false;
            return;
        }
    }
    Dig(Input::PointerPosition());
}

void DigGame::Dig(Vec2 finger) {
    const std::optional<RayHit> touch = CastAt(finger);
    if (!touch) return;
    // The dig icon is drawn right at the finger, so it is let through together with nodes tagged
    // Guide. Any other canvas node under the finger ends the dig.
    for (const PointerHit& hit : HitsAt(finger)) {
        if (!hit.onCanvas || !hit.node) continue;
        if (hit.node->Name() != "@DigIcon" && hit.node->Tag() != "Guide") {
            isInput = false;
            return;
        }
    }
    if (!touch->collider || !dynamic_cast<MeshCollider*>(touch->collider.Get())) return;
    const Vec3 probe = touch->point + Vec3(0, 0, top);
    // One unit further along z there is nothing on the dig layer, so the touch is at the upper
    // edge, where a cell needs no open neighbour.
    if (!CastAt(Vec2(m_camera->WorldToScreen(probe)))) {
        Hit(*touch);
        return;
    }
    // Neighbours are probed up to one unit away in z and half a unit in x, and the first open one
    // suffices: a touch at x 2, z 3 is tested at x 1.5, z 2 for left and buttom. If none is open,
    // the touch does nothing.
    const Vec3 offsets[] = {{0, 0, top},    {right, 0, 0},     {left, 0, 0},    {0, 0, buttom},
                            {left, 0, top}, {left, 0, buttom}, {right, 0, top}, {right, 0, buttom}};
    for (const Vec3& offset : offsets) {
        if (TryToDig(touch->point + offset, *touch)) return;
    }
}

bool DigGame::TryToDig(Vec3 worldPoint, const RayHit& touch) {
    const std::optional<RayHit> hit = CastAt(Vec2(m_camera->WorldToScreen(worldPoint)));
    // A probe that misses the cover counts as not open, so unlike the upper edge the other borders
    // are no place to start from.
    if (!hit || !hit->collider || !dynamic_cast<MeshCollider*>(hit->collider.Get()) || IsCovered(*hit)) return false;
    Hit(touch);
    return true;
}

void DigGame::Hit(const RayHit& hit) {
    // Set ahead of the checks, so the icon follows the finger over cells that are already open as
    // well.
    isInput = true;
    if (!m_cover || !m_cover->GetMesh() || hit.triangle < 0) return;
    const bool powerSuffices = gameWorld && gameWorld->Power > 0;
    if (!powerSuffices) {
        UITools::ShowPowerDialog();
        return;
    }
    if (!IsCovered(hit)) return;
    Mesh& mesh = m_cover->OwnMesh();
    std::vector<Color> colors = mesh.Colors();
    // Each cell owns three entries of the index list: triangle 5 uses entries 15, 16 and 17.
    for (int corner = 0; corner < 3; ++corner) colors[mesh.Triangles()[hit.triangle * 3 + corner]] = clickColor;
    mesh.SetColors(std::move(colors));
    // The cost is only announced here. In the guide a player with 50 power digs free while one
    // with 51 pays; with none at all the check above has already returned.
    if (!(IsDigGuide() && gameWorld->Power <= kGuideFreePower)) SendMessage(BattleEvent::Dig2BattlePowerChange{});
    // Needs the new colours in the mesh, because open cells are recognised by them.
    UpdateSuccessPercent(mesh);
    if (fx) {
        // Moves over the cell but keeps its own height. Switching it off first makes it start anew
        // when it is still active from the last cell.
        fx->SetPosition(Vec3(hit.point.x, fx->Position().y, hit.point.z));
        fx->SetActive(false);
        fx->SetActive(true);
    }
    if (!haveHit) {
        haveHit = true;
        if (m_digGame) m_digGame->HideHitGuide();
    }
}

// Goes through the open cells not counted yet and marks the object's points inside them.
// haveHitTriangleIndex keeps a cell from being tested twice, and the 1 to 0 switch keeps a point
// on a shared edge from being counted twice.
void DigGame::UpdateSuccessPercent(const Mesh& cover) {
    const std::vector<int>& triangles = cover.Triangles();
    const std::vector<Color>& colors = cover.Colors();
    for (int i = 0; i * 3 + 2 < std::ssize(triangles); ++i) {
        if (std::ranges::find(haveHitTriangleIndex, i) != haveHitTriangleIndex.end()) continue;
        const int a = triangles[i * 3], b = triangles[i * 3 + 1], c = triangles[i * 3 + 2];
        if (colors[a] != clickColor || colors[b] != clickColor || colors[c] != clickColor) continue;
        const auto onScreen = [&](int vertex) {
            const Vec3 screen = m_camera->WorldToScreen(GetNode().ToWorld(cover.Positions()[vertex]));
            // Corners go through the same ToInt as the points in RecoverData, so both lie on one
            // pixel grid.
            return Vec2(static_cast<float>(ToInt(screen.x)), static_cast<float>(ToInt(screen.y)));
        };
        const Triangle cell{onScreen(a), onScreen(b), onScreen(c)};
        for (auto& [point, covered] : ginsengScreenPos) {
            if (covered == 1 &&
                cell.insideTriangle(Vec2(static_cast<float>(point.first), static_cast<float>(point.second)))) {
                covered = 0;
                ++num;
            }
        }
        haveHitTriangleIndex.push_back(i);
    }
    // digLimit is the part of the points that is enough for a sure pull. With 200 points and a
    // limit of 0.5 the target is 100: 25 points give 0.25, and 120 are capped at 1. Without points
    // the target is 0 and the share stays 0 instead of dividing by it.
    const float target = digLimit * static_cast<float>(ginsengScreenPos.size());
    OrvexLog::Log(fmt::format("target:{}, num:{}, digLimit:{}", target, num, digLimit));
    percent = target > 0 ? std::min(1.0f, static_cast<float>(num) / target) : 0;
}

// With no points this is true although the share is 0; UIDigGame::ClickDrag first asks for a share
// above 0.
bool DigGame::HaveAllDig() const {
    return digLimit * static_cast<float>(ginsengScreenPos.size()) <= static_cast<float>(num);
}

namespace {

/// Whether the part, or a part below it, stays when a pull breaks the object.
bool Stays(const Node& part) {
    if (part.Get<ModelClick>() || part.Get<DigKeepStem>()) return true;
    for (const Ref<Node>& child : part.Children()) {
        if (Stays(*child)) return true;
    }
    return false;
}

}  // namespace

// A marked child is kept with everything below it. A child that merely contains a marked part
// stays active, since hiding it would hide that part too, and its own children are sorted in turn.
void DigGame::HideAllButStem(const Ref<Node>& part) {
    for (const Ref<Node>& child : part->Children()) {
        if (child->Get<ModelClick>() || child->Get<DigKeepStem>()) continue;
        if (Stays(*child)) {
            HideAllButStem(child);
        } else {
            child->SetActive(false);
        }
    }
}

void DigGame::CutDigObject() {
    if (!pickItemObj) return;
    if (IsKeepStem) {
        HideAllButStem(pickItemObj);
        return;
    }
    const Ref<MeshView> view = digObj ? digObj->Get<MeshView>() : nullptr;
    if (!view || !view->GetMesh()) return;
    Mesh& mesh = view->OwnMesh();
    const Vec3 origin = digObj->Position();
    // Triangles that are not copied back stay 0, 0, 0, which has no area and draws nothing, and
    // the list keeps its length.
    std::vector<int> kept(oldTriangles.size(), 0);
    for (std::size_t i = 0; i + 2 < oldTriangles.size(); i += 3) {
        const auto near = [&](int vertex) {
            return glm::distance(digObj->ToWorld(mesh.Positions()[vertex]), origin) <= radius;
        };
        // One corner within the radius keeps the whole triangle. With radius 1, corner distances
        // 0.8, 1.4 and 1.6 keep it, while 1.1, 1.4 and 1.6 drop it.
        if (near(oldTriangles[i]) || near(oldTriangles[i + 1]) || near(oldTriangles[i + 2])) {
            std::copy_n(oldTriangles.begin() + static_cast<std::ptrdiff_t>(i), 3,
                        kept.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    mesh.SetTriangles(std::move(kept));
}

void DigGame::FadeInCamera() {
    if (!m_fadeCamera) return;
    // Must come before FadeIn, which takes the current opacity as its starting point.
    m_fadeCamera->opacity = kFadeStartOpacity;
    m_fadeCamera->FadeIn(kFadeSeconds);
}

void DigGame::FadeOutCamera(Callback<> onDone) {
    if (!m_fadeCamera) {
        // Without a camera to fade the action runs at once, so the window still gets to its
        // closing steps.
        if (onDone) onDone();
        return;
    }
    m_fadeCamera->opacity = 1;
    m_fadeCamera->AddFadeDoneAction(std::move(onDone));
    m_fadeCamera->FadeOut(kFadeSeconds);
}

// The strings do not depend on the member names, as backgroundTints for bGTextures shows, so a
// renamed member can keep its key.
void DigGame::Describe(Fields& fields) {
    fields("background", background);
    fields("grass", grass);
    fields("backgroundTints", bGTextures);
    fields("grassTints", grassTextures);
    fields("digObjectRoot", DigObjectRoot);
    fields("fx", fx);
    fields("radius", radius);
}

}  // namespace tide
