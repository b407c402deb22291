#pragma once

#include <array>

#include "app/BuildSettings.h"
#include "app/Release.h"
#include "framework/EditField.h"
#include "framework/ImageWell.h"
#include "framework/PushButton.h"
#include "framework/TextArea.h"
#include "framework/Window.h"
#include "windows/AboutText.h"
#include "windows/LayoutRows.h"

// The about window's property lists, in the form of the release being built.
namespace AboutWindow::Lists {

using namespace Layout;

inline constexpr WindowLook kWindow{4, 426, kRelease12 ? 413 : 384, "About Talvaro", false};

// Release 1.2 locks each control to its top left (PushButton2 to its bottom left); 1.1 only PushButton2's bottom.
inline constexpr bool kLock = kRelease12;
inline constexpr Place kImageWell1{"ImageWell1", 9, 6, 409, 366, "", 0, kLock, kLock, false, false};
inline constexpr Place kImageWell2{"ImageWell2", 26, 20, 162, 166, "ImageWell1", 0, kLock, kLock, false, false};
inline constexpr Place kPushButton1{"PushButton1", 200, 26, 206, 55, "ImageWell1", 1, kLock, kLock, false, false};
inline constexpr Place kPushButton2{"PushButton2", 200, 113, 204, 55, "ImageWell1", 2, kLock, false, false, true};
inline constexpr Place kEditField1{"EditField1", 19, 198, 387, 166, "ImageWell1", 3, kLock, kLock, false, false};
inline constexpr Place kAboutCancel{"AboutCancel", 338, 384, 80, 20, "", 1, true, true, false, false};

struct ButtonLook {
    std::string_view caption;
    bool isDefault, cancel, bold;
};
inline constexpr ButtonLook kEmailLook{"Send Email to Tamsek", false, false, true};
inline constexpr ButtonLook kWebLook{BuildSettings::kVisitCaption, false, false, true};
inline constexpr ButtonLook kCancelLook{"Cancel", true, true, false};

constexpr std::array<ListEntry, 25> ButtonEntries(const Place& p, const ButtonLook& b)
{
    return {{{"Name", Text(p.name)}, {"Index", Int(kNoControlArray)}, {"Left", Int(p.left)}, {"Top", Int(p.top)},
             {"Width", Int(p.width)}, {"Height", Int(p.height)}, {"LockLeft", Bool(p.lockLeft)},
             {"LockTop", Bool(p.lockTop)}, {"LockRight", Bool(p.lockRight)}, {"LockBottom", Bool(p.lockBottom)},
             {"TabPanelIndex", Int(0)}, {"TabIndex", Int(p.tabIndex)}, {"TabStop", Bool(true)},
             {"Caption", Text(b.caption)}, {"Default", Bool(b.isDefault)}, {"Cancel", Bool(b.cancel)},
             {"Enabled", Bool(true)}, {"Visible", Bool(true)}, {"HelpTag", Text("")}, {"AutoDeactivate", Bool(true)},
             {"TextFont", Text("System")}, {"Bold", Bool(b.bold)}, {"Italic", Bool(false)},
             {"Underline", Bool(false)}, {"InitialParent", Text(p.initialParent)}}};
}

constexpr std::array<ListEntry, 24> ClassicButtonEntries(const Place& p, const ButtonLook& b)
{
    return {{{"Name", Text(p.name)}, {"Index", Int(kNoControlArray)}, {"Left", Int(p.left)}, {"Top", Int(p.top)},
             {"Width", Int(p.width)}, {"Height", Int(p.height)}, {"LockLeft", Bool(p.lockLeft)},
             {"LockTop", Bool(p.lockTop)}, {"LockRight", Bool(p.lockRight)}, {"LockBottom", Bool(p.lockBottom)},
             {"TabPanelIndex", Int(0)}, {"Caption", Text(b.caption)}, {"Default", Bool(b.isDefault)},
             {"Cancel", Bool(b.cancel)}, {"Enabled", Bool(true)}, {"Visible", Bool(true)}, {"HelpTag", Text("")},
             {"AutoDeactivate", Bool(true)}, {"TextFont", Text("System")}, {"TextSize", Int(16)},
             {"Bold", Bool(b.bold)}, {"Italic", Bool(false)}, {"Underline", Bool(false)},
             {"InitialParent", Text(p.initialParent)}}};
}

constexpr std::array<ListEntry, 40> TextAreaEntries(const Place& p)
{
    return {{{"Name", Text(p.name)}, {"Index", Int(kNoControlArray)}, {"Left", Int(p.left)}, {"Top", Int(p.top)},
             {"Width", Int(p.width)}, {"Height", Int(p.height)}, {"LockLeft", Bool(p.lockLeft)},
             {"LockTop", Bool(p.lockTop)}, {"LockRight", Bool(p.lockRight)}, {"LockBottom", Bool(p.lockBottom)},
             {"TabPanelIndex", Int(0)}, {"TabIndex", Int(p.tabIndex)}, {"TabStop", Bool(true)},
             {"Border", Bool(false)}, {"Multiline", Bool(true)}, {"ScrollbarHorizontal", Bool(false)},
             {"ScrollbarVertical", Bool(true)}, {"Styled", Bool(false)}, {"UseFocusRing", Bool(true)},
             {"TextColor", Rgb(0x000000)}, {"BackColor", Rgb(0xFFFFFF)}, {"Enabled", Bool(true)},
             {"Format", Text("")}, {"Visible", Bool(true)}, {"HelpTag", Text("")}, {"AutoDeactivate", Bool(true)},
             {"HideSelection", Bool(true)}, {"TextFont", Text("System")}, {"Bold", Bool(false)},
             {"Italic", Bool(false)}, {"Underline", Bool(false)}, {"Text", Text(AboutText::kText)},
             {"Mask", Text("")}, {"ReadOnly", Bool(true)}, {"LimitText", Int(0)}, {"AcceptTabs", Bool(false)},
             {"Alignment", Int(0)}, {"DataSource", Text("")}, {"DataField", Text("")},
             {"InitialParent", Text(p.initialParent)}}};
}

constexpr std::array<ListEntry, 39> ClassicEditFieldEntries(const Place& p)
{
    return {{{"Name", Text(p.name)}, {"Index", Int(kNoControlArray)}, {"Left", Int(p.left)}, {"Top", Int(p.top)},
             {"Width", Int(p.width)}, {"Height", Int(p.height)}, {"LockLeft", Bool(p.lockLeft)},
             {"LockTop", Bool(p.lockTop)}, {"LockRight", Bool(p.lockRight)}, {"LockBottom", Bool(p.lockBottom)},
             {"TabPanelIndex", Int(0)}, {"Border", Bool(false)}, {"MultiLine", Bool(true)},
             {"ScrollBarHorizontal", Bool(false)}, {"ScrollBarVertical", Bool(true)}, {"Styled", Bool(false)},
             {"Password", Bool(false)}, {"UseFocusRing", Bool(true)}, {"TextColor", Rgb(0x000000)},
             {"BackColor", Rgb(0xFFFFFF)}, {"Enabled", Bool(true)}, {"Format", Text("")}, {"Visible", Bool(true)},
             {"HelpTag", Text("")}, {"AutoDeactivate", Bool(true)}, {"TextFont", Text("System")},
             {"TextSize", Int(0)}, {"Bold", Bool(false)}, {"Italic", Bool(false)}, {"Underline", Bool(false)},
             {"Text", Text(AboutText::kText)}, {"Mask", Text("")}, {"ReadOnly", Bool(true)}, {"LimitText", Int(0)},
             {"AcceptTabs", Bool(false)}, {"Alignment", Int(0)}, {"DataSource", Text("")},
             {"DataField", Text("")}, {"InitialParent", Text(p.initialParent)}}};
}

inline constexpr auto kWindowEntries = ReleaseWindowEntries(kWindow);
inline constexpr auto kImageWell1Entries = ReleaseWellEntries(kImageWell1);
inline constexpr auto kImageWell2Entries = ReleaseWellEntries(kImageWell2);
inline constexpr auto kPushButton1Entries = [] {
    if constexpr (kRelease12) return ButtonEntries(kPushButton1, kEmailLook); else return ClassicButtonEntries(kPushButton1, kEmailLook);
}();
inline constexpr auto kPushButton2Entries = [] {
    if constexpr (kRelease12) return ButtonEntries(kPushButton2, kWebLook); else return ClassicButtonEntries(kPushButton2, kWebLook);
}();
inline constexpr auto kEditField1Entries = [] {
    if constexpr (kRelease12) return TextAreaEntries(kEditField1); else return ClassicEditFieldEntries(kEditField1);
}();
inline constexpr auto kAboutCancelEntries = ButtonEntries(kAboutCancel, kCancelLook);

// The text control is a TextArea in release 1.2 and an EditField in 1.1.
template <bool Release12, const auto& Entries>
constexpr auto EncodeTextControl()
{
    if constexpr (Release12)
        return framework::EncodePropertyList<framework::kTextAreaProperties, kForm, Entries>();
    else
        return framework::EncodePropertyList<framework::kEditFieldProperties, kForm, Entries>();
}

inline constexpr auto kWindowList = framework::EncodePropertyList<framework::kWindowProperties, kForm, kWindowEntries>();
inline constexpr auto kImageWell1List = framework::EncodePropertyList<framework::kImageWellProperties, kForm, kImageWell1Entries>();
inline constexpr auto kImageWell2List = framework::EncodePropertyList<framework::kImageWellProperties, kForm, kImageWell2Entries>();
inline constexpr auto kPushButton1List = framework::EncodePropertyList<framework::kPushButtonProperties, kForm, kPushButton1Entries>();
inline constexpr auto kPushButton2List = framework::EncodePropertyList<framework::kPushButtonProperties, kForm, kPushButton2Entries>();
inline constexpr auto kEditField1List = EncodeTextControl<kRelease12, kEditField1Entries>();
// Release 1.2 only; encoded in the current form so that both releases compile it.
inline constexpr auto kAboutCancelList =
    framework::EncodePropertyList<framework::kPushButtonProperties, framework::FrameworkForm::Current, kAboutCancelEntries>();

} // namespace AboutWindow::Lists
