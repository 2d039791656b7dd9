#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

/// Gives the text on its node the interface text of a key. Layouts mostly write `text="@Key"` instead.
class UILocalizeText final : public Component {
public:
    void Describe(Fields& fields) override;

    std::string KeyWord;

private:
    void OnStart() override;
};

}  // namespace tide
