/*
 * Builds the shared menu bar with its About menu on first use. ImplicitInstance creates an object
 * from the class table and runs its constructor, which dispatches to Untitled0 to append the menu
 * and then its items. The table and the instance are kept in namespace variables, and
 * implicitInstance_Exit_ drops the instance.
 */
#include "app/MenuBar1.h"

#include "common/Release.h"
#include "framework/ClassDeclaration.h"
#include "framework/Dispatch.h"
#include "framework/Exceptions.h"
#include "framework/MenuItem.h"

using namespace framework;

namespace MenuBar1 {

Ref<MenuBar> implicitInstance_;

static const ClassTable* classTable = nullptr;

void MenuBar1::ctblinit_()
{
    // Start-up and Lookup_ can both get here; a second call keeps the existing table, so slot
    // numbers already taken from it stay valid.
    if (classTable) return;
    classTable = DeclareClass({
        .name = "MenuBar1.MenuBar1",
        .base = MenuBar::Lookup_(),
        .scope = "Public",
        .members =
            {
                Method("Constructor", "%%", &Constructor).constructs().replaces("Constructor").in(k12Only),
                Method("Untitled0", "%%", &Untitled0),
                Method("MenuBar1", "%%", &Constructor).constructs().in(k11Only),
            },
    });
}

const ClassTable* MenuBar1::Lookup_()
{
    if (!classTable) ctblinit_();
    return classTable;
}

void MenuBar1::Constructor(Object* self) { callMethod(self, Lookup_()->slotOf(&Untitled0)); }

static Ref<MenuItem> NewItem(const String& name, const String& text)
{
    const Ref<MenuItem> item = NotNil(MenuItem::New());
    item->SetName(name);
    item->SetAutoEnable(true);
    item->SetText(text);
    if (!item->isSeparator()) item->SetKeyboardShortcut("");
    return item;
}

// The menu is looked up by name on each call, so "AboutMenu" must already have been appended to
// the bar.
static void AppendToAboutMenu(MenuBar& bar, const Ref<MenuItem>& item) { NotNil(bar.Child("AboutMenu"))->Append(item); }

void MenuBar1::Untitled0(Object* self)
{
    auto& bar = *static_cast<MenuBar*>(self);
    bar.Append(NewItem("AboutMenu", "About"));
    AppendToAboutMenu(bar, NewItem(kAboutAboutTalvaro, "About Talvaro"));
    AppendToAboutMenu(bar, NewItem("UntitledSeparator", "-"));
    // Only the visible text differs between releases; the item name stays the same, so the handler
    // binding works for both.
    AppendToAboutMenu(bar, NewItem(kAboutTamsekWebPage, kRelease12 ? "Visit Tamsek Web Page" : "Tamsek Web Page"));
}

Ref<MenuBar> ImplicitInstance()
{
    // A constructor that throws leaves the variable nil, so the next call builds a new bar.
    if (!implicitInstance_) {
        const Ref<Object> bar = RuntimeNewObject(MenuBar1::Lookup_());
        callConstructor(bar.get());
        // Stored only once the constructor has returned.
        implicitInstance_ = RuntimeCheckCast<MenuBar>(bar, MenuBar1::Lookup_());
    }
    return implicitInstance_;
}

void implicitInstance_Exit_() { implicitInstance_ = nullptr; }

} // namespace MenuBar1
