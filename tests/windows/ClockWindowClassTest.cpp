/*
 * Checks the class table that CW::Lookup_() returns, against expectations written out by hand.
 * kWindowSlots and OwnSlots together give the expected method slots, inherited ones first, and a
 * slot number found there is what event bindings and slotOf refer to. What describes the methods
 * depends on kRelease12: either a separate member list with signatures, invokers and attributes,
 * or a text held in each slot. The tests only read tables, so none of them creates a window or
 * depends on another having run.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/Release.h"
#include "framework/ClassTable.h"
#include "framework/ImageWell.h"
#include "framework/MemberInvokers.h"
#include "framework/NamedControl.h"
#include "framework/Runtime.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "windows/ClockWindow.h"

using namespace framework;
using CW = ClockWindow::ClockWindow;

namespace {

// Window's operations in slot order; the classic form stops after __DependencyList.
const std::vector<std::string> kWindowSlots = {"Show",
                                               "ShowWithin",
                                               "ShowModalWithin",
                                               "Hide",
                                               "Close",
                                               "Refresh",
                                               "RefreshRect",
                                               "ShowModal",
                                               "NewDragItem",
                                               "AcceptTextDrop",
                                               "AcceptPictureDrop",
                                               "AcceptFileDrop",
                                               "AcceptMacDataDrop",
                                               "AcceptRawDataDrop",
                                               "Control",
                                               "SetFocus",
                                               "DrawInto",
                                               "_DrawBackground",
                                               "UpdateNow",
                                               "_AddControl",
                                               "_AddMenuHandler",
                                               "Window",
                                               "Operator_Convert",
                                               "__New",
                                               "_Move",
                                               "Maximize",
                                               "Minimize",
                                               "Restore",
                                               "_Update",
                                               "_CallMoved",
                                               "_EnableMenuItems",
                                               "_CallActivated",
                                               "_CallDeactivated",
                                               "_HandleMenuCommand",
                                               "_UnifiedClose",
                                               "_CallMouseDown",
                                               "_CallResized",
                                               "_CallResizing",
                                               "_RemoveControl",
                                               "_MouseEnter",
                                               "_MouseExit",
                                               "_MouseMove",
                                               "_Paint",
                                               "_MouseWheel",
                                               "_KeyDown",
                                               "__DependencyList",
                                               "Constructor",
                                               "TrueWindow",
                                               "FocusNext",
                                               "FocusPrevious"};

// kWindowSlots has 50 names. __DependencyList is the 46th, so the classic form uses indexes 0 to
// 45 and leaves the last four names unread. The first slot of the clock window's own is therefore
// 50 or 46.
constexpr std::size_t kInherited = kRelease12 ? 50 : 46;

// Returns the clock window's own slots in table order. The position matters: entry i is compared
// with slot kInherited + i, so a new method must be inserted here at the place where the table has
// it. There are six entries for release 12 and seven otherwise, which makes tables of 56 and 53
// slots.
std::vector<std::pair<std::string, Routine>> OwnSlots()
{
    std::vector<std::pair<std::string, Routine>> own = {
        {"Layout", asRoutine(&CW::Layout)},
        {"CreateControls", asRoutine(&CW::CreateControls)},
        {"_CreateControls0", asRoutine(&CW::CreateControls0_)},
        {"Timer1_Action", asRoutine(&CW::Timer1_Action)},
        {"Timer2_Action", asRoutine(&CW::Timer2_Action)},
    };
    // AddMenuHandlers goes in between Timer2_Action and Event_Close, so Event_Close stays last in
    // both forms. This function is no template, so the branch is compiled even when it is not
    // taken, and CW::AddMenuHandlers has to be declared for both releases.
    if constexpr (!kRelease12) own.push_back({"AddMenuHandlers", asRoutine(&CW::AddMenuHandlers)});
    own.push_back({"Event_Close", asRoutine(&CW::Event_Close)});
    return own;
}

// Walks the table in two runs, the inherited slots and then the class's own, so that a slot
// inserted, dropped or moved shows up at the index where it happens.
TEST(ClockWindowClass, OwnSlotsFollowTheInheritedWindowSlots)
{
    const ClassTable* cls = CW::Lookup_();
    EXPECT_EQ(cls->name, "ClockWindow.ClockWindow");
    EXPECT_EQ(cls->base, Window::Lookup_());
    const auto own = OwnSlots();
    // A fatal check, because the loops below index methods up to this size without a bounds check
    // of their own.
    ASSERT_EQ(cls->methods.size(), kInherited + own.size());

    for (std::size_t i = 0; i < kInherited; ++i) {
        EXPECT_EQ(cls->methods[i].name, kWindowSlots[i]);
        // The routine must be the very one Window has in that slot: the clock window overrides no
        // inherited operation, and its closing code has a slot of its own instead.
        EXPECT_EQ(cls->methods[i].routine, Window::Lookup_()->methods[i].routine) << kWindowSlots[i];
    }
    for (std::size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(own[i].first);
        EXPECT_EQ(cls->methods[kInherited + i].name, own[i].first);
        EXPECT_EQ(cls->methods[kInherited + i].routine, own[i].second);
    }
    // Timer1_Action is entry 3 of OwnSlots, after Layout, CreateControls and _CreateControls0,
    // which gives slot 53 for release 12 and 49 otherwise.
    EXPECT_EQ(CW::Lookup_()->slotOf(&CW::Timer1_Action), kInherited + 3);
    EXPECT_EQ(CW::Lookup_()->slotOf(&CW::Event_Close), cls->methods.size() - 1);
    // Asking again gives the same table, which is what lets classes be compared by address, as the
    // check of base above does.
    EXPECT_EQ(CW::Lookup_(), cls);
}

// Turns each binding's slot number into the name of the method in that slot, then compares the
// event and method pairs as one list, so their order counts as well.
TEST(ClockWindowClass, BindsLayoutCreateControlsAndClose)
{
    const ClassTable* cls = CW::Lookup_();
    std::vector<std::pair<std::string, std::string>> bound;
    // at() throws when a slot number lies beyond the table, so a bad binding fails the test
    // instead of reading past the end.
    for (const EventBinding& b : cls->events) bound.push_back({b.event, cls->methods.at(b.slot).name});
    std::vector<std::pair<std::string, std::string>> expected = {{"Layout", "Layout"},
                                                                 {"CreateControls", "CreateControls"}};
    if constexpr (!kRelease12) expected.push_back({"AddMenuHandlers", "AddMenuHandlers"});
    // The event is called Close but leads to Event_Close. Close is also the name of an inherited
    // slot, number 4, so a binding that pointed there would be caught here.
    expected.push_back({"Close", "Event_Close"});
    EXPECT_EQ(bound, expected);
    // For an event the class does not bind, findEvent gives null and not an empty binding.
    EXPECT_EQ(cls->findEvent("Open"), nullptr);
    EXPECT_EQ(cls->findEvent("CancelClose"), nullptr);
}

// Each release fills in only one of the two descriptions, so the branches check different fields:
// members and attributes for release 12, the slot texts otherwise.
TEST(ClockWindowClass, MetadataOrSlotTextsByRelease)
{
    const ClassTable* cls = CW::Lookup_();
    if constexpr (kRelease12) {
        // One expected member. The hidden flag stands for a second attribute, Hidden, which
        // follows the __Scope attribute that each row has.
        struct Row {
            const char* name;
            MemberKind kind;
            const char* signature;
            Routine routine;
            bool hidden;
            Routine invoker;
        };
        // The function has several overloads, and the cast picks the one that returns a plain
        // Ref<Object>. All control rows share it as their routine because a control is looked up
        // by its name; only the invoker differs with the control's class.
        const Routine byName =
            asRoutine(static_cast<Ref<Object> (*)(Window*, const String&)>(&RuntimeWindowControlByName));
        // A control member's invoker is the one for its declared class.
        const Routine invokeMethod = asRoutine(&Introspection::InvokeMethod);
        // Twelve rows in member order: three methods, the six controls, then three more methods.
        // Controls are members without a slot, so these positions do not match those in OwnSlots.
        const Row rows[] = {
            {"Layout", MemberKind::Method, "%%", asRoutine(&CW::Layout), false, invokeMethod},
            {"CreateControls", MemberKind::Method, "%%", asRoutine(&CW::CreateControls), false, invokeMethod},
            {"_CreateControls0", MemberKind::Method, "%%", asRoutine(&CW::CreateControls0_), true, invokeMethod},
            {"Timer1", MemberKind::Control, "%o<Timer>%s", byName, false,
             asRoutine(&Introspection::InvokeControlAs<Timer>)},
            {"ImageWell1", MemberKind::Control, "%o<ImageWell>%s", byName, false,
             asRoutine(&Introspection::InvokeControlAs<ImageWell>)},
            {"Time_text", MemberKind::Control, "%o<StaticText>%s", byName, false,
             asRoutine(&Introspection::InvokeControlAs<StaticText>)},
            {"ImageWell2", MemberKind::Control, "%o<ImageWell>%s", byName, false,
             asRoutine(&Introspection::InvokeControlAs<ImageWell>)},
            {"Date_text", MemberKind::Control, "%o<StaticText>%s", byName, false,
             asRoutine(&Introspection::InvokeControlAs<StaticText>)},
            {"Timer2", MemberKind::Control, "%o<Timer>%s", byName, false,
             asRoutine(&Introspection::InvokeControlAs<Timer>)},
            {"Timer1_Action", MemberKind::Method, "%%", asRoutine(&CW::Timer1_Action), false, invokeMethod},
            {"Timer2_Action", MemberKind::Method, "%%", asRoutine(&CW::Timer2_Action), false, invokeMethod},
            {"Event_Close", MemberKind::Method, "%%", asRoutine(&CW::Event_Close), false, invokeMethod},
        };
        ASSERT_EQ(cls->members.size(), std::size(rows));
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const Member& m = cls->members[i];
            SCOPED_TRACE(rows[i].name);
            EXPECT_EQ(m.name, rows[i].name);
            EXPECT_EQ(m.kind, rows[i].kind);
            EXPECT_EQ(m.signature, rows[i].signature);
            EXPECT_EQ(m.routine, rows[i].routine);
            EXPECT_EQ(m.invoker, rows[i].invoker);
            // The count is fatal because attributes[1] is read below for a hidden member.
            ASSERT_EQ(m.attributes.size(), rows[i].hidden ? 2u : 1u);
            EXPECT_EQ(m.attributes[0].name, "__Scope");
            EXPECT_EQ(m.attributes[0].value, "Public");
            if (rows[i].hidden) {
                EXPECT_EQ(m.attributes[1].name, "Hidden");
                EXPECT_FALSE(m.attributes[1].value);
            }
        }
        ASSERT_EQ(cls->attributes.size(), 1u);
        EXPECT_EQ(cls->attributes[0].name, "__Scope");
        EXPECT_EQ(cls->attributes[0].value, "Public");
    } else {
        EXPECT_TRUE(cls->members.empty());
        EXPECT_TRUE(cls->attributes.empty());
        // A slot text is the method name, two percent signs, the type of the object it is called
        // on and then the parameters. An inherited slot keeps o<Window> as that type, even in the
        // clock window's table. _AddControl, at index 19, shows parameters following it.
        EXPECT_EQ(cls->methods[0].text, "Show%%o<Window>");
        EXPECT_EQ(cls->methods[19].text, "_AddControl%%o<Window>so<Object>");
        const auto own = OwnSlots();
        for (std::size_t i = 0; i < own.size(); ++i) {
            // AddMenuHandlers is the only own method with a parameter, so its text comes out as
            // AddMenuHandlers%%o<ClockWindow.ClockWindow>o<Window>, while the others end after the
            // class name.
            const std::string params = own[i].first == "AddMenuHandlers" ? "o<Window>" : "";
            EXPECT_EQ(cls->methods[kInherited + i].text, own[i].first + "%%o<ClockWindow.ClockWindow>" + params);
        }
    }
}

} // namespace
