/*
 * Checks the text functions for counting, cutting and number conversion, and how String shares its
 * bytes. Most tests walk a table of inputs and expected results, with a trace that names the
 * failing row. Lengths and positions count characters, not bytes, and cuts outside the text are
 * clamped instead of failing. The tests share no changing state and can run in any order.
 */
#include <climits>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "framework/String.h"

using framework::Encoding;
using framework::String;

namespace {

// "é" is two bytes, "日", "本", "語" three each, "😀" four.
const char* const kAccented = "h\u00e9llo";
// Three characters in nine bytes, so a cut that counted bytes would split a character.
const char* const kKanji = "\u65e5\u672c\u8a9e";

struct LenRow {
    const char* text;
    std::int32_t chars;
};

TEST(Texts, LenCountsCharactersNotBytes)
{
    // The accented row has five characters in six bytes. The emoji counts as one, although it
    // takes four bytes here and would take two units in UTF-16.
    const LenRow rows[] = {
        {"", 0}, {"a", 1}, {"Hello", 5}, {kAccented, 5}, {kKanji, 3}, {"\U0001F600", 1}, {"2009-10-23 13:01:05", 19},
    };
    for (const LenRow& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(framework::Len(String(r.text)), r.chars);
    }
}

TEST(Texts, ZeroBytesArePartOfTheText)
{
    const std::uint8_t raw[] = {'a', 0, 'b', 0};
    // The length comes from the array, so the zero at index 1 does not end the text.
    const String s = String::fromBytes(raw);
    EXPECT_EQ(s.byteCount(), 4u);
    EXPECT_EQ(framework::Len(s), 4);
    EXPECT_EQ(framework::Mid(s, 3, 1).str(), "b");
}

// Mid2 is Mid called without a length.
enum class Fn { Mid, Mid2, Left, Right };

struct CutRow {
    Fn fn;
    const char* text;
    std::int32_t a, b; // Mid: start, length; Mid2: start; Left/Right: count
    const char* expected;
};

TEST(Texts, CutsAreOneBasedAndClamped)
{
    // A start below 1 moves to 1 and the length is kept in full, so Mid("Hello", 0, 2) is "He" and
    // not "H". The INT32_MAX rows would overflow a 32-bit start + length: from 2 the rest, "ello",
    // is due, and from far past the end nothing. INT32_MIN as a count behaves like other negative
    // counts and gives an empty text.
    const CutRow rows[] = {
        // Mid: positions from 1, in characters.
        {Fn::Mid, "Hello", 1, 3, "Hel"},
        {Fn::Mid, "Hello", 2, 3, "ell"},
        {Fn::Mid, "Hello", 5, 1, "o"},
        {Fn::Mid, "Hello", 5, 9, "o"},
        {Fn::Mid, "Hello", 6, 1, ""},
        {Fn::Mid, "Hello", 2, 0, ""},
        {Fn::Mid, "Hello", 2, -1, ""},
        {Fn::Mid, "Hello", 2, INT32_MIN, ""},
        {Fn::Mid, "Hello", 2, INT32_MAX, "ello"},
        {Fn::Mid, "Hello", INT32_MAX, INT32_MAX, ""},
        {Fn::Mid, "Hello", 0, 2, "He"}, // a start before the first character is the first
        {Fn::Mid, "Hello", INT32_MIN, 2, "He"},
        {Fn::Mid, "", 1, 1, ""},
        {Fn::Mid, kAccented, 2, 3, "\u00e9ll"},
        {Fn::Mid, kKanji, 2, 1, "\u672c"},
        {Fn::Mid, kKanji, 3, 5, "\u8a9e"},
        {Fn::Mid, "2009-10-23 13:01:05", 6, 2, "10"},
        // Mid without a length: to the end.
        {Fn::Mid2, "Hello", 3, 0, "llo"},
        {Fn::Mid2, "Hello", 1, 0, "Hello"},
        {Fn::Mid2, "Hello", 6, 0, ""},
        {Fn::Mid2, "Hello", 99, 0, ""},
        {Fn::Mid2, kKanji, 2, 0, "\u672c\u8a9e"},
        // Left and Right.
        {Fn::Left, "Hello", 2, 0, "He"},
        {Fn::Left, "Hello", 0, 0, ""},
        {Fn::Left, "Hello", -3, 0, ""},
        {Fn::Left, "Hello", INT32_MIN, 0, ""},
        {Fn::Left, "Hello", 99, 0, "Hello"},
        {Fn::Left, kKanji, 2, 0, "\u65e5\u672c"},
        {Fn::Right, "Hello", 2, 0, "lo"},
        {Fn::Right, "Hello", 0, 0, ""},
        {Fn::Right, "Hello", -1, 0, ""},
        {Fn::Right, "Hello", INT32_MIN, 0, ""},
        {Fn::Right, "Hello", 5, 0, "Hello"},
        {Fn::Right, "Hello", INT32_MAX, 0, "Hello"},
        {Fn::Right, "", 3, 0, ""},
        {Fn::Right, kAccented, 4, 0, "\u00e9llo"},
        {Fn::Right, kKanji, 2, 0, "\u672c\u8a9e"},
        {Fn::Right, "2009-10-23 13:01:05", 8, 0, "13:01:05"},
    };
    for (const CutRow& r : rows) {
        // The function prints as its number: 0 Mid, 1 Mid2, 2 Left, 3 Right.
        SCOPED_TRACE(::testing::Message() << r.text << " " << int(r.fn) << " " << r.a << " " << r.b);
        const String s(r.text);
        String got;
        // Only Mid reads b; the rows of the other functions carry 0 there.
        switch (r.fn) {
        case Fn::Mid: got = framework::Mid(s, r.a, r.b); break;
        case Fn::Mid2: got = framework::Mid(s, r.a); break;
        case Fn::Left: got = framework::Left(s, r.a); break;
        case Fn::Right: got = framework::Right(s, r.a); break;
        }
        EXPECT_EQ(got.str(), r.expected);
    }
}

TEST(Texts, CutsKeepTheEncoding)
{
    const String ascii("ABCDEF", Encoding::ASCII);
    EXPECT_EQ(framework::Mid(ascii, 2, 2).encoding(), Encoding::ASCII);
    EXPECT_EQ(framework::Right(ascii, 2).encoding(), Encoding::ASCII);
    // Even a cut that leaves no characters carries the encoding of its source.
    EXPECT_EQ(framework::Left(ascii, 0).encoding(), Encoding::ASCII);
}

struct ValRow {
    const char* text;
    double value;
};

TEST(Texts, ValReadsTheLeadingDecimalNumber)
{
    // Leading blanks and a sign are accepted, and reading stops at the first character that does
    // not fit: "10-23" gives 10. Text without a leading number gives 0 and no error. "0x1F" is 0
    // because reading ends at the x, whereas strtod would take it as hexadecimal 31.
    const ValRow rows[] = {
        {"08", 8}, // base ten, never octal
        {"09", 9},      {"0", 0},      {"2009", 2009}, {"31", 31}, {"-17", -17}, {"+5", 5}, {"  42", 42}, {"\t7", 7},
        {"3.25", 3.25}, {"12abc", 12}, {"10-23", 10},  {"", 0},    {"abc", 0},   {"-", 0},  {" ", 0},     {"0x1F", 0},
    };
    for (const ValRow& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_DOUBLE_EQ(framework::Val(String(r.text)), r.value);
    }
}

TEST(Texts, StrWritesDecimalDigits)
{
    // INT32_MIN is the row that breaks a conversion which first negates the value, as 2147483648
    // does not fit in 32 bits.
    const struct {
        std::int32_t value;
        const char* text;
    } rows[] = {
        {0, "0"},
        {7, "7"},
        {-1, "-1"},
        {500, "500"},
        {2009, "2009"},
        {1000000, "1000000"},
        {INT32_MAX, "2147483647"},
        {INT32_MIN, "-2147483648"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(framework::Str(r.value).str(), r.text);
        // The way back is exact, since a double holds every 32-bit integer.
        EXPECT_DOUBLE_EQ(framework::Val(framework::Str(r.value)), double(r.value));
    }
}

TEST(Texts, CopiesShareTheirBytes)
{
    const String a("shared");
    const String b = a;
    // Equal addresses show that the copy took no new buffer; the count of 2 below stands for a and
    // b.
    EXPECT_EQ(a.bytes().data(), b.bytes().data());
    EXPECT_EQ(a.useCount(), 2);
    // Appending an empty text gives back the same buffer, while appending "!" has to yield new
    // content.
    EXPECT_EQ((a + String()).bytes().data(), a.bytes().data());
    EXPECT_EQ((a + String("!")).str(), "shared!");
}

} // namespace
