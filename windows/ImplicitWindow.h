#pragma once

#include "framework/ClassTable.h"
#include "framework/Window.h"

// The accessor of a window class's one implicit instance: the window listed under the class
// name, or else a new one, built by its constructor as found in its own method table.
// It checks nothing beyond the cast of its result.
framework::Ref<framework::Window> ImplicitWindow(const framework::ClassTable* cls);
