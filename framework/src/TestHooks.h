#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/Bundle.h"
#include "framework/Testing.h"

// The framework's side of framework/Testing.h. A running program sets no hook and reads no counter.
namespace framework {

struct TestHooks {
    std::function<void(const String&)> urlSink;
    std::optional<std::string> failNewObjectOf;
    std::string pluginFolder, applicationFile;
    std::optional<Version> version;
    testing::RuntimeCounters counters;
};

TestHooks& testHooks();

// What a program keeps until it ends, but each test starts without.
void ResetAppObject_();
void ResetRun_();

} // namespace framework
