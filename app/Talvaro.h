#pragma once

#include "framework/ClassTable.h"
#include "framework/Object.h"

// The application class: the framework's Application and the two commands of the "About" menu.
namespace Talvaro {

const framework::ClassTable* Lookup_();
void ctblinit_();

bool AboutAboutTalvaro_Action_(framework::Object* self);
bool AboutTamsekWebPage_Action_(framework::Object* self);

} // namespace Talvaro
