#pragma once

#include <cstddef>
#include <utility>

namespace framework {

// Intrusive counted reference. A Ref either adopts a reference it was handed
// (Ref<T>::adopt) or takes one of its own (explicit construction from a raw pointer).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* raw) : p_(raw)
    {
        if (p_) p_->retain();
    }
    Ref(const Ref& o) : p_(o.p_)
    {
        if (p_) p_->retain();
    }
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) : p_(o.get())
    {
        if (p_) p_->retain();
    }
    template <class U>
    Ref(Ref<U>&& o) noexcept : p_(o.leak())
    {
    }
    ~Ref()
    {
        if (p_) p_->release();
    }

    Ref& operator=(Ref o) noexcept
    {
        std::swap(p_, o.p_);
        return *this;
    }

    static Ref adopt(T* raw)
    {
        Ref r;
        r.p_ = raw;
        return r;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const Ref& o) const { return p_ == o.p_; }
    bool operator==(std::nullptr_t) const { return p_ == nullptr; }

    // Gives up the reference without releasing it.
    T* leak() { return std::exchange(p_, nullptr); }

private:
    T* p_ = nullptr;
};

} // namespace framework
