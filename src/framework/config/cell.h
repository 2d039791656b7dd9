#pragma once

#include <string>
#include <type_traits>
#include <vector>

namespace tide {

class ByteBuffer;

/// How a cell is stored, and so how its source text is compiled.
enum class CellKind {
    Int,
    Float,
    Bool,
    Text,
    IntList,
    FloatList,
    TextList,
    VectorF3,
    VectorF3List,
    VectorI3,
    VectorI3List,
    Reward,
    RewardList,
    LocalisedText,
    LanguageKey,
};

/// One kind of cell with its reader, which stores the value in the row's member at `value`.
struct CellType {
    CellKind kind;
    void (*read)(ByteBuffer& buffer, void* value);
};

/// The cell type whose values `Read`, a function or member of `ByteBuffer`, yields.
template <auto Read>
constexpr CellType MakeCellType(CellKind kind) {
    return {kind, [](ByteBuffer& buffer, void* value) {
                if constexpr (std::is_member_function_pointer_v<decltype(Read)>) {
                    *static_cast<decltype((buffer.*Read)())*>(value) = (buffer.*Read)();
                } else {
                    *static_cast<decltype(Read(buffer))*>(value) = Read(buffer);
                }
            }};
}

extern const CellType kIntCell;

// The cell type of a row's member. A type of cell is added with one more overload, beside the type.
const CellType& CellOf(int*);
const CellType& CellOf(float*);
const CellType& CellOf(bool*);
const CellType& CellOf(std::string*);
const CellType& CellOf(std::vector<int>*);
const CellType& CellOf(std::vector<float>*);
const CellType& CellOf(std::vector<std::string>*);

template <class Enum>
requires std::is_enum_v<Enum>
const CellType& CellOf(Enum*) {
    static_assert(std::is_same_v<std::underlying_type_t<Enum>, int>);
    return kIntCell;
}

}  // namespace tide
