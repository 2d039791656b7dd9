#pragma once

#include "ui/tips/anim_curve_library.h"
#include "ui/tips/tips_chapter_coins.h"
#include "ui/tips/tips_dialogs.h"
#include "ui/tips/tips_exhibit_panels.h"
#include "ui/tips/tips_fly_ins.h"
#include "ui/tips/tips_panels.h"
#include "ui/tips/tips_toasts.h"
#include "ui/windows/canvas_window.h"

namespace tide {

/// The one window that stays open for the whole run, above every feature's. It carries all that is short-lived: toasts,
/// dialogs, reward effects and a few panels, each group in a section of its own. Features reach the common operations
/// through `UITools`, and the rest as `UITips::Section<TipsPanels>()`.
class UITips final : public CanvasWindow {
public:
    /// Null while the overlay is not there.
    template <class T>
    static Ref<T> Section() {
        const Ref<Node> layout = Layout();
        return layout ? layout->Get<T>() : nullptr;
    }

    const AnimCurveLibrary::AnimCurveData& GetAnimData(int index) const {
        return Find<AnimCurveLibrary>("AnimCurveLibrary")->At(index);
    }

    /// Tells the player when the save stops being written, as on a full disk, and when it is written again.
    void OnUpdate() override;

private:
    static Ref<Node> Layout();

    bool m_toldOfFailingSave = false;
};

}  // namespace tide
