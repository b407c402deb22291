/*
 * Turns %XX sequences back into single bytes and copies everything else as it stands, malformed
 * sequences included.
 */
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

// Undoes percent-encoding, written here apart from the encoder it checks.
inline std::string PercentDecoded(std::string_view text)
{
    const auto hex = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a closing "%4" is copied unchanged. "%2F"
        // becomes 2 * 16 + 15 = 47, a slash.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += char(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace testsupport
