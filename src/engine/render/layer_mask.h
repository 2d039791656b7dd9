#pragma once

#include <cstdint>
#include <string_view>

namespace tide {

struct FieldContext;

/// One bit for each of the 32 layers. Content writes "all", a list such as "5 13", or "all but 5 13".
struct LayerMask {
    std::uint32_t bits = ~0u;
};

void ReadField(std::string_view text, LayerMask& mask, const FieldContext& context);

}  // namespace tide
