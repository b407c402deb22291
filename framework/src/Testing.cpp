/*
 * Keeps the single set of hooks that tests write and the framework consults, and puts the runtime
 * back to its starting state between tests.
 */
#include "framework/Testing.h"

#include "TestHooks.h"
#include "framework/WindowLists.h"

namespace framework {

TestHooks& testHooks()
{
    static TestHooks hooks;
    return hooks;
}

namespace testing {

void InterceptShowURL(std::function<void(const String&)> sink) { testHooks().urlSink = std::move(sink); }
void FailNewObjectOf(const std::string& className) { testHooks().failNewObjectOf = className; }
void SetPluginFolder(const std::string& folder) { testHooks().pluginFolder = folder; }
void SetApplicationFile(const std::string& path) { testHooks().applicationFile = path; }

void SetApplicationVersion(std::int32_t major, std::int32_t minor, std::int32_t bug)
{
    testHooks().version = Version{major, minor, bug};
}

const RuntimeCounters& Counters() { return testHooks().counters; }

void ResetRuntime()
{
    ReleaseImplicitWindowList_();
    ReleaseWindowList_();
    ResetAppObject_();
    ResetRun_();
    // Cleared after the windows are released, so anything counted meanwhile is dropped too. The
    // URL sink, plugin folder, application file and version stay set.
    testHooks().counters = {};
    testHooks().failNewObjectOf.reset();
}

} // namespace testing

} // namespace framework
