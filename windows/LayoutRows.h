#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "common/Release.h"
#include "framework/PropertyList.h"

// What both windows' layouts are made of: rows that give a window's or control's own values, and
// the entries of its list in the order they are applied. An entry that only one release has is marked.
namespace Layout {

using framework::Bool;
using framework::EncodePropertyList;
using framework::Int;
using framework::ListEntry;
using framework::Rgb;
using framework::Text;

struct WindowLook {
    std::int32_t placement, width, height;
    std::string_view title;
    bool minimizeButton;
};

constexpr auto WindowEntries(const WindowLook& look)
{
    return std::to_array<ListEntry>({
        {"Placement", Int(look.placement)},
        {"Width", Int(look.width)},
        {"Height", Int(look.height)},
        {"MinWidth", Int(64)},
        {"MinHeight", Int(64)},
        {"MaxWidth", Int(32000)},
        {"MaxHeight", Int(32000)},
        {"Frame", Int(9)},
        {"Composite", Bool(true)},
        {"HasBackColor", Bool(false)},
        {"BackColor", Rgb(0xFFFFFF)},
        {"Title", Text(look.title)},
        {"Visible", Bool(false)},
        {"FullScreen", Bool(false)},
        {"MenuBarVisible", Bool(true)},
        {"CloseButton", Bool(true)},
        {"Resizeable", Bool(false)},
        {"LiveResize", Bool(false)},
        {"MaximizeButton", Bool(false)},
        {"MinimizeButton", Bool(look.minimizeButton)},
        {"BalloonHelp", Text(""), k11Only},
        {"MacProcID", Int(0)},
    });
}

// The window's edges that a control keeps its distance from.
struct Locks {
    bool left = false, top = false, right = false, bottom = false;
};
// Release 1.1 locks no control to the left or the top.
inline constexpr Locks kTopLeft{.left = kRelease12, .top = kRelease12};
inline constexpr Locks kBottomLeft{.left = kRelease12, .bottom = true};

struct Place {
    std::string_view name;
    std::int32_t left, top, width, height;
    std::string_view initialParent;
    std::int32_t tabIndex;
    Locks locks;
};

inline constexpr std::int32_t kNoControlArray = INT32_MIN;

// The entries that begin every control's list, followed by those of its kind.
template <std::size_t N>
constexpr auto ControlEntries(const Place& place, const ListEntry (&ofItsKind)[N])
{
    const ListEntry head[] = {
        {"Name", Text(place.name)},
        {"Index", Int(kNoControlArray)},
        {"Left", Int(place.left)},
        {"Top", Int(place.top)},
        {"Width", Int(place.width)},
        {"Height", Int(place.height)},
        {"LockLeft", Bool(place.locks.left)},
        {"LockTop", Bool(place.locks.top)},
        {"LockRight", Bool(place.locks.right)},
        {"LockBottom", Bool(place.locks.bottom)},
        {"TabPanelIndex", Int(0)},
        {"TabIndex", Int(place.tabIndex), k12Only},
    };
    std::array<ListEntry, std::size(head) + N> entries;
    std::ranges::copy(ofItsKind, std::ranges::copy(head, entries.begin()).out);
    return entries;
}

constexpr auto WellEntries(const Place& place)
{
    const ListEntry own[] = {
        {"TabStop", Bool(true), k12Only}, // stored only: a well takes no focus
        {"InitialParent", Text(place.initialParent)},
        {"Visible", Bool(true)},
        {"HelpTag", Text("")},
        {"AutoDeactivate", Bool(true)},
        {"Enabled", Bool(true)},
    };
    return ControlEntries(place, own);
}

} // namespace Layout
