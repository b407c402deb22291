/*
 * Loads the picture-well plug-in once and keeps the table of functions found in it.
 * InitPluginEntrypoints_ finds the folder, opens the library, asks it for its list of entry points
 * and binds each by name; ImageWellPlugin_ gives null until that has succeeded. A folder set
 * through the testing call takes precedence over the application's own.
 */
#include <dlfcn.h>

#include <cstring>
#include <string>

#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "framework/Runtime.h"
#include "framework/Testing.h"
#include "../qt/ImageWellPlugin.h"

namespace framework {

namespace {

// Built on first use, so the folder can be set even while another file's statics are still being
// initialised.
std::string& pluginFolderOverride()
{
    static std::string folder;
    return folder;
}

ImageWellEntryPoints& table()
{
    static ImageWellEntryPoints t{};
    return t;
}

bool loaded = false;

std::string pluginFolder()
{
    if (!pluginFolderOverride().empty()) return pluginFolderOverride();
    Ref<FolderItem> exe = ApplicationFile_();
    // Climbs two levels from the executable: for /X.app/Contents/MacOS/X it reaches
    // /X.app/Contents. A null at one step carries through to the exception below.
    Ref<FolderItem> macos = exe ? exe->Parent() : nullptr;
    Ref<FolderItem> contents = macos ? macos->Parent() : nullptr;
    if (!contents) throw PluginException("cannot find the application's bundle to load its plug-ins");
    return contents->path_() + "/PlugIns";
}

void (*entry(const PluginEntryPoint* rows, const char* name, const std::string& file))()
{
    // The list has to end with a row whose name is null. A matching row without a routine counts
    // as missing.
    for (const PluginEntryPoint* row = rows; row->name; ++row)
        if (std::strcmp(row->name, name) == 0 && row->routine) return row->routine;
    throw PluginException(std::string("the picture-well plug-in ") + file + " has no entry point \"" + name + "\"");
}

// F is deduced from the slot, so the routine is cast to the type its field declares. The cast
// cannot verify the plug-in's function, so both sides have to agree on the signature.
template <class F>
void bindEntry(F*& slot, const PluginEntryPoint* rows, const char* name, const std::string& file)
{
    slot = reinterpret_cast<F*>(entry(rows, name, file));
}

} // namespace

void InitPluginEntrypoints_()
{
    if (loaded) return;
    // RTLD_NOW makes the library's undefined symbols resolve during dlopen, so a missing one fails
    // here and not at a later call.
    const std::string file = pluginFolder() + "/" + kImageWellPluginFile;
    // The plug-in stays loaded for the whole run.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw PluginException(std::string("the picture-well plug-in cannot be loaded: ") + dlerror());
    auto list = reinterpret_cast<const PluginEntryPoint* (*)()>(dlsym(handle, "TalvaroPluginEntryPoints"));
    if (!list) throw PluginException("the picture-well plug-in " + file + " lists no entry points");
    const PluginEntryPoint* rows = list();
    ImageWellEntryPoints t{};
    bindEntry(t.create, rows, "ImageWell.Constructor", file);
    bindEntry(t.destroy, rows, "ImageWell.Destructor", file);
    bindEntry(t.setImage, rows, "ImageWell.Image.Set", file);
    bindEntry(t.place, rows, "ImageWell.Place", file);
    bindEntry(t.content, rows, "ImageWell.Content", file);
    // Published only after the bindings above have succeeded; if one throws, loaded stays false
    // and the next call starts over.
    table() = t;
    loaded = true;
}

const ImageWellEntryPoints* ImageWellPlugin_() { return loaded ? &table() : nullptr; }

void testing::SetPluginFolder(const std::string& folder) { pluginFolderOverride() = folder; }

} // namespace framework
