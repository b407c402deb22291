#pragma once

#include "framework/String.h"

namespace framework {

// Hands a URL, unchanged, to the system's opener.
void ShowURL(const String& url);

} // namespace framework
