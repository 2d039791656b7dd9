#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

/// Gives the options of the dropdown on its node the interface texts of its keys, one for each.
class UILocalizeDropdown final : public Component {
public:
    /// Empty, with a warning, when there is no such option.
    std::string GetKeyword(int index) const;
    void Describe(Fields& fields) override;

    std::vector<std::string> Keywords;

private:
    void OnAwake() override;
};

}  // namespace tide
