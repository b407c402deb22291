#pragma once

#include <cstdint>

#include "framework/Object.h"
#include "framework/String.h"

namespace framework {

// A moment and the GMT offset (hours) at which it is expressed.
class Date : public Object {
public:
    static const ClassTable* Lookup_();
    static Ref<Date> New(); // holds the current moment

    double GMTOffset() const { return gmtOffset_; }
    void SetGMTOffset(double hours) { gmtOffset_ = hours; }
    String SQLDateTime() const; // YYYY-MM-DD HH:MM:SS at the offset

private:
    template <class T, class... A>
    friend Ref<T> make(A&&...);
    explicit Date(std::int64_t moment);
    std::int64_t moment_;
    double gmtOffset_;
};

} // namespace framework
