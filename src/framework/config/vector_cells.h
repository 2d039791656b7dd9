/*
 * Defines row members of three floats or three ints, with their parsers and the `CellOf` overloads
 * through which `TIDE_COLUMN` accepts them, alone or in a vector.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "framework/config/cell.h"

namespace tide {

/// Three numbers in one table cell, written "1.5_0_-2".
struct VectorF3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3 ToVector3() const { return {x, y, z}; }
    // Compares the floats exactly, without a tolerance.
    bool operator==(const VectorF3&) const = default;

    static VectorF3 ParseStr(std::string_view text);
    static VectorF3 Parse(ByteBuffer& buffer);
    static std::vector<VectorF3> ParseList(ByteBuffer& buffer);
};

/// Three whole numbers in one table cell, written "3_2_0".
struct VectorI3 {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const VectorI3&) const = default;

    static VectorI3 ParseStr(std::string_view text);
    static VectorI3 Parse(ByteBuffer& buffer);
    static std::vector<VectorI3> ParseList(ByteBuffer& buffer);
};

// These must be visible where a row class declares such a column, or `CellOf` has no overload for
// its member.
const CellType& CellOf(VectorF3*);
const CellType& CellOf(std::vector<VectorF3>*);
const CellType& CellOf(VectorI3*);
const CellType& CellOf(std::vector<VectorI3>*);

}  // namespace tide
