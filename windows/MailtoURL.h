#pragma once

#include <string_view>

#include "framework/String.h"

namespace AboutWindow {

// "mailto:" the address, "?subject=" and the subject, each percent-encoded as RFC 6068
// asks: a blank becomes %20; letters, digits and -._~!$'()*+,;:@ stand as they are.
framework::String MailtoURLFor(std::string_view address, std::string_view subject);

// The e-mail button's URL: to the contact address, with its fixed subject.
framework::String MailtoURL();

} // namespace AboutWindow
