#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/Release.h"
#include "framework/PropertyList.h"

// Rows of a window's layout table, and the entry order of each kind of control's list.
// A list is written once per kind and release; the rows give each control's values.
namespace Layout {

using framework::Bool;
using framework::Int;
using framework::ListEntry;
using framework::Rgb;
using framework::Text;

inline constexpr std::int32_t kNoControlArray = INT32_MIN;   // Index of a control in no control array

struct Place {
    std::string_view name;
    std::int32_t left, top, width, height;
    std::string_view initialParent;
    std::int32_t tabIndex;
    bool lockLeft, lockTop, lockRight, lockBottom;
};

// Picture wells: 18 named entries; release 1.1 has no tab order, 16 entries.
constexpr std::array<ListEntry, 18> WellEntries(const Place& p)
{
    return {{{"Name", Text(p.name)}, {"Index", Int(kNoControlArray)}, {"Left", Int(p.left)}, {"Top", Int(p.top)},
             {"Width", Int(p.width)}, {"Height", Int(p.height)}, {"LockLeft", Bool(p.lockLeft)},
             {"LockTop", Bool(p.lockTop)}, {"LockRight", Bool(p.lockRight)}, {"LockBottom", Bool(p.lockBottom)},
             {"TabPanelIndex", Int(0)}, {"TabIndex", Int(p.tabIndex)}, {"TabStop", Bool(true)},
             {"InitialParent", Text(p.initialParent)}, {"Visible", Bool(true)}, {"HelpTag", Text("")},
             {"AutoDeactivate", Bool(true)}, {"Enabled", Bool(true)}}};
}

constexpr std::array<ListEntry, 16> ClassicWellEntries(const Place& p)
{
    return {{{"Name", Text(p.name)}, {"Index", Int(kNoControlArray)}, {"Left", Int(p.left)}, {"Top", Int(p.top)},
             {"Width", Int(p.width)}, {"Height", Int(p.height)}, {"LockLeft", Bool(p.lockLeft)},
             {"LockTop", Bool(p.lockTop)}, {"LockRight", Bool(p.lockRight)}, {"LockBottom", Bool(p.lockBottom)},
             {"TabPanelIndex", Int(0)}, {"InitialParent", Text(p.initialParent)}, {"Visible", Bool(true)},
             {"HelpTag", Text("")}, {"AutoDeactivate", Bool(true)}, {"Enabled", Bool(true)}}};
}

// The window list's entries common to both windows of release 1.2 (21 entries).
struct WindowLook {
    std::int32_t placement, width, height;
    std::string_view title;
    bool minimizeButton;
};

constexpr std::array<ListEntry, 21> WindowEntries(const WindowLook& w)
{
    return {{{"Placement", Int(w.placement)}, {"Width", Int(w.width)}, {"Height", Int(w.height)},
             {"MinWidth", Int(64)}, {"MinHeight", Int(64)}, {"MaxWidth", Int(32000)}, {"MaxHeight", Int(32000)},
             {"Frame", Int(9)}, {"Composite", Bool(true)}, {"HasBackColor", Bool(false)},
             {"BackColor", Rgb(0xFFFFFF)}, {"Title", Text(w.title)}, {"Visible", Bool(false)},
             {"FullScreen", Bool(false)}, {"MenuBarVisible", Bool(true)}, {"CloseButton", Bool(true)},
             {"Resizeable", Bool(false)}, {"LiveResize", Bool(false)}, {"MaximizeButton", Bool(false)},
             {"MinimizeButton", Bool(w.minimizeButton)}, {"MacProcID", Int(0)}}};
}

// Release 1.1 adds BalloonHelp before MacProcId (22 entries).
constexpr std::array<ListEntry, 22> ClassicWindowEntries(const WindowLook& w)
{
    return {{{"Placement", Int(w.placement)}, {"Width", Int(w.width)}, {"Height", Int(w.height)},
             {"MinWidth", Int(64)}, {"MinHeight", Int(64)}, {"MaxWidth", Int(32000)}, {"MaxHeight", Int(32000)},
             {"Frame", Int(9)}, {"Composite", Bool(true)}, {"HasBackColor", Bool(false)},
             {"BackColor", Rgb(0xFFFFFF)}, {"Title", Text(w.title)}, {"Visible", Bool(false)},
             {"FullScreen", Bool(false)}, {"MenuBarVisible", Bool(true)}, {"CloseButton", Bool(true)},
             {"Resizeable", Bool(false)}, {"LiveResize", Bool(false)}, {"MaximizeButton", Bool(false)},
             {"MinimizeButton", Bool(w.minimizeButton)}, {"BalloonHelp", Text("")}, {"MacProcId", Int(0)}}};
}

// The entries in the form of the release being built.
constexpr auto ReleaseWellEntries(const Place& p)
{
    if constexpr (kRelease12) return WellEntries(p); else return ClassicWellEntries(p);
}

constexpr auto ReleaseWindowEntries(const WindowLook& w)
{
    if constexpr (kRelease12) return WindowEntries(w); else return ClassicWindowEntries(w);
}

} // namespace Layout
