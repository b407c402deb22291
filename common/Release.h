#pragma once

#include "framework/Form.h"

// The release a target is built as: 12 for Talvaro 1.2, 11 for Talvaro 1.1.
inline constexpr int kRelease = TALVARO_RELEASE;
inline constexpr bool kRelease12 = kRelease == 12;

// Talvaro 1.1 was written for the classic form of the framework.
inline constexpr framework::FrameworkForm kForm =
    kRelease12 ? framework::FrameworkForm::Current : framework::FrameworkForm::Classic;

// Marks for the rows of a list or a class that only one release has.
inline constexpr framework::Forms k12Only = framework::Forms::CurrentOnly;
inline constexpr framework::Forms k11Only = framework::Forms::ClassicOnly;
