/*
 * Checks how binary table files, reward cells and the language hash are read, and how rows are
 * looked up afterwards. Int, Utf and Record build a file's bytes from the inside out: cells join
 * into a row, and a row gets its mark and size. Parse feeds those bytes to one table and turns a
 * thrown failure into text, so a test can compare the message and then look at the rows that were
 * kept. The last two tests fill tables and constants from text instead.
 */
#include <gmock/gmock.h>

#include "data/config/constant_table.h"
#include "data/config/hall_tables.h"
#include "data/config/level_tables.h"
#include "data/config/market_tables.h"
#include "data/config/text_tables.h"
#include "data/config/worker_tables.h"
#include "framework/config/byte_buffer.h"
#include "support/log_watch.h"
#include "support/tables.h"

namespace tide {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The files of these tests are put together here, byte by byte, and not by the code that the baker uses.
std::string Int(std::uint32_t value) {
    // Lowest byte first: Int(77) gives 4D 00 00 00. A negative argument wraps to its unsigned
    // form, so -4 is written as FC FF FF FF.
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

// The length takes two bytes and counts the closing zero: "a" becomes 02 00 61 00, and an empty
// text is 01 00 00, never a length of 0.
std::string Utf(const std::string& text) {
    return Int(text.size() + 1).substr(0, 2) + text + '\0';
}

std::string Record(const std::string& row) {
    return "\x2B\x2B" + Int(row.size()) + row;
}

/// Reads the bytes into the table, and gives the failure's text, if any.
template <class Config>
std::string Parse(const std::string& bytes) {
    // Starts from an empty table, since keys left by an earlier parse would count as duplicates
    // when the same rows are read again.
    SetRows<Config>("");
    try {
        LoadedTable(Config::Schema()).ParseDataFromCustomData(bytes);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(TableFile, EveryKindOfCellReadsFromHandMadeBytes) {
    // The size 0x0A is ten bytes: four for the id 77, two for the length and four for the text
    // with its zero. The s suffix keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(Parse<CfgAutoGenerateLanguage>("\x2B\x2B\x0A\x00\x00\x00"
                                             "\x4D\x00\x00\x00"
                                             "\x04\x00\xE6\xB5\xB7\x00"s),
              "");
    // The name is stored as 77, the id of the language row just read. The 2 counts the texts of
    // the list that follows.
    EXPECT_EQ(Parse<CfgScene>(Record(Int(9) + Int(77) + Int(2) + Utf("a") + Utf("") + Utf("Beach") + Utf("") +
                                     Utf("3_2") + Utf("x_-1_0_8") + Int(-4))),
              "");
    const CfgSceneTable& scene = CfgScene::Get(9);
    EXPECT_EQ(scene.Name, "海");
    EXPECT_THAT(scene.Music, ElementsAre("a", ""));
    EXPECT_EQ(scene.Res, "Beach");
    // A missing part reads as 0, and so does the unreadable x; a fourth part is dropped.
    EXPECT_EQ(scene.RoomNum, (VectorI3{3, 2, 0}));
    EXPECT_EQ(scene.StartPoint, (VectorI3{0, -1, 0}));
    EXPECT_EQ(scene.BagNumber, -4);

    // The last two cells are the bit patterns of floats: 0x3FC00000 is 1.5 and 0xBE800000 is
    // -0.25. Both are exact in binary, so they can be compared without a tolerance.
    Parse<CfgSkilleffect>(Record(Int(1) + Utf("") + Int(15) + Int(0x3FC00000) + Int(0xBE800000)));
    EXPECT_EQ(CfgSkilleffect::Get(1).EffectType, SkillEffectType::AutoGatherReduceTime);
    EXPECT_EQ(CfgSkilleffect::Get(1).EffectParam1, 1.5f);
    EXPECT_EQ(CfgSkilleffect::Get(1).EffectParam2, -0.25f);

    Parse<CfgArealist>(Record(Int(1) + Utf("") + Int(2) + Int(5) + Int(6) + Utf("1.5_2_3;") + Utf("") + Int(0)));
    EXPECT_THAT(CfgArealist::Get(1).LegendList, ElementsAre(5, 6));
    // The closing semicolon starts one more item, which is empty and reads as a zero vector.
    EXPECT_THAT(CfgArealist::Get(1).LegendPoint, ElementsAre(VectorF3{1.5f, 2, 3}, VectorF3{}));

    const auto agreement = [](int id, char flag) {
        return Record(Int(id) + Utf("") + flag + Utf("") + Utf("") + Utf(""));
    };
    Parse<CfgAgreementContent>(agreement(1, 1) + agreement(2, 2));
    EXPECT_TRUE(CfgAgreementContent::Get(1).Switch);
    // A flag takes one byte, and a 2 in it does not count as true.
    EXPECT_FALSE(CfgAgreementContent::Get(2).Switch);

    Parse<CfgLanguage>(Record(Utf("abc") + Utf("你好") + Utf("note")));
    // The row holds no number of its own; its id is the hash of its key, the same value
    // LanguageHash gives below.
    EXPECT_EQ(CfgLanguage::Rows().front().Id, 1099313834);
    EXPECT_EQ(UILocalization::GetLanguage("abc"), "你好");
}

TEST(TableFile, ABadRecordEndsTheFileAndKeepsTheRowsBeforeIt) {
    // The smallest whole row of this table: 4 + 4 + 4 + 3 + 4 = 19 bytes, or 25 with its mark and
    // size.
    const auto row = [](int id) { return Int(id) + Int(0) + Int(0) + Utf("") + Int(0); };
    const std::string good = Record(row(9)) + Record(row(7));
    const std::string padding(262145, '\0');
    const struct {
        std::string tail;
        std::string failure;
    } cases[] = {
        {"\x2B\x2B...", ""},
        {"\x2B\x2C" + Int(0), "Table stream head is invalid. File is  , tab line is 3"},
        {Record(row(1)).substr(0, 12), "Table stream size is invalid. File is , tab line 3"},
        {"\x2B\x2B" + Int(262145) + padding, "Table stream size is invalid"},
        {Record(Int(1)), "ReadTab falied. File is , tab line 3. Error : "},
        {Record(Int(1) + Int(0) + Int(0) + Int(0) + Int(0)), "ReadTab falied"},
        {Record(Int(1) + Int(0) + Int(0) + Utf("") + Int(0x7FFFFFFF)), "ReadTab falied"},
        {Record(row(7)), "The tab key is already exist. Type is CfgMarketblock, file is , key is 7"},
    };
    for (const auto& [tail, failure] : cases) {
        const std::string found = Parse<CfgMarketblock>(good + tail);
        EXPECT_THAT(found, StartsWith(failure));
        // Every text starts with an empty one, so the check above cannot notice an unexpected
        // failure; this one does.
        EXPECT_EQ(found.empty(), failure.empty()) << found;
        EXPECT_THAT(LoadedTable(CfgMarketblock::Schema()).GetKeys(), ElementsAre(9, 7)) << failure;
    }

    // The largest size passes, and the next record is read from where the row ended, not from where the size points.
    EXPECT_THAT(Parse<CfgMarketblock>("\x2B\x2B" + Int(262144) + row(1) + good + padding), HasSubstr("tab line is 4"));
}

TEST(TableFile, RewardsForgiveWhatTheyCannotRead) {
    const auto list = [](const std::string& text) {
        const std::string cell = Utf(text);
        ByteBuffer buffer(cell);
        return Reward::ParseList(buffer);
    };
    const Reward coins{ItemType::Res, 1001, 500};
    // The type may be given by name or by number, and a fourth part is ignored.
    EXPECT_THAT(list("Res_1001_500;1_1001_500_9"), ElementsAre(coins, coins));
    // Names are matched by case, so "res" gives None. A missing or unreadable number becomes 0,
    // and the other parts keep their values.
    EXPECT_THAT(list("res_1001;5_x_2"), ElementsAre(Reward{ItemType::None, 1001, 0}, Reward{ItemType::Object, 0, 2}));
    // An empty cell still gives one default reward, not an empty list; a closing semicolon adds
    // one in the same way.
    EXPECT_THAT(list(""), ElementsAre(Reward{}));
    EXPECT_THAT(list("1_1001_500;"), ElementsAre(coins, Reward{}));
}

TEST(TableFile, TheLanguageHashCountsUtf16UnitsUpToAZero) {
    EXPECT_EQ(LanguageHash(""), 371857150);
    EXPECT_EQ(LanguageHash("abc\0d"s), 1099313834);
    // The shell lies outside the basic plane and takes two UTF-16 units, so this text counts as
    // three units, not two characters.
    EXPECT_EQ(LanguageHash("海🐚"), 924054528);
}

TEST(Tables, LookupsOfAMissingRowDifferOnlyInHowLoudTheyAre) {
    SetRows<CfgOrder>("Id,LevelId,TaskTitle\n5,2,甲\n3,1,乙\n4,2,丙");
    EXPECT_EQ(CfgOrder::Rows().back().TaskTitle, "丙");
    // Matches come in row order, 5 before 4, and point at the very rows that Get returns.
    EXPECT_THAT(CfgOrder::Where(&CfgOrderTable::LevelId, 2), ElementsAre(&CfgOrder::Get(5), &CfgOrder::Get(4)));
    EXPECT_THROW(CfgOrder::Get(6), std::out_of_range);
    EXPECT_THROW(CfgOrder::Rows()[3], std::out_of_range);
    EXPECT_EQ(CfgOrder::TryFind(6), nullptr);
    EXPECT_EQ(LANG::Convert(999), "");
    EXPECT_EQ(UILocalization::GetLanguage("NoSuchKey"), "NoSuchKey");
    // The missing key is returned as its own text and warned about once; the empty text for 999
    // adds nothing to this count.
    EXPECT_EQ(TakeWarnings("[Game] Not found UILanguage NoSuchKey"), 1);
}

TEST(Tables, FixturesChangeOnlyTheConstantsTheyName) {
    SetConstants("MaxChance,5\nRefreshTime,5;0;0");
    // The second call names CostDig alone; the values set by the first must survive it.
    SetConstants("CostDig,1.5");
    EXPECT_EQ(Constants().MaxChance, 5);
    EXPECT_EQ(Constants().CostDig, 1.5f);
    EXPECT_THAT(Constants().RefreshTime, ElementsAre(5, 0, 0));
}

}  // namespace
}  // namespace tide
