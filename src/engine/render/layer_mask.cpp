/*
 * Turns a mask's text into bits: a list names its layers, and "all but" flips the result.
 */
#include "engine/render/layer_mask.h"

#include <stdexcept>
#include <vector>

#include "engine/scene/fields.h"

namespace tide {

void ReadField(std::string_view text, LayerMask& mask, const FieldContext& context) {
    constexpr std::string_view kAllBut = "all but ";
    constexpr int kLayerCount = 32;
    mask = {};
    if (text == "all") return;
    const bool inverted = text.starts_with(kAllBut);
    std::vector<int> layers;
    ReadField(text.substr(inverted ? kAllBut.size() : 0), layers, context);
    std::uint32_t bits = 0;
    for (const int layer : layers) {
        if (layer < 0 || layer >= kLayerCount) throw std::runtime_error("layers run from 0 to 31");
        bits |= 1u << layer;
    }
    // The text "all but 5 13" collects 0x2020 and stores 0xFFFFDFDF; without the prefix the bits
    // stand as collected.
    mask.bits = inverted ? ~bits : bits;
}

}  // namespace tide
