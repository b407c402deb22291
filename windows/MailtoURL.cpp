/*
 * Builds a mailto URL by percent-encoding the address and subject separately, so that the
 * "?subject=" between them stays literal.
 */
#include "windows/MailtoURL.h"

#include <string>

#include "common/BuildSettings.h"

namespace AboutWindow {

namespace {

bool standsAsIs(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("-._~!$'()*+,;:@").find(char(c)) != std::string_view::npos;
}

std::string percentEncoded(std::string_view text)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Taking each byte as unsigned keeps c >> 4 within 0 to 15 for bytes above 127 too. A blank,
    // 0x20, gives digits 2 and 0, hence %20.
    for (unsigned char c : text) {
        if (standsAsIs(c)) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace

framework::String MailtoURLFor(std::string_view address, std::string_view subject)
{
    return framework::String("mailto:" + percentEncoded(address) + "?subject=" + percentEncoded(subject));
}

framework::String MailtoURL()
{
    return MailtoURLFor(BuildSettings::kContactAddress, "Comments on Tamsek's Talvaro for Mac OS X");
}

} // namespace AboutWindow
