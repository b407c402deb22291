/*
 * Declares the EditField class on top of RectControl, with its own properties and a factory that
 * makes instances for the class passed in.
 */
#include "framework/EditField.h"

#include "framework/ClassDeclaration.h"

namespace framework {

const ClassTable* EditField::Lookup_()
{
    static const ClassTable* cls = DeclareClass({
        .name = "EditField",
        .base = RectControl::Lookup_(),
        .properties = EditField::Properties::kOwn,
        .factory = &factory_,
    });
    return cls;
}

Object* EditField::factory_(const ClassTable* cls) { return new EditField(cls); }

} // namespace framework
