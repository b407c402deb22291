#include "framework/ClassTable.h"

#include "framework/Exceptions.h"

namespace framework {

bool ClassTable::derivesFrom(const ClassTable* other) const
{
    for (const ClassTable* c = this; c; c = c->base)
        if (c == other) return true;
    return false;
}

std::optional<std::size_t> ClassTable::slotIndex(std::string_view method) const
{
    for (std::size_t i = methods.size(); i-- > 0;)
        if (methods[i].name == method) return i;
    return std::nullopt;
}

std::size_t ClassTable::slotOf(Routine method) const
{
    for (std::size_t i = 0; i < methods.size(); ++i)
        if (methods[i].routine == method) return i;
    throw UnsupportedOperationException(name + " has no such method");
}

const InterfaceEntry* ClassTable::findInterface(std::string_view iface) const
{
    for (const ClassTable* c = this; c; c = c->base)
        for (const auto& entry : c->interfaces)
            if (entry.name == iface) return &entry;
    return nullptr;
}

const EventBinding* ClassTable::findEvent(std::string_view event) const
{
    for (const ClassTable* c = this; c; c = c->base)
        for (const auto& binding : c->events)
            if (binding.event == event) return &binding;
    return nullptr;
}

ClassTable* NewClassTable(std::string name, const ClassTable* base)
{
    // Class tables live for the whole run.
    auto* cls = new ClassTable;
    cls->name = std::move(name);
    cls->base = base;
    if (base) {
        cls->methods = base->methods;
        cls->constructorSlot = base->constructorSlot;
        cls->factory = base->factory;
    }
    return cls;
}

} // namespace framework
