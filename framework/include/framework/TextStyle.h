#pragma once

#include <cstdint>

#include "framework/String.h"

namespace framework {

// How a control draws its text. Unit code 0 is the framework's default unit: one pixel.
struct TextStyle {
    String font = "System";
    double size = 0.0; // 0: the framework's initial size
    std::uint8_t unit = 0;
    bool bold = false, italic = false, underline = false;
    std::uint32_t color = 0x000000;
    std::int32_t align = 0; // 0 default, 1 left, 2 centre, 3 right
};

} // namespace framework
