#include <cstdlib>

#include <gtest/gtest.h>

#include "app/Startup.h"
#include "common/Release.h"
#include "framework/Runtime.h"
#include "framework/Testing.h"

// The runtime is started once per test binary, as the program starts it, on the offscreen platform.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    framework::RuntimeInit(kForm, "Talvaro");
    Startup::initialize();
    framework::testing::SetPluginFolder(TALVARO_PLUGIN_FOLDER);
    framework::RuntimeInitExternalClasses_();
    framework::InitPluginEntrypoints_();
    const int result = RUN_ALL_TESTS();
    framework::testing::ResetRuntime();
    framework::RuntimeExit();
    return result;
}
