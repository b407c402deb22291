#include "windows/AboutWindow.h"

#include <string>

#include "app/BuildSettings.h"
#include "app/Release.h"
#include "app/Startup.h"
#include "framework/Application.h"
#include "framework/ClassTable.h"
#include "framework/Controls.h"
#include "framework/Delegate.h"
#include "framework/Dispatch.h"
#include "framework/Exceptions.h"
#include "framework/PropertyList.h"
#include "framework/Runtime.h"
#include "resources/Quorvel2.h"
#include "windows/AboutWindowLayout.h"
#include "windows/ImplicitWindow.h"
#include "windows/MailtoURL.h"

using namespace framework;

namespace AboutWindow {

namespace {

const ClassTable* classTable = nullptr;

struct OwnSlots {
    std::size_t layout, createControls, createControls0, pushButton1Action, pushButton2Action, aboutCancelAction,
        eventOpen, addMenuHandlers;
};
OwnSlots own{};

constexpr const char* kSubject = "Comments on Tamsek's Talvaro for Mac OS X";

Routine actionInvoker() { return kRelease12 ? asRoutine(&framework::Delegate::IM_Invoke) : asRoutine(&Delegate::IM_Invoke); }
const char* actionSignature() { return kRelease12 ? "(  )" : "( "; }

Ref<Picture> AboutPicture() { return kRelease12 ? x_Quorvel2_::Quorvel2() : Quorvel2::Quorvel2(); }

} // namespace

const ClassTable* AboutWindow::Lookup_()
{
    if (!classTable) ctblinit_();
    return classTable;
}

void AboutWindow::ctblinit_()
{
    if (classTable) return;
    ClassTable* cls = NewClassTable(kClassName, Window::Lookup_());
    auto text = [](const char* name, const char* params = "") {
        return kRelease12 ? std::string() : std::string(name) + "%%o<AboutWindow.AboutWindow>" + params;
    };
    own.layout = AddMethod(cls, "Layout", asRoutine(&Layout), text("Layout"));
    own.createControls = AddMethod(cls, "CreateControls", asRoutine(&CreateControls), text("CreateControls"));
    own.createControls0 = AddMethod(cls, "_CreateControls0", asRoutine(&CreateControls0_), text("_CreateControls0"));
    own.pushButton1Action = AddMethod(cls, "PushButton1_Action", asRoutine(&PushButton1_Action), text("PushButton1_Action"));
    own.pushButton2Action = AddMethod(cls, "PushButton2_Action", asRoutine(&PushButton2_Action), text("PushButton2_Action"));
    if constexpr (kRelease12) {
        own.aboutCancelAction = AddMethod(cls, "AboutCancel_Action", asRoutine(&AboutCancel_Action));
        own.eventOpen = AddMethod(cls, "Event_Open", asRoutine(&Event_Open));
    } else {
        own.addMenuHandlers = AddMethod(cls, "AddMenuHandlers", asRoutine(&AddMenuHandlers), text("AddMenuHandlers", "o<Window>"));
    }

    BindEvent(cls, "Layout", own.layout);
    BindEvent(cls, "CreateControls", own.createControls);
    if constexpr (kRelease12) BindEvent(cls, "Open", own.eventOpen);
    else BindEvent(cls, "AddMenuHandlers", own.addMenuHandlers);

    if constexpr (kRelease12) {
        AddMethodMember(cls, "Layout", &Layout);
        AddMethodMember(cls, "CreateControls", &CreateControls);
        AddMethodMember(cls, "_CreateControls0", &CreateControls0_, {Scope("Public"), Hidden()});
        AddControlMember<ImageWell>(cls, "ImageWell1", "%o<ImageWell>%s");
        AddControlMember<ImageWell>(cls, "ImageWell2", "%o<ImageWell>%s");
        AddControlMember<PushButton>(cls, "PushButton1", "%o<PushButton>%s");
        AddControlMember<PushButton>(cls, "PushButton2", "%o<PushButton>%s");
        AddControlMember<TextArea>(cls, "EditField1", "%o<TextArea>%s");
        AddControlMember<PushButton>(cls, "AboutCancel", "%o<PushButton>%s");
        AddMethodMember(cls, "PushButton1_Action", &PushButton1_Action);
        AddMethodMember(cls, "PushButton2_Action", &PushButton2_Action);
        AddMethodMember(cls, "AboutCancel_Action", &AboutCancel_Action);
        AddMethodMember(cls, "Event_Open", &Event_Open);
        cls->attributes.push_back(Scope("Public"));
    }
    classTable = cls;
}

std::size_t AboutWindow::slotOf(void (*method)(Object*))
{
    Lookup_();
    if (method == &Layout) return own.layout;
    if (method == &CreateControls) return own.createControls;
    if (method == &CreateControls0_) return own.createControls0;
    if (method == &PushButton1_Action) return own.pushButton1Action;
    if (method == &PushButton2_Action) return own.pushButton2Action;
    if (method == &AboutCancel_Action) return own.aboutCancelAction;
    return own.eventOpen;
}

Ref<Window> ImplicitInstance() { return ImplicitWindow(AboutWindow::kClassName, AboutWindow::Lookup_()); }

String MailtoURL() { return MailtoURLFor(BuildSettings::kContactAddress, kSubject); }

void AboutWindow::Layout(Object* self) { SetProperties_(self, ListText(Lists::kWindowList)); }

void AboutWindow::CreateControls(Object* self) { callMethod<void>(self, own.createControls0); }

void AboutWindow::CreateControls0_(Object* self)
{
    auto* window = static_cast<Window*>(self);
    const std::size_t rectConstructor = ControlSlot::Constructor;
    const ClassTable* textControl = kRelease12 ? TextArea::Lookup_() : EditField::Lookup_();

    CreateControl(window, ImageWell::Lookup_(), "ImageWell1", rectConstructor);
    SetProperties_(ControlAs<ImageWell>(window, "ImageWell1", ImageWell::Lookup_()).get(), ListText(Lists::kImageWell1List));

    CreateControl(window, ImageWell::Lookup_(), "ImageWell2", rectConstructor);
    ControlAs<ImageWell>(window, "ImageWell2", ImageWell::Lookup_())->SetImage(AboutPicture());
    SetProperties_(ControlAs<ImageWell>(window, "ImageWell2", ImageWell::Lookup_()).get(), ListText(Lists::kImageWell2List));

    CreateControl(window, PushButton::Lookup_(), "PushButton1", rectConstructor);
    if constexpr (kRelease12) {
        ControlAs<PushButton>(window, "PushButton1", PushButton::Lookup_())->SetTextSize(16.0);
        ControlAs<PushButton>(window, "PushButton1", PushButton::Lookup_())->SetTextUnit(0);
    }
    SetProperties_(ControlAs<PushButton>(window, "PushButton1", PushButton::Lookup_()).get(), ListText(Lists::kPushButton1List));
    BindControlEvent(window, "PushButton1", PushButton::Lookup_(), "Action", own.pushButton1Action, actionInvoker(), actionSignature());

    CreateControl(window, PushButton::Lookup_(), "PushButton2", rectConstructor);
    if constexpr (kRelease12) {
        ControlAs<PushButton>(window, "PushButton2", PushButton::Lookup_())->SetTextSize(16.0);
        ControlAs<PushButton>(window, "PushButton2", PushButton::Lookup_())->SetTextUnit(0);
    }
    SetProperties_(ControlAs<PushButton>(window, "PushButton2", PushButton::Lookup_()).get(), ListText(Lists::kPushButton2List));
    BindControlEvent(window, "PushButton2", PushButton::Lookup_(), "Action", own.pushButton2Action, actionInvoker(), actionSignature());

    CreateControl(window, textControl, "EditField1", rectConstructor);
    if constexpr (kRelease12) ControlAs<TextEdit>(window, "EditField1", textControl)->SetTextUnit(0);
    SetProperties_(ControlAs<TextEdit>(window, "EditField1", textControl).get(), ListText(Lists::kEditField1List));

    if constexpr (kRelease12) {
        CreateControl(window, PushButton::Lookup_(), "AboutCancel", rectConstructor);
        ControlAs<PushButton>(window, "AboutCancel", PushButton::Lookup_())->SetTextUnit(0);
        SetProperties_(ControlAs<PushButton>(window, "AboutCancel", PushButton::Lookup_()).get(), ListText(Lists::kAboutCancelList));
        BindControlEvent(window, "AboutCancel", PushButton::Lookup_(), "Action", own.aboutCancelAction, actionInvoker(), actionSignature());
    }
}

void AboutWindow::Event_Open(Object*)
{
    const Ref<Window> window = ImplicitInstance();
    if (!window) RaiseNilObjectException();
    const Ref<Window> titled = ImplicitInstance();
    if (!titled) RaiseNilObjectException();
    String title = titled->Title();
    title = title + " ";
    const auto version = [] {
        const Ref<Object> app = App();
        if (!app) RaiseNilObjectException();
        return static_cast<Application*>(app.get());   // the framework holds the application object
    };
    title = title + Str(version()->MajorVersion());
    title = title + ".";
    title = title + Str(version()->MinorVersion());
    title = title + ".";
    title = title + Str(version()->BugVersion());
    window->SetTitle(title);
}

void AboutWindow::PushButton1_Action(Object* sender)
{
    RuntimeSwapSelfAndMe(sender);
    ShowURL(MailtoURL());
}

void AboutWindow::PushButton2_Action(Object* sender)
{
    RuntimeSwapSelfAndMe(sender);
    ShowURL(BuildSettings::kWebPageURL);
}

void AboutWindow::AboutCancel_Action(Object* sender)
{
    RuntimeSwapSelfAndMe(sender);
    const Ref<Window> window = ImplicitInstance();
    if (!window) RaiseNilObjectException();
    callMethod<void>(window.get(), WindowSlot::Close);
}

void AboutWindow::AddMenuHandlers(Object*, Object* window)
{
    const Ref<Object> aboutWindow = RuntimeCheckCast(Ref<Object>(window), Lookup_());
}

void Delegate::IM_Invoke(framework::Delegate* delegate) { callRoutine<void>(delegate->entry(), delegate->object()); }

} // namespace AboutWindow
