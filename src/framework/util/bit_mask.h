/*
 * Does its work on the unsigned counterpart of the integer and converts only on the way in and
 * out, so the sign bit is a flag like the others. Reads and changes of single bits go through one
 * range-checked mask.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace tide {

/// An integer seen as numbered flags. A bit number outside the integer throws `std::out_of_range`.
template <class Integer>
class BitMask {
public:
    constexpr explicit BitMask(Integer value = 0) : m_bits(static_cast<Bits>(value)) {}
    constexpr explicit operator Integer() const { return static_cast<Integer>(m_bits); }

    constexpr void Open(int bit) { m_bits |= Only(bit); }
    constexpr void Close(int bit) { m_bits &= ~Only(bit); }
    constexpr void Reverse(int bit) { m_bits ^= Only(bit); }
    constexpr bool Test(int bit) const { return (m_bits & Only(bit)) != 0; }
    constexpr void Inverse() { m_bits = ~m_bits; }

private:
    using Bits = std::make_unsigned_t<Integer>;

    static constexpr Bits Only(int bit) {
        if (bit < 0 || bit >= std::numeric_limits<Bits>::digits) throw std::out_of_range("The mask has no such bit");
        // For BitMask32, bit 31 gives 0x80000000, which reads back as the lowest negative integer.
        return Bits{1} << bit;
    }

    Bits m_bits;
};

using BitMask32 = BitMask<std::int32_t>;
using BitMask64 = BitMask<std::int64_t>;

}  // namespace tide
