/*
 * Reads a classic resource fork from a byte vector and writes one in the same layout. Parsing
 * checks the header, the map and the references once and records where the bytes of each resource
 * lie; later lookups search those records and do not walk the map again. The fork owns the whole
 * vector, and a lookup returns a view into it, so a span must not outlive its fork. Writing fills
 * one growing buffer and goes back to patch the offsets and lengths that become known later.
 */
#include "framework/ResourceFork.h"

#include <algorithm>

#include "framework/ClassTable.h"
#include "framework/FolderItem.h"

namespace framework {

namespace {

constexpr std::uint32_t kPictureType = ResourceFork::fourCC("JPEG");
// Sizes as WriteResourceFile lays them out: a map header is 16 + 4 + 2 + 2 + 2 + 2 = 28 bytes, a
// type entry 4 + 2 + 2 = 8, and a reference 2 + 2 + 1 + 3 + 4 = 12.
constexpr std::size_t kHeaderSize = 16, kMapHeaderSize = 28, kTypeEntrySize = 8, kRefEntrySize = 12;

// Reads big-endian numbers at checked positions; any read outside the file fails the parse.
class Bytes {
public:
    explicit Bytes(const std::vector<std::uint8_t>& b) : b_(b) {}
    // Subtracting instead of adding keeps a huge n from wrapping round. With 10 bytes, at 8 and n
    // 4, the test is 4 <= 2 and fails.
    bool has(std::size_t at, std::size_t n) const { return at <= b_.size() && n <= b_.size() - at; }
    // ok is cleared on a bad read and never set again, so a caller can make several reads and test
    // it once. A failed read gives 0.
    std::uint32_t u(std::size_t at, std::size_t n, bool& ok) const
    {
        if (!has(at, n)) {
            ok = false;
            return 0;
        }
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < n; ++i) v = v << 8 | b_[at + i];
        return v;
    }

private:
    const std::vector<std::uint8_t>& b_;
};

// Appends the low n bytes, highest first: 0x0102 in 2 bytes becomes 01 02. Higher bits are
// dropped.
void put(std::vector<std::uint8_t>& out, std::uint32_t v, std::size_t n)
{
    for (std::size_t i = n; i-- > 0;) out.push_back(std::uint8_t(v >> (8 * i)));
}

// Overwrites bytes in the same order as put; the n bytes at this position must already exist.
void patch(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) out[at + i] = std::uint8_t(v >> (8 * (n - 1 - i)));
}

} // namespace

const ClassTable* ResourceFork::Lookup_()
{
    static const ClassTable* cls = NewClassTable("ResourceFork", nullptr);
    return cls;
}

ResourceFork::ResourceFork(std::vector<std::uint8_t> bytes, std::vector<Entry> entries)
    : Object(Lookup_()), bytes_(std::move(bytes)), entries_(std::move(entries))
{
}

Ref<ResourceFork> ResourceFork::parse(std::vector<std::uint8_t> bytes)
{
    // This reader refers to the parameter, so bytes may be moved away only after the last read.
    const Bytes in(bytes);
    bool ok = true;
    const std::size_t dataOffset = in.u(0, 4, ok), mapOffset = in.u(4, 4, ok);
    const std::size_t dataLength = in.u(8, 4, ok), mapLength = in.u(12, 4, ok);
    // Once both areas are known to lie in the file, the sums of their offset and length below stay
    // within its size.
    if (!ok || !in.has(dataOffset, dataLength) || !in.has(mapOffset, mapLength) || mapLength < kMapHeaderSize ||
        dataOffset < kHeaderSize)
        return nullptr;
    const std::size_t typeListOffset = mapOffset + in.u(mapOffset + 24, 2, ok);
    if (!ok || typeListOffset + 2 > mapOffset + mapLength) return nullptr;
    const std::uint32_t typesLessOne = in.u(typeListOffset, 2, ok);
    // The file stores the count less one, so 0 means one type.
    const std::size_t typeCount = typesLessOne == 0xFFFF ? 0 : typesLessOne + 1; // 0xFFFF: an empty fork

    // NOTE: types can name one reference list over and over, so each list lying inside the map does
    // not bound their sum; the room that the type list leaves does.
    const std::size_t typesEnd = typeListOffset + 2 + typeCount * kTypeEntrySize;
    if (typesEnd > mapOffset + mapLength) return nullptr;
    // For example, a 50-byte map with its type list at 28 and one type has typesEnd 38 bytes in,
    // which leaves 12 bytes, room for one reference.
    const std::size_t roomForReferences = (mapOffset + mapLength - typesEnd) / kRefEntrySize;

    std::vector<Entry> entries;
    for (std::size_t t = 0; t < typeCount; ++t) {
        const std::size_t typeEntry = typeListOffset + 2 + t * kTypeEntrySize;
        const std::uint32_t type = in.u(typeEntry, 4, ok);
        // Also stored less one, but here 0xFFFF means 65536 references and not an empty list.
        const std::size_t count = in.u(typeEntry + 4, 2, ok) + 1;
        if (entries.size() + count > roomForReferences) return nullptr;
        // Reference lists are located from the start of the type list, not from the start of the
        // map.
        const std::size_t refList = typeListOffset + in.u(typeEntry + 6, 2, ok);
        for (std::size_t r = 0; r < count; ++r) {
            const std::size_t ref = refList + r * kRefEntrySize;
            if (!in.has(ref, kRefEntrySize) || ref + kRefEntrySize > mapOffset + mapLength) return nullptr;
            // Ids are signed: the stored value 0xFF80 becomes -128.
            const auto id = std::int16_t(in.u(ref, 2, ok));
            // The offset follows the id, the name offset and the attributes, 2 + 2 + 1 bytes, and
            // counts from the start of the data area.
            const std::size_t at = dataOffset + in.u(ref + 5, 3, ok);
            const std::size_t length = in.u(at, 4, ok);
            // The 4-byte length must itself fit in the data area before the subtraction, which
            // would otherwise wrap.
            if (!ok || at + 4 > dataOffset + dataLength || length > dataOffset + dataLength - at - 4) return nullptr;
            entries.push_back({type, id, at + 4, length});
        }
    }
    if (!ok) return nullptr;
    // Entries hold offsets and not pointers, so moving the vector does not disturb them.
    return make<ResourceFork>(std::move(bytes), std::move(entries));
}

