#include "framework/Bundle.h"

#include <filesystem>
#include <sstream>
#include <string>

#include "TestHooks.h"
#include "framework/Exceptions.h"

namespace framework {

namespace {

Version readVersion()
{
    const Ref<FolderItem> contents = BundleContents_();
    if (!contents) return {};
    const std::vector<std::uint8_t> bytes = contents->Child("Info.plist")->bytes_();
    const std::string plist(bytes.begin(), bytes.end());
    const std::string_view tag = "<string>";
    const std::size_t value = plist.find(tag, plist.find("<key>CFBundleShortVersionString</key>"));
    if (value == std::string::npos) return {};
    Version version;
    char dot;
    std::istringstream(plist.substr(value + tag.size())) >> version.major >> dot >> version.minor >> dot >> version.bug;
    return version;
}

} // namespace

Ref<FolderItem> ApplicationFile_()
{
    if (!testHooks().applicationFile.empty()) return FolderItem::atPath_(testHooks().applicationFile);
    std::error_code ec;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? nullptr : FolderItem::atPath_(executable.string());
}

Ref<FolderItem> BundleContents_()
{
    const Ref<FolderItem> executable = ApplicationFile_();
    const Ref<FolderItem> folder = executable ? executable->Parent() : nullptr;
    return folder ? folder->Parent() : nullptr;
}

Ref<FolderItem> GetApplicationBundleResources_()
{
    const Ref<FolderItem> resources = NotNil(BundleContents_())->Child("Resources");
    return resources->Directory() ? resources : nullptr;
}

Ref<ResourceFork> appResourceForkGetter()
{
    const Ref<FolderItem> contents = BundleContents_();
    if (!contents) return nullptr;
    return ResourceFork::open(contents->Child("Resources")->Child(ApplicationFile_()->Name() + ".rsrc")->path_());
}

Version BundleVersion_()
{
    if (testHooks().version) return *testHooks().version;
    static const Version version = readVersion();
    return version;
}

} // namespace framework
