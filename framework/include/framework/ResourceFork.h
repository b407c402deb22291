#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/Object.h"
#include "framework/Picture.h"

namespace framework {

// A resource file in the classic layout: header, resource data, resource map with its
// type list and reference lists. Every offset and length is checked against the file.
class ResourceFork : public Object {
public:
    static const ClassTable* Lookup_();
    // Nil when the bytes are no well-formed resource file.
    static Ref<ResourceFork> parse(std::vector<std::uint8_t> bytes);
    static Ref<ResourceFork> open(const std::string& path);

    // The data of the resource of that type and ID, if the fork holds it.
    std::optional<std::span<const std::uint8_t>> data(std::uint32_t type, std::int16_t id) const;
    // The picture resource of that ID, or nil. Pictures are stored as 'JPEG' resources.
    Ref<Picture> GetPicture(std::int16_t id) const;

    static constexpr std::uint32_t fourCC(const char (&code)[5])
    {
        return std::uint32_t(std::uint8_t(code[0])) << 24 | std::uint32_t(std::uint8_t(code[1])) << 16 |
               std::uint32_t(std::uint8_t(code[2])) << 8 | std::uint32_t(std::uint8_t(code[3]));
    }

private:
    template <class T, class... A>
    friend Ref<T> make(A&&...);
    struct Entry {
        std::uint32_t type;
        std::int16_t id;
        std::size_t offset, length; // of the data, within the file
    };
    ResourceFork(std::vector<std::uint8_t> bytes, std::vector<Entry> entries);
    std::vector<std::uint8_t> bytes_;
    std::vector<Entry> entries_;
};

// Writes a resource file holding the given resources (used at build time).
struct ResourceToWrite {
    std::uint32_t type;
    std::int16_t id;
    std::vector<std::uint8_t> data;
};
std::vector<std::uint8_t> WriteResourceFile(const std::vector<ResourceToWrite>& resources);

} // namespace framework
