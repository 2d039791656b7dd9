/*
 * Looks up the desktop node and the camera by name once the root is loaded; a missing node is
 * logged and its reference stays null.
 */
#include "ui/windows/canvas_root.h"

#include "engine/render/camera.h"
#include "framework/module/orvex_log.h"

namespace tide {

void CanvasRoot::OnAssetLoad(Node& root) {
    m_desktop = root.FindDescendant("UIDesktop");
    if (!m_desktop) OrvexLog::Error("Not found UIDesktop gameObject in UIRoot");

    if (const Ref<Node> camera = root.FindDescendant("UICamera")) {
        m_camera = camera->Get<Camera>();
    } else {
        OrvexLog::Error("Not found UICamera gameObject in UIRoot");
    }
}

}  // namespace tide
