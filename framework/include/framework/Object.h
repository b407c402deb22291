#pragma once

#include "framework/Forward.h"
#include "framework/Ref.h"

namespace framework {

// Root of every framework object: counted, typed by its class table.
// Objects are born with one reference, which their factory hands out.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain() const { ++refs_; }
    void release() const;
    int refCount() const { return refs_; }

    const ClassTable* classTable() const { return class_; }
    bool isA(const ClassTable* cls) const;

protected:
    explicit Object(const ClassTable* cls) : class_(cls) {}
    virtual ~Object();

private:
    mutable int refs_ = 1;
    const ClassTable* class_;
};

// Hands out the first reference of a new object.
template <class T, class... A>
Ref<T> make(A&&... args)
{
    return Ref<T>::adopt(new T(std::forward<A>(args)...));
}

// A new instance of the class, not yet constructed; nil when the class cannot make one.
Ref<Object> RuntimeNewObject(const ClassTable* cls);

// The object as an instance of `cls`, or nil when it is nil or of another class.
template <class T = Object>
Ref<T> RuntimeCheckCast(const Ref<Object>& object, const ClassTable* cls)
{
    return Ref<T>(object && object->isA(cls) ? static_cast<T*>(object.get()) : nullptr);
}

} // namespace framework
