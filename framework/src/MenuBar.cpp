#include "framework/MenuBar.h"

#include "framework/ClassTable.h"
#include "framework/Runtime.h"

namespace framework {

namespace {
void nothing(Object*) {}
} // namespace

const ClassTable* MenuBar::Lookup_()
{
    static const ClassTable* cls = [] {
        ClassTable* c = NewClassTable("MenuBar", MenuItem::Lookup_());
        if (RuntimeForm() == FrameworkForm::Current) {
            c->methods.push_back({"Constructor", asRoutine(&nothing), ""});
            c->methods.push_back({"_InstallClone", asRoutine(&nothing), ""});
            c->methods.push_back({"__DependencyList", asRoutine(&nothing), ""});
        } else {
            c->methods.push_back({"_InstallClone", asRoutine(&nothing), "_InstallClone%%o<MenuBar>o<MenuItem>"});
        }
        c->factory = &MenuBar::factory_;
        return c;
    }();
    return cls;
}

Object* MenuBar::factory_(const ClassTable* cls) { return new MenuBar(cls); }

} // namespace framework
