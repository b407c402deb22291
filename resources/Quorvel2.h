#pragma once

#include "framework/Picture.h"

// The about picture, loaded at the first call that yields one and kept from then on.

// Release 1.2: "Quorvel2.JPG" in the bundle's Resources folder; the cache lives until the process ends.
namespace x_Quorvel2_ {
framework::Ref<framework::Picture> Quorvel2();
}

// Release 1.1: picture resource 168 of the application's resource fork; released at exit.
namespace Quorvel2 {
extern framework::Ref<framework::Picture> permapic_;
framework::Ref<framework::Picture> Quorvel2();
void permapic_Exit_();
inline constexpr std::int16_t kPictureID = 168;
} // namespace Quorvel2
