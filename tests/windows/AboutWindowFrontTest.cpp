#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/Talvaro.h"
#include "framework/Application.h"
#include "framework/Runtime.h"
#include "support/Fixtures.h"
#include "support/TempBundle.h"

using namespace framework;

namespace {

class AboutFront : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        RuntimeRegisterAppObject_(RuntimeNewObject(Talvaro::Lookup_()).get());
        bundle.writeFork({}); // no picture: the window opens with an empty well
    }
    testsupport::TempBundle bundle;
};

QWidget* ShownAboutWindow()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* b = qobject_cast<QPushButton*>(widget); b && b->isVisible() && b->text() == "Send Email to Tamsek")
            return b->window();
    return nullptr;
}

// Choosing the command for an about window the user minimized brings it back, once.
TEST_F(AboutFront, TheCommandRestoresAMinimizedAboutWindow)
{
    Talvaro::AboutAboutTalvaro_Action_(nullptr);
    QWidget* shown = ShownAboutWindow();
    ASSERT_TRUE(shown);
    shown->showMinimized();
    ASSERT_TRUE(shown->isMinimized());

    Talvaro::AboutAboutTalvaro_Action_(nullptr);
    EXPECT_FALSE(shown->isMinimized());
    EXPECT_EQ(ShownAboutWindow(), shown);
}

} // namespace
