/*
 * Declares the TextArea class on top of RectControl, building its table once on the first lookup,
 * with a factory for its instances.
 */
#include "framework/TextArea.h"

#include "framework/ClassDeclaration.h"

namespace framework {

const ClassTable* TextArea::Lookup_()
{
    static const ClassTable* cls = DeclareClass({
        .name = "TextArea",
        .base = RectControl::Lookup_(),
        .properties = TextArea::Properties::kOwn,
        .factory = &factory_,
    });
    return cls;
}

Object* TextArea::factory_(const ClassTable* cls) { return new TextArea(cls); }

} // namespace framework
