/*
 * Bakes tables written as CSV text and checks both outcomes: the values the game reads back, and
 * the mistakes reported for bad input. Good input passes through Write, Bake and LoadTables in
 * that order and is then read through the config classes. Bad input goes through MistakesOf, which
 * yields the messages to match.
 */
#include <gmock/gmock.h>

#include "bake/bake_fixture.h"
#include "data/config/constant_table.h"
#include "data/config/level_tables.h"
#include "data/config/market_tables.h"
#include "support/tables.h"

namespace tide {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using TableBake = BakeFixture;

TEST_F(TableBake, MergesTheFilesOfAllFeaturesIntoWhatTheGameReads) {
    // The second Scene file gathers the harder parts of the format: a byte order mark, CR LF line
    // ends, a comment, a line of defaults, spaces around column names, a blank line, and quoted
    // and empty cells.
    Write({
        {"b/Config/Scene.csv", "Name,Id\n椰林,1\n"},
        {"a/Config/Scene.csv",
         "\xEF\xBB\xBF# A comment\r\n"
         "default,Res,Beach_${Id}\r\n"
         "Music, Id, Name, Res, RoomNum\r\n\r\n"
         "one; two, 7, \" a,\"\"b\"\"\\n\" ,,3_2_0\r\n"
         ",5,椰林,Own\r\n"},
        {"a/Config/Language.csv", "Key,Text\nHello,你好{0}\n"},
        {"a/Config/Constant.csv", "Name,Value\nRefreshTime,5;0;0\nPopUpTime,1;2\nHigh,2.5\n"},
        {"b/Config/Constant.csv", "Name,Value\nActivityTask_startTime,1;1;1;0;0;0\nActivityTask_endTime,2;1;1;0;0;0\n"},
    });
    ASSERT_THAT(Bake().mistakes, IsEmpty());
    LoadTables();

    // Rows keep their order within a file and are not sorted by key. The file under a comes before
    // the one under b, although b is written first.
    EXPECT_THAT(LoadedTable(CfgScene::Schema()).GetKeys(), ElementsAre(7, 5, 1));
    // Spaces inside quotes stay, a doubled quote becomes one, and a backslash with n becomes a
    // line break.
    EXPECT_EQ(CfgScene::Get(7).Name, " a,\"b\"\n");
    EXPECT_THAT(CfgScene::Get(7).Music, ElementsAre("one", "two"));
    EXPECT_EQ(CfgScene::Get(7).RoomNum, (VectorI3{3, 2, 0}));
    // The default fills the empty cell of row 7 with its own Id, while row 5 keeps the value it
    // gives. Row 1 comes from the other file, which has no defaults, so its Res stays empty.
    EXPECT_EQ(CfgScene::Get(7).Res, "Beach_7");
    EXPECT_EQ(CfgScene::Get(5).Res, "Own");
    EXPECT_EQ(CfgScene::Get(1).Res, "");
    EXPECT_EQ(CfgScene::Get(1).Name, "椰林");
    EXPECT_EQ(UILocalization::GetLanguage("Hello"), "你好{0}");
    EXPECT_EQ(Constants().High, 2.5f);
    EXPECT_EQ(Constants().ActivityTask_endTime.at(0), 2);
    // A table for which no file was written still loads, with no rows.
    EXPECT_TRUE(CfgWarehouse::Rows().empty());
}

TEST_F(TableBake, NamesTheFileRowAndColumnOfAMistake) {
    // Line numbers in the messages count from 1 and include the header and blank lines, so the row
    // after one blank line is at 3. The number after "row" is the Id, not a position.
    const struct {
        std::string name;
        std::string text;
        std::string mistake;
    } cases[] = {
        {"Nothing", "Id\n1", "Nothing.csv: the game has no table Nothing"},
        {"Warehouse", "Id,Prize\n1,2", "Warehouse.csv:1: table Warehouse has no column \"Prize\""},
        {"Warehouse", "Id,Price\n\n4,1.5", "Warehouse.csv:3: row 4, column Price: \"1.5\" is not a whole number"},
        {"Warehouse", "Id,Price\n4,1,2", "Warehouse.csv:2: 3 cells under a header of 2"},
        {"Warehouse", "Id,Price\n4,\"1", "Warehouse.csv:2: a quoted cell"},
        {"Warehouse", "Price\n4", "Warehouse.csv:2: the row has no Id"},
        {"Warehouse", "Id\n4\n4", "Warehouse.csv:3: row 4, column Id: already given at x/Config/Warehouse.csv:2"},
        {"Scene", "Id,RoomNum\n1,3_2", "column RoomNum: \"3_2\" is not of the form x_y_z"},
        {"Task", "Id,Rewards\n1,Res_1001_5;", "column Rewards: \"\" is not a reward"},
        {"Task", "Id,Rewards\n1,Object_77_1", "column Rewards: there is no Object 77"},
        {"Task", "Id,NextTask\n1,2\n2,3", "Task.csv:3: row 2, column NextTask: there is no Task 3"},
        {"Objectdes", "Id,ObjectID\n1,8", "there is no Object.Group 8"},
        {"Unlock", "Id,Icon\n1,gone", "UITexture/IconFunctionUnlock/gone"},
        {"Constant", "Name,Value\nRefreshTime,5;0", "Constant.csv:2: row 1, column RefreshTime: needs 3 items"},
        {"Constant", "Name,Value\nHigh,1\nHigh,2", "Constant.csv:3: High is already given"},
        {"Language", "Key,Text\nb_C,x\nc_b,y", "Language.csv:3: row c_b, column Key: has the same hash as b_C"},
    };
    for (const auto& [name, text, mistake] : cases) {
        // Each case is baked by itself. Matching a part of the message lets a case leave out the
        // path or the tail that it does not test.
        EXPECT_THAT(MistakesOf({{"x/Config/" + name + ".csv", text}}), Contains(HasSubstr(mistake)));
    }
}

TEST_F(TableBake, ALayoutMayOnlyNameKeysThatExist) {
    // The name attribute may hold an unknown key without a complaint; only the text on the third
    // line is reported.
    const std::string layout = "<Node>\n<Text name=\"@Marker\" text=\"@Known\"/>\n<Text text=\"@Unknown\"/>\n</Node>";
    EXPECT_THAT(MistakesOf({{"x/Config/Language.csv", "Key,Text\nKnown,好"}, {"x/UIPanel/UIA.xml", layout}}),
                ElementsAre("x/UIPanel/UIA.xml:3: there is no language key \"Unknown\""));
}

}  // namespace
}  // namespace tide
