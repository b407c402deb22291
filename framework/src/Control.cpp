#include "framework/Control.h"

#include "framework/ClassDeclaration.h"
#include "framework/Dispatch.h"
#include "framework/Window.h"

namespace framework {

const ClassTable* Control::Lookup_()
{
    static const ClassTable* cls = DeclareClass({
        .name = "Control",
        .members =
            {
                Operation("Constructor", "%%", &Constructor).constructs(),
            },
        .properties = kControlOwnProperties,
    });
    return cls;
}

// The framework's initial values come with the object; the constructor adds nothing.
void Control::Constructor(Object* self) { NotNil(self); }

Control::~Control() = default;

Ref<framework::Window> Control::Window() const { return Ref<framework::Window>(window_ptr_); }

void Control::attach_(framework::Window* window) { window_ptr_ = window; }
void Control::detach_() { window_ptr_ = nullptr; }

void Control::fire_(const std::string& event)
{
    const auto it = handlers_.find(event);
    if (it == handlers_.end() || !it->second) return;
    const Ref<Object> keep(this);
    callRoutine<void>(it->second, this);
}

void Control::Props::name(Object& o, const PropertyValue& v) { static_cast<Control&>(o).name_ = String(v.text); }
void Control::Props::index(Object& o, const PropertyValue& v) { static_cast<Control&>(o).index_ = v.i; }
void Control::Props::tabPanelIndex(Object& o, const PropertyValue& v) { static_cast<Control&>(o).tabPanelIndex_ = v.i; }

} // namespace framework
