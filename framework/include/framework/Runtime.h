#pragma once

#include <cstdint>
#include <exception>

#include "framework/Form.h"

// The life of the process: the runtime's start, the event loop, the exit status.
namespace framework {

// The program states the framework form it was built for.
void RuntimeInit(FrameworkForm form, const char* programName);
// The status given to Quit; without a Quit, 1 if an exception went unhandled.
std::int32_t RuntimeExit();

// Module set-up's first step: the class tables of the framework's own classes.
void RuntimeInitClasses_();
// Prepares the classes that plug-ins supply.
void RuntimeInitExternalClasses_();
// Loads the picture-well plug-in from the bundle and looks its entry points up by name.
void InitPluginEntrypoints_();

// Runs the start-up routine once, inside this call; exceptions pass on to the caller.
void RunFrameworkInitialization_(void (*startup)());
// The event loop; returns when Quit was called.
void RuntimeRun_();
void Quit(std::int32_t status = 0);

// Reports an exception that no handler took; the loop, if running, goes on.
void UnhandledException_(std::exception_ptr error);

} // namespace framework
