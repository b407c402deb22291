#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/Form.h"
#include "framework/Forward.h"

namespace framework {

enum class PropType : std::uint8_t { Int32, Boolean, Color, Text, Single, UnitCode };

struct PropertyValue {
    PropType type = PropType::Int32;
    std::int32_t i = 0;
    bool b = false;
    std::uint32_t rgb = 0;
    std::string_view text{};
};

using PropertySetter = void (*)(Object&, const PropertyValue&);

// One line of a class's property table.
struct PropertyDesc {
    std::string_view name;
    PropType type;
    Forms forms;
    PropertySetter set; // nil: the property exists but no list may set it
};

using PropertyChain = std::span<const std::span<const PropertyDesc>>;

constexpr bool listCarries(PropType t)
{
    return t == PropType::Int32 || t == PropType::Boolean || t == PropType::Color || t == PropType::Text;
}

constexpr char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

constexpr bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

struct FoundProperty {
    const PropertyDesc* desc = nullptr;
    std::uint16_t key = 0;
};

// Named lookup, without regard to letter case, over the properties of `form`.
constexpr FoundProperty findByName(PropertyChain chain, std::string_view name, FrameworkForm form)
{
    std::uint16_t key = 0;
    for (auto table : chain)
        for (const auto& d : table) {
            if (inForm(d.forms, form) && equalsNoCase(d.name, name)) return {&d, key};
            if (inForm(d.forms, FrameworkForm::Classic)) ++key;
        }
    return {};
}

// Numbered lookup: the key is the index among the chain's Classic properties.
constexpr FoundProperty findByKey(PropertyChain chain, std::uint16_t wanted)
{
    std::uint16_t key = 0;
    for (auto table : chain)
        for (const auto& d : table) {
            if (!inForm(d.forms, FrameworkForm::Classic)) continue;
            if (key == wanted) return {&d, key};
            ++key;
        }
    return {};
}

} // namespace framework
