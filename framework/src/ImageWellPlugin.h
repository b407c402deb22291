#pragma once

namespace framework {

// The table through which the framework calls the picture well. Widgets and images cross as
// opaque pointers (QWidget*, const QImage*), so the model that loads it needs no Qt.
struct ImageWellEntryPoints {
    void* (*create)();
    void (*destroy)(void* well);
    void (*setImage)(void* well, const void* image);
    void* (*widget)(void* well);
};

// Raises PluginException until InitPluginEntrypoints_ has loaded the plug-in.
const ImageWellEntryPoints& ImageWellPlugin_();

} // namespace framework
