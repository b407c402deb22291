/*
 * Declares the about window's class to the framework and supplies the code behind it. The class
 * table maps method names and events to the static functions here; Layout applies the window's own
 * property list, and CreateControls builds the controls, fills them from their lists and binds the
 * button actions. The buttons open a mail link or a web page, or close the window. Differences
 * between releases 1.1 and 1.2 are settled at compile time by kRelease12 and by the release marks
 * on the members.
 */
#include "windows/AboutWindow.h"

#include "common/App.h"
#include "common/BuildSettings.h"
#include "common/Release.h"
#include "framework/ClassDeclaration.h"
#include "framework/ControlEvents.h"
#include "framework/Dispatch.h"
#include "framework/NamedControl.h"
#include "framework/ShowURL.h"
#include "resources/Quorvel2.h"
#include "windows/AboutWindowLayout.h"
#include "windows/ActionHandler.h"
#include "windows/ImplicitWindow.h"
#include "windows/MailtoURL.h"

using namespace framework;

namespace AboutWindow {

// Null until the class has been declared, then unchanged. Every use goes through Lookup_, which
// fills it on demand.
static const ClassTable* classTable = nullptr;

void AboutWindow::ctblinit_()
{
    if (classTable) return;
    // slotOf finds a method by its function pointer, so a function has to be listed here before it
    // can be bound as a handler or called through its slot. The release marks must agree with the
    // code that uses the member: AboutCancel_Action is listed for 1.2 and bound only there.
    classTable = DeclareClass({
        .name = kClassName,
        .base = Window::Lookup_(),
        .scope = "Public",
        .members =
            {
                Method("Layout", "%%", &Layout).handles("Layout"),
                Method("CreateControls", "%%", &CreateControls).handles("CreateControls"),
                Method("_CreateControls0", "%%", &CreateControls0_).hidden(),
                ControlMember<ImageWell>("ImageWell1"),
                ControlMember<ImageWell>("ImageWell2"),
                ControlMember<PushButton>("PushButton1"),
                ControlMember<PushButton>("PushButton2"),
                ControlMember<TextControl>("EditField1"),
                ControlMember<PushButton>("AboutCancel").in(k12Only),
                Method("PushButton1_Action", "%%", &PushButton1_Action),
                Method("PushButton2_Action", "%%", &PushButton2_Action),
                Method("AboutCancel_Action", "%%", &AboutCancel_Action).in(k12Only),
                Method("Event_Open", "%%", &Event_Open).handles("Open").in(k12Only),
                Method("AddMenuHandlers", "%%o<Window>", &AddMenuHandlers).handles("AddMenuHandlers").in(k11Only),
            },
    });
}

const ClassTable* AboutWindow::Lookup_()
{
    if (!classTable) ctblinit_();
    return classTable;
}

Ref<Window> ImplicitInstance() { return ImplicitWindow(AboutWindow::Lookup_()); }

void Delegate::IM_Invoke(framework::Delegate* delegate) { callRoutine(delegate->entry(), delegate->object()); }

// Turns one of this class's functions into an event handler: the function's slot says what to
// call, and IM_Invoke does the calling with the delegate's object.
static EventHandler Handler(void (*method)(Object*))
{
    return ActionHandler(AboutWindow::Lookup_()->slotOf(method), &Delegate::IM_Invoke);
}

void AboutWindow::Layout(Object* self) { SetProperties_(self, ListText(Lists::kWindowList)); }

// Calls through the class table slot instead of calling CreateControls0_ directly, so the entry
// declared for it decides what runs.
void AboutWindow::CreateControls(Object* self) { callMethod(self, Lookup_()->slotOf(&CreateControls0_)); }

// The order matters: ImageWell1 comes first because the other controls within it name it as their
// initial parent.
void AboutWindow::CreateControls0_(Object* self)
{
    const auto outerWell = NewControl<ImageWell>(self, "ImageWell1");
    outerWell.setProperties(Lists::kImageWell1List);

    const auto pictureWell = NewControl<ImageWell>(self, "ImageWell2");
    // The picture comes from a different source in each release; only the chosen one is called.
    pictureWell->SetImage(kRelease12 ? x_Quorvel2_::Quorvel2() : Quorvel2::Quorvel2());
    pictureWell.setProperties(Lists::kImageWell2List);

    const auto emailButton = NewControl<PushButton>(self, "PushButton1");
    // Release 1.2's list for this button leaves out TextSize, so the size is set here by its
    // setter. Release 1.1 takes the same 16 from the list.
    if constexpr (kRelease12) {
        emailButton->SetTextSize(16.0);
        emailButton->SetTextUnit(0);
    }
    emailButton.setProperties(Lists::kPushButton1List);
    emailButton.bind("Action", Handler(&PushButton1_Action));

    const auto webButton = NewControl<PushButton>(self, "PushButton2");
    if constexpr (kRelease12) {
        webButton->SetTextSize(16.0);
        webButton->SetTextUnit(0);
    }
    webButton.setProperties(Lists::kPushButton2List);
    webButton.bind("Action", Handler(&PushButton2_Action));

    const auto text = NewControl<TextControl>(self, "EditField1");
    // The text control's list likewise has TextSize only for release 1.1, but here only the unit
    // is set.
    if constexpr (kRelease12) text->SetTextUnit(0);
    text.setProperties(Lists::kEditField1List);

    // The statements in this branch are still compiled for release 1.1, since this is not a
    // template, so the names they use must exist in both builds.
    if constexpr (kRelease12) {
        const auto cancelButton = NewControl<PushButton>(self, "AboutCancel");
        cancelButton->SetTextUnit(0);
        cancelButton.setProperties(Lists::kAboutCancelList);
        cancelButton.bind("Action", Handler(&AboutCancel_Action));
    }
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
    // Finds the window through the accessor instead of through the sender. That accessor builds a
    // window when none exists, so this is meant to run while the window is open.
    callMethod(NotNil(ImplicitInstance()).get(), WindowSlot::Close);
}

void AboutWindow::Event_Open(Object*)
{
    const Ref<Window> window = NotNil(ImplicitInstance());
    // Extends the title that the layout gave: "About Talvaro" with version numbers 1, 2 and 0
    // becomes "About Talvaro 1.2.0". Because it starts from the current title, running it twice on
    // the same window would append the version twice.
    String title = NotNil(ImplicitInstance())->Title();
    title = title + " " + Str(NotNil(App())->MajorVersion());
    title = title + "." + Str(NotNil(App())->MinorVersion());
    title = title + "." + Str(NotNil(App())->BugVersion());
    window->SetTitle(title);
}

// The window has no menu handlers of its own to add.
void AboutWindow::AddMenuHandlers(Object*, Object* window) { RuntimeCheckCast(Ref<Object>(window), Lookup_()); }

} // namespace AboutWindow
