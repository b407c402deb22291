/*
 * Checks the about window from two sides: the framework's model of it and the Qt widgets that
 * display it. The fixture sets a version and creates the application object; a test then builds
 * the window through AboutWindow::ImplicitInstance, which leaves it invisible, or through the
 * about command, which shows it. Describe turns the model into text, so that a test can compare
 * the window before and after an action. Widgets are found by button caption, so changing a
 * caption breaks these lookups. Expectations split on kRelease12, since the two releases differ in
 * controls, title and ways of closing.
 */
#include <array>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/Startup.h"
#include "app/Talvaro.h"
#include "common/App.h"
#include "common/BuildSettings.h"
#include "common/Release.h"
#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/EditField.h"
#include "framework/Exceptions.h"
#include "framework/ImageWell.h"
#include "framework/Picture.h"
#include "framework/PushButton.h"
#include "framework/StaticText.h"
#include "framework/TextArea.h"
#include "framework/Window.h"
#include "framework/WindowLists.h"
#include "resources/Quorvel2.h"
#include "support/Fixtures.h"
#include "support/PercentDecoding.h"
#include "support/TempBundle.h"
#include "windows/AboutText.h"
#include "windows/AboutWindow.h"
#include "windows/ClockWindow.h"

using namespace framework;
using testsupport::str;

namespace {

// The control keeps the name EditField1 in both releases while its class changes. Callers cast it
// to TextEdit, so either class has to derive from that.
const ClassTable* TextControlClass() { return kRelease12 ? TextArea::Lookup_() : EditField::Lookup_(); }

// The compiler cannot check this cast: cls has to be T's own class or one derived from it. Asking
// for a RectControl with ImageWell::Lookup_() is fine, the reverse is not.
template <class T>
T* Find(const Window& window, const char* name, const ClassTable* cls)
{
    const Ref<Object> found = window.controlByName(name);
    // A control of the wrong class gives null just as a missing name does, so a test stops at its
    // ASSERT instead of reading through a bad pointer.
    if (!found || !found->isA(cls)) return nullptr;
    // The pointer is borrowed. The local reference ends here and the window's own control list
    // keeps the object alive, so hold the window for as long as the result is used.
    return static_cast<T*>(found.get());
}

std::vector<std::string> ControlNames(const Window& window)
{
    // The list order is kept, not sorted, because the test on building compares it as a sequence.
    std::vector<std::string> names;
    for (const auto& entry : window.controls()) names.push_back(str(entry.name));
    return names;
}

// Everything a user or a handler can tell about the window, one line per control.
std::string Describe(const Window& w)
{
    std::ostringstream out;
    out << str(w.Title()) << ' ' << w.Width() << 'x' << w.Height() << " visible=" << w.Visible() << '\n';
    for (const auto& entry : w.controls()) {
        const Object* c = entry.control.get();
        out << str(entry.name) << ' ' << c->classTable()->name;
        // The parts add up along the class hierarchy: a push button gets its place and state here,
        // then its caption, then its font. A control that is no RectControl gets its name and
        // class alone.
        if (c->isA(RectControl::Lookup_())) {
            const auto* r = static_cast<const RectControl*>(c);
            out << " name=" << str(r->Name()) << " at " << r->Left() << ',' << r->Top() << ' ' << r->Width() << 'x'
                << r->Height() << " in=" << str(r->InitialParent()) << " tab=" << r->TabIndex() << '/' << r->TabStop()
                << " locks=" << r->LockLeft() << r->LockTop() << r->LockRight() << r->LockBottom()
                << " on=" << r->Visible() << r->Enabled();
        }
        // Stays null for controls that are neither a push button nor the text control, an image
        // well for example, and their line then has no font part.
        const TextStyle* style = nullptr;
        if (c->isA(PushButton::Lookup_())) {
            const auto* b = static_cast<const PushButton*>(c);
            out << " caption=" << str(b->Caption()) << " default=" << b->Default() << " cancel=" << b->Cancel();
            style = &b->style();
        }
        if (c->isA(TextControlClass())) {
            const auto* t = static_cast<const TextEdit*>(c);
            out << " text=" << str(t->Text()) << " ro=" << t->ReadOnly() << " multi=" << t->MultiLine()
                << " scroll=" << t->ScrollBarHorizontal() << t->ScrollBarVertical() << " border=" << t->Border();
            style = &t->style();
        }
        // The cast makes the unit print as a number whatever its underlying type is.
        if (style)
            out << " font=" << str(style->font) << ' ' << style->size << '/' << int(style->unit)
                << " b/i/u=" << style->bold << style->italic << style->underline;
        // Records only whether there is a picture, so two different pictures read the same in a
        // comparison.
        if (c->isA(ImageWell::Lookup_()))
            out << " picture=" << (static_cast<const ImageWell*>(c)->Image() ? "yes" : "none");
        out << '\n';
    }
    return out.str();
}

// Looks the window up without building one: after a close the tests expect null from it.
Ref<Window> ListedAboutWindow() { return GetImplicitWindow_(AboutWindow::AboutWindow::kClassName); }

// Searches the widgets of the whole application and takes the first visible match, so a caption
// has to be unique among the visible buttons. Hidden buttons do not count, which makes null the
// sign that a window has gone.
QPushButton* ShownButton(const QString& caption)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* button = qobject_cast<QPushButton*>(widget);
            button && button->isVisible() && button->text() == caption)
            return button;
    return nullptr;
}

