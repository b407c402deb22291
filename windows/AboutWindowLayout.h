/*
 * Holds the about window's geometry, looks and property values as compile-time data, and encodes
 * them into the byte lists that AboutWindow.cpp applies. Each control passes through three stages:
 * a Place and, for buttons, a look; then an array of named entries; then the encoded list. Entries
 * marked for one release belong to that release's form only. A changed value therefore needs
 * editing in one spot, and the lists follow when the program is compiled.
 */
#pragma once

#include <type_traits>

#include "common/BuildSettings.h"
#include "common/Release.h"
#include "framework/EditField.h"
#include "framework/ImageWell.h"
#include "framework/PushButton.h"
#include "framework/TextArea.h"
#include "framework/Window.h"
#include "windows/AboutText.h"
#include "windows/LayoutRows.h"

namespace AboutWindow {

// The class of the control that shows the about text, and that class's properties.
using TextControl = std::conditional_t<kRelease12, framework::TextArea, framework::EditField>;
// Has to switch together with TextControl, because the text list is encoded against this chain and
// then applied to a control of that class.
inline constexpr framework::PropertyChain kTextControlProperties =
    kRelease12 ? framework::kTextAreaProperties : framework::kEditFieldProperties;

} // namespace AboutWindow

// The about window's property lists, in the form of the release being built.
namespace AboutWindow::Lists {

using namespace Layout;
using framework::kImageWellProperties;
using framework::kPushButtonProperties;
using framework::kWindowProperties;

// Release 1.2 is taller to make room for the Cancel button, which ends at 384 + 20 = 404, 9 above
// the bottom edge at 413. In 1.1 the outer well ends at 6 + 366 = 372, 12 above 384.
inline constexpr WindowLook kWindow{
    .placement = 4, .width = 426, .height = kRelease12 ? 413 : 384, .title = "About Talvaro", .minimizeButton = false};

// Name, left, top, width, height, parent, tab index, locks.
inline constexpr Place kImageWell1{"ImageWell1", 9, 6, 409, 366, "", 0, kTopLeft};
// Coordinates are relative to the window, not to the parent well. The right edge is 26 + 162 =
// 188, which leaves 12 before the buttons at 200.
inline constexpr Place kImageWell2{"ImageWell2", 26, 20, 162, 166, "ImageWell1", 0, kTopLeft};
inline constexpr Place kPushButton1{"PushButton1", 200, 26, 206, 55, "ImageWell1", 1, kTopLeft};
// Locked at the bottom left, unlike the other controls here.
inline constexpr Place kPushButton2{"PushButton2", 200, 113, 204, 55, "ImageWell1", 2, kBottomLeft};
// Stays inside ImageWell1: the right edge is 19 + 387 = 406 against 9 + 409 = 418, and the bottom
// edge 198 + 166 = 364 against 372.
inline constexpr Place kEditField1{"EditField1", 19, 198, 387, 166, "ImageWell1", 3, kTopLeft};
// Sits on the window itself, below the well, with its right edge at 338 + 80 = 418 in line with
// the well's. Its tab index of 1 follows the well's 0 at that level.
inline constexpr Place kAboutCancel{"AboutCancel", 338, 384, 80, 20, "", 1, kTopLeft}; // release 1.2 only

// What differs from one button to the next. Flags that are not named in an initializer stay false,
// so each look below states only what it turns on.
struct ButtonLook {
    std::string_view caption;
    bool isDefault = false, cancel = false, bold = false;
};
inline constexpr ButtonLook kEmailLook{.caption = "Send Email to Tamsek", .bold = true};
inline constexpr ButtonLook kWebLook{.caption = BuildSettings::kVisitCaption, .bold = true};
// The one button is both the default and the cancel button, as it is the window's only way out
// among its buttons.
inline constexpr ButtonLook kCancelLook{.caption = "Cancel", .isDefault = true, .cancel = true};

// Gives the three buttons the same set of entries, with only place and look varying. TextSize is
// in the list for release 1.1 alone; for 1.2, CreateControls0_ sets the size of the two large
// buttons itself.
constexpr auto ButtonEntries(const Place& place, const ButtonLook& look)
{
    const ListEntry own[] = {
        {"TabStop", Bool(true), k12Only},
        {"Caption", Text(look.caption)},
        {"Default", Bool(look.isDefault)},
        {"Cancel", Bool(look.cancel)},
        {"Enabled", Bool(true)},
        {"Visible", Bool(true)},
        {"HelpTag", Text("")},
        {"AutoDeactivate", Bool(true)},
        {"TextFont", Text("System")},
        {"TextSize", Int(16), k11Only},
        {"Bold", Bool(look.bold)},
        {"Italic", Bool(false)},
        {"Underline", Bool(false)},
        {"InitialParent", Text(place.initialParent)},
    };
    return ControlEntries(place, own);
}

constexpr auto TextControlEntries(const Place& place)
{
    const ListEntry own[] = {
        {"TabStop", Bool(true), k12Only},
        {"Border", Bool(false)},
        {"Multiline", Bool(true)},
        {"ScrollbarHorizontal", Bool(false)},
        {"ScrollbarVertical", Bool(true)},
        {"Styled", Bool(false)},
        {"Password", Bool(false), k11Only},
        {"UseFocusRing", Bool(true)},
        {"TextColor", Rgb(0x000000)},
        {"BackColor", Rgb(0xFFFFFF)},
        {"Enabled", Bool(true)},
        {"Format", Text("")},
        {"Visible", Bool(true)},
        {"HelpTag", Text("")},
        {"AutoDeactivate", Bool(true)},
        {"HideSelection", Bool(true), k12Only},
        {"TextFont", Text("System")},
        {"TextSize", Int(0), k11Only},
        {"Bold", Bool(false)},
        {"Italic", Bool(false)},
        {"Underline", Bool(false)},
        {"Text", Text(AboutText::kText)},
        {"Mask", Text("")},
        {"ReadOnly", Bool(true)},
        {"LimitText", Int(0)},
        {"AcceptTabs", Bool(false)},
        {"Alignment", Int(0)},
        {"DataSource", Text("")},
        {"DataField", Text("")},
        {"InitialParent", Text(place.initialParent)},
    };
    return ControlEntries(place, own);
}

// These arrays are constexpr because they are passed as template arguments to the encoder below.
inline constexpr auto kWindowEntries = WindowEntries(kWindow);
inline constexpr auto kImageWell1Entries = WellEntries(kImageWell1);
inline constexpr auto kImageWell2Entries = WellEntries(kImageWell2);
inline constexpr auto kPushButton1Entries = ButtonEntries(kPushButton1, kEmailLook);
inline constexpr auto kPushButton2Entries = ButtonEntries(kPushButton2, kWebLook);
inline constexpr auto kEditField1Entries = TextControlEntries(kEditField1);
inline constexpr auto kAboutCancelEntries = ButtonEntries(kAboutCancel, kCancelLook);

// The bytes, made when the program is compiled.
inline constexpr auto kWindowList = EncodePropertyList<kWindowProperties, kForm, kWindowEntries>();
// The property chain has to be that of the control's own class, so a list must be paired with the
// right one: wells with wells, buttons with buttons.
inline constexpr auto kImageWell1List = EncodePropertyList<kImageWellProperties, kForm, kImageWell1Entries>();
inline constexpr auto kImageWell2List = EncodePropertyList<kImageWellProperties, kForm, kImageWell2Entries>();
inline constexpr auto kPushButton1List = EncodePropertyList<kPushButtonProperties, kForm, kPushButton1Entries>();
inline constexpr auto kPushButton2List = EncodePropertyList<kPushButtonProperties, kForm, kPushButton2Entries>();
inline constexpr auto kEditField1List = EncodePropertyList<kTextControlProperties, kForm, kEditField1Entries>();
// Made in both builds, although only release 1.2 applies it, because the code that names it is
// compiled in both.
inline constexpr auto kAboutCancelList = EncodePropertyList<kPushButtonProperties, kForm, kAboutCancelEntries>();

} // namespace AboutWindow::Lists
