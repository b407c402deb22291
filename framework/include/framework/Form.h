#pragma once

#include <cstdint>

namespace framework {

// Which form of the framework a program is written for.
enum class FrameworkForm : std::uint8_t {
    Current, // named property lists, Window.Constructor, TextArea, bundle resources
    Classic, // numbered property lists, Window.Window, EditField, resource fork
};

// The form that the running program stated when it started the runtime.
FrameworkForm RuntimeForm();

// Marks a row of a table (a property, a list entry, a class member) as both forms' or only one's.
enum class Forms : std::uint8_t { Both, CurrentOnly, ClassicOnly };

constexpr bool inForm(Forms f, FrameworkForm form)
{
    return f == Forms::Both || (form == FrameworkForm::Current ? f == Forms::CurrentOnly : f == Forms::ClassicOnly);
}

} // namespace framework
