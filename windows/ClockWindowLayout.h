/*
 * Holds the clock window's layout as compile-time data. The rows for the window, wells and labels,
 * and the timer periods, are expanded into ordered entry arrays, and each array is then encoded
 * into the list that ClockWindow.cpp applies. Changing a value in a row is enough to change the
 * list built from it.
 */
#pragma once

#include "common/Release.h"
#include "framework/ImageWell.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "windows/LayoutRows.h"

// The clock window's property lists, in the form of the release being built.
namespace ClockWindow::Lists {

using namespace Layout;
using framework::kImageWellProperties;
using framework::kStaticTextProperties;
using framework::kTimerProperties;
using framework::kWindowProperties;

// The wells fit inside this size: they end at 9 + 196 = 205 of 215 across, and the lower one at 80
// + 38 = 118 of 129 down.
inline constexpr WindowLook kWindow{
    .placement = 0, .width = 215, .height = 129, .title = "Talvaro", .minimizeButton = true};

// Name, left, top, width, height, parent, tab index, locks.
inline constexpr Place kImageWell1{"ImageWell1", 9, 14, 196, 54, "", 0, kTopLeft};
inline constexpr Place kTime_text{"Time_text", 23, 24, 173, 35, "ImageWell1", 0, kTopLeft};
inline constexpr Place kImageWell2{"ImageWell2", 9, 80, 196, 38, "", 1, kTopLeft};
// Positions are measured from the window, not from the parent: 89 lies 9 below the top of
// ImageWell2 at 80, whereas 89 within a well 38 high would fall outside it.
inline constexpr Place kDate_text{"Date_text", 19, 89, 177, 20, "ImageWell2", 0, kTopLeft};

struct LabelLook {
    std::uint32_t color;
    std::string_view font;
    // Reaches the list in release 1.1 only. Release 1.2 sets 36.0 and 20.0 in CreateControls0_, so
    // a new size has to be changed in both places.
    std::int32_t size;
    bool bold;
};
inline constexpr LabelLook kTimeLook{.color = 0x800000, .font = "Monaco", .size = 36, .bold = true};
inline constexpr LabelLook kDateLook{.color = 0x000000, .font = "Manaco", .size = 20, .bold = false};

constexpr auto LabelEntries(const Place& place, const LabelLook& look)
{
    const ListEntry own[] = {
        {"Text", Text("")},
        {"TextAlign", Int(1)},
        {"TextColor", Rgb(look.color)},
        {"Multiline", Bool(false)},
        {"Enabled", Bool(true)},
        {"Visible", Bool(true)},
        {"HelpTag", Text("")},
        {"AutoDeactivate", Bool(true)},
        {"TextFont", Text(look.font)},
        {"TextSize", Int(look.size), k11Only},
        {"Bold", Bool(look.bold)},
        {"Italic", Bool(false)},
        {"Underline", Bool(false)},
        {"DataSource", Text("")},
        {"DataField", Text("")},
        {"InitialParent", Text(place.initialParent)},
    };
    // ControlEntries puts the name, position and locks ahead of these, and the combined order is
    // the order of application.
    return ControlEntries(place, own);
}

constexpr auto TimerEntries(std::int32_t period)
{
    return std::to_array<ListEntry>({
        {"Mode", Int(2)},
        {"Period", Int(period)},
    });
}

inline constexpr auto kWindowEntries = WindowEntries(kWindow);
// A period of 500 milliseconds gives the two refreshes a second; Timer2's 1000 gives one tick a
// second.
inline constexpr auto kTimer1Entries = TimerEntries(500);
inline constexpr auto kImageWell1Entries = WellEntries(kImageWell1);
inline constexpr auto kTime_textEntries = LabelEntries(kTime_text, kTimeLook);
inline constexpr auto kImageWell2Entries = WellEntries(kImageWell2);
inline constexpr auto kDate_textEntries = LabelEntries(kDate_text, kDateLook);
inline constexpr auto kTimer2Entries = TimerEntries(1000);

// The bytes, made when the program is compiled.
inline constexpr auto kWindowList = EncodePropertyList<kWindowProperties, kForm, kWindowEntries>();
inline constexpr auto kTimer1List = EncodePropertyList<kTimerProperties, kForm, kTimer1Entries>();
inline constexpr auto kImageWell1List = EncodePropertyList<kImageWellProperties, kForm, kImageWell1Entries>();
inline constexpr auto kTime_textList = EncodePropertyList<kStaticTextProperties, kForm, kTime_textEntries>();
inline constexpr auto kImageWell2List = EncodePropertyList<kImageWellProperties, kForm, kImageWell2Entries>();
inline constexpr auto kDate_textList = EncodePropertyList<kStaticTextProperties, kForm, kDate_textEntries>();
inline constexpr auto kTimer2List = EncodePropertyList<kTimerProperties, kForm, kTimer2Entries>();

} // namespace ClockWindow::Lists
