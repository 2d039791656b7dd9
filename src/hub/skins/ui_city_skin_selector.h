#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tide {

/// Shows, of its objects, the one named by the worn home skin's `BgPic` ("Skin1" when there is none), or else the
/// first.
class UICitySkinSelector final : public Component {
public:
    void RefreshSkin();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    std::vector<Ref<Node>> ChildGos;
};

/// Refreshes every selector under `root`.
void RefreshCitySkins(const Node& root);

}  // namespace tide
