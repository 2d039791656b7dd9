#include "ui/widgets/count_up.h"

#include <cmath>

#include "engine/text/text.h"
#include "platform/format.h"

namespace tide {

Tween CountUp(Ref<Text> text, std::int64_t from, std::int64_t to, float seconds) {
    // The tween carries only the share that is left, since a float cannot hold a large total.
    return Tweens::Value(text, 1, 0, seconds, [text, from, to](float left) {
        text->SetText(ToText(to - ToInt64(std::ceil(static_cast<double>(to - from) * left))));
    });
}

}  // namespace tide
