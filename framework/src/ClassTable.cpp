#include "framework/ClassTable.h"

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

const Member* ClassTable::findMember(std::string_view member) const
{
    for (const auto& m : members)
        if (m.name == member) return &m;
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
        cls->factory = base->factory;
    }
    return cls;
}

std::size_t AddMethod(ClassTable* cls, std::string name, Routine routine, std::string classicText)
{
    cls->methods.push_back({std::move(name), routine, std::move(classicText)});
    return cls->methods.size() - 1;
}

void BindEvent(ClassTable* cls, std::string event, std::size_t slot) { cls->events.push_back({std::move(event), slot}); }

std::string ClassicSlotText(std::string_view name, std::string_view types, std::string_view objectClass)
{
    const std::size_t close = types.find('%', 1);
    return std::string(name).append(types.substr(0, close + 1)).append("o<").append(objectClass).append(">").append(
        types.substr(close + 1));
}

Attribute Scope(std::string value) { return {"__Scope", std::move(value)}; }
Attribute Hidden() { return {"Hidden", std::nullopt}; }

} // namespace framework
