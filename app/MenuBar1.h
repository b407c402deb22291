#pragma once

#include "framework/ClassTable.h"
#include "framework/MenuBar.h"
#include "framework/Object.h"

// The menu bar: one menu, "About", with its two commands.
namespace MenuBar1 {

// A chosen command reaches its handler through its name alone, so the menu and start-up share these.
inline const framework::String kAboutAboutTalvaro = "AboutAboutTalvaro";
inline const framework::String kAboutTamsekWebPage = "AboutTamsekWebPage";

struct MenuBar1 {
    static const framework::ClassTable* Lookup_();
    static void ctblinit_();

    static void Constructor(framework::Object* self); // release 1.1: MenuBar1.MenuBar1.MenuBar1
    static void Untitled0(framework::Object* self);
};

// Nil until the first call of the accessor; released by module tear-down.
extern framework::Ref<framework::MenuBar> implicitInstance_;

framework::Ref<framework::MenuBar> ImplicitInstance();
void implicitInstance_Exit_();

} // namespace MenuBar1
