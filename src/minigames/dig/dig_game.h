#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/maths.h"
#include "engine/physics/ray_cast.h"
#include "engine/scene/component.h"
#include "ui/guide/newbie_guide_data.h"

namespace tide {

class Camera;
class FadeCamera;
class GameWorld;
class Mesh;
class MeshView;
class UIDigGame;
struct CfgDigBackgroundTable;

/// The cover of earth in a dig scene, over a copy of the buried object. Every triangle of the cover is a cell, and
/// the alpha of its first vertex tells whether it is still covered (1) or dug away (0). A finger digs from the upper
/// edge, or next to a cell already open; each cell costs power, and the share of the object's screen points that
/// open cells uncover is the chance that a pull succeeds. The scene stays with the level while a dig is left half
/// done, and lives on its own layer, drawn by its own camera.
class DigGame final : public Component, public GuideDigCondition {
public:
    /// The layer of every dig scene.
    static constexpr int kDigLayer = 20;

    /// A cell as the screen sees it, in pixels.
    struct Triangle {
        Vec2 a{0}, b{0}, c{0};
        /// Points on an edge count as inside; either winding works.
        bool insideTriangle(Vec2 p) const;
    };

    void InitDigGame(Ref<GameWorld> world, Ref<UIDigGame> window);
    /// Once per scene: copies the object's model under the cover.
    void SetDigObj(Ref<Node> model);
    void RecoverData();
    void SetBackground();
    /// Digs the touched cell if the cell at `worldPoint` is already open.
    bool TryToDig(Vec3 worldPoint, const RayHit& touch);
    void Hit(const RayHit& hit);
    void UpdateSuccessPercent(const Mesh& cover);
    bool HaveAllDig() const;
    /// After a failed pull: the object in the level keeps only its stem, or what lies near the dug part's origin.
    void CutDigObject();
    void FadeInCamera();
    void FadeOutCamera(Callback<> onDone);

    float Percent() const { return percent; }
    bool HaveHit() const { return haveHit; }
    bool IsInput() const { return isInput; }
    int PointCount() const { return static_cast<int>(ginsengScreenPos.size()); }
    int UncoveredPoints() const { return num; }
    Ref<Camera> DigCamera() const { return m_camera; }
    Ref<MeshView> Cover() const { return m_cover; }
    float DigProgress() const override { return percent; }

    void Describe(Fields& fields) override;

    inline static float top = 1;
    inline static float buttom = -1;
    inline static float left = -0.5f;
    inline static float right = 0.5f;
    static constexpr Color clickColor{0, 0, 0, 0};
    static constexpr Color coveredColor{0, 0, 0, 1};

private:
    void OnAwake() override;
    void OnUpdate() override;
    void Dig(Vec2 finger);
    bool IsCovered(const RayHit& hit) const;
    static void HideAllButStem(const Ref<Node>& part);
    std::optional<RayHit> CastAt(Vec2 screen) const;

    Ref<Node> background;
    Ref<Node> grass;
    /// Tints of the background and the grass, by `CfgDigBackground.EnvironmentId`.
    std::vector<Color> bGTextures;
    std::vector<Color> grassTextures;
    Ref<Node> DigObjectRoot;
    Ref<Node> fx;
    float radius = 1;

    Ref<Camera> m_camera;
    Ref<FadeCamera> m_fadeCamera;
    Ref<MeshView> m_cover;
    Ref<GameWorld> gameWorld;
    Ref<UIDigGame> m_digGame;
    const CfgDigBackgroundTable* TabDigBG = nullptr;
    Ref<Node> pickItemObj;
    Ref<Node> digObj;
    std::vector<int> oldTriangles;
    Ref<Node> showRootObj;
    std::vector<Ref<Node>> showDigObj;
    std::map<std::pair<int, int>, int> ginsengScreenPos;
    int num = 0;
    std::vector<int> haveHitTriangleIndex;
    float percent = 0;
    float digLimit = 1;
    bool isInput = false;
    bool haveHit = false;
    bool IsKeepStem = false;

    friend class UIDigGame;
};

}  // namespace tide
