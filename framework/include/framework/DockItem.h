#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/Object.h"

namespace framework {

class Window;

namespace DockItemSlot {
constexpr std::size_t ResetIcon = 0, UpdateNow = 1;
}

// A window's tile in the taskbar or dock. Resetting it shows the window's current face.
class DockItem : public Object {
public:
    static const ClassTable* Lookup_();

    static void ResetIcon(Object* self);
    static void UpdateNow(Object* self);

    // How many times the icon was really redrawn; resets of an unchanged face redraw nothing.
    std::uint64_t renders_() const { return renders_count_; }

private:
    template <class T, class... A>
    friend Ref<T> make(A&&...);
    friend class Window;
    explicit DockItem(Window* window);
    Window* window_; // the window owns its tile
    std::uint64_t shownGeneration_ = ~std::uint64_t(0);
    std::uint64_t renders_count_ = 0;
};

} // namespace framework
