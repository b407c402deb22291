#include "app/Talvaro.h"

#include "app/BuildSettings.h"
#include "app/Release.h"
#include "framework/Application.h"
#include "framework/Exceptions.h"
#include "framework/Runtime.h"
#include "windows/AboutWindow.h"

using namespace framework;

namespace Talvaro {

namespace {
const ClassTable* classTable = nullptr;
}

const ClassTable* Lookup_()
{
    if (!classTable) ctblinit_();
    return classTable;
}

void ctblinit_()
{
    if (classTable) return;
    ClassTable* cls = NewClassTable("Talvaro", Application::Lookup_());
    AddMethod(cls, "_AboutAboutTalvaro_Action", asRoutine(&AboutAboutTalvaro_Action_),
              kRelease12 ? "" : "_AboutAboutTalvaro_Action%b%o<Talvaro>");
    AddMethod(cls, "_AboutTamsekWebPage_Action", asRoutine(&AboutTamsekWebPage_Action_),
              kRelease12 ? "" : "_AboutTamsekWebPage_Action%b%o<Talvaro>");
    if constexpr (kRelease12) {
        const Routine invoke = asRoutine(&Introspection::InvokeBooleanMethod);
        cls->members.push_back({"_AboutAboutTalvaro_Action", MemberKind::Method, "%b%",
                                asRoutine(&AboutAboutTalvaro_Action_), invoke, {Scope("Public")}});
        cls->members.push_back({"_AboutTamsekWebPage_Action", MemberKind::Method, "%b%",
                                asRoutine(&AboutTamsekWebPage_Action_), invoke, {Scope("Public")}});
    }
    classTable = cls;
}

std::size_t AboutAboutTalvaroSlot() { return ApplicationSlot::Count; }
std::size_t AboutTamsekWebPageSlot() { return ApplicationSlot::Count + 1; }

bool AboutAboutTalvaro_Action_(Object*)
{
    const Ref<Window> about = AboutWindow::ImplicitInstance();
    if (!about) RaiseNilObjectException();
    about->SetVisible(true);
    return false;
}

bool AboutTamsekWebPage_Action_(Object*)
{
    ShowURL(BuildSettings::kWebPageURL);
    return false;
}

} // namespace Talvaro
