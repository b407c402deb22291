/*
 * Follows the application's menu bar from its construction to the handlers its items run. The bar
 * is built at the first access and held in a global; handlers are stored on the app object under
 * an item's name, and choosing an item runs the one that matches. A test that chooses commands
 * therefore creates the app first, adds the handlers next and only then picks items. The tests
 * with the real handlers judge a command by the URLs recorded and by the list of open windows.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MenuBar1.h"
#include "app/Startup.h"
#include "app/Talvaro.h"
#include "common/App.h"
#include "common/BuildSettings.h"
#include "common/Release.h"
#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/MenuItem.h"
#include "framework/Runtime.h"
#include "framework/Testing.h"
#include "framework/Window.h"
#include "framework/WindowLists.h"
#include "support/Fixtures.h"

using namespace framework;
using testsupport::str;

namespace {

// The helpers go through the shared accessor, so the first use in a test may also be what builds
// the bar.
class Menu : public testsupport::RuntimeTest {
protected:
    static Ref<MenuItem> AboutMenu() { return MenuBar1::ImplicitInstance()->Child("AboutMenu"); }
    static Ref<MenuItem> AboutItem(const char* name) { return AboutMenu()->Child(name); }
};

TEST_F(Menu, AccessorBuildsOnceAndKeepsTheInstance)
{
    // The global has to be empty at this point, or the next call would not be the one that builds.
    EXPECT_FALSE(MenuBar1::implicitInstance_);
    const Ref<MenuBar> first = MenuBar1::ImplicitInstance();
    const Ref<MenuBar> second = MenuBar1::ImplicitInstance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(MenuBar1::implicitInstance_.get(), first.get());
    EXPECT_EQ(first->classTable(), MenuBar1::MenuBar1::Lookup_());
    EXPECT_EQ(first->Count(), 1); // Untitled0 ran once

    // Empties the global only; the old bar lives on through first and second.
    MenuBar1::implicitInstance_Exit_();
    EXPECT_FALSE(MenuBar1::implicitInstance_);
    const Ref<MenuBar> afresh = MenuBar1::ImplicitInstance();
    // Since first still holds the old bar, its address cannot have been reused, and a different
    // pointer proves a new object.
    EXPECT_NE(afresh.get(), first.get());
    EXPECT_EQ(afresh->Count(), 1);
}

TEST_F(Menu, AboutMenuHoldsTwoCommandsAroundASeparator)
{
    const Ref<MenuBar> bar = MenuBar1::ImplicitInstance();
    // Ends the test before Item(0) is read from an empty bar.
    ASSERT_EQ(bar->Count(), 1);
    const Ref<MenuItem> menu = bar->Item(0);
    EXPECT_EQ(str(menu->Name()), "AboutMenu");
    EXPECT_EQ(str(menu->Text()), "About");
    EXPECT_TRUE(menu->AutoEnable());
    EXPECT_EQ(str(menu->KeyboardShortcut()), "");

    struct Row {
        const char* name;
        const char* text;
    };
    // Rows are in menu order, and the row index is also the item index. Only the visible text of
    // the last item depends on the release; the names that handlers are bound to do not.
    const Row rows[] = {
        {"AboutAboutTalvaro", "About Talvaro"},
        {"UntitledSeparator", "-"},
        {"AboutTamsekWebPage", kRelease12 ? "Visit Tamsek Web Page" : "Tamsek Web Page"},
    };
    ASSERT_EQ(menu->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].name);
        const Ref<MenuItem> item = menu->Item(i);
        EXPECT_EQ(str(item->Name()), rows[i].name);
        EXPECT_EQ(str(item->Text()), rows[i].text);
        EXPECT_TRUE(item->AutoEnable());
        EXPECT_EQ(str(item->KeyboardShortcut()), "");
        EXPECT_EQ(item->Count(), 0);
        // Only the middle row, index 1, may report itself as a separator.
        EXPECT_EQ(item->isSeparator(), i == 1);
    }
}

TEST_F(Menu, ItemAndHandlerShareOneName)
{
    // The app has to exist before handlers can be added to it.
    Startup::NewAppInstance_();
    Startup::ApplicationAddMenuHandlers_();
    for (const auto& handler : static_cast<Application*>(App().get())->menuHandlers_()) {
        const Ref<MenuItem> item = AboutMenu()->Child(handler.itemName);
        ASSERT_TRUE(item) << str(handler.itemName);
        // Compares the addresses of the bytes, not their content: two equal strings stored
        // separately would fail. Item and handler must share one string buffer.
        EXPECT_TRUE(item->Name().bytes().data() == handler.itemName.bytes().data()) << str(handler.itemName);
    }
}

// Handlers receive nothing but the object, so they find the log through this pointer. It must
// point at a live vector before an item with one of these handlers is chosen.
std::vector<std::string>* chosen = nullptr;
bool RecordAbout(Object*)
{
    chosen->push_back("AboutAboutTalvaro");
    return false;
}
bool RecordWebPage(Object*)
{
    chosen->push_back("AboutTamsekWebPage");
    return false;
}

// Dispatch is by the item's Name alone: the menu and the separator have no handler.
TEST_F(Menu, ChoosingAnItemRunsTheHandlerRegisteredUnderItsName)
{
    std::vector<std::string> log;
    chosen = &log;
    Startup::NewAppInstance_();
    const Ref<Object> app = App();
    ASSERT_TRUE(app);
    const String about("AboutAboutTalvaro"), webPage("AboutTamsekWebPage");
    // Registered in the reverse of menu order, so a dispatch by position would run the wrong
    // handler. The slot takes the address of the name, which is why the names are locals and not
    // literals.
    callMethod<void, const String*, Routine>(app.get(), ApplicationSlot::AddMenuHandler, &webPage,
                                             asRoutine(&RecordWebPage));
    callMethod<void, const String*, Routine>(app.get(), ApplicationSlot::AddMenuHandler, &about,
                                             asRoutine(&RecordAbout));

    // Choosing an item without a handler must do nothing, so the log stays empty.
    AboutMenu()->choose_();
    AboutItem("UntitledSeparator")->choose_();
    EXPECT_TRUE(log.empty());

    AboutItem("AboutTamsekWebPage")->choose_();
    AboutItem("AboutAboutTalvaro")->choose_();
    AboutItem("AboutTamsekWebPage")->choose_();
    // One entry for each choice and in the order of choosing, with a repeated choice running its
    // handler again.
    EXPECT_EQ(log, (std::vector<std::string>{"AboutTamsekWebPage", "AboutAboutTalvaro", "AboutTamsekWebPage"}));
    // The log is about to go out of scope, so the pointer to it is cleared.
    chosen = nullptr;
}

TEST_F(Menu, WebPageCommandOpensTheBuildsURLAndChangesNoWindow)
{
    Startup::NewAppInstance_();
    Startup::ApplicationAddMenuHandlers_();

    AboutItem("AboutTamsekWebPage")->choose_();
    EXPECT_EQ(urls, std::vector<std::string>{BuildSettings::kWebPageURL});
    // Neither window may appear. The clock window belongs to a later start-up step, which this
    // test does not run.
    EXPECT_FALSE(GetImplicitWindow_("AboutWindow.AboutWindow"));
    EXPECT_FALSE(GetImplicitWindow_("ClockWindow.ClockWindow"));

    const Ref<Object> app = App();
    // Called directly because choose_ does not show the handler's result here. With the choice
    // above, two more calls make three recorded URLs.
    EXPECT_FALSE(Talvaro::AboutTamsekWebPage_Action_(app.get()));
    EXPECT_FALSE(Talvaro::AboutTamsekWebPage_Action_(app.get()));
    EXPECT_EQ(urls.size(), 3u);
    EXPECT_EQ(urls.back(), BuildSettings::kWebPageURL);
}

// The about window finds its picture in the built bundle, as the program does.
class AboutCommand : public Menu {
protected:
    void SetUp() override
    {
        Menu::SetUp();
        // The two releases build bundles of different names, so the path to the executable is
        // picked to match the running one.
        framework::testing::SetApplicationFile(kRelease12 ? TALVARO_BINARY_DIR "/Talvaro.app/Contents/MacOS/Talvaro"
                                                          : TALVARO_BINARY_DIR
                                                   "/Talvaro-1.1.app/Contents/MacOS/Talvaro-1.1");
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the file setting first, then the base fixture.
        framework::testing::SetApplicationFile("");
        Menu::TearDown();
    }
};

TEST_F(AboutCommand, ShowsOneAboutWindowAndReturnsFalse)
{
    Startup::NewAppInstance_();
    Startup::ApplicationAddMenuHandlers_();
    const Ref<Object> app = App();

    AboutItem("AboutAboutTalvaro")->choose_();
    // Held for the rest of the test, so the later comparison is with a window that is still alive.
    const Ref<Window> about = GetImplicitWindow_("AboutWindow.AboutWindow");
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->Visible());

    // Two further runs must find the window already listed and leave that same one visible, not
    // make a second.
    EXPECT_FALSE(Talvaro::AboutAboutTalvaro_Action_(app.get()));
    EXPECT_FALSE(Talvaro::AboutAboutTalvaro_Action_(app.get()));
    EXPECT_EQ(GetImplicitWindow_("AboutWindow.AboutWindow").get(), about.get());
    EXPECT_TRUE(about->Visible());
    // Distinguishes this command from its neighbour: showing the window opens no URL.
    EXPECT_TRUE(urls.empty());
}

} // namespace
