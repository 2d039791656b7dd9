#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

/// Gives the button on its node a sound of its own, from "Audio/UI/", in place of the usual tap.
class UISound final : public Component {
public:
    void Describe(Fields& fields) override;

    std::string SoundName;

private:
    void OnStart() override;
    void Play();
};

}  // namespace tide
