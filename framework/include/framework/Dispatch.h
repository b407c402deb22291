#pragma once

#include <cstddef>

#include "framework/ClassTable.h"
#include "framework/Exceptions.h"
#include "framework/Object.h"

namespace framework {

// Calls slot `slot` of the object's own method table; R(Object*, A...) must be the slot's real type.
template <class R = void, class... A>
R callMethod(Object* self, std::size_t slot, A... args)
{
    if (!self) RaiseNilObjectException();
    const Routine routine = self->classTable()->methods.at(slot).routine;
    return reinterpret_cast<R (*)(Object*, A...)>(routine)(self, args...);
}

template <class R = void, class... A>
R callRoutine(Routine routine, Object* self, A... args)
{
    return reinterpret_cast<R (*)(Object*, A...)>(routine)(self, args...);
}

} // namespace framework
