/*
 * Starts and stops the program, runs its event loop and turns the outcome into an exit status.
 * RuntimeInit has to come before RuntimeInitClasses_, because the form it stores decides which
 * text class is declared. Quit and UnhandledException_ leave their results in the shared run
 * state, which RuntimeExit reads at the end.
 */
#include "framework/Runtime.h"

#include <cstdio>
#include <optional>
#include <string>

#include "Peers.h"
#include "TestHooks.h"
#include "framework/Application.h"
#include "framework/Date.h"
#include "framework/Delegate.h"
#include "framework/DockItem.h"
#include "framework/EditField.h"
#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "framework/ImageWell.h"
#include "framework/MenuBar.h"
#include "framework/Picture.h"
#include "framework/PushButton.h"
#include "framework/ResourceFork.h"
#include "framework/StaticText.h"
#include "framework/TextArea.h"
#include "framework/Timer.h"
#include "framework/Window.h"

namespace framework {

namespace {

FrameworkForm runningForm = FrameworkForm::Current;
std::string runningProgram;

struct Run {
    // Empty until Quit is called, so quitting with status 0 differs from not having quit.
    std::optional<std::int32_t> quitStatus;
    bool inLoop = false, failed = false;
} run;

// Throwing the stored exception again lets the catch clauses sort it by type.
std::string describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeException& e) {
        return e.kind() + ": " + e.what();
    } catch (const std::exception& e) {
        return std::string("exception: ") + e.what();
    } catch (...) {
        return "an unknown exception";
    }
}

} // namespace

void RuntimeInit(FrameworkForm form, const char* programName)
{
    runningForm = form;
    runningProgram = programName;
    qt::start(programName);
}

std::int32_t RuntimeExit()
{
    qt::stop();
    // A status given to Quit wins over a failure: Quit(0) after an unhandled exception still
    // yields 0.
    return run.quitStatus.value_or(run.failed ? 1 : 0);
}

FrameworkForm RuntimeForm() { return runningForm; }

void RuntimeInitExternalClasses_() { ImageWell::Lookup_(); }

void RuntimeInitClasses_()
{
    for (auto lookup :
         {&Application::Lookup_, &Window::Lookup_, &Control::Lookup_, &RectControl::Lookup_, &StaticText::Lookup_,
          &PushButton::Lookup_, &Timer::Lookup_, &DockItem::Lookup_, &MenuItem::Lookup_, &MenuBar::Lookup_,
          &Delegate::Lookup_, &Date::Lookup_, &Picture::Lookup_, &FolderItem::Lookup_, &ResourceFork::Lookup_})
        lookup();
    (runningForm == FrameworkForm::Current ? TextArea::Lookup_ : EditField::Lookup_)();
}

void RunFrameworkInitialization_(void (*startup)()) { NotNil(startup)(); }

void RuntimeRun_()
{
    // If startup code has already quit, there was no loop to end then, so none may be entered now.
    if (run.quitStatus) return;
    ++testHooks().counters.loopsRun;
    run.inLoop = true;
    qt::runLoop();
    run.inLoop = false;
}

void Quit(std::int32_t status)
{
    // The first status stands; later calls only ask the loop to end again.
    if (!run.quitStatus) run.quitStatus = status;
    qt::exitLoop();
}

void UnhandledException_(std::exception_ptr error)
{
    const std::string description = describe(error);
    run.failed = true;
    ++testHooks().counters.unhandledExceptions;
    testHooks().counters.lastUnhandled = description;
    std::fprintf(stderr, "%s: %s %s\n", runningProgram.c_str(),
                 run.inLoop ? "unhandled" : "cannot start:", description.c_str());
}

void ResetRun_() { run = {}; }

} // namespace framework
