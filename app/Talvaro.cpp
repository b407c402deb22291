/*
 * Declares the application class over the framework's Application and supplies the handlers of its
 * two menu commands. Start-up finds their slots in this table by function address, and App()
 * checks the registered object against the same table.
 */
#include "app/Talvaro.h"

#include "common/App.h"
#include "common/BuildSettings.h"
#include "framework/Application.h"
#include "framework/ClassDeclaration.h"
#include "framework/Exceptions.h"
#include "framework/ShowURL.h"
#include "windows/AboutWindow.h"

using namespace framework;

Ref<Application> App() { return RuntimeCheckCast<Application>(GetAppObject_(), Talvaro::Lookup_()); }

namespace Talvaro {

static const ClassTable* classTable = nullptr;

void ctblinit_()
{
    if (classTable) return;
    classTable = DeclareClass({
        .name = "Talvaro",
        .base = Application::Lookup_(),
        .members =
            {
                Method("_AboutAboutTalvaro_Action", "%b%", &AboutAboutTalvaro_Action_),
                Method("_AboutTamsekWebPage_Action", "%b%", &AboutTamsekWebPage_Action_),
            },
    });
}

const ClassTable* Lookup_()
{
    if (!classTable) ctblinit_();
    return classTable;
}

// The application object goes unused, but the parameter must stay because menu handlers are called
// as bool(Object*).
bool AboutAboutTalvaro_Action_(Object*)
{
    NotNil(AboutWindow::ImplicitInstance())->SetVisible(true);
    return false;
}

bool AboutTamsekWebPage_Action_(Object*)
{
    ShowURL(BuildSettings::kWebPageURL);
    return false;
}

} // namespace Talvaro
