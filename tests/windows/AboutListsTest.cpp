/*
 * Checks the byte lists that describe the About window and its controls against tables of expected
 * entries. Head, Well, Button and TextControl build a control's table from its Place, and
 * ExpectEntries walks table and list side by side. Entries of the other release are left out by
 * InThisRelease, both when the length is added up and when the bytes are read. The order in a
 * table is the order required in the list, so moving an entry makes the test fail.
 */
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/BuildSettings.h"
#include "common/Release.h"
#include "windows/AboutText.h"
#include "windows/AboutWindowLayout.h"

namespace Lists = AboutWindow::Lists;

namespace {

enum class In { Both, R12, R11 };

// One entry as the layout tables give it: its name in release 1.2's list, its key in 1.1's,
// its type ('i' Int32, 'b' Boolean, 'c' colour, 't' text) and its value.
struct E {
    // In release 1.1 the name is not in the bytes and serves only to label failures.
    std::string_view name;
    // Entries found only in 1.2 carry -1, which is never compared because keys are read only in
    // 1.1.
    int key;
    char type;
    std::int64_t value = 0;
    std::string_view text = {};
    In in = In::Both;
};

// For an entry tied to one release, the two sides of the comparison agree just when that release
// is the one being built: R11 gives false, which equals kRelease12 in a 1.1 build.
bool InThisRelease(const E& e) { return e.in == In::Both || (e.in == In::R12) == kRelease12; }

// The bytes the value takes after its name or key. A text is preceded by a four-byte length, so
// "System" takes 4 + 6 = 10.
std::size_t ValueSize(const E& e)
{
    switch (e.type) {
    case 'i': return 4;
    case 'b': return 1;
    case 'c': return 3;
    default: return 4 + e.text.size();
    }
}

std::size_t ExpectedLength(const std::vector<E>& entries)
{
    std::size_t n = 0;
    // In 1.2 a name is followed by one blank, in 1.1 a key takes two bytes. "Left" with its Int32
    // thus adds 5 + 4 = 9 bytes in 1.2 and 2 + 4 = 6 in 1.1.
    for (const E& e : entries)
        if (InThisRelease(e)) n += (kRelease12 ? e.name.size() + 1 : 2) + ValueSize(e);
    return n;
}

template <std::size_t N>
void ExpectEntries(const std::array<std::uint8_t, N>& list, const std::vector<E>& entries)
{
    // This comes first because pos moves by the expected sizes: once the totals agree, no read
    // below can pass the end of the list.
    ASSERT_EQ(N, ExpectedLength(entries));
    const std::string_view bytes(reinterpret_cast<const char*>(list.data()), N);
    const auto number = [&](std::size_t at, std::size_t width) {
        std::uint32_t v = 0;
        // The highest byte comes first: 00 00 01 AA reads as 1 * 256 + 170 = 426. The cast to an
        // unsigned byte keeps values from 0x80 up from being sign-extended.
        for (std::size_t i = 0; i < width; ++i) v = v << 8 | std::uint8_t(bytes[at + i]);
        return v;
    };
    std::size_t pos = 0;
    for (const E& e : entries) {
        if (!InThisRelease(e)) continue;
        SCOPED_TRACE(std::string(e.name));
        if constexpr (kRelease12) {
            // A wrong name or key ends the check of this list, since everything after it would
            // probably be out of step. A wrong number below is only noted, as its width is known
            // and the walk can go on.
            ASSERT_EQ(bytes.substr(pos, e.name.size() + 1), std::string(e.name) + " ");
            pos += e.name.size() + 1;
        } else {
            ASSERT_EQ(number(pos, 2), std::uint32_t(e.key));
            pos += 2;
        }
        switch (e.type) {
        // Both sides are compared as unsigned 32-bit numbers, so a negative expected value matches
        // its two's complement bytes.
        case 'i': EXPECT_EQ(number(pos, 4), std::uint32_t(e.value)); break;
        case 'b': EXPECT_EQ(number(pos, 1), std::uint32_t(e.value)); break;
        case 'c': EXPECT_EQ(number(pos, 3), std::uint32_t(e.value)); break;
        // The length has to match before the characters are compared, because the next entry is
        // looked for straight after them.
        default: ASSERT_EQ(number(pos, 4), e.text.size()); EXPECT_EQ(bytes.substr(pos + 4, e.text.size()), e.text);
        }
        pos += ValueSize(e);
    }
    EXPECT_EQ(pos, N);
}

// The Index that Head expects of each control. Its bytes are 80 00 00 00.
constexpr std::int64_t kNoArray = INT32_MIN;

struct Place {
    std::string_view name;
    int left, top, width, height;
    std::string_view parent;
    int tab;
    // In the order left, top, right, bottom, as Head reads them.
    std::array<bool, 4> locks;
};

// The entries that open each control's list, whatever its kind. The 1.2 lists have two more than
// those of 1.1, TabIndex and TabStop, so p.tab has no effect in a 1.1 build.
std::vector<E> Head(const Place& p)
{
    return {{"Name", 0, 't', 0, p.name},         {"Index", 1, 'i', kNoArray},
            {"Left", 19, 'i', p.left},           {"Top", 20, 'i', p.top},
            {"Width", 21, 'i', p.width},         {"Height", 22, 'i', p.height},
            {"LockLeft", 26, 'b', p.locks[0]},   {"LockTop", 27, 'b', p.locks[1]},
            {"LockRight", 28, 'b', p.locks[2]},  {"LockBottom", 29, 'b', p.locks[3]},
            {"TabPanelIndex", 2, 'i', 0},        {"TabIndex", -1, 'i', p.tab, {}, In::R12},
            {"TabStop", -1, 'b', 1, {}, In::R12}};
}

// Joins two tables in order, so that Head's entries stay in front of those of the control's own
// kind.
std::vector<E> operator+(std::vector<E> a, const std::vector<E>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// InitialParent comes straight after the shared entries here, while Button and TextControl have it
// last.
std::vector<E> Well(const Place& p)
{
    return Head(p) + std::vector<E>{{"InitialParent", 31, 't', 0, p.parent},
                                    {"Visible", 18, 'b', 1},
                                    {"HelpTag", 14, 't', 0, ""},
                                    {"AutoDeactivate", 25, 'b', 1},
                                    {"Enabled", 23, 'b', 1}};
}

// One flag serves both Default and Cancel, so a button expected to answer to one is expected to
// answer to the other.
std::vector<E> Button(const Place& p, std::string_view caption, bool isDefault, bool bold)
{
    return Head(p) + std::vector<E>{{"Caption", 32, 't', 0, caption},
                                    {"Default", 33, 'b', isDefault},
                                    {"Cancel", 34, 'b', isDefault},
                                    {"Enabled", 23, 'b', 1},
                                    {"Visible", 18, 'b', 1},
                                    {"HelpTag", 14, 't', 0, ""},
                                    {"AutoDeactivate", 25, 'b', 1},
                                    {"TextFont", 35, 't', 0, "System"},
                                    {"TextSize", 36, 'i', 16, {}, In::R11},
                                    {"Bold", 37, 'b', bold},
                                    {"Italic", 38, 'b', 0},
                                    {"Underline", 39, 'b', 0},
                                    {"InitialParent", 31, 't', 0, p.parent}};
}

// Keys have a meaning only within one kind of list: 34 is Border here but Cancel in a button, and
// 36 is ReadOnly here but TextSize there. The Text entry takes its characters from AboutText, so
// an edit to that text changes the expected length as well.
std::vector<E> TextControl(const Place& p)
{
    return Head(p) + std::vector<E>{{"Border", 34, 'b', 0},
                                    {"Multiline", 35, 'b', 1},
                                    {"ScrollbarHorizontal", 42, 'b', 0},
                                    {"ScrollbarVertical", 43, 'b', 1},
                                    {"Styled", 38, 'b', 0},
                                    {"Password", 37, 'b', 0, {}, In::R11},
                                    {"UseFocusRing", 66, 'b', 1},
                                    {"TextColor", 40, 'c', 0x000000},
                                    {"BackColor", 41, 'c', 0xFFFFFF},
                                    {"Enabled", 23, 'b', 1},
                                    {"Format", 71, 't', 0, ""},
                                    {"Visible", 18, 'b', 1},
                                    {"HelpTag", 14, 't', 0, ""},
                                    {"AutoDeactivate", 25, 'b', 1},
                                    {"HideSelection", -1, 'b', 1, {}, In::R12},
                                    {"TextFont", 45, 't', 0, "System"},
                                    {"TextSize", 46, 'i', 0, {}, In::R11},
                                    {"Bold", 47, 'b', 0},
                                    {"Italic", 48, 'b', 0},
                                    {"Underline", 49, 'b', 0},
                                    {"Text", 32, 't', 0, AboutText::kText},
                                    {"Mask", 73, 't', 0, ""},
                                    {"ReadOnly", 36, 'b', 1},
                                    {"LimitText", 53, 'i', 0},
                                    {"AcceptTabs", 39, 'b', 0},
                                    {"Alignment", 69, 'i', 0},
                                    {"DataSource", 67, 't', 0, ""},
                                    {"DataField", 68, 't', 0, ""},
                                    {"InitialParent", 31, 't', 0, p.parent}};
}

// The window's own list, which starts without Head's entries and numbers its keys its own way:
// Width is 3 here and 21 in a control. The height differs by 29 between the releases. AboutCancel,
// checked only in 1.2, reaches from 384 to 404, which fits in 413 but lies wholly below a height
// of 384.
const std::vector<E> kWindow = {
    {"Placement", 5, 'i', 4},
    {"Width", 3, 'i', 426},
    {"Height", 4, 'i', kRelease12 ? 413 : 384},
    {"MinWidth", 24, 'i', 64},
    {"MinHeight", 25, 'i', 64},
    {"MaxWidth", 26, 'i', 32000},
    {"MaxHeight", 27, 'i', 32000},
    {"Frame", 16, 'i', 9},
    {"Composite", 17, 'b', 1},
    {"HasBackColor", 21, 'b', 0},
    {"BackColor", 22, 'c', 0xFFFFFF},
    {"Title", 6, 't', 0, "About Talvaro"},
    {"Visible", 0, 'b', 0},
    {"FullScreen", 7, 'b', 0},
    {"MenuBarVisible", 8, 'b', 1},
    {"CloseButton", 10, 'b', 1},
    {"Resizeable", 12, 'b', 0},
    {"LiveResize", 18, 'b', 0},
    {"MaximizeButton", 14, 'b', 0},
    {"MinimizeButton", 15, 'b', 0},
    {"BalloonHelp", 23, 't', 0, "", In::R11},
    {"MacProcID", 28, 'i', 0},
};

constexpr bool L = kRelease12; // release 1.2 locks the top left; 1.1 only PushButton2's bottom
const Place kImageWell1{"ImageWell1", 9, 6, 409, 366, "", 0, {L, L, false, false}};
const Place kImageWell2{"ImageWell2", 26, 20, 162, 166, "ImageWell1", 0, {L, L, false, false}};
const Place kPushButton1{"PushButton1", 200, 26, 206, 55, "ImageWell1", 1, {L, L, false, false}};
// This button differs from its neighbours: its bottom is locked and its top free in both releases,
// and only the left lock follows L.
const Place kPushButton2{"PushButton2", 200, 113, 204, 55, "ImageWell1", 2, {L, false, false, true}};
const Place kEditField1{"EditField1", 19, 198, 387, 166, "ImageWell1", 3, {L, L, false, false}};
const Place kAboutCancel{"AboutCancel", 338, 384, 80, 20, "", 1, {true, true, false, false}};

TEST(AboutLists, EntryByEntryToTheLastByte)
{
    {
        // The trace lasts until its block closes, so a failure is labelled with the one list it
        // belongs to.
        SCOPED_TRACE("window");
        ExpectEntries(Lists::kWindowList, kWindow);
    }
    {
        SCOPED_TRACE("ImageWell1");
        ExpectEntries(Lists::kImageWell1List, Well(kImageWell1));
    }
    {
        SCOPED_TRACE("ImageWell2");
        ExpectEntries(Lists::kImageWell2List, Well(kImageWell2));
    }
    {
        SCOPED_TRACE("PushButton1");
        ExpectEntries(Lists::kPushButton1List, Button(kPushButton1, "Send Email to Tamsek", false, true));
    }
    {
        SCOPED_TRACE("PushButton2");
        // An entry keeps only a view of its caption, so the joined string needs a name that
        // outlives the comparison.
        const std::string caption = std::string("Visit ") + BuildSettings::kWebPageHost;
        ExpectEntries(Lists::kPushButton2List, Button(kPushButton2, caption, false, true));
    }
    {
        SCOPED_TRACE("EditField1");
        ExpectEntries(Lists::kEditField1List, TextControl(kEditField1));
    }
    if (kRelease12) {
        SCOPED_TRACE("AboutCancel");
        ExpectEntries(Lists::kAboutCancelList, Button(kAboutCancel, "Cancel", true, false));
    }
}

// Sizes and units are set by calls in 1.2: its lists hold neither.
TEST(AboutLists, Release12SpellsItsNamesAsWrittenAndLeavesSizesToCalls)
{
    if constexpr (!kRelease12) GTEST_SKIP() << "numbered lists hold no names";
    const auto text = [](const auto& list) {
        return std::string(reinterpret_cast<const char*>(list.data()), list.size());
    };
    const std::string window = text(Lists::kWindowList), edit = text(Lists::kEditField1List);
    // The search minds upper and lower case, and the blank is the byte that ends a name in the
    // list. "MacProcID " is therefore found only if spelled exactly so.
    EXPECT_NE(window.find("MacProcID "), std::string::npos);
    EXPECT_EQ(window.find("MacProcId "), std::string::npos);
    for (const char* name : {"Multiline ", "ScrollbarHorizontal ", "ScrollbarVertical "})
        EXPECT_NE(edit.find(name), std::string::npos) << name;
    for (const char* name : {"MultiLine ", "ScrollBarHorizontal ", "ScrollBarVertical "})
        EXPECT_EQ(edit.find(name), std::string::npos) << name;
    for (const std::string& list :
         {text(Lists::kPushButton1List), text(Lists::kPushButton2List), text(Lists::kAboutCancelList), edit}) {
        // Searching the raw bytes also catches an entry placed anywhere in the list, without
        // relying on the tables above.
        EXPECT_EQ(list.find("TextSize "), std::string::npos);
        EXPECT_EQ(list.find("TextUnit "), std::string::npos);
    }
}

} // namespace
