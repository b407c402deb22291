#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/String.h"

// Hooks through which tests watch and steer the framework. The program never uses them.
namespace framework::testing {

// Every URL handed to ShowURL goes here instead of the system's opener while set.
void InterceptShowURL(std::function<void(const String&)> sink);

// RuntimeNewObject of the class of this name yields nil while set ("" clears).
void FailNewObjectOf(const std::string& className);

// Counters of the runtime's life, for start-up and shut-down tests.
struct RuntimeCounters {
    int unhandledExceptions = 0;
    int loopsRun = 0;
    std::string lastUnhandled;
};
const RuntimeCounters& Counters();
void ResetRuntime(); // a fresh runtime state between tests

// Where InitPluginEntrypoints_ looks for the picture-well plug-in.
void SetPluginFolder(const std::string& folder);
// Where the application's executable is taken to be.
void SetApplicationFile(const std::string& path);
// The version numbers to report in place of the bundle's.
void SetApplicationVersion(std::int32_t major, std::int32_t minor, std::int32_t bug);
// The event loop runs until the predicate holds or the watchdog expires; true if it held.
bool RunLoopUntil(const std::function<bool()>& done, int watchdogMs);

} // namespace framework::testing
