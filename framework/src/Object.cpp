#include "framework/Object.h"

#include "TestHooks.h"
#include "framework/ClassTable.h"

namespace framework {

Object::~Object() = default;

void Object::release() const
{
    if (--refs_ > 0) return;
    // NOTE: a finaliser may take and drop a reference of its own (as framework routines do
    // with an object handed to them); this one keeps that from ending the object twice.
    refs_ = 1;
    // Finalisers run most derived first, while the object is still whole.
    auto* self = const_cast<Object*>(this);
    for (const ClassTable* cls = class_; cls; cls = cls->base)
        if (cls->finaliser) cls->finaliser(self);
    delete this;
}

bool Object::isA(const ClassTable* cls) const { return class_ && class_->derivesFrom(cls); }

Ref<Object> RuntimeNewObject(const ClassTable* cls)
{
    if (!cls || !cls->factory || cls->name == testHooks().failNewObjectOf) return nullptr;
    return Ref<Object>::adopt(cls->factory(cls));
}

} // namespace framework
