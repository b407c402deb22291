/*
 * Holds text as a reference-counted, read-only byte string tagged with an encoding, so copies of a
 * String share one buffer. A default String has no buffer, which bytes() turns into an empty view.
 * The free functions take their strings by const reference and return new values.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace framework {

enum class Encoding : std::uint8_t { UTF8, ASCII };

// The framework's text: shared, immutable bytes with their encoding.
// Positions and lengths in the text functions count characters, from 1.
class String {
public:
    String() = default;
    // Reads up to the first zero byte, so the pointer must not be null.
    String(const char* utf8) : String(std::string_view(utf8)) {}
    String(std::string_view bytes, Encoding enc = Encoding::UTF8);
    static String fromBytes(std::span<const std::uint8_t> bytes, Encoding enc = Encoding::UTF8);

    // The view borrows the buffer and dangles once the last String sharing it is gone.
    std::string_view bytes() const { return data_ ? std::string_view(*data_) : std::string_view(); }
    std::string str() const { return std::string(bytes()); }
    std::size_t byteCount() const { return bytes().size(); }
    bool empty() const { return bytes().empty(); }
    Encoding encoding() const { return enc_; }
    long useCount() const { return data_.use_count(); }

    friend String operator+(const String& a, const String& b);
    // The encoding is ignored: equal bytes tagged UTF8 and ASCII compare equal.
    friend bool operator==(const String& a, const String& b) { return a.bytes() == b.bytes(); }

private:
    std::shared_ptr<const std::string> data_;
    Encoding enc_ = Encoding::UTF8;
};

std::int32_t Len(const String& s);
String Mid(const String& s, std::int32_t start, std::int32_t length);
String Mid(const String& s, std::int32_t start);
String Left(const String& s, std::int32_t count);
String Right(const String& s, std::int32_t count);
double Val(const String& s);
String Str(std::int32_t value);

} // namespace framework
