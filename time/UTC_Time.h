#pragma once

#include "framework/String.h"

// The UTC texts of the clock window. Each call reads the clock afresh.
namespace UTC_Time {

framework::String UTC_raw(); // YYYY-MM-DD HH:MM:SS at GMT offset 0
framework::String UTCtime(); // HH:MM:SS
framework::String UTCdate(); // 23-OCT-2009; in release 1.1 "2009-10-23 "

} // namespace UTC_Time
