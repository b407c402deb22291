#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Forward.h"

namespace framework {

struct PropertyDesc;

// A routine of a method table, stored untyped; callMethod casts it back to its real type.
using Routine = void (*)();

template <class F>
Routine asRoutine(F* f)
{
    return reinterpret_cast<Routine>(f);
}

struct Attribute {
    std::string name;
    std::optional<std::string> value; // Hidden carries none
};

struct Slot {
    std::string name;
    Routine routine = nullptr;
    std::string text; // older form: name followed by its result and parameter types
};

struct EventBinding {
    std::string event; // framework event name
    std::size_t slot;  // own method that handles it
};

enum class MemberKind { Method, Control, Field };

// Introspection record of one own member.
struct Member {
    std::string name;
    MemberKind kind;
    std::string signature; // "%%", "%o<Timer>%s", "i4" ...
    Routine routine = nullptr;
    Routine invoker = nullptr;
    std::vector<Attribute> attributes;
    Routine getter = nullptr; // a field's accessors, for its type
    Routine setter = nullptr;
};

struct InterfaceEntry {
    std::string name;
    std::vector<Slot> routines; // in the interface's operation order
};

struct ClassTable {
    std::string name;
    const ClassTable* base = nullptr;
    std::vector<Slot> methods;
    std::vector<EventBinding> events;
    std::vector<Member> members;
    std::vector<Attribute> attributes;
    std::vector<InterfaceEntry> interfaces;
    std::vector<Member> fields;
    std::optional<std::size_t> constructorSlot;
    void (*finaliser)(Object*) = nullptr;
    Object* (*factory)(const ClassTable*) = nullptr; // hands out the first reference
    std::span<const PropertyDesc> ownProperties;

    bool derivesFrom(const ClassTable* other) const;
    std::optional<std::size_t> slotIndex(std::string_view method) const;
    // The slot that holds this routine; raises when none does.
    std::size_t slotOf(Routine method) const;
    template <class F>
    std::size_t slotOf(F* method) const
    {
        return slotOf(asRoutine(method));
    }
    const InterfaceEntry* findInterface(std::string_view iface) const;
    const EventBinding* findEvent(std::string_view event) const; // own table first, then the bases'
};

// A new class record that inherits the base's method table, constructor and factory.
// A class with members of its own is made by DeclareClass.
ClassTable* NewClassTable(std::string name, const ClassTable* base);

} // namespace framework
