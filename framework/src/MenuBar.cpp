/*
 * Declares the MenuBar class as a kind of MenuItem, with a factory for instances. Being a distinct
 * class lets MenuItem::changed_ tell a tree that hangs on a bar from one that does not.
 */
#include "framework/MenuBar.h"

#include "framework/ClassDeclaration.h"

namespace framework {

const ClassTable* MenuBar::Lookup_()
{
    static const ClassTable* cls = DeclareClass({
        .name = "MenuBar",
        .base = MenuItem::Lookup_(),
        .members =
            {
                Operation("Constructor", "%%", &Constructor).constructs().in(Forms::CurrentOnly),
                Unsupported<"_InstallClone">("%%o<MenuItem>"),
                Unsupported<"__DependencyList">("%%").in(Forms::CurrentOnly),
            },
        .factory = &factory_,
    });
    return cls;
}

Object* MenuBar::factory_(const ClassTable* cls) { return new MenuBar(cls); }

} // namespace framework