// The shown about window's top-level widget, reached through its e-mail button.
QWidget* ShownAboutWidget()
{
    QPushButton* button = ShownButton("Send Email to Tamsek");
    return button ? button->window() : nullptr;
}

// Emits the shortcut's signal directly, so neither keyboard focus nor a running event loop is
// needed. A window without a shortcut for the key is left alone.
void PressKey(QWidget* window, Qt::Key key)
{
    for (QShortcut* shortcut : window->findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(key)) emit shortcut->activated();
}

// Runs the program's event loop once: it returns at once, without running, when a quit was asked for.
bool QuitWasRequested()
{
    // The loop counter is the evidence: it grows when RuntimeRun_ really enters the loop and stays
    // at this value when the call returns at once.
    const int before = framework::testing::Counters().loopsRun;
    QTimer leave;
    leave.setSingleShot(true);
    QObject::connect(&leave, &QTimer::timeout, [] { QCoreApplication::exit(0); });
    // A zero delay fires as soon as the loop turns. Without this timer nothing here would end the
    // loop when no quit is pending.
    leave.start(0);
    RuntimeRun_();
    return framework::testing::Counters().loopsRun == before;
}

// The application object of the program, the about picture not to be had (in 1.1 a fork
// without resource 168), version 1.2.0.
class AboutWindowTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        framework::testing::SetApplicationVersion(1, 2, 0);
        Quorvel2::permapic_Exit_();
        // Only 1.1 reads its picture from a resource fork, so only there is an empty one written.
        if constexpr (!kRelease12) bundle.writeFork({});
        Startup::NewAppInstance_();
    }
    void TearDown() override
    {
        // Reverses the order of SetUp: this comes first, while the base fixture is still in place.
        Quorvel2::permapic_Exit_();
        RuntimeTest::TearDown();
    }

    // The about command, as the menu runs it.
    Ref<Window> Command()
    {
        // Each use of the command also checks that the handler returns false. The returned
        // reference is null when no window got listed, so callers assert on it.
        EXPECT_FALSE(Talvaro::AboutAboutTalvaro_Action_(App().get()));
        return ListedAboutWindow();
    }

    // Only 1.2 puts the version in the title. For "12.0.7" its title ends in that text, while the
    // 1.1 title is the same for any argument.
    static std::string ExpectedTitle(const char* version)
    {
        return kRelease12 ? std::string("About Talvaro ") + version : std::string("About Talvaro");
    }

    // A member, so that the bundle lasts for the whole test and not just for SetUp.
    testsupport::TempBundle bundle;
};

