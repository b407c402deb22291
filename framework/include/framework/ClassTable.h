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
Routine asRoutine(F* f) { return reinterpret_cast<Routine>(f); }

struct Attribute {
    std::string name;
    std::optional<std::string> value;   // Hidden carries none
};

struct Slot {
    std::string name;
    Routine routine = nullptr;
    std::string text;                  // older form: name followed by its result and parameter types
};

struct EventBinding {
    std::string event;                 // framework event name
    std::size_t slot;                  // own method that handles it
};

enum class MemberKind { Method, Control, Field };

// Introspection record of one own member.
struct Member {
    std::string name;
    MemberKind kind;
    std::string signature;             // "%%", "%o<Timer>%s", "i4" ...
    Routine routine = nullptr;
    Routine invoker = nullptr;
    std::vector<Attribute> attributes;
    Routine getter = nullptr;          // a field's accessors, for its type
    Routine setter = nullptr;
};

struct InterfaceEntry {
    std::string name;
    std::vector<Slot> routines;        // in the interface's operation order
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
    void (*finaliser)(Object*) = nullptr;
    Object* (*factory)(const ClassTable*) = nullptr;   // hands out the first reference
    std::span<const PropertyDesc> ownProperties;

    bool derivesFrom(const ClassTable* other) const;
    std::optional<std::size_t> slotIndex(std::string_view method) const;
    const InterfaceEntry* findInterface(std::string_view iface) const;
    const EventBinding* findEvent(std::string_view event) const;   // own table first, then the bases'
    const Member* findMember(std::string_view member) const;
};

// A new class record: the base's method table copied, ready for own slots.
ClassTable* NewClassTable(std::string name, const ClassTable* base);

// Appends an own method; `classicText` is its name-and-signature text in the classic form.
std::size_t AddMethod(ClassTable* cls, std::string name, Routine routine, std::string classicText = {});
void BindEvent(ClassTable* cls, std::string event, std::size_t slot);
// The classic form's slot text: the name, the result between percent signs, then the
// parameter types with the object first ("Show" "%%" "Window" gives "Show%%o<Window>").
std::string ClassicSlotText(std::string_view name, std::string_view types, std::string_view objectClass);
Attribute Scope(std::string value);
Attribute Hidden();

} // namespace framework
