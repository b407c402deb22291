#pragma once

// All that the framework and a plug-in share: a list of routines, which the framework looks up by name.
extern "C" {

struct PluginEntryPoint {
    const char* name;
    void (*routine)();
};

// A plug-in's one exported symbol: its entry points, ended by a {nullptr, nullptr} row.
__attribute__((visibility("default"))) const PluginEntryPoint* TalvaroPluginEntryPoints();
}
