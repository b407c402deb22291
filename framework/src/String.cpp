/*
 * Holds text as shared constant bytes with an encoding, and cuts it by character. Left, Mid and
 * Right all go through slice, which turns character positions into byte offsets by the UTF-8
 * pattern, whatever encoding the text carries. Positions outside the text are clamped, not
 * refused.
 */
#include "framework/String.h"

#include <charconv>
#include <vector>

namespace framework {

String::String(std::string_view bytes, Encoding enc)
    : data_(bytes.empty() ? nullptr : std::make_shared<const std::string>(bytes)), enc_(enc)
{
}

String String::fromBytes(std::span<const std::uint8_t> bytes, Encoding enc)
{
    return String(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), enc);
}

String operator+(const String& a, const String& b)
{
    // The other operand is returned with its own encoding; when both have text, the result takes
    // that of a.
    if (b.empty()) return a;
    if (a.empty()) return b;
    std::string joined;
    joined.reserve(a.byteCount() + b.byteCount());
    joined.append(a.bytes()).append(b.bytes());
    return String(joined, a.encoding());
}

namespace {

// Byte offsets of each character start, and one past the end.
std::vector<std::size_t> characterStarts(std::string_view s)
{
    // Bytes of the form 10xxxxxx continue a character and are skipped. The bytes C3 A9 61 give the
    // starts 0 and 2 and the end 3.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(s.size());
    return starts;
}

// Characters [first, first+count) by 0-based index, clamped to the text.
String slice(const String& s, std::int64_t first, std::int64_t count)
{
    const auto starts = characterStarts(s.bytes());
    const std::int64_t length = std::int64_t(starts.size()) - 1;
    // The part before the text is cut from the count: first -2 with count 5 becomes first 0 with
    // count 3.
    if (first < 0) {
        count += first;
        first = 0;
    }
    if (count <= 0 || first >= length) return String("", s.encoding());
    // The sum is 64 bits wide, so the INT32_MAX that Mid passes for "the rest" cannot overflow it.
    const std::int64_t last = std::min(length, first + count);
    return String(s.bytes().substr(starts[first], starts[last] - starts[first]), s.encoding());
}

} // namespace

std::int32_t Len(const String& s) { return std::int32_t(characterStarts(s.bytes()).size() - 1); }

String Mid(const String& s, std::int32_t start, std::int32_t length)
{
    // Moving the start does not shorten the length: Mid of "abc" from 0 for 2 gives "ab".
    if (start < 1) start = 1;
    return slice(s, start - 1, length);
}

String Mid(const String& s, std::int32_t start) { return Mid(s, start, INT32_MAX); }

String Left(const String& s, std::int32_t count) { return slice(s, 0, count); }

String Right(const String& s, std::int32_t count)
{
    if (count <= 0) return String("", s.encoding());
    const std::int32_t length = Len(s);
    // For "hello" and 2 the slice starts at 5 - 2 = 3. A count beyond the length starts at 0 and
    // gives the whole text.
    return slice(s, std::max(0, length - count), count);
}

// The decimal number at the start of the text, after blanks; 0 when there is none.
double Val(const String& s)
{
    std::string_view v = s.bytes();
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    // from_chars does not accept a leading plus sign. The fixed format below also leaves exponents
    // unread, so "1e3" gives 1.
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    double result = 0.0;
    const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), result, std::chars_format::fixed);
    return ec == std::errc() ? result : 0.0;
}

String Str(std::int32_t value) { return String(std::to_string(value)); }

} // namespace framework
