#include "framework/FolderItem.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "framework/ClassTable.h"
#include "framework/Exceptions.h"
#include "framework/Testing.h"

namespace framework {

namespace fs = std::filesystem;

namespace {

std::string& applicationFileOverride()
{
    static std::string path;
    return path;
}

// Pictures larger than this are not ours; refusing them keeps a bad file from exhausting memory.
constexpr std::uintmax_t kLargestPicture = 64u << 20;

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

Ref<Picture> FolderItem::OpenAsPicture() const
{
    std::error_code ec;
    if (!fs::is_regular_file(path_string_, ec)) return nullptr;
    const auto size = fs::file_size(path_string_, ec);
    if (ec || size == 0 || size > kLargestPicture) return nullptr;
    std::ifstream in(path_string_, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return nullptr;
    return Picture::decode(bytes);
}

Ref<FolderItem> ApplicationFile_()
{
    if (!applicationFileOverride().empty()) return FolderItem::atPath_(applicationFileOverride());
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? nullptr : FolderItem::atPath_(exe.string());
}

Ref<FolderItem> GetApplicationBundleResources_()
{
    Ref<FolderItem> exe = ApplicationFile_();
    if (!exe) RaiseNilObjectException();
    Ref<FolderItem> folder = exe->Parent();
    if (!folder) RaiseNilObjectException();
    Ref<FolderItem> contents = folder->Parent();
    if (!contents) RaiseNilObjectException();
    Ref<FolderItem> resources = contents->Child("Resources");
    if (!resources || !resources->Directory()) return nullptr;
    return resources;
}

void testing::SetApplicationFile(const std::string& path) { applicationFileOverride() = path; }

} // namespace framework
