#pragma once

#include <cstdint>

#include "framework/MenuItem.h"

namespace framework {

// The menu bar of the application: its children are the menus. Every window whose
// MenuBarVisible is True shows it.
class MenuBar : public MenuItem {
public:
    static const ClassTable* Lookup_();
    static Object* factory_(const ClassTable* cls);
    // Counts changes, so window peers rebuild their menus only when needed.
    std::uint64_t generation_() const { return generation_count_; }
    void bump_() { ++generation_count_; }

protected:
    explicit MenuBar(const ClassTable* cls) : MenuItem(cls) {}

private:
    std::uint64_t generation_count_ = 0;
};

} // namespace framework
