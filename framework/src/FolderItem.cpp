/*
 * Wraps a file-system path: it tells what is there, steps to the parent or a child, and reads the
 * file's bytes for decoding as a picture. Making an item does not touch the disk, so it may name
 * something that does not exist. Failed queries and reads come back as false, null or an empty
 * byte list.
 */
#include "framework/FolderItem.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "framework/ClassTable.h"

namespace framework {

namespace fs = std::filesystem;

namespace {

// Refusing larger files keeps a bad one from exhausting memory.
constexpr std::uintmax_t kLargestFile = 64u << 20;

} // namespace

const ClassTable* FolderItem::Lookup_()
{
    static const ClassTable* cls = NewClassTable("FolderItem", nullptr);
    return cls;
}

FolderItem::FolderItem(std::string path) : Object(Lookup_()), path_string_(std::move(path)) {}

Ref<FolderItem> FolderItem::atPath_(const std::string& path)
{
    if (path.empty()) return nullptr;
    return make<FolderItem>(path);
}

String FolderItem::Name() const { return String(fs::path(path_string_).filename().string()); }

bool FolderItem::Exists() const
{
    std::error_code ec;
    // The error_code overload turns a failed query, such as one on an unreadable folder, into
    // false instead of an exception.
    return fs::exists(path_string_, ec);
}

bool FolderItem::Directory() const
{
    std::error_code ec;
    return fs::is_directory(path_string_, ec);
}

Ref<FolderItem> FolderItem::Parent() const
{
    const fs::path p(path_string_);
    // A bare name such as "a.txt" has no parent path, and the root "/" is its own parent; both
    // give null, so a loop that climbs by Parent() ends.
    if (!p.has_parent_path() || p.parent_path() == p) return nullptr;
    return atPath_(p.parent_path().string());
}

Ref<FolderItem> FolderItem::Child(const String& name) const
{
    // A child's name is one path component: no separators, no way up.
    const std::string_view n = name.bytes();
    if (n.empty() || n == "." || n == ".." || n.find('/') != std::string_view::npos ||
        n.find('\0') != std::string_view::npos)
        return nullptr;
    return atPath_((fs::path(path_string_) / std::string(n)).string());
}

std::vector<std::uint8_t> FolderItem::bytes_() const
{
    std::error_code ec;
    const auto size = fs::file_size(path_string_, ec); // fails for anything but a regular file
    // Checked before the buffer is allocated. The limit is 64 × 1048576 = 67108864 bytes, and a
    // file of exactly that size is still read.
    if (ec || size > kLargestFile) return {};
    std::vector<std::uint8_t> bytes(size);
    std::ifstream in(path_string_, std::ios::binary);
    // A file that shrank after its size was taken makes the read fall short; the result is then
    // empty rather than partly filled.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return {};
    return bytes;
}

Ref<Picture> FolderItem::OpenAsPicture() const { return Picture::decode(bytes_()); }

} // namespace framework
