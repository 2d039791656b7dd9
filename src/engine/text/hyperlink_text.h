#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/text/text.h"

namespace tide {

/// A text whose `<a href=target>` links can be tapped. What a tap does is up to the listeners.
class HyperlinkText final : public Text, public ClickHandler {
public:
    HyperlinkText() { SetTakesHits(true); }

    /// Carries the link's target.
    Signal<const std::string&> linkClicked;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace tide
