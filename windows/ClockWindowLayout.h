#pragma once

#include <array>

#include "app/Release.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "framework/ImageWell.h"
#include "framework/Window.h"
#include "windows/LayoutRows.h"

// The clock window's property lists, in the form of the release being built.
namespace ClockWindow::Lists {

using namespace Layout;

inline constexpr WindowLook kWindow{0, 215, 129, "Talvaro", true};

// Release 1.2 locks each control to its top left; release 1.1 locks nothing.
inline constexpr bool kLock = kRelease12;
inline constexpr Place kImageWell1{"ImageWell1", 9, 14, 196, 54, "", 0, kLock, kLock, false, false};
inline constexpr Place kTime_text{"Time_text", 23, 24, 173, 35, "ImageWell1", 0, kLock, kLock, false, false};
inline constexpr Place kImageWell2{"ImageWell2", 9, 80, 196, 38, "", 1, kLock, kLock, false, false};
inline constexpr Place kDate_text{"Date_text", 19, 89, 177, 20, "ImageWell2", 0, kLock, kLock, false, false};

struct LabelLook {
    std::uint32_t textColor;
    std::string_view textFont;
    std::int32_t textSize;   // a list entry in release 1.1 only
    bool bold;
};
inline constexpr LabelLook kTimeLook{0x800000, "Monaco", 36, true};
inline constexpr LabelLook kDateLook{0x000000, "Manaco", 20, false};

// Labels: 27 entries in both releases; 1.2 has TabIndex, 1.1 has TextSize instead.
constexpr std::array<ListEntry, 27> LabelEntries(const Place& p, const LabelLook& l)
{
    return {{{"Name", Text(p.name)}, {"Index", Int(kNoControlArray)}, {"Left", Int(p.left)}, {"Top", Int(p.top)},
             {"Width", Int(p.width)}, {"Height", Int(p.height)}, {"LockLeft", Bool(p.lockLeft)},
             {"LockTop", Bool(p.lockTop)}, {"LockRight", Bool(p.lockRight)}, {"LockBottom", Bool(p.lockBottom)},
             {"TabPanelIndex", Int(0)}, {"TabIndex", Int(p.tabIndex)}, {"Text", Text("")}, {"TextAlign", Int(1)},
             {"TextColor", Rgb(l.textColor)}, {"Multiline", Bool(false)}, {"Enabled", Bool(true)},
             {"Visible", Bool(true)}, {"HelpTag", Text("")}, {"AutoDeactivate", Bool(true)},
             {"TextFont", Text(l.textFont)}, {"Bold", Bool(l.bold)}, {"Italic", Bool(false)},
             {"Underline", Bool(false)}, {"DataSource", Text("")}, {"DataField", Text("")},
             {"InitialParent", Text(p.initialParent)}}};
}

constexpr std::array<ListEntry, 27> ClassicLabelEntries(const Place& p, const LabelLook& l)
{
    return {{{"Name", Text(p.name)}, {"Index", Int(kNoControlArray)}, {"Left", Int(p.left)}, {"Top", Int(p.top)},
             {"Width", Int(p.width)}, {"Height", Int(p.height)}, {"LockLeft", Bool(p.lockLeft)},
             {"LockTop", Bool(p.lockTop)}, {"LockRight", Bool(p.lockRight)}, {"LockBottom", Bool(p.lockBottom)},
             {"TabPanelIndex", Int(0)}, {"Text", Text("")}, {"TextAlign", Int(1)},
             {"TextColor", Rgb(l.textColor)}, {"MultiLine", Bool(false)}, {"Enabled", Bool(true)},
             {"Visible", Bool(true)}, {"HelpTag", Text("")}, {"AutoDeactivate", Bool(true)},
             {"TextFont", Text(l.textFont)}, {"TextSize", Int(l.textSize)}, {"Bold", Bool(l.bold)},
             {"Italic", Bool(false)}, {"Underline", Bool(false)}, {"DataSource", Text("")},
             {"DataField", Text("")}, {"InitialParent", Text(p.initialParent)}}};
}

constexpr std::array<ListEntry, 2> TimerEntries(std::int32_t period) { return {{{"Mode", Int(2)}, {"Period", Int(period)}}}; }

// The entries, in the release's form.
inline constexpr auto kWindowEntries = ReleaseWindowEntries(kWindow);
inline constexpr auto kImageWell1Entries = ReleaseWellEntries(kImageWell1);
inline constexpr auto kImageWell2Entries = ReleaseWellEntries(kImageWell2);
inline constexpr auto kTime_textEntries = kRelease12 ? LabelEntries(kTime_text, kTimeLook) : ClassicLabelEntries(kTime_text, kTimeLook);
inline constexpr auto kDate_textEntries = kRelease12 ? LabelEntries(kDate_text, kDateLook) : ClassicLabelEntries(kDate_text, kDateLook);
inline constexpr auto kTimer1Entries = TimerEntries(500);
inline constexpr auto kTimer2Entries = TimerEntries(1000);

// The bytes, made when the program is compiled.
inline constexpr auto kWindowList = framework::EncodePropertyList<framework::kWindowProperties, kForm, kWindowEntries>();
inline constexpr auto kTimer1List = framework::EncodePropertyList<framework::kTimerProperties, kForm, kTimer1Entries>();
inline constexpr auto kImageWell1List = framework::EncodePropertyList<framework::kImageWellProperties, kForm, kImageWell1Entries>();
inline constexpr auto kTime_textList = framework::EncodePropertyList<framework::kStaticTextProperties, kForm, kTime_textEntries>();
inline constexpr auto kImageWell2List = framework::EncodePropertyList<framework::kImageWellProperties, kForm, kImageWell2Entries>();
inline constexpr auto kDate_textList = framework::EncodePropertyList<framework::kStaticTextProperties, kForm, kDate_textEntries>();
inline constexpr auto kTimer2List = framework::EncodePropertyList<framework::kTimerProperties, kForm, kTimer2Entries>();

} // namespace ClockWindow::Lists
