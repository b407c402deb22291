/*
 * Checks the property lists of the clock window and its controls as raw bytes, since a reader
 * finds its way through them by exact layout. A release 12 entry is a name, a space and the value;
 * otherwise it is a two-byte key and the value. Numbers are stored high byte first in both forms.
 * The helpers turn the fixed-size arrays into vectors, build an entry and search a list for it.
 */
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/Release.h"
#include "windows/ClockWindowLayout.h"

namespace Lists = ClockWindow::Lists;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each list is an array of its own size and so its own type; as vectors they can be compared and
// looped over together.
template <std::size_t N>
Bytes bytes(const std::array<std::uint8_t, N>& list)
{
    return Bytes(list.begin(), list.end());
}

// Looks for the run at any offset, not just where an entry starts. Both views carry explicit
// lengths, so zero bytes are matched like others.
template <std::size_t N>
bool holds(const std::array<std::uint8_t, N>& list, const Bytes& run)
{
    const std::string_view hay(reinterpret_cast<const char*>(list.data()), N);
    const std::string_view needle(reinterpret_cast<const char*>(run.data()), run.size());
    return hay.find(needle) != std::string_view::npos;
}

// Adds no length or type to the value, so a caller testing a string must put its four-byte length
// in front. An empty value leaves just the name and the space.
Bytes named(std::string_view name, Bytes value)
{
    Bytes out(name.begin(), name.end());
    out.push_back(' ');
    out.insert(out.end(), value.begin(), value.end());
    return out;
}

// A timer list shows how the sizes arise: Mode and Period with their spaces take 5 + 7 bytes and
// two numbers take 8, which makes 20. With two-byte keys it is 4 + 8 = 12.
TEST(ClockWindowLists, ByteLengths)
{
    EXPECT_EQ(Lists::kImageWell1List.size(), kRelease12 ? 213u : 85u);
    EXPECT_EQ(Lists::kImageWell2List.size(), kRelease12 ? 213u : 85u);
    EXPECT_EQ(Lists::kTime_textList.size(), kRelease12 ? 333u : 153u);
    EXPECT_EQ(Lists::kDate_textList.size(), kRelease12 ? 333u : 153u);
    EXPECT_EQ(Lists::kTimer1List.size(), kRelease12 ? 20u : 12u);
    EXPECT_EQ(Lists::kTimer2List.size(), kRelease12 ? 20u : 12u);
}

// The two timers differ only in the last two bytes: 0x01F4 is a period of 500 and 0x03E8 one of
// 1000.
TEST(ClockWindowLists, TimerListsByteForByte)
{
    if (kRelease12) {
        EXPECT_EQ(bytes(Lists::kTimer1List), (Bytes{0x4D, 0x6F, 0x64, 0x65, 0x20, 0x00, 0x00, 0x00, 0x02, 0x50,
                                                    0x65, 0x72, 0x69, 0x6F, 0x64, 0x20, 0x00, 0x00, 0x01, 0xF4}));
        EXPECT_EQ(bytes(Lists::kTimer2List), (Bytes{0x4D, 0x6F, 0x64, 0x65, 0x20, 0x00, 0x00, 0x00, 0x02, 0x50,
                                                    0x65, 0x72, 0x69, 0x6F, 0x64, 0x20, 0x00, 0x00, 0x03, 0xE8}));
    } else {
        EXPECT_EQ(bytes(Lists::kTimer1List),
                  (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x01, 0xF4}));
        EXPECT_EQ(bytes(Lists::kTimer2List),
                  (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x03, 0xE8}));
    }
}

// The entries whose spelling or key a reader must match exactly.
TEST(ClockWindowLists, EntriesAsTheReaderExpects)
{
    // The lowest signed 32-bit number, stored as Index in each of the four controls checked below.
    const Bytes noControlArray = {0x80, 0x00, 0x00, 0x00};
    if (kRelease12) {
        // The list spells MacProcId and MultiLine its own way; the reader ignores letter case.
        EXPECT_TRUE(holds(Lists::kWindowList, named("MacProcID", {0, 0, 0, 0})));
        EXPECT_FALSE(holds(Lists::kWindowList, named("MacProcId", {})));
        EXPECT_FALSE(holds(Lists::kWindowList, named("BalloonHelp", {})));
        EXPECT_TRUE(holds(Lists::kTime_textList, named("Multiline", {0})));
        EXPECT_TRUE(holds(Lists::kDate_textList, named("Multiline", {0})));
        // 0x7D00 is 32000.
        EXPECT_TRUE(holds(Lists::kWindowList, named("MaxWidth", {0x00, 0x00, 0x7D, 0x00})));
        EXPECT_TRUE(holds(Lists::kTime_textList, named("TextColor", {0x80, 0x00, 0x00})));
        EXPECT_TRUE(holds(Lists::kImageWell1List, named("InitialParent", {0, 0, 0, 0})));
        EXPECT_TRUE(holds(Lists::kTime_textList,
                          named("InitialParent", {0, 0, 0, 0x0A, 'I', 'm', 'a', 'g', 'e', 'W', 'e', 'l', 'l', '1'})));
        for (const Bytes& list : {bytes(Lists::kImageWell1List), bytes(Lists::kTime_textList),
                                  bytes(Lists::kImageWell2List), bytes(Lists::kDate_textList)}) {
            // Name is the first entry, Index the second.
            const std::size_t nameLength = 5 + 4 + list[8];
            // Byte 8 is the low byte of the name's length, after the five bytes of "Name " and
            // three higher length bytes. For ImageWell1 that gives 5 + 4 + 10 = 19, where Index
            // must start; its entry is six bytes of name and four of value.
            EXPECT_EQ(Bytes(list.begin() + nameLength, list.begin() + nameLength + 10), named("Index", noControlArray));
        }
    } else {
        // MacProcId is key 28, the last entry; BalloonHelp (key 23, empty) stands before it.
        const Bytes tail(Lists::kWindowList.end() - 15, Lists::kWindowList.end());
        // The 15 bytes split into 3 + 6 + 6: key 15 with a one-byte value, key 23 with a zero
        // length, and key 28 with a four-byte zero.
        EXPECT_EQ(tail,
                  (Bytes{0x00, 0x0F, 0x01, 0x00, 0x17, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1C, 0x00, 0x00, 0x00, 0x00}));
        for (const Bytes& list : {bytes(Lists::kImageWell1List), bytes(Lists::kTime_textList),
                                  bytes(Lists::kImageWell2List), bytes(Lists::kDate_textList)}) {
            // Here the key takes two bytes, so the low length byte is at 5 and Index, key 1,
            // starts at 16 for ImageWell1.
            const std::size_t nameLength = 2 + 4 + list[5];
            EXPECT_EQ(Bytes(list.begin() + nameLength, list.begin() + nameLength + 6),
                      (Bytes{0x00, 0x01, 0x80, 0x00, 0x00, 0x00}));
        }
        // TextSize is key 37 on a label, a whole number.
        EXPECT_TRUE(holds(Lists::kTime_textList, {0x00, 0x25, 0x00, 0x00, 0x00, 0x24}));
        // 0x14 is 20, and the 0x24 above is 36: the pixel sizes of the date and time fonts.
        EXPECT_TRUE(holds(Lists::kDate_textList, {0x00, 0x25, 0x00, 0x00, 0x00, 0x14}));
    }
}

} // namespace
