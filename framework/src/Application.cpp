#include "framework/Application.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "framework/ClassTable.h"
#include "framework/Dispatch.h"
#include "framework/FolderItem.h"
#include "framework/MenuItem.h"
#include "framework/Runtime.h"

namespace framework {

namespace {

void nothing(Object*) {}

struct Version {
    std::int32_t major = 0, minor = 0, bug = 0;
};

std::optional<Version>& versionOverride()
{
    static std::optional<Version> v;
    return v;
}

// CFBundleShortVersionString of the bundle's Info.plist, two levels above the executable.
Version readBundleVersion()
{
    Version v;
    Ref<FolderItem> exe = ApplicationFile_();
    Ref<FolderItem> macos = exe ? exe->Parent() : nullptr;
    Ref<FolderItem> contents = macos ? macos->Parent() : nullptr;
    if (!contents) return v;
    std::ifstream in(contents->path_() + "/Info.plist");
    std::stringstream text;
    text << in.rdbuf();
    const std::string plist = text.str();
    const std::size_t key = plist.find("<key>CFBundleShortVersionString</key>");
    if (key == std::string::npos) return v;
    const std::size_t open = plist.find("<string>", key);
    const std::size_t close = plist.find("</string>", open);
    if (open == std::string::npos || close == std::string::npos) return v;
    std::istringstream numbers(plist.substr(open + 8, close - open - 8));
    char dot;
    numbers >> v.major >> dot >> v.minor >> dot >> v.bug;
    return v;
}

const Version& version()
{
    if (versionOverride()) return *versionOverride();
    static const Version fromBundle = readBundleVersion();
    return fromBundle;
}

struct SlotSpec {
    const char* name;
    const char* types;
    Routine routine;
};

const SlotSpec kSlots[] = {
    {"NewDocument", "%%", nullptr},
    {"OpenDocument", "%%o<FolderItem>", nullptr},
    {"DoEvents", "%%i4", nullptr},
    {"_AddMenuHandler", "%%sp", asRoutine(&Application::AddMenuHandler_)},
    {"_AddPollableObject", "%%o<_Pollable>", nullptr},
    {"_RemovePollableObject", "%%o<_Pollable>", nullptr},
    {"AddTrayItem", "%b%o<TrayItem>", nullptr},
    {"RemoveTrayItem", "%%o<TrayItem>", nullptr},
    {"YieldToNextThread", "%%", nullptr},
    {"SleepCurrentThread", "%%i4", nullptr},
    {"_DoSingleEvent", "%%b", nullptr},
    {"_EnableMenuItems", "%%o<MenuItem>()", nullptr},
    {"_CallOpen", "%%", nullptr},
    {"_HandleMenuCommand", "%b%o<MenuItem>", asRoutine(&Application::HandleMenuCommand_)},
    {"_LoadPictureFromBundle", "%o<Picture>%s", nullptr},
    {"_LoadBundleSound", "%o<Sound>%s", nullptr},
    {"__DependencyList", "%%", nullptr},
};

} // namespace

const ClassTable* Application::Lookup_()
{
    static const ClassTable* cls = [] {
        ClassTable* c = NewClassTable("Application", nullptr);
        const bool classic = RuntimeForm() == FrameworkForm::Classic;
        for (const SlotSpec& s : kSlots) {
            std::string text;
            if (classic) {
                // AddTrayItem has no result in this form.
                const bool noResult = std::string_view(s.name) == "AddTrayItem";
                text = ClassicSlotText(s.name, noResult ? "%%o<TrayItem>" : s.types, "Application");
            }
            c->methods.push_back({s.name, s.routine ? s.routine : asRoutine(&nothing), text});
        }
        c->factory = &Application::factory_;
        return c;
    }();
    return cls;
}

Object* Application::factory_(const ClassTable* cls) { return new Application(cls); }

void Application::SetMenuBar(const Ref<framework::MenuBar>& bar) { menuBar_ = bar; }

std::int32_t Application::MajorVersion() const { return version().major; }
std::int32_t Application::MinorVersion() const { return version().minor; }
std::int32_t Application::BugVersion() const { return version().bug; }

void SetApplicationVersion_(std::int32_t major, std::int32_t minor, std::int32_t bug)
{
    versionOverride() = Version{major, minor, bug};
}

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

} // namespace framework
