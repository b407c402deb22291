#pragma once

#include <cstdint>

// The program's spine: module set-up and tear-down, the start-up steps, the event loop.
namespace Startup {

std::int32_t programMain(); // the whole run; returns the exit status
void initialize();          // module set-up: every class table, the framework's first
void finalize();            // module tear-down
void Main_();
void Startup_();
void InitFileTypes_();
void NewAppInstance_();
void ApplicationAddMenuHandlers_();
void MakeDefaultView_();

} // namespace Startup
