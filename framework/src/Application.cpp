#include "framework/Application.h"

#include "TestHooks.h"
#include "framework/Bundle.h"
#include "framework/ClassDeclaration.h"
#include "framework/Dispatch.h"
#include "framework/MenuItem.h"

namespace framework {

namespace {

Ref<Object> registered;

} // namespace

const ClassTable* Application::Lookup_()
{
    static const ClassTable* cls = DeclareClass({
        .name = "Application",
        .members =
            {
                Unsupported<"NewDocument">("%%"),
                Unsupported<"OpenDocument">("%%o<FolderItem>"),
                Unsupported<"DoEvents">("%%i4"),
                Operation("_AddMenuHandler", "%%sp", &AddMenuHandler_),
                Unsupported<"_AddPollableObject">("%%o<_Pollable>"),
                Unsupported<"_RemovePollableObject">("%%o<_Pollable>"),
                Unsupported<"AddTrayItem">("%b%o<TrayItem>").in(Forms::CurrentOnly),
                Unsupported<"AddTrayItem">("%%o<TrayItem>").in(Forms::ClassicOnly),
                Unsupported<"RemoveTrayItem">("%%o<TrayItem>"),
                Unsupported<"YieldToNextThread">("%%"),
                Unsupported<"SleepCurrentThread">("%%i4"),
                Unsupported<"_DoSingleEvent">("%%b"),
                Unsupported<"_EnableMenuItems">("%%o<MenuItem>()"),
                Unsupported<"_CallOpen">("%%"),
                Operation("_HandleMenuCommand", "%b%o<MenuItem>", &HandleMenuCommand_),
                Unsupported<"_LoadPictureFromBundle">("%o<Picture>%s"),
                Unsupported<"_LoadBundleSound">("%o<Sound>%s"),
                Unsupported<"__DependencyList">("%%"),
            },
        .factory = &factory_,
    });
    return cls;
}

Object* Application::factory_(const ClassTable* cls) { return new Application(cls); }

void Application::SetMenuBar(const Ref<framework::MenuBar>& bar) { menuBar_ = bar; }

std::int32_t Application::MajorVersion() const { return BundleVersion_().major; }
std::int32_t Application::MinorVersion() const { return BundleVersion_().minor; }
std::int32_t Application::BugVersion() const { return BundleVersion_().bug; }

void Application::AddMenuHandler_(Object* self, const String* itemName, Routine entry)
{
    if (!self || !itemName) RaiseNilObjectException();
    static_cast<Application*>(self)->handlers_.push_back({*itemName, entry});
}

bool Application::HandleMenuCommand_(Object* self, Object* item)
{
    if (!self || !item) RaiseNilObjectException();
    const auto* app = static_cast<Application*>(self);
    const String name = static_cast<MenuItem*>(item)->Name();
    for (const auto& handler : app->handlers_)
        if (handler.itemName == name && handler.entry) return callRoutine<bool>(handler.entry, self);
    return false;
}

void RuntimeRegisterAppObject_(Object* app) { registered = Ref<Object>(NotNil(app)); }

Ref<Object> GetAppObject_() { return registered; }

void ResetAppObject_() { registered = nullptr; }

} // namespace framework
