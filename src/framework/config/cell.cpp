/*
 * Pairs each plain member type with the kind and the reader of its cell. `TIDE_COLUMN` passes a
 * member's address to `CellOf`, where the pointer serves only to pick the overload and is not
 * read. The pairs have static storage, so columns can keep pointers to them for the whole run.
 */
#include "framework/config/cell.h"

#include <cstring>

#include "framework/config/byte_buffer.h"

namespace tide {

// Copied as bytes, because the member may be an enumeration.
const CellType kIntCell = {CellKind::Int, [](ByteBuffer& buffer, void* value) {
                               const int number = buffer.ReadInt();
                               // Writes exactly `sizeof(int)` bytes. That fits an enumeration too,
                               // since its `CellOf` overload asserts an underlying type of int.
                               std::memcpy(value, &number, sizeof(number));
                           }};

const CellType& CellOf(int*) {
    return kIntCell;
}

const CellType& CellOf(float*) {
    static constexpr CellType kCell = MakeCellType<&ByteBuffer::ReadFloat>(CellKind::Float);
    return kCell;
}

const CellType& CellOf(bool*) {
    static constexpr CellType kCell = MakeCellType<&ByteBuffer::ReadBool>(CellKind::Bool);
    return kCell;
}

const CellType& CellOf(std::string*) {
    static constexpr CellType kCell = MakeCellType<&ByteBuffer::ReadUTF>(CellKind::Text);
    return kCell;
}

const CellType& CellOf(std::vector<int>*) {
    static constexpr CellType kCell = MakeCellType<&ByteBuffer::ReadListInt>(CellKind::IntList);
    return kCell;
}

const CellType& CellOf(std::vector<float>*) {
    static constexpr CellType kCell = MakeCellType<&ByteBuffer::ReadListFloat>(CellKind::FloatList);
    return kCell;
}

const CellType& CellOf(std::vector<std::string>*) {
    static constexpr CellType kCell = MakeCellType<&ByteBuffer::ReadListUTF>(CellKind::TextList);
    return kCell;
}

}  // namespace tide
