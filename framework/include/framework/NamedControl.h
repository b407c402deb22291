#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "framework/ClassTable.h"
#include "framework/Exceptions.h"
#include "framework/PropertyList.h"
#include "framework/String.h"
#include "framework/Window.h"

namespace framework {

// A method of a window as a control's event is bound to it: through a delegate with this invoker and signature text.
struct EventHandler {
    std::size_t slot;
    Routine invoker;
    std::string_view signature;
};

// A new control of `cls` for the window, constructed and entered under `name`; only the window holds it.
void CreateControl(Window* window, const ClassTable* cls, const String& name);
void BindControlEvent(Window* window, Object* control, const String& event, const EventHandler& handler);

// A window's control while it is being set up. It holds only the name: each step finds the
// control again and takes it as the framework class `Cls`.
template <class Cls>
class NamedControl {
public:
    NamedControl(Window* window, String name) : window_(window), name_(std::move(name)) {}

    Ref<Cls> operator->() const { return NotNil(find()); }
    void setProperties(std::span<const std::uint8_t> list) const { SetProperties_(find().get(), ListText(list)); }
    void bind(const String& event, const EventHandler& handler) const
    {
        BindControlEvent(window_, find().get(), event, handler);
    }

private:
    Ref<Cls> find() const { return RuntimeCheckCast<Cls>(RuntimeWindowControlByName(window_, name_), Cls::Lookup_()); }

    Window* window_;
    String name_;
};

// Creates a control of class `Cls` on the window. `As` is its framework class, where `Cls` is the program's own.
template <class Cls, class As = Cls>
NamedControl<As> NewControl(Object* self, const String& name)
{
    auto* window = static_cast<Window*>(self);
    CreateControl(window, Cls::Lookup_(), name);
    return {window, name};
}

} // namespace framework
