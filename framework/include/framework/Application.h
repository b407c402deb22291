#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/ClassTable.h"
#include "framework/MenuBar.h"
#include "framework/Object.h"
#include "framework/String.h"

namespace framework {

namespace ApplicationSlot {
constexpr std::size_t AddMenuHandler = 3, HandleMenuCommand = 13, Count = 17;
}

// The application object: its menu bar, its menu handlers by item name, its version.
class Application : public Object {
public:
    static const ClassTable* Lookup_();
    static Object* factory_(const ClassTable* cls);

    Ref<framework::MenuBar> MenuBar() const { return menuBar_; }
    void SetMenuBar(const Ref<framework::MenuBar>& bar);

    // From the program's version information (the bundle's Info.plist).
    std::int32_t MajorVersion() const;
    std::int32_t MinorVersion() const;
    std::int32_t BugVersion() const;

    struct MenuHandler {
        String itemName;
        Routine entry; // bool(Object* app)
    };
    const std::vector<MenuHandler>& menuHandlers_() const { return handlers_; }

    static void AddMenuHandler_(Object* self, const String* itemName, Routine entry);
    // Runs the handler registered under the item's name; false when none answers.
    static bool HandleMenuCommand_(Object* self, Object* item);

protected:
    explicit Application(const ClassTable* cls) : Object(cls) {}

private:
    Ref<framework::MenuBar> menuBar_;
    std::vector<MenuHandler> handlers_;
};

// The framework holds the application object from its registration until the process ends.
void RuntimeRegisterAppObject_(Object* app);
Ref<Object> GetAppObject_();

} // namespace framework
