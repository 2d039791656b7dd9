/*
 * Gives the markers used in level making their behaviour. A plant marker turns its quality into a
 * colour, a page tests a ground point against its four corners, and a level asks its pages in turn
 * until one accepts the point. The Describe methods hand fields by name to the visitor they are
 * given.
 */
#include "devtools/markers/level_artifacts.h"

#include "engine/render/camera.h"

namespace tide {

TIDE_COMPONENT(PlantArtifact);
TIDE_COMPONENT(PageArtifact);
TIDE_COMPONENT(LevelArtifact);
TIDE_COMPONENT(SceneDrawGizmos);

std::optional<Color> PlantArtifact::MarkerColor() const {
    switch (QualityType) {
        case PlantQualityType::Normal: return NormalColor;
        case PlantQualityType::Rare: return RareColor;
        case PlantQualityType::Legend: return LegendColor;
        case PlantQualityType::None: return std::nullopt;
    }
    return std::nullopt;
}

void PlantArtifact::Describe(Fields& fields) {
    fields("EnvironmentType", EnvironmentType);
    fields("QualityType", QualityType);
    fields("PageArtifact", Page);
}

bool PageArtifact::IsInArea(float x, float y) const {
    if (Range.size() < 4) return false;
    int positive = 0;
    int negative = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const Vec2 from = Range[k];
        const Vec2 to = Range[(k + 1) % 4];
        // The sign tells on which side of the edge the point lies. For corners (0,0), (2,0),
        // (2,2), (0,2), the point (1,1) gives 2 four times, while (3,1) gives -2 on the second
        // edge and is outside.
        const float cross = (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
        positive += cross > 0;
        negative += cross < 0;
    }
    // A zero counts for neither side, so a page with a repeated corner holds no point.
    return positive == 4 || negative == 4;
}

void PageArtifact::Describe(Fields& fields) {
    fields("PageIndex", PageIndex);
    fields("NormalNode", NormalNode);
    fields("RareNode", RareNode);
    fields("LegendNode", LegendNode);
}

Ref<PageArtifact> LevelArtifact::GetPageArtifactByPos(float x, float y) const {
    for (const Ref<PageArtifact>& page : Pages) {
        // Empty references are skipped, and where pages overlap the earlier one in Pages wins.
        if (page && page->IsInArea(x, y)) return page;
    }
    return nullptr;
}

void LevelArtifact::Describe(Fields& fields) {
    fields("LevelID", LevelID);
    fields("ChapterIndex", ChapterIndex);
    fields("SectionIndex", SectionIndex);
    fields("PageWidth", PageWidth);
    fields("PageHeight", PageHeight);
    fields("HasLoadPlantArtifact", HasLoadPlantArtifact);
}

void SceneDrawGizmos::Describe(Fields& fields) {
    fields("mainCamera", mainCamera);
    fields("CameraOffset", CameraOffset);
    fields("MapWidth", MapWidth);
    fields("MapHeight", MapHeight);
    fields("GridWidth", GridWidth);
    fields("GridHeight", GridHeight);
}

}  // namespace tide
