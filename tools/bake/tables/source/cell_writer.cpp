/*
 * Turns the source text of one table cell into the bytes for its kind. Numbers, flags and lists of
 * numbers are parsed and written as values, while vectors and rewards are only checked and then
 * written as text. The helpers throw through Expect, with the text and the form it should have, so
 * the caller can add the place. A composite cell is checked before it is written.
 */
#include "bake/tables/source/cell_writer.h"

#include <stdexcept>

#include <fmt/format.h>

#include "data/config/reward.h"
#include "framework/config/composite_cell.h"
#include "framework/config/string_convert.h"

namespace tide {
namespace {

using StringConvert::ReplaceSpecialChar;

constexpr std::size_t kCompositePieces = 3;

void Expect(bool holds, std::string_view text, std::string_view form) {
    if (!holds) throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, form));
}

template <class T>
T Number(std::string_view text) {
    const auto number = ParseNumber<T>(text);
    Expect(number.has_value(), text, std::is_integral_v<T> ? "a whole number" : "a number");
    return *number;
}

template <class T>
std::vector<T> Numbers(std::string_view text) {
    std::vector<T> numbers;
    for (const std::string_view item : ListItems(text)) numbers.push_back(Number<T>(item));
    return numbers;
}

std::vector<std::string> Texts(std::string_view text) {
    std::vector<std::string> texts;
    for (const std::string_view item : ListItems(text)) texts.push_back(ReplaceSpecialChar(item));
    return texts;
}

// An empty cell is false; words other than 0 and 1 are left to StringToBool.
bool Flag(std::string_view text) {
    if (text.empty() || text == "0" || text == "1") return text == "1";
    return StringConvert::StringToBool(text);
}

// The parsed numbers are thrown away; only failure matters. "1_2" fails because it has two pieces,
// not three.
template <class T>
void CheckVector(std::string_view text) {
    const CompositeCell cell(text);
    Expect(cell.Count() == kCompositePieces, text, "of the form x_y_z");
    for (std::size_t i = 0; i < kCompositePieces; ++i) Number<T>(cell.Piece(i));
}

// One test covers the count and the kind, and `kind` is dereferenced only once known to be there.
// The other pieces are read after the count is known to be three: in Res_1001_500, 1001 and 500
// must be whole numbers.
void CheckReward(std::string_view text) {
    const CompositeCell cell(text);
    const auto kind = ParseItemType(cell.Piece(0));
    Expect(cell.Count() == kCompositePieces && kind && *kind >= ItemType::None && *kind <= ItemType::Group, text,
           "a reward such as Res_1001_500");
    Number<int>(cell.Piece(1));
    Number<int>(cell.Piece(2));
}

// An empty cell skips the check and is written as empty text.
void WriteComposite(ByteBuffer& buffer, std::string_view text, void (*check)(std::string_view)) {
    if (!text.empty()) check(text);
    buffer.WriteUTF(text);
}

// Items are checked one by one, but the cell is written whole, with its separators and spaces.
void WriteCompositeList(ByteBuffer& buffer, std::string_view text, void (*check)(std::string_view)) {
    for (const std::string_view item : ListItems(text)) check(item);
    buffer.WriteUTF(text);
}

}  // namespace

// The items are views into `cell`, so its text must outlive them.
std::vector<std::string_view> ListItems(std::string_view cell) {
    if (cell.empty()) return {};
    std::vector<std::string_view> items = Split(cell, CompositeCell::kItemSeparator);
    for (std::string_view& item : items) item = Trim(item);
    return items;
}

void WriteCell(ByteBuffer& buffer, CellKind kind, std::string_view text, const TextKeeper& keepText) {
    switch (kind) {
        // Only a wholly empty cell counts as 0; the items of a number list go to Number as they
        // are.
        case CellKind::Int: return buffer.WriteInt(text.empty() ? 0 : Number<int>(text));
        case CellKind::Float: return buffer.WriteFloat(text.empty() ? 0 : Number<float>(text));
        case CellKind::Bool: return buffer.WriteBool(Flag(text));
        case CellKind::Text: return buffer.WriteUTF(ReplaceSpecialChar(text));
        case CellKind::IntList: return buffer.WriteListInt(Numbers<int>(text));
        case CellKind::FloatList: return buffer.WriteListFloat(Numbers<float>(text));
        case CellKind::TextList: return buffer.WriteListUTF(Texts(text));
        case CellKind::VectorF3: return WriteComposite(buffer, text, CheckVector<float>);
        case CellKind::VectorF3List: return WriteCompositeList(buffer, text, CheckVector<float>);
        case CellKind::VectorI3: return WriteComposite(buffer, text, CheckVector<int>);
        case CellKind::VectorI3List: return WriteCompositeList(buffer, text, CheckVector<int>);
        case CellKind::Reward: return WriteComposite(buffer, text, CheckReward);
        case CellKind::RewardList: return WriteCompositeList(buffer, text, CheckReward);
        // The buffer gets only the key; the text itself goes to keepText, with its special
        // characters already replaced.
        case CellKind::LocalisedText: return buffer.WriteInt(keepText(ReplaceSpecialChar(text)));
        case CellKind::LanguageKey: return buffer.WriteUTF(text);
    }
}

}  // namespace tide