TEST_F(AboutWindowTest, BuildsItsControlsInOrderInvisible)
{
    const Ref<Window> window = AboutWindow::ImplicitInstance();
    ASSERT_TRUE(window);
    // Building the window also lists it: the returned instance and the listed one are the same
    // object.
    EXPECT_EQ(window, ListedAboutWindow());
    EXPECT_EQ(window->classTable()->name, "AboutWindow.AboutWindow");

    // Release 1.2 adds its sixth control at the end, so the first five positions agree and the
    // text control is at index 4 in both.
    std::vector<std::string> expected = {"ImageWell1", "ImageWell2", "PushButton1", "PushButton2", "EditField1"};
    if constexpr (kRelease12) expected.push_back("AboutCancel");
    EXPECT_EQ(ControlNames(*window), expected);
    EXPECT_EQ(window->controls()[4].control->classTable()->name, kRelease12 ? "TextArea" : "EditField");

    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(window->Width(), 426);
    // The extra 29 pixels of 1.2 make room for Cancel, which starts at 384 and is 20 high, so it
    // ends at 404, inside 413.
    EXPECT_EQ(window->Height(), kRelease12 ? 413 : 384);
    EXPECT_EQ(str(window->Title()), ExpectedTitle("1.2.0"));
    EXPECT_TRUE(window->CloseButton());
    EXPECT_FALSE(window->MinimizeButton());
    EXPECT_FALSE(window->MaximizeButton());
    EXPECT_FALSE(window->Resizeable());
    EXPECT_TRUE(window->MenuBarVisible());
    EXPECT_EQ(window->Placement(), 4);
    EXPECT_EQ(window->Frame(), 9);
    EXPECT_TRUE(window->Composite());
    // The flag and the colour are separate values: white is stored although the window does not
    // use a background colour.
    EXPECT_FALSE(window->HasBackColor());
    EXPECT_EQ(window->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(window->MacProcId(), 0);
    EXPECT_EQ(framework::testing::Counters().unhandledExceptions, 0);
}

// One expected control. An empty parent means that it stands directly in the window, and the locks
// are in the order left, top, right, bottom.
struct PlaceRow {
    const char* name;
    std::int32_t left, top, width, height;
    const char* parent;
    std::int32_t tabIndex;
    std::array<bool, 4> locks12, locks11;
};

// Tab indexes count separately within each parent, so values repeat: at the top level ImageWell1
// has 0 and AboutCancel 1, while inside ImageWell1 the count runs from 0 for ImageWell2 to 3 for
// EditField1. AboutCancel's empty 1.1 locks are never compared, as its row is skipped there.
const PlaceRow kPlaces[] = {
    {"ImageWell1", 9, 6, 409, 366, "", 0, {true, true, false, false}, {false, false, false, false}},
    {"ImageWell2", 26, 20, 162, 166, "ImageWell1", 0, {true, true, false, false}, {false, false, false, false}},
    {"PushButton1", 200, 26, 206, 55, "ImageWell1", 1, {true, true, false, false}, {false, false, false, false}},
    {"PushButton2", 200, 113, 204, 55, "ImageWell1", 2, {true, false, false, true}, {false, false, false, true}},
    {"EditField1", 19, 198, 387, 166, "ImageWell1", 3, {true, true, false, false}, {false, false, false, false}},
    {"AboutCancel", 338, 384, 80, 20, "", 1, {true, true, false, false}, {}},
};

TEST_F(AboutWindowTest, ControlsStandWhereTheLayoutPutsThem)
{
    const Ref<Window> window = AboutWindow::ImplicitInstance();
    ASSERT_TRUE(window);
    // Fetched once so that the rows below can compare parents by identity and not just by name.
    const RectControl* outer = Find<RectControl>(*window, "ImageWell1", ImageWell::Lookup_());
    ASSERT_TRUE(outer);
    for (const PlaceRow& row : kPlaces) {
        SCOPED_TRACE(row.name);
        const RectControl* c = Find<RectControl>(*window, row.name, RectControl::Lookup_());
        // In 1.1 the row turns into a check that the control is absent. It has to come before the
        // ASSERT, which would end the test.
        if (!kRelease12 && std::string_view(row.name) == "AboutCancel") {
            EXPECT_EQ(c, nullptr);
            continue;
        }
        ASSERT_TRUE(c);
        EXPECT_EQ(str(c->Name()), row.name);
        EXPECT_EQ(c->Left(), row.left);
        EXPECT_EQ(c->Top(), row.top);
        EXPECT_EQ(c->Width(), row.width);
        EXPECT_EQ(c->Height(), row.height);
        EXPECT_EQ(str(c->InitialParent()), row.parent);
        // Tests the first character of the parent name: for "" it is the terminating zero, so no
        // parent is expected.
        EXPECT_EQ(c->parentControl_(), *row.parent ? outer : nullptr);
        const std::array<bool, 4> locks = {c->LockLeft(), c->LockTop(), c->LockRight(), c->LockBottom()};
        EXPECT_EQ(locks, kRelease12 ? row.locks12 : row.locks11);
        // The tab order is compared in 1.2 only; the 1.1 values are left unchecked.
        if constexpr (kRelease12) {
            EXPECT_EQ(c->TabIndex(), row.tabIndex);
            EXPECT_TRUE(c->TabStop());
        }
        EXPECT_EQ(c->Index(), INT32_MIN);
        EXPECT_EQ(c->TabPanelIndex(), 0);
        EXPECT_TRUE(c->Visible());
        EXPECT_TRUE(c->Enabled());
        EXPECT_TRUE(c->AutoDeactivate());
        EXPECT_EQ(str(c->HelpTag()), "");
    }
}

TEST_F(AboutWindowTest, ButtonsTextAndWellCarryTheirValues)
{
    const Ref<Window> window = AboutWindow::ImplicitInstance();
    ASSERT_TRUE(window);

    // One flag covers two properties: in this window a button is both the default and the cancel
    // button, or neither, so isDefault is compared with Default() and with Cancel().
    struct ButtonRow {
        const char* name;
        std::string caption;
        bool isDefault, bold;
        double size;
    };
    std::vector<ButtonRow> buttons = {
        {"PushButton1", "Send Email to Tamsek", false, true, 16.0},
        {"PushButton2", std::string("Visit ") + BuildSettings::kWebPageHost, false, true, 16.0},
    };
    if constexpr (kRelease12) buttons.push_back({"AboutCancel", "Cancel", true, false, 0.0}); // the initial size
    for (const ButtonRow& row : buttons) {
        SCOPED_TRACE(row.name);
        const PushButton* b = Find<PushButton>(*window, row.name, PushButton::Lookup_());
        ASSERT_TRUE(b);
        EXPECT_EQ(str(b->Caption()), row.caption);
        EXPECT_EQ(b->Default(), row.isDefault);
        EXPECT_EQ(b->Cancel(), row.isDefault);
        EXPECT_EQ(str(b->style().font), "System");
        EXPECT_EQ(b->style().bold, row.bold);
        EXPECT_FALSE(b->style().italic);
        EXPECT_FALSE(b->style().underline);
        EXPECT_EQ(b->TextSize(), row.size);
        EXPECT_EQ(b->TextUnit(), 0);
    }
    // Ties the caption to the link: the host that the button names has to occur in the address
    // that it opens.
    EXPECT_NE(std::string_view(BuildSettings::kWebPageURL).find(BuildSettings::kWebPageHost), std::string_view::npos);

    const TextEdit* text = Find<TextEdit>(*window, "EditField1", TextControlClass());
    ASSERT_TRUE(text);
    // Compares raw bytes, so a change of encoding or line ends shows as well as a change of words.
    EXPECT_EQ(text->Text().bytes(), AboutText::kText);
    EXPECT_TRUE(text->ReadOnly());
    EXPECT_TRUE(text->MultiLine());
    EXPECT_TRUE(text->ScrollBarVertical());
    EXPECT_FALSE(text->ScrollBarHorizontal());
    EXPECT_FALSE(text->Border());
    EXPECT_FALSE(text->Styled());
    EXPECT_TRUE(text->HideSelection());
    EXPECT_EQ(text->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(text->style().color, 0x000000u);
    EXPECT_EQ(str(text->style().font), "System");
    EXPECT_FALSE(text->style().bold);
    EXPECT_EQ(text->TextSize(), 0.0);
    EXPECT_EQ(text->TextUnit(), 0);

    // No picture to be had here: the well stays empty and nothing else is missing. (Release 1.2 keeps
    // a picture for the whole process, so one loaded by an earlier test of this process shows instead.)
    const ImageWell* well = Find<ImageWell>(*window, "ImageWell2", ImageWell::Lookup_());
    ASSERT_TRUE(well);
    // Takes the picture from the release's own source. When there is none both sides are null and
    // the comparison still holds, which is why 1.1 gets the stricter check after it.
    const Ref<Picture> available = kRelease12 ? x_Quorvel2_::Quorvel2() : Quorvel2::Quorvel2();
    EXPECT_EQ(well->Image(), available);
    if constexpr (!kRelease12) {
        EXPECT_FALSE(well->Image());
    }
    // The outer well only holds the other controls and has no picture in either release.
    EXPECT_FALSE(Find<ImageWell>(*window, "ImageWell1", ImageWell::Lookup_())->Image());
}

// What the user sees follows the model: bold 16-pixel captions, a borderless read-only text
// that scrolls vertically, line by line, and a window with a close box only.
TEST_F(AboutWindowTest, ShownWindowLooksAsItsControlsSay)
{
    // The command has to run first, because the lookups below see visible widgets only.
    ASSERT_TRUE(Command());
    QWidget* shown = ShownAboutWidget();
    ASSERT_TRUE(shown);
    const Qt::WindowFlags flags = shown->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    for (const QString& caption : {QString("Send Email to Tamsek"), QString("Visit ") + BuildSettings::kWebPageHost}) {
        SCOPED_TRACE(caption.toStdString());
        const QPushButton* button = ShownButton(caption);
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->font().bold());
        EXPECT_EQ(button->font().pixelSize(), 16);
        // Neither of these buttons may react to Return as the default; in 1.2 that role belongs to
        // Cancel alone.
        EXPECT_FALSE(button->isDefault());
    }
    if constexpr (kRelease12) {
        const QPushButton* cancel = ShownButton("Cancel");
        ASSERT_TRUE(cancel);
        EXPECT_FALSE(cancel->font().bold());
        EXPECT_TRUE(cancel->isDefault());
        EXPECT_EQ(cancel->window(), shown);
    }

    const auto texts = shown->findChildren<QPlainTextEdit*>();
    // The text is found by type alone, so there has to be exactly one such widget in the window.
    ASSERT_EQ(texts.size(), 1);
    const QPlainTextEdit* text = texts.front();
    EXPECT_TRUE(text->isVisible());
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(text->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(text->document()->blockCount(), kRelease12 ? 18 : 13);
    // Block numbers start at 0, so this is the sixteenth line. The 1.1 text has 13 blocks,
    // numbered 0 to 12; block 15 is invalid there and Qt gives an empty text for it.
    EXPECT_EQ(text->document()->findBlockByNumber(15).text().toStdString(),
              kRelease12 ? "By request, changed the UCT date format " : "");
    EXPECT_EQ(text->size(), QSize(387, 166));

    // Tab walks the stored order: the two buttons and the text inside the outer well, then Cancel.
    if constexpr (kRelease12) {
        std::vector<const QWidget*> order;
        // Qt's focus chain is a ring, so the walk starts after the window and ends on coming back
        // to it. Hidden widgets and those that Tab does not reach are in the ring too and are
        // filtered out.
        for (QWidget* w = shown->nextInFocusChain(); w != shown; w = w->nextInFocusChain())
            if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) order.push_back(w);
        // Follows from the tab indexes in kPlaces: 1, 2 and 3 inside the outer well, then 1 at the
        // top level. The wells themselves do not take part.
        const std::vector<const QWidget*> expected = {ShownButton("Send Email to Tamsek"),
                                                      ShownButton(QString("Visit ") + BuildSettings::kWebPageHost),
                                                      text, ShownButton("Cancel")};
        EXPECT_EQ(order, expected);
    }
}

TEST_F(AboutWindowTest, TitleShowsTheVersionNumbersWhole)
{
    struct VersionRow {
        std::int32_t major, minor, bug;
        const char* shown;
    };
    // The rows use parts with several digits and parts that are zero, so cut-off digits or a
    // dropped zero would show: 3, 10 and 2048 must give "3.10.2048".
    const VersionRow rows[] = {
        {1, 2, 0, "1.2.0"}, {12, 0, 7, "12.0.7"}, {0, 0, 0, "0.0.0"}, {3, 10, 2048, "3.10.2048"}};
    for (const VersionRow& row : rows) {
        SCOPED_TRACE(row.shown);
        // Set before the command runs, because the title is made when the window opens.
        framework::testing::SetApplicationVersion(row.major, row.minor, row.bug);
        const Ref<Window> window = Command();
        ASSERT_TRUE(window);
        EXPECT_EQ(str(window->Title()), ExpectedTitle(row.shown));
        QWidget* shown = ShownAboutWidget();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->windowTitle().toStdString(), ExpectedTitle(row.shown));
        // Without this the next row's command would find the old window still listed and bring it
        // back with the previous version in its title.
        callMethod<void>(window.get(), WindowSlot::Close);
    }
}

