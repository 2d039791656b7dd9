/*
 * Turns composite text cells into triples of floats or ints, single or in lists, and supplies
 * their cell types. The buffer readers fetch the text and leave the parsing to `ParseStr`, which
 * `ReadCompositeList` calls for each item.
 */
#include "framework/config/vector_cells.h"

#include "framework/config/composite_cell.h"

namespace tide {

// "1.5_2" gives {1.5, 2, 0}; pieces after the third are ignored.
VectorF3 VectorF3::ParseStr(std::string_view text) {
    const CompositeCell cell(text);
    return {cell.Number<float>(0), cell.Number<float>(1), cell.Number<float>(2)};
}

VectorF3 VectorF3::Parse(ByteBuffer& buffer) {
    return ParseStr(buffer.ReadUTF());
}

std::vector<VectorF3> VectorF3::ParseList(ByteBuffer& buffer) {
    return ReadCompositeList<VectorF3>(buffer);
}

const CellType& CellOf(VectorF3*) {
    // `Parse` is static, so `MakeCellType` takes its branch for plain functions.
    static constexpr CellType kCell = MakeCellType<&VectorF3::Parse>(CellKind::VectorF3);
    return kCell;
}

const CellType& CellOf(std::vector<VectorF3>*) {
    static constexpr CellType kCell = MakeCellType<&VectorF3::ParseList>(CellKind::VectorF3List);
    return kCell;
}

VectorI3 VectorI3::ParseStr(std::string_view text) {
    const CompositeCell cell(text);
    return {cell.Number<int>(0), cell.Number<int>(1), cell.Number<int>(2)};
}

VectorI3 VectorI3::Parse(ByteBuffer& buffer) {
    return ParseStr(buffer.ReadUTF());
}

// "1_2_3;4_5_6" gives two vectors, and a semicolon at the end would add a third of zeros.
std::vector<VectorI3> VectorI3::ParseList(ByteBuffer& buffer) {
    return ReadCompositeList<VectorI3>(buffer);
}

const CellType& CellOf(VectorI3*) {
    static constexpr CellType kCell = MakeCellType<&VectorI3::Parse>(CellKind::VectorI3);
    return kCell;
}

const CellType& CellOf(std::vector<VectorI3>*) {
    static constexpr CellType kCell = MakeCellType<&VectorI3::ParseList>(CellKind::VectorI3List);
    return kCell;
}

}  // namespace tide
