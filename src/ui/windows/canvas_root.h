#pragma once

#include "ui/windows/ui_root.h"

namespace tide {

/// The game's UI root: a canvas with the camera that draws it.
class CanvasRoot final : public UIRoot {
public:
    Ref<Node> UIDesktop() const override { return m_desktop; }
    Ref<Camera> UICamera() const override { return m_camera; }

private:
    void OnAssetLoad(Node& root) override;

    Ref<Node> m_desktop;
    Ref<Camera> m_camera;
};

}  // namespace tide
