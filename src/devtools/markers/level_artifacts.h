#pragma once

#include <optional>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tide {

class Camera;
class PageArtifact;

enum class PlantEnvironmentType { Land, Sea };
TIDE_ENUM(PlantEnvironmentType, "Land Sea");
enum class PlantQualityType { Normal, Rare, Legend, None };
TIDE_ENUM(PlantQualityType, "Normal Rare Legend None");

/// Where a collectible plant grows on a page of a level: marker data for level making, which the game never reads.
class PlantArtifact final : public Component {
public:
    static constexpr Color NormalColor{0, 1, 0, 1};
    static constexpr Color RareColor{1, 0, 0, 1};
    static constexpr Color LegendColor{1, 0.44f, 0, 1};

    PlantEnvironmentType EnvironmentType = PlantEnvironmentType::Land;
    PlantQualityType QualityType = PlantQualityType::Normal;
    Ref<PageArtifact> Page;

    /// The colour its marker is drawn in; none keeps the current one.
    std::optional<Color> MarkerColor() const;

    void Describe(Fields& fields) override;
};

struct PlantArtifactData {
    PlantEnvironmentType EnvironmentType = PlantEnvironmentType::Land;
    tide::PlantQualityType PlantQualityType = tide::PlantQualityType::Normal;
    Vec3 Position{0};
    int PageIndex = 0;
};

/// One screen of a level, as four corners on the ground.
class PageArtifact final : public Component {
public:
    int PageIndex = 0;
    Ref<Node> NormalNode;
    Ref<Node> RareNode;
    Ref<Node> LegendNode;
    /// The first four are the corners, in order round the page.
    std::vector<Vec2> Range;

    /// Strictly inside, whichever way the corners run; a point on an edge is outside.
    bool IsInArea(float x, float y) const;

    void Describe(Fields& fields) override;
};

/// The pages of one level.
class LevelArtifact final : public Component {
public:
    int LevelID = 0;
    int ChapterIndex = 0;
    int SectionIndex = 0;
    float PageWidth = 0;
    float PageHeight = 0;
    std::vector<Ref<PlantArtifact>> NormalNode;
    std::vector<Ref<PlantArtifact>> RareNode;
    std::vector<Ref<PlantArtifact>> LegendNode;
    std::vector<Ref<PageArtifact>> Pages;
    bool HasLoadPlantArtifact = false;

    /// The first page that holds the point.
    Ref<PageArtifact> GetPageArtifactByPos(float x, float y) const;

    void Describe(Fields& fields) override;
};

/// What the level camera sees from each room of the room grid, for level making. There is no level editor here, so
/// it keeps its data and draws nothing.
class SceneDrawGizmos final : public Component {
public:
    Ref<Camera> mainCamera;
    Vec2 CameraOffset{0};
    int MapWidth = 3;
    int MapHeight = 3;
    float GridWidth = 2;
    float GridHeight = 5;

    /// Where the camera stands in the room (i, j).
    Vec2 RoomCameraPoint(int i, int j) const {
        return {CameraOffset.x - GridWidth * static_cast<float>(i),
                CameraOffset.y - GridHeight * static_cast<float>(j)};
    }

    void Describe(Fields& fields) override;
};

}  // namespace tide
