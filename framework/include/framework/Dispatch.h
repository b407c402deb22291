#pragma once

#include <cstddef>

#include "framework/ClassTable.h"
#include "framework/Exceptions.h"
#include "framework/Object.h"

namespace framework {

// Calls a routine of a class table; R(Object*, A...) must be its real type.
template <class R = void, class... A>
R callRoutine(Routine routine, Object* self, A... args)
{
    return reinterpret_cast<R (*)(Object*, A...)>(routine)(self, args...);
}

// The routine in that slot of the object's own method table, so a subclass's override if it has one.
inline Routine methodOf(Object* self, std::size_t slot) { return NotNil(self)->classTable()->methods.at(slot).routine; }

template <class R = void, class... A>
R callMethod(Object* self, std::size_t slot, A... args)
{
    return callRoutine<R, A...>(methodOf(self, slot), self, args...);
}

// Runs a new object's constructor, as found in its own method table.
inline void callConstructor(Object* self)
{
    const ClassTable* cls = NotNil(self)->classTable();
    if (!cls->constructorSlot) throw UnsupportedOperationException(cls->name + " has no constructor");
    callMethod(self, *cls->constructorSlot);
}

} // namespace framework
