#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "framework/Properties.h"
#include "framework/String.h"

namespace framework {

// One entry of a list as written in source: the property as the list names it, and its value.
// An entry marked for one form is left out of the other form's list.
struct ListEntry {
    std::string_view name;
    PropertyValue value;
    Forms forms = Forms::Both;
};

constexpr PropertyValue Int(std::int32_t v) { return {.type = PropType::Int32, .i = v}; }
constexpr PropertyValue Bool(bool v) { return {.type = PropType::Boolean, .b = v}; }
constexpr PropertyValue Rgb(std::uint32_t v) { return {.type = PropType::Color, .rgb = v}; }
constexpr PropertyValue Text(std::string_view v) { return {.type = PropType::Text, .text = v}; }

namespace detail {

// Throwing in a constant expression is how a bad entry stops the build.
constexpr void checkEntry(PropertyChain chain, FrameworkForm form, const ListEntry& e)
{
    const FoundProperty found = findByName(chain, e.name, form);
    if (!found.desc) throw "property list names a property that the class does not have";
    if (found.desc->type != e.value.type) throw "property list value has the wrong type";
    if (!listCarries(e.value.type) || !found.desc->set) throw "property cannot be set by a list";
}

constexpr std::size_t valueSize(const PropertyValue& v)
{
    switch (v.type) {
    case PropType::Int32: return 4;
    case PropType::Boolean: return 1;
    case PropType::Color: return 3;
    case PropType::Text: return 4 + v.text.size();
    default: throw "not a list type";
    }
}

constexpr std::size_t encodedSize(PropertyChain chain, FrameworkForm form, std::span<const ListEntry> entries)
{
    std::size_t n = 0;
    for (const auto& e : entries) {
        if (!inForm(e.forms, form)) continue;
        checkEntry(chain, form, e);
        n += (form == FrameworkForm::Current ? e.name.size() + 1 : 2) + valueSize(e.value);
    }
    return n;
}

constexpr std::uint8_t* put32(std::uint8_t* out, std::uint32_t v)
{
    *out++ = std::uint8_t(v >> 24);
    *out++ = std::uint8_t(v >> 16);
    *out++ = std::uint8_t(v >> 8);
    *out++ = std::uint8_t(v);
    return out;
}

constexpr void encodeInto(PropertyChain chain, FrameworkForm form, std::span<const ListEntry> entries,
                          std::uint8_t* out)
{
    for (const auto& e : entries) {
        if (!inForm(e.forms, form)) continue;
        if (form == FrameworkForm::Current) {
            for (char c : e.name) *out++ = std::uint8_t(c);
            *out++ = ' ';
        } else {
            const std::uint16_t key = findByName(chain, e.name, form).key;
            *out++ = std::uint8_t(key >> 8);
            *out++ = std::uint8_t(key);
        }
        const PropertyValue& v = e.value;
        switch (v.type) {
        case PropType::Int32: out = put32(out, std::uint32_t(v.i)); break;
        case PropType::Boolean: *out++ = v.b ? 1 : 0; break;
        case PropType::Color:
            *out++ = std::uint8_t(v.rgb >> 16);
            *out++ = std::uint8_t(v.rgb >> 8);
            *out++ = std::uint8_t(v.rgb);
            break;
        case PropType::Text:
            out = put32(out, std::uint32_t(v.text.size()));
            for (char c : v.text) *out++ = std::uint8_t(c);
            break;
        default: break;
        }
    }
}

} // namespace detail

// A property list's bytes, made when the program is compiled. `Chain` is the property chain
// of the class that the list is for (kWindowProperties, kStaticTextProperties, ...).
template <const auto& Chain, FrameworkForm Form, const auto& Entries>
constexpr auto EncodePropertyList()
{
    constexpr std::size_t n = detail::encodedSize(PropertyChain(Chain), Form, std::span<const ListEntry>(Entries));
    std::array<std::uint8_t, n> out{};
    detail::encodeInto(PropertyChain(Chain), Form, std::span<const ListEntry>(Entries), out.data());
    return out;
}

inline String ListText(std::span<const std::uint8_t> bytes) { return String::fromBytes(bytes); }

// Applies a list to an object, entry by entry, through the property setters of its class chain.
void SetProperties_(Object* object, const String& list);

} // namespace framework
