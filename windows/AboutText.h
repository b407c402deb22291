#pragma once

#include <string_view>

#include "common/Release.h"

// The about window's text: lines ended by carriage returns, no line feeds. Its spellings
// ("Ham's", "dynanic", "UCT") stand as they were released.
namespace AboutText {

inline constexpr std::string_view kRelease12Text =
    "Talvaro is my starting point in Mac OS X programming.  It is a simple application, but as Ham's we all have a "
    "need for time in UTC.  Everything from the next pass of AO-51 to the end of ARRL Field Day is based on UTC.  "
    "I hope you find it a useful addition to your desktop.  Please visit my web site or e-mail me with any "
    "questions or comments.\r"
    "73 de Tamsek, N0CALL\r"
    "\r"
    "18-August-2007\r"
    "Ver 01.00.00\r"
    "First Release\r"
    "\r"
    "01-November-2007\r"
    "Ver 01.01.00\r"
    "Fixed a GUI issue with the Metal Window.\r"
    "Added dynanic time update while app is\r"
    "minimized in the Dock.\r"
    "\r"
    "23-OCT-2009\r"
    "Ver 01.02.00\r"
    "By request, changed the UCT date format \r"
    "from YYYY-MM-DD to DD-verbose month-YYYY.\r"
    "Example, Old: 2009-10-23, New: 23-OCT-2009.\r";

// Release 1.1's text is the first 13 lines of the same text, ending with the empty line.
constexpr std::string_view FirstLines(std::string_view text, int lines)
{
    std::size_t end = 0;
    for (int i = 0; i < lines; ++i) end = text.find('\r', end) + 1;
    return text.substr(0, end);
}

inline constexpr std::string_view kRelease11Text = FirstLines(kRelease12Text, 13);

inline constexpr std::string_view kText = kRelease12 ? kRelease12Text : kRelease11Text;

} // namespace AboutText
