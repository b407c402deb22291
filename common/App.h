#pragma once

#include "framework/Application.h"

// The registered application object, as the application class; callers test it.
// Defined beside that class, and declared here so that the windows need not include app/.
framework::Ref<framework::Application> App();
