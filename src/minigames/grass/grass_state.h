#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace tide {

class CheckGrassShelter;
class Template;

/// One grass plant that can be cut: what cutting it costs, the model that goes, and the effect that is left. Cutting
/// tells the player of the object the plant hid, the first time that object is uncovered.
class GrassState final : public Component {
public:
    static constexpr std::string_view kGrassTag = "Grass";

    /// Cuts the plant once: leaves the effect, names what it hid, charges its power and takes its model away.
    void DestroyGrass();

    bool HaveDestroy() const { return m_haveDestroy; }
    int WeedNeedPower() const { return m_weedNeedPower; }

    void Describe(Fields& fields) override;

private:
    void OnAwake() override { m_haveDestroy = false; }

    Asset<Template> m_destroyFX;
    Ref<Node> m_grassModel;
    Ref<CheckGrassShelter> m_checkGrassShelter;
    int m_weedNeedPower = 0;
    bool m_haveDestroy = false;
};

}  // namespace tide
