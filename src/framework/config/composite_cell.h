#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/config/byte_buffer.h"
#include "platform/parse.h"

namespace tide {

/// A text cell of three pieces, such as "1_1001_500". Reading is forgiving: a missing or unreadable piece is 0.
class CompositeCell {
public:
    static constexpr char kPieceSeparator = '_';
    static constexpr char kItemSeparator = ';';

    explicit CompositeCell(std::string_view text) : m_pieces(Split(text, kPieceSeparator)) {}

    std::size_t Count() const { return m_pieces.size(); }
    std::string_view Piece(std::size_t index) const { return index < Count() ? m_pieces[index] : std::string_view(); }

    template <class T>
    T Number(std::size_t index) const {
        return ParseNumber<T>(Piece(index)).value_or(0);
    }

private:
    std::vector<std::string_view> m_pieces;
};

/// Reads a text cell of composite items. Empty items count, so even an empty cell yields one item of zeros.
template <class T>
std::vector<T> ReadCompositeList(ByteBuffer& buffer) {
    const std::string text = buffer.ReadUTF();
    std::vector<T> items;
    for (const std::string_view item : Split(text, CompositeCell::kItemSeparator)) items.push_back(T::ParseStr(item));
    return items;
}

}  // namespace tide
