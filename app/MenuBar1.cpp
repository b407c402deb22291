#include "app/MenuBar1.h"

#include "app/Release.h"
#include "framework/Dispatch.h"
#include "framework/Exceptions.h"
#include "framework/MenuItem.h"
#include "framework/Runtime.h"

using namespace framework;

namespace MenuBar1 {

Ref<MenuBar> implicitInstance_;

namespace {

const ClassTable* classTable = nullptr;
std::size_t constructorSlot = 0, untitled0Slot = 0;

// The menu bar's first slot after MenuItem's: the no-parameter Constructor in release 1.2.
constexpr std::size_t kMenuBarConstructorSlot = 20;

Ref<MenuItem> NewItem(const String& name, const char* text, bool setShortcut)
{
    Ref<MenuItem> item = MenuItem::New();
    if (!item) RaiseNilObjectException();
    item->SetName(name);
    item->SetAutoEnable(true);
    item->SetText(text);
    if (setShortcut) item->SetKeyboardShortcut("");
    return item;
}

void AppendToAboutMenu(MenuBar& bar, const Ref<MenuItem>& item)
{
    const Ref<MenuItem> menu = bar.Child("AboutMenu");
    if (!menu) RaiseNilObjectException();
    menu->Append(item);
}

} // namespace

const ClassTable* MenuBar1::Lookup_()
{
    if (!classTable) ctblinit_();
    return classTable;
}

void MenuBar1::ctblinit_()
{
    if (classTable) return;
    ClassTable* cls = NewClassTable("MenuBar1.MenuBar1", MenuBar::Lookup_());
    if constexpr (kRelease12) {
        // The own constructor takes the place of the inherited no-parameter one.
        cls->methods[kMenuBarConstructorSlot] = {"Constructor", asRoutine(&Constructor), ""};
        constructorSlot = kMenuBarConstructorSlot;
        untitled0Slot = AddMethod(cls, "Untitled0", asRoutine(&Untitled0));
        cls->members.push_back({"Constructor", MemberKind::Method, "%%", asRoutine(&Constructor),
                                asRoutine(&Introspection::InvokeMethod), {Scope("Public")}});
        cls->members.push_back({"Untitled0", MemberKind::Method, "%%", asRoutine(&Untitled0),
                                asRoutine(&Introspection::InvokeMethod), {Scope("Public")}});
        cls->attributes.push_back(Scope("Public"));
    } else {
        untitled0Slot = AddMethod(cls, "Untitled0", asRoutine(&Untitled0), "Untitled0%%o<MenuBar1.MenuBar1>");
        constructorSlot = AddMethod(cls, "MenuBar1", asRoutine(&Constructor), "MenuBar1%%o<MenuBar1.MenuBar1>");
    }
    classTable = cls;
}

void MenuBar1::Constructor(Object* self) { callMethod<void>(self, untitled0Slot); }

void MenuBar1::Untitled0(Object* self)
{
    auto& bar = *static_cast<MenuBar*>(self);
    bar.Append(NewItem("AboutMenu", "About", true));
    AppendToAboutMenu(bar, NewItem(kAboutAboutTalvaro, "About Talvaro", true));
    AppendToAboutMenu(bar, NewItem("UntitledSeparator", "-", false));
    AppendToAboutMenu(bar, NewItem(kAboutTamsekWebPage, kRelease12 ? "Visit Tamsek Web Page" : "Tamsek Web Page", true));
}

Ref<MenuBar> ImplicitInstance()
{
    if (!implicitInstance_) {
        Ref<Object> bar = RuntimeNewObject(MenuBar1::Lookup_());
        if (!bar) RaiseNilObjectException();
        callMethod<void>(bar.get(), constructorSlot);
        // Stored only once the constructor has returned.
        implicitInstance_ = RuntimeCheckCast<MenuBar>(bar, MenuBar1::Lookup_());
    }
    return implicitInstance_;
}

void implicitInstance_Exit_() { implicitInstance_ = nullptr; }

} // namespace MenuBar1
