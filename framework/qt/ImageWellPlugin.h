#pragma once

// The picture-well plug-in's entry points, looked up by name. Widgets and images
// cross as opaque pointers (QWidget*, const QImage*), so the table is plain C.
extern "C" {

struct PluginEntryPoint {
    const char* name;
    void (*routine)();
};

// The plug-in's one exported symbol: its entry points, ended by a {nullptr, nullptr} row.
const PluginEntryPoint* TalvaroPluginEntryPoints();
}

namespace framework {

// The table through which the framework calls the picture well.
struct ImageWellEntryPoints {
    void* (*create)(void* parentWidget);                                 // "ImageWell.Constructor"
    void (*destroy)(void* well);                                         // "ImageWell.Destructor"
    void (*setImage)(void* well, const void* image);                     // "ImageWell.Image.Set"
    void (*place)(void* well, void* parentWidget, int x, int y, int w, int h, int visible, int enabled);  // "ImageWell.Place"
    void* (*content)(void* well);                                        // "ImageWell.Content"
};

inline constexpr const char* kImageWellPluginFile = "libImageWell.so";

// Nil until InitPluginEntrypoints_ has loaded the plug-in.
const ImageWellEntryPoints* ImageWellPlugin_();

} // namespace framework
