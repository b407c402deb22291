#pragma once

#include <cstdint>

#include "framework/Exceptions.h"
#include "framework/Timer.h"
#include "framework/Window.h"

namespace ClockWindow {

// A timer placed on the clock window. Timer1 and Timer2 differ only in their names;
// the fields and the pane-child methods let the framework find the timer's window.
template <int N>
class WindowTimer : public framework::Timer {
public:
    static constexpr const char* kClassName = N == 1 ? "ClockWindow.Timer1" : "ClockWindow.Timer2";

    static const framework::ClassTable* Lookup_();
    static void ctblinit_();

    static void SetWindow_(framework::Object* self, framework::Object* window);
    static framework::Object* Window(framework::Object* self); // one reference for the caller
    static std::int32_t Index_(framework::Object* self);
    static void SetIndex_(framework::Object* self, std::int32_t index);
    static void Constructor(framework::Object* self);
    static void Exit_(framework::Object* self);

    std::int32_t Index = 0;
    framework::Ref<framework::Window> ownerWindow;

private:
    static inline const framework::ClassTable* table_ = nullptr;

    static framework::Object* factory_(const framework::ClassTable* cls) { return new WindowTimer(cls); }
    static WindowTimer& timer(framework::Object* self) { return *static_cast<WindowTimer*>(framework::NotNil(self)); }

    explicit WindowTimer(const framework::ClassTable* cls) : framework::Timer(cls) {}
};

using Timer1 = WindowTimer<1>;
using Timer2 = WindowTimer<2>;

} // namespace ClockWindow
