/*
 * Turns localised cells and interface keys into text through two separate tables. A localised cell
 * becomes its text while it is being read. An interface key is hashed both when its table row is
 * read and when GetLanguage looks it up, so both sides must keep using the same hash.
 */
#include "data/config/localisation.h"

#include <array>
#include <cstdint>

#include "data/config/text_tables.h"
#include "framework/config/byte_buffer.h"
#include "framework/util/game_log.h"
#include "platform/utf8.h"

namespace tide {
namespace {

std::string ReadLocalisedText(ByteBuffer& buffer) {
    return LANG::Convert(buffer.ReadInt());
}

int ReadLanguageKey(ByteBuffer& buffer) {
    return LanguageHash(buffer.ReadUTF());
}

}  // namespace

const CellType kLocalisedCell = MakeCellType<&ReadLocalisedText>(CellKind::LocalisedText);
const CellType kLanguageKeyCell = MakeCellType<&ReadLanguageKey>(CellKind::LanguageKey);

// Units at even and odd positions feed separate lanes, in unsigned arithmetic that wraps on
// overflow. For "a" the first lane becomes (5381 * 33) ^ 97 = 177604 and the second stays 5381. A
// zero unit ends the key.
int LanguageHash(std::string_view key) {
    constexpr std::uint32_t kSeed = 5381;
    constexpr std::uint32_t kStep = 33;
    constexpr std::uint32_t kMix = 1566083941;

    const std::u16string units = Utf8::ToUtf16(key);
    std::array<std::uint32_t, 2> lanes = {kSeed, kSeed};
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) lanes[i % 2] = (lanes[i % 2] * kStep) ^ units[i];
    return static_cast<int>(lanes[0] + lanes[1] * kMix);
}

std::string LANG::Convert(int key) {
    const CfgAutoGenerateLanguageTable* row = CfgAutoGenerateLanguage::Find(key);
    return row ? row->Lang : std::string();
}

std::string UILocalization::GetLanguage(std::string_view key) {
    if (const CfgLanguageTable* row = CfgLanguage::TryFind(LanguageHash(key))) return row->Lang;
    GameLog::Warning("Not found UILanguage " + std::string(key));
    return std::string(key);
}

}  // namespace tide