Ref<ResourceFork> ResourceFork::open(const std::string& path)
{
    const Ref<FolderItem> file = FolderItem::atPath_(path);
    return file ? parse(file->bytes_()) : nullptr;
}

std::optional<std::span<const std::uint8_t>> ResourceFork::data(std::uint32_t type, std::int16_t id) const
{
    // When a type and id occur twice, the first in map order wins. A resource of length 0 gives an
    // empty span, which differs from the nullopt for a missing one.
    for (const Entry& e : entries_)
        if (e.type == type && e.id == id) return std::span<const std::uint8_t>(bytes_.data() + e.offset, e.length);
    return std::nullopt;
}

Ref<Picture> ResourceFork::GetPicture(std::int16_t id) const
{
    const auto bytes = data(kPictureType, id);
    return bytes ? Picture::decode(*bytes) : nullptr;
}

std::vector<std::uint8_t> WriteResourceFile(const std::vector<ResourceToWrite>& resources)
{
    std::vector<std::uint8_t> out(256, 0); // header, then the space the classic layout reserves
    const std::size_t dataOffset = 256;
    std::vector<std::size_t> dataAt;
    for (const auto& r : resources) {
        // Offsets point at the length prefix and keep the order of the input. After a first
        // resource of 5 bytes at 0, the second is at 9.
        dataAt.push_back(out.size() - dataOffset);
        put(out, std::uint32_t(r.data.size()), 4);
        out.insert(out.end(), r.data.begin(), r.data.end());
    }
    const std::size_t dataLength = out.size() - dataOffset;
    const std::size_t mapOffset = out.size();

    // Types in order of first appearance, each with its references.
    std::vector<std::uint32_t> types;
    for (const auto& r : resources)
        if (std::find(types.begin(), types.end(), r.type) == types.end()) types.push_back(r.type);

    out.resize(out.size() + 16 + 4 + 2 + 2, 0); // header copy, handle, file ref, attributes
    const std::size_t typeListField = out.size();
    put(out, 0, 2); // type list offset, patched below
    put(out, 0, 2); // name list offset, patched below
    const std::size_t typeList = out.size();
    patch(out, typeListField, std::uint32_t(typeList - mapOffset), 2);
    // With no types the subtraction wraps, and the two bytes written are 0xFFFF, which parse takes
    // as an empty fork.
    put(out, std::uint32_t(types.size()) - 1, 2);
    // The first list starts after the count and the type entries. With two types that is 2 + 16 =
    // 18, and if the first type has three references, the second list starts at 18 + 36 = 54.
    std::size_t refList = 2 + types.size() * kTypeEntrySize;
    for (const auto type : types) {
        const auto count =
            std::count_if(resources.begin(), resources.end(), [&](const auto& r) { return r.type == type; });
        put(out, type, 4);
        put(out, std::uint32_t(count - 1), 2);
        put(out, std::uint32_t(refList), 2);
        refList += std::size_t(count) * kRefEntrySize;
    }
    // The types must be walked in the same order as above, because the list offsets already
    // written assume it.
    for (const auto type : types)
        for (std::size_t i = 0; i < resources.size(); ++i) {
            if (resources[i].type != type) continue;
            put(out, std::uint16_t(resources[i].id), 2);
            put(out, 0xFFFF, 2); // no name
            put(out, 0, 1);      // attributes
            put(out, std::uint32_t(dataAt[i]), 3);
            put(out, 0, 4); // handle
        }
    // No names are written, so the name list starts where the map ends.
    patch(out, typeListField + 2, std::uint32_t(out.size() - mapOffset), 2);
    const std::size_t mapLength = out.size() - mapOffset;
    // The file header and its copy at the start of the map get the same four fields, now that both
    // lengths are known.
    for (std::size_t at : {std::size_t(0), mapOffset}) {
        patch(out, at, std::uint32_t(dataOffset), 4);
        patch(out, at + 4, std::uint32_t(mapOffset), 4);
        patch(out, at + 8, std::uint32_t(dataLength), 4);
        patch(out, at + 12, std::uint32_t(mapLength), 4);
    }
    return out;
}

} // namespace framework
