#pragma once

#include <cstdint>

#include "framework/Object.h"

// The program's spine: module set-up and tear-down, the start-up steps, the event loop.
namespace Startup {

std::int32_t programMain();   // the whole run; returns the exit status
void initialize();            // module set-up: every class table, the framework's first
void finalize();              // module tear-down
void Main_();
void Startup_();
void InitFileTypes_();
void NewAppInstance_();
void ApplicationAddMenuHandlers_();
void MakeDefaultView_();

} // namespace Startup

// The registered application object, as the application class; callers test it.
framework::Ref<framework::Object> App();
