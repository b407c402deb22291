#pragma once

#include "common/Release.h"
#include "framework/Delegate.h"
#include "framework/NamedControl.h"

// The window's method in that slot as a control's Action is bound to it: in release 1.2 through the
// framework's invoker, in release 1.1 through the window class's own.
inline framework::EventHandler ActionHandler(std::size_t slot, void (*ownInvoker)(framework::Delegate*))
{
    if constexpr (kRelease12) return {slot, framework::asRoutine(&framework::Delegate::IM_Invoke), "(  )"};
    return {slot, framework::asRoutine(ownInvoker), "( "};
}
