/*
 * Compares the class tables of the application and menu bar classes, slot by slot, with those of
 * the framework classes they derive from. A table begins with the slots of its base and the
 * class's own methods follow, so an inherited index stays valid in the derived table. The expected
 * layout depends on the release: with kRelease12 the own methods are described by member records
 * with attributes, otherwise each slot carries a descriptive text. The tests reach the tables
 * through Lookup_, which has to give the same pointer before and after a repeated set-up.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MenuBar1.h"
#include "app/Talvaro.h"
#include "common/Release.h"
#include "framework/Application.h"
#include "framework/ClassTable.h"
#include "framework/MemberInvokers.h"
#include "framework/MenuBar.h"
#include "framework/Runtime.h"

using namespace framework;

namespace {

// Keeps table order and repeated names, so overloads such as the three Remove slots count as
// separate entries in a comparison.
std::vector<std::string> SlotNames(const ClassTable* cls)
{
    std::vector<std::string> names;
    for (const Slot& s : cls->methods) names.push_back(s.name);
    return names;
}

// The 17 inherited names in slot order, from index 0 to index 16. Methods are called by index, so
// a changed order here is a changed layout.
const std::vector<std::string> kApplicationSlots = {
    "NewDocument",           "OpenDocument",     "DoEvents",       "_AddMenuHandler",    "_AddPollableObject",
    "_RemovePollableObject", "AddTrayItem",      "RemoveTrayItem", "YieldToNextThread",  "SleepCurrentThread",
    "_DoSingleEvent",        "_EnableMenuItems", "_CallOpen",      "_HandleMenuCommand", "_LoadPictureFromBundle",
    "_LoadBundleSound",      "__DependencyList"};

TEST(TalvaroClass, OwnHandlersFollowTheInheritedApplicationSlots)
{
    const ClassTable* cls = Talvaro::Lookup_();
    EXPECT_EQ(cls->name, "Talvaro");
    EXPECT_EQ(cls->base, Application::Lookup_());

    std::vector<std::string> expected = kApplicationSlots;
    expected.push_back("_AboutAboutTalvaro_Action");
    expected.push_back("_AboutTamsekWebPage_Action");
    // 17 inherited names and two own ones make 19 entries. The assertion ends the test on a
    // mismatch, which keeps the indexed reads below within the table.
    ASSERT_EQ(SlotNames(cls), expected);
    // The inherited slots must hold the very routines of the base table: the class adds handlers
    // and overrides none of these.
    for (std::size_t i = 0; i < ApplicationSlot::Count; ++i)
        EXPECT_EQ(cls->methods[i].routine, Application::Lookup_()->methods[i].routine) << expected[i];
    // slotOf searches by routine, not by name. Count is 17, so the two handlers sit at 17 and 18,
    // the literal indices used below.
    EXPECT_EQ(Talvaro::Lookup_()->slotOf(&Talvaro::AboutAboutTalvaro_Action_), ApplicationSlot::Count);
    EXPECT_EQ(Talvaro::Lookup_()->slotOf(&Talvaro::AboutTamsekWebPage_Action_), ApplicationSlot::Count + 1);
    EXPECT_EQ(cls->methods[17].routine, asRoutine(&Talvaro::AboutAboutTalvaro_Action_));
    EXPECT_EQ(cls->methods[18].routine, asRoutine(&Talvaro::AboutTamsekWebPage_Action_));
    EXPECT_TRUE(cls->events.empty());
    EXPECT_TRUE(cls->attributes.empty());
}

TEST(TalvaroClass, MetadataOrSlotTextsByRelease)
{
    const ClassTable* cls = Talvaro::Lookup_();
    // Outside a template the branch not taken is still type-checked, so both must compile in
    // either release.
    if constexpr (kRelease12) {
        ASSERT_EQ(cls->members.size(), 2u);
        // Routines and names are in member order, because the one index i reads all three.
        const Routine routines[] = {asRoutine(&Talvaro::AboutAboutTalvaro_Action_),
                                    asRoutine(&Talvaro::AboutTamsekWebPage_Action_)};
        const char* names[] = {"_AboutAboutTalvaro_Action", "_AboutTamsekWebPage_Action"};
        for (int i = 0; i < 2; ++i) {
            const Member& m = cls->members[i];
            SCOPED_TRACE(names[i]);
            EXPECT_EQ(m.name, names[i]);
            EXPECT_EQ(m.kind, MemberKind::Method);
            // The result stands between the percent signs and the parameters come after them: here
            // a boolean and no parameter. The object itself is not listed, unlike in the slot
            // texts of the other branch.
            EXPECT_EQ(m.signature, "%b%");
            EXPECT_EQ(m.routine, routines[i]);
            // The invoker has to agree with the signature, so a boolean method needs the boolean
            // one.
            EXPECT_EQ(m.invoker, asRoutine(&Introspection::InvokeBooleanMethod));
            ASSERT_EQ(m.attributes.size(), 1u);
            EXPECT_EQ(m.attributes[0].name, "__Scope");
            EXPECT_EQ(m.attributes[0].value, "Public");
        }
    } else {
        EXPECT_TRUE(cls->members.empty());
        // A slot text is the name, the result and then the parameters, of which the object is the
        // first.
        EXPECT_EQ(cls->methods[17].text, "_AboutAboutTalvaro_Action%b%o<Talvaro>");
        EXPECT_EQ(cls->methods[18].text, "_AboutTamsekWebPage_Action%b%o<Talvaro>");
        // An inherited text keeps the class that declared the slot, so it says Application even in
        // this table.
        EXPECT_EQ(cls->methods[0].text, "NewDocument%%o<Application>");
        EXPECT_EQ(cls->methods[3].text, "_AddMenuHandler%%o<Application>sp");
        EXPECT_EQ(cls->methods[6].text, "AddTrayItem%%o<Application>o<TrayItem>"); // no result in this form
    }
}

// Module set-up has built every table; a later set-up or lookup builds nothing new.
TEST(ClassTables, AreBuiltOnce)
{
    // Taken before set-up is repeated, as the pointers to compare the later lookups with.
    const ClassTable* talvaro = Talvaro::Lookup_();
    const ClassTable* menuBar = MenuBar1::MenuBar1::Lookup_();
    Talvaro::ctblinit_();
    MenuBar1::MenuBar1::ctblinit_();
    EXPECT_EQ(Talvaro::Lookup_(), talvaro);
    EXPECT_EQ(MenuBar1::MenuBar1::Lookup_(), menuBar);
    // A repeated set-up that appended to the existing table would leave the pointer unchanged but
    // show here as more than 19 slots.
    EXPECT_EQ(talvaro->methods.size(), ApplicationSlot::Count + 2);
    EXPECT_EQ(menuBar->methods.size(), kRelease12 ? 24u : 22u);
}

TEST(MenuBar1Class, SlotOrder)
{
    const ClassTable* cls = MenuBar1::MenuBar1::Lookup_();
    EXPECT_EQ(cls->name, "MenuBar1.MenuBar1");
    EXPECT_EQ(cls->base, MenuBar::Lookup_());
    // The same two routines are expected in both releases. The constructor sits at index 20 under
    // the name Constructor or at index 21 under the name MenuBar1.
    const Routine constructor = asRoutine(&MenuBar1::MenuBar1::Constructor);
    const Routine untitled0 = asRoutine(&MenuBar1::MenuBar1::Untitled0);

    if constexpr (kRelease12) {
        // The own Constructor takes the place of the inherited no-parameter one.
        const std::vector<std::string> expected = {"Enable",
                                                   "Close",
                                                   "Item",
                                                   "Count",
                                                   "Child",
                                                   "Append",
                                                   "Insert",
                                                   "Remove",
                                                   "Remove",
                                                   "Remove",
                                                   "_Lookup",
                                                   "_Lookup",
                                                   "MenuItem",
                                                   "Constructor",
                                                   "PopUp",
                                                   "PopUp",
                                                   "_Swap",
                                                   "_DisableEntirely",
                                                   "_SelfEnable",
                                                   "MenuItem",
                                                   "Constructor",
                                                   "_InstallClone",
                                                   "__DependencyList",
                                                   "Untitled0"};
        ASSERT_EQ(SlotNames(cls), expected);
        // Two slots are named Constructor, at 13 and 20, and the name list cannot tell which one
        // was replaced. The routine settles it.
        EXPECT_EQ(cls->methods[20].routine, constructor);
        EXPECT_EQ(cls->methods[23].routine, untitled0);

        // Member records cover the class's own methods alone, so there are two of them against 24
        // slots.
        ASSERT_EQ(cls->members.size(), 2u);
        EXPECT_EQ(cls->members[0].name, "Constructor");
        EXPECT_EQ(cls->members[1].name, "Untitled0");
        for (const Member& m : cls->members) {
            EXPECT_EQ(m.signature, "%%");
            ASSERT_EQ(m.attributes.size(), 1u);
            EXPECT_EQ(m.attributes[0].value, "Public");
        }
        ASSERT_EQ(cls->attributes.size(), 1u);
        EXPECT_EQ(cls->attributes[0].value, "Public");
    } else {
        // The older MenuItem has no Constructor; its constructor comes last, in a slot of its own.
        const std::vector<std::string> expected = {
            "Enable",      "Close",         "Item",      "Count",   "Child",   "Append",
            "Insert",      "Remove",        "Remove",    "Remove",  "_Lookup", "_Lookup",
            "MenuItem",    "MenuItem",      "PopUp",     "PopUp",   "_Swap",   "_DisableEntirely",
            "_SelfEnable", "_InstallClone", "Untitled0", "MenuBar1"};
        ASSERT_EQ(SlotNames(cls), expected);
        // Two overloads share this name and differ in their texts: the one at index 13 takes
        // further parameters after the object.
        EXPECT_EQ(cls->methods[12].text, "MenuItem%%o<MenuItem>");
        EXPECT_EQ(cls->methods[13].text, "MenuItem%%o<MenuItem>sv");
        EXPECT_EQ(cls->methods[20].routine, untitled0);
        EXPECT_EQ(cls->methods[21].routine, constructor);
        // Own slots name the derived class as their object, while the inherited ones above name
        // MenuItem.
        EXPECT_EQ(cls->methods[20].text, "Untitled0%%o<MenuBar1.MenuBar1>");
        EXPECT_EQ(cls->methods[21].text, "MenuBar1%%o<MenuBar1.MenuBar1>");
        EXPECT_TRUE(cls->members.empty());
        EXPECT_TRUE(cls->attributes.empty());
    }
}

} // namespace
