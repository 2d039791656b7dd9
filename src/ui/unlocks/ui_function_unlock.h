#pragma once

#include "data/unlocks/unlock_type.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Image;

/// Announces a newly opened feature. When it is tapped away, the feature's icon may fly to its entry.
class UIFunctionUnlock final : public CanvasWindow {
public:
    /// May come before or after the layout: the window fills itself once it has both. With the entry given, the icon
    /// flies to where the entry is when the popup is tapped away, for the home may have moved it meanwhile.
    void SetFunctionData(UnlockType type, Vec2 entryScreenPoint, Ref<Node> entry = {});
    UnlockType FunctionType() const { return m_functionType; }

    void OnCreate() override;
    void OnRefresh() override;

private:
    void ClickClose();

    UnlockType m_functionType = UnlockType::None;
    Vec2 m_endPoint{0};
    Ref<Node> m_entry;
    Ref<Image> m_icon;
};

}  // namespace tide
