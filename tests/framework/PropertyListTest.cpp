/*
 * Tests the byte lists that set an object's properties, from both ends: EncodePropertyList, which
 * makes them at compile time, and SetProperties_, which applies them. An entry is a property's
 * name and a blank, or a two-byte key, followed straight by the value, with no type or separator.
 * The reader therefore needs the class's table to know how long a value is, and one wrong length
 * spoils all that follows. The small helpers build expected bytes by hand, independently of the
 * encoder. SetProperties_ is exercised in the form this binary runs, chosen by kNamed, while the
 * encoder is checked in both.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/Release.h"
#include "framework/ClassTable.h"
#include "framework/Exceptions.h"
#include "framework/PropertyList.h"
#include "framework/PushButton.h"
#include "framework/Runtime.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "support/Fixtures.h"

using namespace framework;

namespace {

using Bytes = std::vector<std::uint8_t>;
// Tests that apply lists branch on this, so a single build covers the reader for one form; the
// other form needs its own build.
constexpr bool kNamed = kForm == FrameworkForm::Current;

// Most significant byte first: 500 is 0x1F4 and gives 00 00 01 F4. The cast to unsigned comes
// first so that negative values shift as plain bit patterns, and -1 gives four FF bytes.
Bytes i32(std::int32_t v)
{
    const auto u = std::uint32_t(v);
    return {std::uint8_t(u >> 24), std::uint8_t(u >> 16), std::uint8_t(u >> 8), std::uint8_t(u)};
}
Bytes boolean(bool v) { return {std::uint8_t(v ? 1 : 0)}; }
// Three bytes, red first in the usual notation: 0x102030 gives 10 20 30. The top byte of v is
// dropped.
Bytes rgb(std::uint32_t v) { return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)}; }
Bytes raw(std::string_view s) { return Bytes(s.begin(), s.end()); }
// A four-byte count comes before the bytes, and there is no terminator. The count is in bytes, not
// characters: "UTC" becomes 00 00 00 03 U T C, and empty text is four zero bytes.
Bytes text(std::string_view s)
{
    Bytes out = i32(std::int32_t(s.size()));
    out.insert(out.end(), s.begin(), s.end());
    return out;
}
Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// The first blank ends the name, so a value may itself hold blanks.
Bytes named(std::string_view name, const Bytes& value) { return cat({raw(name), raw(" "), value}); }
// The key is also written high byte first: 41 becomes 00 29.
Bytes keyed(std::uint16_t key, const Bytes& value) { return cat({{std::uint8_t(key >> 8), std::uint8_t(key)}, value}); }
// One entry in the form this binary runs: by name, or by key.
Bytes entry(std::string_view name, std::uint16_t key, const Bytes& value)
{
    // Callers give both name and key, but one of them is ignored in any given build. A mistake in
    // the other shows up only when the other form is built.
    return kNamed ? named(name, value) : keyed(key, value);
}

// The length comes from the vector, so zero bytes stay part of the list.
String list(const Bytes& b) { return String::fromBytes(b); }
template <std::size_t N>
Bytes bytesOf(const std::array<std::uint8_t, N>& a)
{
    return Bytes(a.begin(), a.end());
}

// The cast is unchecked: cls must be a class whose objects really are of type T. When creation
// fails the test is marked as failed but goes on, and the caller gets an empty Ref.
template <class T>
Ref<T> newObject(const ClassTable* cls)
{
    const Ref<Object> o = RuntimeNewObject(cls);
    if (!o) ADD_FAILURE() << "no object of " << cls->name;
    return Ref<T>(static_cast<T*>(o.get()));
}

// A program's timer class: no properties of its own, so its chain is Timer's.
const ClassTable* listTimerClass()
{
    // The static makes the class once, on first use, however many tests ask for it.
    static const ClassTable* cls = NewClassTable("Test.ListTimer", Timer::Lookup_());
    return cls;
}

const Bytes kTimer1Named = {0x4D, 0x6F, 0x64, 0x65, 0x20, 0x00, 0x00, 0x00, 0x02, 0x50,
                            0x65, 0x72, 0x69, 0x6F, 0x64, 0x20, 0x00, 0x00, 0x01, 0xF4};
const Bytes kTimer1Numbered = {0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x01, 0xF4};

// Used as a template argument of EncodePropertyList, so it needs static storage and cannot move
// into a test as an ordinary local.
constexpr ListEntry kTimer1Entries[] = {{"Mode", Int(2)}, {"Period", Int(500)}};

TEST(PropertyLists, Timer1ExampleSetsTheTimerGoing)
{
    testsupport::FakeClock clock(testsupport::UtcMs(2009, 10, 23, 13, 1, 5, 123));
    // The second class adds no properties, so it shows that lookup climbs from the object's class
    // to Timer's table.
    for (const ClassTable* cls : {Timer::Lookup_(), listTimerClass()}) {
        SCOPED_TRACE(cls->name);
        const Ref<Timer> timer = newObject<Timer>(cls);
        // Starting values that differ from those in the list, so the checks below cannot pass
        // unless the list was applied.
        timer->SetMode(0);
        timer->SetPeriod(1);
        SetProperties_(timer.get(), list(kNamed ? kTimer1Named : kTimer1Numbered));
        EXPECT_EQ(timer->Mode(), 2);
        EXPECT_EQ(timer->Period(), 500);
        // The deadline falls on the next half second, not one period after now: from 5.123 s a
        // period of 500 ms leads to 5.500 s, not 5.623 s.
        EXPECT_EQ(timer->nextDeadline_(), testsupport::UtcMs(2009, 10, 23, 13, 1, 5, 500));
    }
}

TEST(PropertyLists, EncoderMakesTheTimer1ExampleInBothForms)
{
    constexpr auto named = EncodePropertyList<kTimerProperties, FrameworkForm::Current, kTimer1Entries>();
    constexpr auto numbered = EncodePropertyList<kTimerProperties, FrameworkForm::Classic, kTimer1Entries>();
    // Named: "Mode", a blank and 4 bytes make 9, "Period", a blank and 4 bytes make 11, together
    // 20. Numbered: two entries of 2 + 4 bytes make 12.
    static_assert(named.size() == 20 && numbered.size() == 12);
    EXPECT_EQ(bytesOf(named), kTimer1Named);
    EXPECT_EQ(bytesOf(numbered), kTimer1Numbered);
}

// Int32 extremes, a colour, the empty text and a name in other letter case.
constexpr ListEntry kLabelEntries[] = {
    {"Index", Int(INT32_MIN)},   {"Width", Int(32000)},     {"TextColor", Rgb(0x800000)},
    {"InitialParent", Text("")}, {"Multiline", Bool(true)}, {"Text", Text("UTC")},
};
// "MacProcID" differs in letter case from the spelling used in other lists here; the encoder must
// find the property all the same.
constexpr ListEntry kWindowEntries[] = {
    {"MaxWidth", Int(32000)},
    {"BackColor", Rgb(0xFFFFFF)},
    {"MacProcID", Int(-1)},
    {"Visible", Bool(false)},
};

TEST(PropertyLists, EncoderWritesValuesBigEndianAndKeysByClass)
{
    constexpr auto labelNamed = EncodePropertyList<kStaticTextProperties, FrameworkForm::Current, kLabelEntries>();
    constexpr auto labelNumbered = EncodePropertyList<kStaticTextProperties, FrameworkForm::Classic, kLabelEntries>();
    // The name is written as the entry spells it. 32000 is 0x7D00, hence the bytes 00 00 7D 00,
    // and INT32_MIN has just its top bit set.
    EXPECT_EQ(bytesOf(labelNamed), cat({named("Index", {0x80, 0, 0, 0}), named("Width", {0, 0, 0x7D, 0}),
                                        named("TextColor", {0x80, 0, 0}), named("InitialParent", {0, 0, 0, 0}),
                                        named("Multiline", {1}), named("Text", {0, 0, 0, 3, 'U', 'T', 'C'})}));
    EXPECT_EQ(bytesOf(labelNumbered),
              cat({keyed(1, {0x80, 0, 0, 0}), keyed(21, {0, 0, 0x7D, 0}), keyed(35, {0x80, 0, 0}),
                   keyed(31, {0, 0, 0, 0}), keyed(41, {1}), keyed(32, {0, 0, 0, 3, 'U', 'T', 'C'})}));

    constexpr auto windowNamed = EncodePropertyList<kWindowProperties, FrameworkForm::Current, kWindowEntries>();
    constexpr auto windowNumbered = EncodePropertyList<kWindowProperties, FrameworkForm::Classic, kWindowEntries>();
    EXPECT_EQ(bytesOf(windowNamed), cat({named("MaxWidth", {0, 0, 0x7D, 0}), named("BackColor", {0xFF, 0xFF, 0xFF}),
                                         named("MacProcID", {0xFF, 0xFF, 0xFF, 0xFF}), named("Visible", {0})}));
    // Keys belong to a class: Visible is 0 here but 18 for a label, and a label's key 22 is Height
    // where a window's is BackColor.
    EXPECT_EQ(bytesOf(windowNumbered), cat({keyed(26, {0, 0, 0x7D, 0}), keyed(22, {0xFF, 0xFF, 0xFF}),
                                            keyed(28, {0xFF, 0xFF, 0xFF, 0xFF}), keyed(0, {0})}));
}

TEST(PropertyLists, EncodedListsReadBackIntoTheirObjects)
{
    // Encoded in this binary's own form, since that is the form SetProperties_ reads.
    constexpr auto labelList = EncodePropertyList<kStaticTextProperties, kForm, kLabelEntries>();
    const Ref<StaticText> label = newObject<StaticText>(StaticText::Lookup_());
    SetProperties_(label.get(), ListText(labelList));
    EXPECT_EQ(label->Index(), INT32_MIN);
    EXPECT_EQ(label->Width(), 32000);
    EXPECT_EQ(label->style().color, 0x800000u);
    EXPECT_TRUE(label->InitialParent().empty());
    EXPECT_TRUE(label->MultiLine());
    EXPECT_EQ(label->Text().str(), "UTC");

    constexpr auto windowList = EncodePropertyList<kWindowProperties, kForm, kWindowEntries>();
    const Ref<Window> window = newObject<Window>(Window::Lookup_());
    SetProperties_(window.get(), ListText(windowList));
    EXPECT_EQ(window->MaxWidth(), 32000);
    EXPECT_EQ(window->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(window->MacProcId(), -1);
    EXPECT_FALSE(window->Visible());
}

TEST(PropertyLists, ZeroBytesInsideAListDoNotEndIt)
{
    const Ref<StaticText> label = newObject<StaticText>(StaticText::Lookup_());
    // Six zero bytes in a row in the numbered form (key 2, value 0), and a last byte of zero.
    const Bytes bytes =
        cat({entry("TabPanelIndex", 2, i32(0)), entry("Top", 20, i32(7)), entry("Visible", 18, boolean(false))});
    SetProperties_(label.get(), list(bytes));
    EXPECT_EQ(label->TabPanelIndex(), 0);
    // Arrives only if the reader went on past the zero value before it.
    EXPECT_EQ(label->Top(), 7);
    EXPECT_FALSE(label->Visible());
}

TEST(PropertyLists, EmptyTextTakesExactlyFourZeroBytes)
{
    const Ref<StaticText> label = newObject<StaticText>(StaticText::Lookup_());
    // Text that is not empty beforehand, so the empty value has to replace it.
    label->SetText("before");
    const Bytes emptyParent = entry("InitialParent", 31, text(""));
    // Named: 13 letters, a blank and 4 count bytes make 18. Numbered: 2 + 4 make 6.
    EXPECT_EQ(emptyParent.size(), (kNamed ? std::string_view("InitialParent ").size() : 2) + 4);
    // Each empty text is followed by another entry. If it took one byte too many or too few, the
    // next name or key would be read from the wrong place.
    const Bytes bytes =
        cat({emptyParent, entry("Left", 19, i32(5)), entry("Text", 32, text("")), entry("Top", 20, i32(9))});
    SetProperties_(label.get(), list(bytes));
    EXPECT_TRUE(label->InitialParent().empty());
    EXPECT_EQ(label->Left(), 5);
    EXPECT_TRUE(label->Text().empty());
    EXPECT_EQ(label->Top(), 9);
}

// Longer than 255 bytes, with blanks, carriage returns and a zero byte inside the value.
std::string longText()
{
    std::string s;
    // Ten lines of 18 bytes and seven of 19 give 313 bytes, the first total to reach 300.
    for (int i = 0; s.size() < 300; ++i) s += "Release 1." + std::to_string(i) + " notes\r";
    // Index 17 is the first carriage return, after the 17 characters of "Release 1.0 notes".
    s[17] = '\0';
    return s;
}

TEST(PropertyLists, TextLongerThan255BytesIsReadWhole)
{
    const std::string about = longText();
    ASSERT_GT(about.size(), 255u);
    const Ref<StaticText> label = newObject<StaticText>(StaticText::Lookup_());
    // The count 313 is 00 00 01 39. A reader that kept just the low byte would take 57 bytes and
    // then look for the next entry inside the text; Left, coming after it, would be lost.
    SetProperties_(label.get(), list(cat({entry("Text", 32, text(about)), entry("Left", 19, i32(3))})));
    EXPECT_EQ(label->Text().str(), about);
    EXPECT_EQ(label->Left(), 3);
}

TEST(PropertyLists, WindowListSetsThroughTheSetters)
{
    const Ref<Window> window = newObject<Window>(Window::Lookup_());
    // The three bytes of BackColor all differ, so a swapped colour order would be noticed.
    const Bytes bytes = cat({
        entry("Visible", 0, boolean(false)),
        entry("Width", 3, i32(173)),
        entry("Height", 4, i32(72)),
        entry("Title", 6, text("UTC Clock")),
        entry("Resizeable", 12, boolean(false)),
        entry("HasBackColor", 21, boolean(true)),
        entry("BackColor", 22, rgb(0x102030)),
        entry("MinWidth", 24, i32(10)),
        entry("MaxWidth", 26, i32(32000)),
        entry("MacProcId", 28, i32(1986)),
    });
    SetProperties_(window.get(), list(bytes));
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(window->Width(), 173);
    EXPECT_EQ(window->Height(), 72);
    EXPECT_EQ(window->Title().str(), "UTC Clock");
    EXPECT_FALSE(window->Resizeable());
    EXPECT_TRUE(window->HasBackColor());
    EXPECT_EQ(window->BackColor(), 0x102030u);
    EXPECT_EQ(window->MinWidth(), 10);
    EXPECT_EQ(window->MaxWidth(), 32000);
    EXPECT_EQ(window->MacProcId(), 1986);
}

TEST(PropertyLists, NamesMatchWithoutRegardToLetterCase)
{
    // The skip returns from the test at run time. The code below it is still compiled in both
    // forms, so it must stay valid in both.
    if constexpr (!kNamed) GTEST_SKIP() << "numbered lists carry no names";
    const Ref<Window> window = newObject<Window>(Window::Lookup_());
    SetProperties_(window.get(), list(cat({named("MacProcID", i32(1986)), named("menubarvisible", boolean(false))})));
    EXPECT_EQ(window->MacProcId(), 1986);
    EXPECT_FALSE(window->MenuBarVisible());

    const Ref<StaticText> label = newObject<StaticText>(StaticText::Lookup_());
    SetProperties_(label.get(), list(named("Multiline", boolean(true))));
    EXPECT_TRUE(label->MultiLine());

    const Ref<Timer> timer = newObject<Timer>(Timer::Lookup_());
    SetProperties_(timer.get(), list(cat({named("mode", i32(1)), named("PERIOD", i32(250))})));
    EXPECT_EQ(timer->Mode(), 1);
    EXPECT_EQ(timer->Period(), 250);
}

TEST(PropertyLists, KeysMeanNothingWithoutTheClass)
{
    if constexpr (kNamed) GTEST_SKIP() << "named lists carry no keys";
    const Ref<StaticText> label = newObject<StaticText>(StaticText::Lookup_());
    // Keys 36 and 37 are text and Int32 for a label but Int32 and Boolean for the button below.
    // With the wrong table even the lengths would differ, and the rest of the list would be
    // misread.
    SetProperties_(label.get(),
                   list(cat({keyed(31, text("ImageWell1")), keyed(37, i32(36)), keyed(36, text("Monaco"))})));
    EXPECT_EQ(label->InitialParent().str(), "ImageWell1");
    EXPECT_DOUBLE_EQ(label->TextSize(), 36.0);
    EXPECT_EQ(label->style().font.str(), "Monaco");

    const Ref<PushButton> button = newObject<PushButton>(PushButton::Lookup_());
    SetProperties_(button.get(), list(cat({keyed(36, i32(12)), keyed(32, text("OK")), keyed(37, boolean(true))})));
    EXPECT_DOUBLE_EQ(button->TextSize(), 12.0);
    EXPECT_EQ(button->Caption().str(), "OK");
    EXPECT_TRUE(button->style().bold);
}

TEST(PropertyLists, ValuesSetByCallsBeforeTheListKeepThem)
{
    const Ref<StaticText> label = newObject<StaticText>(StaticText::Lookup_());
    // These two are set by call and left out of the list, which must touch just the properties it
    // holds. In the named form TextSize could not be listed anyway: it has no setter there.
    label->SetTextSize(36);
    label->SetTextUnit(0);
    SetProperties_(label.get(), list(cat({entry("Text", 32, text("00:00:00")), entry("TextFont", 36, text("Monaco")),
                                          entry("Width", 21, i32(173)), entry("Height", 22, i32(35))})));
    EXPECT_DOUBLE_EQ(label->TextSize(), 36.0);
    EXPECT_EQ(label->TextUnit(), 0);
    EXPECT_EQ(label->style().font.str(), "Monaco");
    EXPECT_EQ(label->Width(), 173);
}

struct BadList {
    const char* what;
    bool forTimer;  // else a StaticText
    bool namedForm; // the form the row belongs to
    Bytes bytes;
    const char* fragment; // expected in the message
};

TEST(PropertyLists, BadListsAreClearErrorsNamingTheClass)
{
    // The fragments tell the causes apart, so a row cannot pass by failing for another reason.
    // Text counts are checked against the bytes that remain: 10 with three bytes left is refused,
    // and so is FF FF FF FF, which would be -1 if taken as signed.
    const BadList rows[] = {
        {"name without a blank", true, true, raw("Mode"), "no blank"},
        {"entry without a name", true, true, cat({raw(" "), i32(2)}), "names no property"},
        {"unknown name", true, true, named("Bogus", i32(1)), "no property named Bogus"},
        {"a label's name on a timer", true, true, named("Text", text("x")), "no property named Text"},
        {"Int32 cut short", true, true, named("Mode", {0, 0, 2}), "ends inside"},
        {"property without setter", true, true, named("RunCount", i32(1)), "no setter"},
        {"size set by call only", false, true, named("TextSize", i32(36)), "no setter"},
        {"text count past the end", false, true, named("Text", cat({i32(10), raw("abc")})), "ends inside"},
        {"huge text count", false, true, named("Text", {0xFF, 0xFF, 0xFF, 0xFF}), "ends inside"},
        {"bad entry after a good one", false, true, cat({named("Left", i32(5)), named("Nope", i32(1))}),
         "no property named Nope"},
        {"half a key", true, false, {0x00}, "ends inside"},
        {"key without value", true, false, {0x00, 0x00, 0x00, 0x00}, "ends inside"},
        {"key without setter", true, false, keyed(2, i32(1)), "no setter"},
        {"key past the timer's table", true, false, keyed(32, i32(1)), "key 32"},
        {"largest key", true, false, keyed(0xFFFF, i32(1)), "key 65535"},
        {"huge text count", false, false, keyed(32, {0xFF, 0xFF, 0xFF, 0xFF}), "ends inside"},
        {"Boolean missing", false, false, cat({keyed(19, i32(5)), keyed(41, {})}), "ends inside"},
    };
    for (const BadList& r : rows) {
        // Rows for the other form would be read as nonsense here, so they are passed over.
        if (r.namedForm != kNamed) continue;
        SCOPED_TRACE(r.what);
        // The timer rows use the derived class, so the message must name the object's own class
        // and not Timer, where the properties are declared.
        const ClassTable* cls = r.forTimer ? listTimerClass() : StaticText::Lookup_();
        const Ref<Object> object = RuntimeNewObject(cls);
        try {
            SetProperties_(object.get(), list(r.bytes));
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "no exception";
        } catch (const PropertyListException& e) {
            EXPECT_EQ(e.kind(), "PropertyListException");
            EXPECT_NE(std::string(e.what()).find(cls->name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(r.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(PropertyLists, NilObjectIsNilObjectException)
{
    // The list is a valid one, which leaves the null object as the sole cause.
    EXPECT_THROW(SetProperties_(nullptr, list(kNamed ? kTimer1Named : kTimer1Numbered)), NilObjectException);
}

TEST(PropertyLists, EveryTruncationAppliesCleanlyOrThrows)
{
    const Bytes parts[] = {
        entry("Name", 0, text("Time_text")),
        entry("Index", 1, i32(INT32_MIN)),
        entry("Left", 19, i32(20)),
        entry("Visible", 18, boolean(true)),
        entry("TextColor", 35, rgb(0x800000)),
        entry("Text", 32, text(longText())),
        entry("InitialParent", 31, text("")),
        entry("MultiLine", 41, boolean(true)),
    };
    Bytes whole;
    // Cuts after a whole entry are valid shorter lists, and 0 stands for the empty list. In the
    // numbered form the first entry takes 2 + 4 + 9 = 15 bytes, so length 15 applies and 14
    // throws.
    std::vector<std::size_t> boundaries{0};
    for (const Bytes& p : parts) {
        whole.insert(whole.end(), p.begin(), p.end());
        boundaries.push_back(whole.size());
    }
    // One label takes all the cuts in turn. The last has the full length, so the checks after the
    // loop see the complete list whatever the shorter ones left behind.
    const Ref<StaticText> label = newObject<StaticText>(StaticText::Lookup_());
    for (std::size_t n = 0; n <= whole.size(); ++n) {
        const String cut = String::fromBytes(std::span(whole.data(), n));
        const bool atBoundary = std::find(boundaries.begin(), boundaries.end(), n) != boundaries.end();
        if (atBoundary)
            EXPECT_NO_THROW(SetProperties_(label.get(), cut)) << "length " << n;
        else
            EXPECT_THROW(SetProperties_(label.get(), cut), PropertyListException) << "length " << n;
    }
    EXPECT_EQ(label->Name().str(), "Time_text");
    EXPECT_EQ(label->Text().str(), longText());
}

} // namespace
