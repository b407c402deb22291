/*
 * Packs a target routine, the object it runs on and an invoker into one object. invoke() passes
 * the delegate to its invoker, which unpacks it and calls the target with the signature that the
 * invoker was written for.
 */
#include "framework/Delegate.h"

#include "framework/Dispatch.h"

namespace framework {

const ClassTable* Delegate::Lookup_()
{
    static const ClassTable* cls = NewClassTable("Delegate", nullptr);
    return cls;
}

Delegate::Delegate(Routine invoker, Routine target, Object* object, String signature)
    : Object(Lookup_()), invoker_(invoker), target_(target), object_(object), signature_(std::move(signature))
{
}

void Delegate::invoke() { reinterpret_cast<void (*)(Delegate*)>(invoker_)(this); }

// For a target that takes no object; object_ is not used.
void Delegate::Invoke(Delegate* d) { reinterpret_cast<void (*)()>(d->target_)(); }

void Delegate::IM_Invoke(Delegate* d) { callRoutine<void>(d->target_, d->object_.get()); }

bool Delegate::IM_InvokeBoolean(Delegate* d) { return (callRoutine<bool>(d->target_, d->object_.get()) & 1) != 0; }

Ref<Delegate> RuntimeCreateDelegate(Routine invoker, Routine target, Object* object, std::string_view signature)
{
    // With no invoker or no target there is nothing to call, so the result is null and callers
    // have to check for it.
    if (!invoker || !target) return nullptr;
    return make<Delegate>(invoker, target, object, String(signature, Encoding::ASCII));
}

} // namespace framework
