/*
 * Loads the picture-well plug-in from a shared library and fills the table of functions through
 * which it is called. InitPluginEntrypoints_ has to succeed before ImageWellPlugin_ is used, which
 * throws until then. The folder is the test hook's if one is set, otherwise PlugIns in the
 * application's bundle.
 */
#include "ImageWellPlugin.h"

#include <dlfcn.h>

#include <optional>
#include <string>

#include "PluginEntryPoints.h"
#include "TestHooks.h"
#include "framework/Bundle.h"
#include "framework/Exceptions.h"
#include "framework/Runtime.h"

namespace framework {

namespace {

// Stays empty until each entry point has been found, so its having a value also marks a finished
// load.
std::optional<ImageWellEntryPoints> loaded;

std::string pluginFolder()
{
    if (!testHooks().pluginFolder.empty()) return testHooks().pluginFolder;
    const Ref<FolderItem> contents = BundleContents_();
    if (!contents) throw PluginException("cannot find the application's bundle to load its plug-ins");
    return contents->Child("PlugIns")->path_();
}

// Walks the rows up to the one whose name is null, which has to end the list. A matching row
// without a routine is passed over. The result has a generic function type that the caller must
// cast back before calling.
void (*entry(const PluginEntryPoint* rows, const std::string& name, const std::string& file))()
{
    for (const PluginEntryPoint* row = rows; row->name; ++row)
        if (row->name == name && row->routine) return row->routine;
    throw PluginException("the picture-well plug-in " + file + " has no entry point \"" + name + "\"");
}

} // namespace

void InitPluginEntrypoints_()
{
    if (loaded) return;
    const std::string file = pluginFolder() + "/libImageWell.so";
    // The plug-in stays loaded for the whole run.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw PluginException(std::string("the picture-well plug-in cannot be loaded: ") + dlerror());
    const auto list = reinterpret_cast<decltype(&TalvaroPluginEntryPoints)>(dlsym(handle, "TalvaroPluginEntryPoints"));
    if (!list) throw PluginException("the picture-well plug-in " + file + " lists no entry points");

    const auto lookUp = [&]<class F>(F*& slot, const char* name) {
        slot = reinterpret_cast<F*>(entry(list(), name, file));
    };
    // Filled as a local first: a missing entry point throws before loaded is set, so no
    // half-filled table is seen and a later call tries again.
    ImageWellEntryPoints table{};
    lookUp(table.create, "ImageWell.Constructor");
    lookUp(table.destroy, "ImageWell.Destructor");
    lookUp(table.setImage, "ImageWell.Image.Set");
    lookUp(table.widget, "ImageWell.Widget");
    loaded = table;
}

const ImageWellEntryPoints& ImageWellPlugin_()
{
    if (!loaded) throw PluginException("the picture-well plug-in is not loaded");
    return *loaded;
}

} // namespace framework
