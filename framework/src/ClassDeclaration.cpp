#include "framework/ClassDeclaration.h"

#include "framework/Window.h"

namespace framework {

namespace {

bool isClassic() { return RuntimeForm() == FrameworkForm::Classic; }

std::size_t slotNamed(const ClassTable& cls, std::string_view method)
{
    if (const auto slot = cls.slotIndex(method)) return *slot;
    throw UnsupportedOperationException(cls.name + " has no method " + std::string(method));
}

Attribute scopeAttribute(std::string_view scope) { return {"__Scope", std::string(scope)}; }

Member metadataOf(const MemberRow& row)
{
    Member member{std::string(row.name), row.kind, row.types, row.routine, row.invoker, {}, row.getter, row.setter};
    if (isClassic()) return member;
    member.attributes.push_back(scopeAttribute(row.scope));
    if (row.isHidden) member.attributes.push_back({"Hidden", std::nullopt});
    return member;
}

// The name, the result, then the parameters with the object first: "Show%%o<Window>".
std::string classicSlotText(const ClassTable& cls, const MemberRow& row)
{
    const std::size_t parameters = row.types.find('%', 1) + 1;
    return std::string(row.name) + row.types.substr(0, parameters) + "o<" + cls.name + ">" +
           row.types.substr(parameters);
}

void addMethod(ClassTable& cls, const MemberRow& row)
{
    const std::size_t slot = row.inheritedSlot.empty() ? cls.methods.size() : slotNamed(cls, row.inheritedSlot);
    if (slot == cls.methods.size()) cls.methods.emplace_back();
    cls.methods[slot] = {std::string(row.name), row.routine, isClassic() ? classicSlotText(cls, row) : ""};
    if (!row.event.empty()) cls.events.push_back({std::string(row.event), slot});
    if (row.isConstructor) cls.constructorSlot = slot;
    if (row.invoker && !isClassic()) cls.members.push_back(metadataOf(row));
}

void addControl(ClassTable& cls, const MemberRow& row)
{
    if (isClassic()) return;
    Member& control = cls.members.emplace_back(metadataOf(row));
    control.routine = asRoutine<Ref<Object>(Window*, const String&)>(&RuntimeWindowControlByName);
}

void addField(ClassTable& cls, const MemberRow& row)
{
    Member& field = cls.fields.emplace_back(metadataOf(row));
    if (isClassic()) field.signature = field.name + "%" + row.types + "%";
}

void addInterface(ClassTable& cls, const InterfaceRow& row)
{
    InterfaceEntry entry{std::string(row.name), {}};
    for (const std::string_view operation : row.operations)
        entry.routines.push_back(cls.methods[slotNamed(cls, operation)]);
    cls.interfaces.push_back(std::move(entry));
}

} // namespace

const ClassTable* DeclareClass(const ClassDeclaration& declaration)
{
    ClassTable& cls = *NewClassTable(std::string(declaration.name), declaration.base);
    for (const MemberRow& row : declaration.members) {
        if (!inForm(row.forms, RuntimeForm())) continue;
        switch (row.kind) {
        case MemberKind::Method: addMethod(cls, row); break;
        case MemberKind::Control: addControl(cls, row); break;
        case MemberKind::Field: addField(cls, row); break;
        }
    }
    for (const InterfaceRow& row : declaration.interfaces) addInterface(cls, row);
    if (!declaration.scope.empty() && !isClassic()) cls.attributes.push_back(scopeAttribute(declaration.scope));
    if (declaration.factory) cls.factory = declaration.factory;
    cls.finaliser = declaration.finaliser;
    cls.ownProperties = declaration.properties;
    return &cls;
}

void RaiseUnsupportedOperation(Object* self, std::string_view operation)
{
    const ClassTable* declaring = NotNil(self)->classTable();
    while (declaring->base && declaring->base->slotIndex(operation)) declaring = declaring->base;
    throw UnsupportedOperationException(declaring->name + "." + std::string(operation) +
                                        " is not provided by this framework");
}

} // namespace framework
