/*
 * Checks the binary buffer against exact bytes and round trips, and the string helpers against
 * small texts. The buffer keeps separate read and write positions over an array of fixed size, so
 * values must be read in the order they were written. The token reader holds its text in static
 * state, which SetOperateString replaces.
 */
#include "framework/config/byte_buffer.h"

#include <gmock/gmock.h>

#include "framework/config/string_convert.h"
#include "framework/config/string_format.h"
#include "framework/config/string_operate.h"

namespace tide {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(ByteBuffer, WritesLittleEndianAndReadsItBack) {
    ByteBuffer buffer(128);
    buffer.WriteShort(-2);
    buffer.WriteUInt(0x01020304);
    buffer.WriteFloat(1);
    buffer.WriteUTF("");
    // The last three bytes are the empty string: a 16-bit length of 1, which counts the
    // terminator, then the zero itself. The sv suffix keeps the embedded zeros in the expected
    // text.
    EXPECT_EQ(buffer.Written(), "\xFE\xFF\x04\x03\x02\x01\x00\x00\x80\x3F\x01\x00\x00"sv);

    buffer.Clear();
    buffer.WriteLong(-5'000'000'000);
    buffer.WriteListDouble(std::vector{0.1, -2.0});
    buffer.WriteListUTF(std::vector<std::string>{"海", ""});
    buffer.WriteVector3({1, 2, 3});
    EXPECT_EQ(buffer.ReadLong(), -5'000'000'000);
    EXPECT_THAT(buffer.ReadListDouble(), ElementsAre(0.1, -2.0));
    EXPECT_THAT(buffer.ReadListUTF(), ElementsAre("海", ""));
    EXPECT_EQ(buffer.ReadVector3(), Vec3(1, 2, 3));
    EXPECT_EQ(buffer.ReadableBytes(), 0);
}

TEST(ByteBuffer, RefusesToRunPastItsArray) {
    EXPECT_THROW(ByteBuffer("abc"sv).ReadInt(), std::out_of_range);
    EXPECT_THROW(ByteBuffer("abc"sv).ReadBytes(-1), std::out_of_range);
    // A length of 0 is refused, since even an empty string is stored with its terminator.
    EXPECT_THROW(ByteBuffer("\x00\x00"sv).ReadUTF(), std::out_of_range);
    // The count reads as 2147483647 with only four bytes behind it, so it must fail and not be
    // believed.
    EXPECT_THROW(ByteBuffer("\xFF\xFF\xFF\x7F...."sv).ReadListInt(), std::out_of_range);
    EXPECT_THROW(ByteBuffer(3).WriteInt(1), std::out_of_range);

    // The count is -3, which gives an empty list. Only its four bytes are consumed, leaving two of
    // six.
    ByteBuffer negative("\xFD\xFF\xFF\xFF.."sv);
    EXPECT_TRUE(negative.ReadListInt().empty());
    EXPECT_EQ(negative.ReadableBytes(), 2);

    ByteBuffer large(70000);
    EXPECT_THAT([&] { large.WriteUTF(std::string(65535, 'a')); },
                ThrowsMessage<std::length_error>(StrEq("String length cannot be greater than 65535 !")));
    // The refused string leaves the write position untouched. One character less fits, because
    // 65534 plus the terminator is 65535, the largest 16-bit length.
    EXPECT_EQ(large.WriterIndex(), 0);
    large.WriteUTF(std::string(65534, 'a'));
    EXPECT_EQ(large.ReadUTF().size(), 65534u);
}

TEST(ByteBuffer, MovesBytesInsideTheCallersArray) {
    std::vector<std::uint8_t> bytes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ByteBuffer buffer(bytes);
    buffer.ReadInt();
    EXPECT_TRUE(buffer.IsReadable(6));
    EXPECT_FALSE(buffer.IsReadable(7));
    // Bytes 4 to 9 move to the front, then indexes 1 to 3 are reversed, turning 5, 6, 7 into 7, 6,
    // 5. The buffer sees this because it works on the caller's array.
    buffer.DiscardReadBytes();
    ByteBuffer::ReverseOrder(bytes, 1, 3);
    EXPECT_THAT(buffer.ReadBytes(buffer.ReadableBytes()), ElementsAre(4, 7, 6, 5, 8, 9));
    EXPECT_THROW(buffer.CheckReaderIndex(1), std::out_of_range);
}

TEST(StringHelpers, TokensComeInTurnAndAnEmptyOneFails) {
    int number = 0;
    std::string word;
    StringOperate::SetOperateString("12,b,");
    EXPECT_TRUE(StringOperate::NextInt(',', number) && number == 12);
    EXPECT_TRUE(StringOperate::NextString(',', word) && word == "b");
    // With the text used up, the call returns false and also overwrites the earlier 12 with 0.
    EXPECT_FALSE(StringOperate::NextInt(',', number));
    EXPECT_EQ(number, 0);

    StringOperate::SetOperateString(",a");
    EXPECT_THAT([&] { StringOperate::NextString(',', word); },
                ThrowsMessage<std::invalid_argument>(StrEq("Invalid operate string : ,a")));
}

TEST(StringHelpers, ConvertTexts) {
    using namespace StringConvert;
    EXPECT_EQ(ReplaceSpecialChar(R"(a\nb\tc\x\)"), "a\nb\tc\\x\\");
    EXPECT_THAT(StringToValueList<int>("1||-2|", '|'), ElementsAre(1, -2));
    // Only closed braces around a complete number count: {x}, {1.} and the unclosed {4 are passed
    // over, while {{-3} still yields -3.
    EXPECT_THAT(StringToParams("a{12.5} {x} {{-3} {1.} {4"), ElementsAre(12.5f, -3.f));
    EXPECT_EQ(StringToVector3("1,2,3,4", ','), Vec3(1, 2, 3));
    EXPECT_TRUE(StringToBool(" True"));
    EXPECT_THROW(StringToValue<int>("1.5"), std::invalid_argument);
    EXPECT_EQ(StringFormat::Format("{1}/{0}", 1, "a"), "a/1");
    EXPECT_THROW(StringFormat::Format("", 1), std::invalid_argument);

    enum class Tide { Low, High };
    const EnumMembers<Tide> names = {"Tide", {{"Low", Tide::Low}, {"High", Tide::High}}};
    EXPECT_EQ(NameToEnum("High", names), IndexToEnum(1, names));
    EXPECT_THAT([&] { IndexToEnum(2, names); },
                ThrowsMessage<std::invalid_argument>(StrEq("Enum Tide is not defined index 2")));
}

}  // namespace
}  // namespace tide
