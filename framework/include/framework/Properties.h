#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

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

namespace detail {

template <class Owner, class T>
Owner* ownerOf(T Owner::*);

template <auto Member, auto... Part>
struct Storage {
    using Owner = std::remove_pointer_t<decltype(ownerOf(Member))>;
    using Type = std::remove_reference_t<decltype(((std::declval<Owner&>().*Member).*....*Part))>;

    static constexpr PropType kType = std::is_same_v<Type, bool>            ? PropType::Boolean
                                      : std::is_same_v<Type, std::uint32_t> ? PropType::Color
                                      : std::is_same_v<Type, String>        ? PropType::Text
                                                                            : PropType::Int32;

    static void set(Object& object, const PropertyValue& value)
    {
        auto& owner = static_cast<Owner&>(object);
        Type& stored = ((owner.*Member).*....*Part);
        if constexpr (kType == PropType::Boolean) stored = value.b;
        if constexpr (kType == PropType::Color) stored = value.rgb;
        if constexpr (kType == PropType::Text) stored = value.text;
        if constexpr (kType == PropType::Int32) stored = value.i;
        owner.changed_();
    }
};

} // namespace detail

// A property kept in a data member, or in a part of one; setting it calls the object's changed_().
// The member gives the type: bool a Boolean, uint32_t a colour, String a text, any other number an Int32.
template <auto Member, auto... Part>
constexpr PropertyDesc Stored(std::string_view name, Forms forms = Forms::Both)
{
    using Storage = detail::Storage<Member, Part...>;
    return {name, Storage::kType, forms, &Storage::set};
}

// A property that holds its place among the keys, but that no list may set.
constexpr PropertyDesc NoSetter(std::string_view name, PropType type, Forms forms = Forms::Both)
{
    return {name, type, forms, nullptr};
}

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
