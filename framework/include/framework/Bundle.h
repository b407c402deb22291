#pragma once

#include <cstdint>

#include "framework/FolderItem.h"
#include "framework/ResourceFork.h"

// The running application's bundle: its executable and what ships around it.
namespace framework {

Ref<FolderItem> ApplicationFile_();
// The bundle's "Contents" folder, two levels above the executable; nil when there are no such folders.
Ref<FolderItem> BundleContents_();

// The "Resources" folder, or nil when the bundle has none; raises NilObjectException without a bundle.
Ref<FolderItem> GetApplicationBundleResources_();
// The application's own resource fork, or nil when it has none.
Ref<ResourceFork> appResourceForkGetter();

struct Version {
    std::int32_t major = 0, minor = 0, bug = 0;
};
// From the bundle's Info.plist; 0.0.0 when that gives none.
Version BundleVersion_();

} // namespace framework
