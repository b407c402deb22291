#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ClassTable.h"
#include "framework/Form.h"
#include "framework/MemberInvokers.h"
#include "framework/Properties.h"

// A class is declared once, as a table of its members; its class table is derived from that.
namespace framework {

// One member of a class, as one of the functions below starts it. `types` is its signature text:
// the result between percent signs, then the parameters after the object ("%b%", "%%o<Window>").
struct MemberRow {
    MemberKind kind = MemberKind::Method;
    std::string_view name{};
    std::string types{};
    Routine routine = nullptr;
    Routine invoker = nullptr; // nil for a framework operation, which has no metadata
    Routine getter = nullptr, setter = nullptr;

    Forms forms = Forms::Both;
    std::string_view scope = "Public";
    std::string_view event{}, inheritedSlot{};
    bool isHidden = false, isConstructor = false;

    // Marks that can follow one another after a row.
    MemberRow in(Forms only) && { return with(forms, only); }
    MemberRow scoped(std::string_view to) && { return with(scope, to); }
    MemberRow hidden() && { return with(isHidden, true); }
    MemberRow handles(std::string_view windowEvent) && { return with(event, windowEvent); }
    // The constructor that new objects get; of several, the last.
    MemberRow constructs() && { return with(isConstructor, true); }
    // Takes the last inherited slot of that name, not a new one.
    MemberRow replaces(std::string_view inherited) && { return with(inheritedSlot, inherited); }

private:
    template <class T>
    MemberRow with(T& mark, T value)
    {
        mark = value;
        return std::move(*this);
    }
};

// A method of one of the program's classes.
template <class F>
MemberRow Method(std::string_view name, std::string types, F* routine)
{
    return {.name = name,
            .types = std::move(types),
            .routine = asRoutine(routine),
            .invoker = Introspection::InvokerFor(routine)};
}

// A field, of the type "i4" or "o<...>".
template <auto Pointer>
MemberRow Field(std::string_view name, std::string type)
{
    using Accessors = Introspection::Accessors<Pointer>;
    return {.kind = MemberKind::Field,
            .name = name,
            .types = std::move(type),
            .getter = asRoutine(&Accessors::get),
            .setter = asRoutine(&Accessors::set)};
}

// A window's control, declared as the framework class `Cls`.
template <class Cls>
MemberRow ControlMember(std::string_view name)
{
    return {.kind = MemberKind::Control,
            .name = name,
            .types = "%o<" + Cls::Lookup_()->name + ">%s",
            .invoker = asRoutine(&Introspection::InvokeControlAs<Cls>)};
}

// An operation of one of the framework's classes.
template <class F>
MemberRow Operation(std::string_view name, std::string types, F* routine)
{
    return {.name = name, .types = std::move(types), .routine = asRoutine(routine)};
}

// Raises UnsupportedOperationException, naming the operation and the class that declares it.
[[noreturn]] void RaiseUnsupportedOperation(Object* self, std::string_view operation);

namespace detail {

// A text as a template argument: a slot's routine is a plain function, so only thus can it know its name.
template <std::size_t N>
struct OperationName {
    constexpr OperationName(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N]{};
};

template <OperationName Name>
void unsupported(Object* self)
{
    RaiseUnsupportedOperation(self, Name.text);
}

} // namespace detail

// An operation that holds its place in the slot order, but that this framework does not provide.
template <detail::OperationName Name>
MemberRow Unsupported(std::string types)
{
    return Operation(Name.text, std::move(types), &detail::unsupported<Name>);
}

// An interface that the class implements: its methods by name, in the interface's order.
struct InterfaceRow {
    std::string_view name;
    std::span<const std::string_view> operations;
};

struct ClassDeclaration {
    std::string_view name;
    const ClassTable* base = nullptr;
    std::string_view scope{};         // none when empty
    std::vector<MemberRow> members{}; // methods take their slots in this order
    std::vector<InterfaceRow> interfaces{};
    std::span<const PropertyDesc> properties{};
    Object* (*factory)(const ClassTable*) = nullptr; // the base's when nil
    void (*finaliser)(Object*) = nullptr;
};

// The class's table in the running form: with member metadata and attributes in the current
// form, with each slot's name-and-signature text in the classic one.
const ClassTable* DeclareClass(const ClassDeclaration& declaration);

} // namespace framework
