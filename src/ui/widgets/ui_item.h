#pragma once

#include "engine/scene/component.h"

namespace tide {

class Text;

/// A count beside an authored icon.
class UIItem final : public Component {
public:
    void Init(int itemId, int num);
    void Describe(Fields& fields) override;

private:
    Ref<Text> m_txtNum;
};

}  // namespace tide
