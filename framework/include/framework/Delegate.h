#pragma once

#include "framework/ClassTable.h"
#include "framework/Object.h"
#include "framework/String.h"

namespace framework {

// A callable made of an invoker, a target routine, an object (nil for a plain routine)
// and a signature text. Its callable entry is the target routine itself.
class Delegate : public Object {
public:
    static const ClassTable* Lookup_();

    Routine entry() const { return target_; }
    Object* object() const { return object_.get(); }
    const String& signature() const { return signature_; }
    // Runs the delegate through its invoker.
    void invoke();

    // The framework's invokers.
    static void Invoke(Delegate* d);           // calls the target without arguments
    static void IM_Invoke(Delegate* d);        // calls the target with the object
    static bool IM_InvokeBoolean(Delegate* d); // as above; the lowest bit of the result

private:
    template <class T, class... A>
    friend Ref<T> make(A&&...);
    friend Ref<Delegate> RuntimeCreateDelegate(Routine, Routine, Object*, std::string_view);
    Delegate(Routine invoker, Routine target, Object* object, String signature);
    Routine invoker_;
    Routine target_;
    Ref<Object> object_;
    String signature_;
};

// The signature text is ASCII, unlike the program's other texts.
Ref<Delegate> RuntimeCreateDelegate(Routine invoker, Routine target, Object* object, std::string_view signature);

} // namespace framework
