#pragma once

#include <cstddef>
#include <string_view>

#include "framework/Object.h"

// The interface of what is placed on a window without being a control, as a timer is.
namespace framework {

inline constexpr std::string_view kPaneChildInterface = "_PaneChild";
inline constexpr std::string_view kPaneChildOperations[] = {"_SetWindow", "Window", "_Index", "_SetIndex"};

namespace PaneChildOp {
constexpr std::size_t SetWindow = 0, Window = 1, Index = 2, SetIndex = 3;
}

// Hands a pane child its window, or nil; any other object has no use for it.
void SetPaneChildWindow_(Object* object, Window* window);
// The window that a pane child reports; nil for any other object.
Ref<Window> PaneChildWindow_(Object* object);

} // namespace framework