TEST_F(AboutWindowTest, CommandTwiceShowsOneWindowWithTheVersionOnce)
{
    const Ref<Window> first = Command();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Visible());
    const Ref<Window> second = Command();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->Visible());
    // If the second command ran the title code again, the version could end up in the title twice.
    EXPECT_EQ(str(second->Title()), ExpectedTitle("1.2.0"));
    EXPECT_EQ(second->controls().size(), kRelease12 ? 6u : 5u);
}

// The about window shows the menu bar too; its commands reach the same handlers.
TEST_F(AboutWindowTest, ItsOwnMenuBarReachesTheCommands)
{
    // SetUp does not add the menu handlers, so a test that goes through menu actions has to do it
    // before opening the window.
    Startup::ApplicationAddMenuHandlers_();
    const Ref<Window> window = Command();
    ASSERT_TRUE(window);
    QWidget* shown = ShownAboutWidget();
    ASSERT_TRUE(shown);
    // Searches below this window only, so an action in another window's menu bar cannot answer for
    // it.
    const auto action = [&](const char* name) {
        for (QAction* a : shown->findChildren<QAction*>())
            if (a->objectName() == name) return a;
        // The cast gives both return statements the type QAction*; a bare nullptr would have a
        // type of its own and the lambda would not compile.
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_TRUE(action("AboutAboutTalvaro"));
    ASSERT_TRUE(action("AboutTamsekWebPage"));

    action("AboutAboutTalvaro")->trigger();
    EXPECT_EQ(ListedAboutWindow(), window);
    EXPECT_EQ(str(window->Title()), ExpectedTitle("1.2.0"));
    action("AboutTamsekWebPage")->trigger();
    // The list is inherited from the base fixture and gathers the addresses handed over for
    // opening. Comparing the whole vector also proves that the first action opened none.
    EXPECT_EQ(urls, std::vector<std::string>{BuildSettings::kWebPageURL});
    EXPECT_EQ(ListedAboutWindow(), window);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(framework::testing::Counters().unhandledExceptions, 0) << framework::testing::Counters().lastUnhandled;
}

// A missing application object stops the Open handler before the title is touched (1.2);
// 1.1 has no Open handler and needs none.
TEST_F(AboutWindowTest, WithoutApplicationObjectTheTitleKeepsItsListText)
{
    // SetUp has already created the application object, so it has to be taken away before the
    // window is built.
    framework::testing::ResetRuntime();
    if constexpr (kRelease12) {
        EXPECT_THROW(AboutWindow::ImplicitInstance(), NilObjectException);
    } else {
        const Ref<Window> window = AboutWindow::ImplicitInstance();
        ASSERT_TRUE(window);
        EXPECT_EQ(str(window->Title()), "About Talvaro");
    }
}

// One way to close the window. In 1.2 each way has to work; closes11 is read only in 1.1, and
// there only for rows whose in11 is true.
struct CloseWay {
    const char* name;
    bool in11;     // the way exists in release 1.1
    bool closes11; // and closes the window there
    // Gets the window's model. The ways that act on widgets ignore it and look up the shown
    // window, so the window has to be visible when they run.
    std::function<void(Window&)> close;
};

// Escape and Return are tried in 1.1 too, where they must leave the window open: that release has
// no Cancel button for them to trigger.
const CloseWay kCloseWays[] = {
    {"Close through the method table", true, true, [](Window& w) { callMethod<void>(&w, WindowSlot::Close); }},
    {"close box", true, true, [](Window&) { ShownAboutWidget()->close(); }},
    {"Cancel clicked", false, false, [](Window&) { ShownButton("Cancel")->click(); }},
    {"AboutCancel pushed", false, false,
     [](Window& w) { Find<PushButton>(w, "AboutCancel", PushButton::Lookup_())->push(); }},
    {"Escape key", true, false, [](Window&) { PressKey(ShownAboutWidget(), Qt::Key_Escape); }},
    {"Return key", true, false, [](Window&) { PressKey(ShownAboutWidget(), Qt::Key_Return); }},
};

TEST_F(AboutWindowTest, EveryWayOfClosingTakesItDownAndTheCommandBuildsItAfresh)
{
    for (const CloseWay& way : kCloseWays) {
        SCOPED_TRACE(way.name);
        if (!kRelease12 && !way.in11) continue;
        const bool closes = kRelease12 || way.closes11;
        const Ref<Window> first = Command();
        ASSERT_TRUE(first);
        ASSERT_TRUE(ShownAboutWidget());
        // Taken while the window is still open, for comparison with the one built after it.
        const std::string before = Describe(*first);

        way.close(*first);

        EXPECT_EQ(framework::testing::Counters().unhandledExceptions, 0)
            << framework::testing::Counters().lastUnhandled;
        EXPECT_TRUE(urls.empty());
        // Closing the about window must not end the program. The call also gives the event loop a
        // turn before the state is checked.
        EXPECT_FALSE(QuitWasRequested());
        if (!closes) {
            EXPECT_EQ(ListedAboutWindow(), first);
            EXPECT_TRUE(first->Visible());
            // The key press left the window open as expected, so it is closed here to let the next
            // row start with a fresh one.
            callMethod<void>(first.get(), WindowSlot::Close);
            continue;
        }
        // The reference held in first keeps the closed window's object alive, so its state can
        // still be read.
        EXPECT_TRUE(first->isClosed());
        EXPECT_FALSE(first->Visible());
        EXPECT_FALSE(ListedAboutWindow());
        EXPECT_FALSE(ShownAboutWidget());

        const Ref<Window> again = Command();
        ASSERT_TRUE(again);
        // As first is still held, the new window cannot have been given the same address, and the
        // comparison really shows a second object.
        EXPECT_NE(again, first);
        EXPECT_EQ(Describe(*again), before);
        EXPECT_EQ(str(again->Title()), ExpectedTitle("1.2.0"));
        callMethod<void>(again.get(), WindowSlot::Close);
    }
}

TEST_F(AboutWindowTest, ClosingLeavesTheClockWindowRunning)
{
    testsupport::FakeClock clock(testsupport::UtcMs(2009, 10, 23, 13, 1, 5));
    clock.stepPerReading(1000); // every deadline has passed by the time it is looked at
    const Ref<Window> clockWindow = ClockWindow::ImplicitInstance();
    ASSERT_TRUE(clockWindow);
    ASSERT_FALSE(clockWindow->Visible());

    const Ref<Window> about = Command();
    ASSERT_TRUE(about);
    // Each release uses its own typical way out, since 1.1 has no Cancel button.
    if constexpr (kRelease12)
        ShownButton("Cancel")->click();
    else
        ShownAboutWidget()->close();
    ASSERT_FALSE(ListedAboutWindow());

    // The clock window was still invisible when the about window closed. It can only appear if its
    // work in the event loop goes on afterwards.
    EXPECT_TRUE(framework::testing::RunLoopUntil([&] { return clockWindow->Visible(); }, 2000));
    EXPECT_FALSE(clockWindow->isClosed());
    EXPECT_EQ(GetImplicitWindow_(ClockWindow::ClockWindow::kClassName), clockWindow);
    const StaticText* time = Find<StaticText>(*clockWindow, "Time_text", StaticText::Lookup_());
    ASSERT_TRUE(time);
    // Only the length is compared, eight characters as in 13:01:05, because the fake clock moves
    // on with each reading.
    EXPECT_EQ(Len(time->Text()), 8);
    EXPECT_FALSE(QuitWasRequested());
    EXPECT_EQ(framework::testing::Counters().unhandledExceptions, 0) << framework::testing::Counters().lastUnhandled;
}

TEST_F(AboutWindowTest, EmailButtonHandsOneMailtoURLAndLeavesTheWindowOpen)
{
    const Ref<Window> window = Command();
    ASSERT_TRUE(window);
    ShownButton("Send Email to Tamsek")->click();
    ASSERT_EQ(urls.size(), 1u);
    const std::string& url = urls[0];
    const std::string head = std::string("mailto:") + BuildSettings::kContactAddress + "?subject=";
    ASSERT_EQ(url.substr(0, head.size()), head);
    const std::string subject = url.substr(head.size());
    // Checked on the raw text, because a blank left unescaped could look right once decoded.
    EXPECT_EQ(subject.find(' '), std::string::npos);
    EXPECT_NE(subject.find("%20"), std::string::npos);
    EXPECT_NE(subject.find("Tamsek's"), std::string::npos); // the apostrophe stands as it is
    EXPECT_EQ(testsupport::PercentDecoded(subject), "Comments on Tamsek's Talvaro for Mac OS X");
    EXPECT_EQ(ListedAboutWindow(), window);
    EXPECT_TRUE(window->Visible());
}

TEST_F(AboutWindowTest, ButtonHandlersWithoutASenderRaiseBeforeDoingAnything)
{
    using AW = AboutWindow::AboutWindow;
    const Ref<Window> window = Command();
    // The handlers are called as plain functions, so the one for Cancel is covered in 1.1 as well,
    // where the window has no such button.
    for (const auto handler : {&AW::PushButton1_Action, &AW::PushButton2_Action, &AW::AboutCancel_Action})
        EXPECT_THROW(handler(nullptr), NilObjectException);
    EXPECT_TRUE(urls.empty());
    // The window is still listed, so the Cancel handler raised before it closed anything.
    EXPECT_EQ(ListedAboutWindow(), window);
}

TEST_F(AboutWindowTest, WebButtonOpensWhatTheWebPageCommandOpens)
{
    const Ref<Window> window = Command();
    ASSERT_TRUE(window);
    const std::string before = Describe(*window);
    ShownButton(QString("Visit ") + BuildSettings::kWebPageHost)->click();
    ASSERT_EQ(urls, std::vector<std::string>{BuildSettings::kWebPageURL});

    EXPECT_FALSE(Talvaro::AboutTamsekWebPage_Action_(App().get()));
    // The list grows with each request: entry 0 comes from the button, entry 1 from the menu
    // command, and the two must be equal.
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[1], urls[0]);
    EXPECT_EQ(ListedAboutWindow(), window);
    EXPECT_EQ(Describe(*window), before);
}

} // namespace
