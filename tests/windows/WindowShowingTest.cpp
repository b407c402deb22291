/*
 * Checks when and how windows reach the display, as opposed to how they are built. An
 * application-wide event filter records a snapshot at each show event, and the tests drive the
 * timer or the menu action and then inspect the records. This catches a window that is shown
 * twice, too early, or before it is filled.
 */
#include <QApplication>
#include <QScreen>

#include <vector>

#include <gtest/gtest.h>

#include "app/Startup.h"
#include "app/Talvaro.h"
#include "common/App.h"
#include "common/Release.h"
#include "framework/Application.h"
#include "framework/Exceptions.h"
#include "framework/Timer.h"
#include "resources/Quorvel2.h"
#include "support/Fixtures.h"
#include "support/Screen.h"
#include "support/TempBundle.h"
#include "windows/AboutWindow.h"
#include "windows/ClockWindow.h"

using namespace framework;
using namespace testsupport;

namespace {

// Notes every window that is sent to the display, as it is at that moment.
class ShowingWatch : public QObject {
public:
    struct Showing {
        QString title;
        QRect place;
        // Qt sets WA_Moved on a widget that has been given a position; while it is clear, the
        // window manager chooses the place.
        bool placedByProgram;
        Qt::WindowFlags flags;
        QImage picture;
    };

    // A filter on the application object sees events for other objects before they do. QObject's
    // destructor removes it again.
    ShowingWatch() { qApp->installEventFilter(this); }
    std::vector<Showing> showings;

private:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        // Spontaneous show events come from the window system, for example on restoring a
        // minimized window, and are not counted. The cast gives null for objects that are not
        // widgets.
        if (event->type() == QEvent::Show && !event->spontaneous() && widget && widget->isWindow())
            showings.push_back({widget->windowTitle(), widget->geometry(), widget->testAttribute(Qt::WA_Moved),
                                widget->windowFlags(), widget->grab().toImage()});
        // False lets the event continue to its receiver, so watching does not change what is
        // shown.
        return false;
    }
};

class WindowShowing : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // The version has to be known before the about window opens, because its release 1.2 title
        // is composed from these numbers.
        framework::testing::SetApplicationVersion(1, 2, 0);
        Startup::NewAppInstance_();
        bundle.writeFork({});
    }
    void TearDown() override
    {
        Quorvel2::permapic_Exit_();
        RuntimeTest::TearDown();
    }

    TempBundle bundle;
    ShowingWatch watch;
};

TEST_F(WindowShowing, ClockWindowAppearsOnceAtTheFirstTickFilledAndWhereTheWindowManagerLikes)
{
    const FakeClock clock(UtcMs(2027, 1, 1, 12, 0, 0));
    const Ref<Window> window = ClockWindow::ImplicitInstance();
    EXPECT_TRUE(watch.showings.empty());

    // Two ticks, but one showing: the second must not show the window again.
    for (int tick = 0; tick < 2; ++tick) RuntimeWindowControlByName<Timer>(window, "Timer1")->fire_();

    ASSERT_EQ(watch.showings.size(), 1u);
    const ShowingWatch::Showing& first = watch.showings[0];
    EXPECT_EQ(first.title, "Talvaro");
    // The clock is faked, so the present picture equals the one taken at the show event only if
    // the window was already filled then.
    EXPECT_EQ(first.picture, TopLevelOf(*window)->grab().toImage());
    EXPECT_FALSE(first.placedByProgram);
    EXPECT_TRUE(first.flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(first.flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(first.flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(WindowShowing, AboutWindowAppearsOnceCompleteAndCentred)
{
    const Ref<Window> window = AboutWindow::ImplicitInstance();
    EXPECT_TRUE(watch.showings.empty());

    Talvaro::AboutAboutTalvaro_Action_(App().get());

    ASSERT_EQ(watch.showings.size(), 1u);
    const ShowingWatch::Showing& first = watch.showings[0];
    EXPECT_EQ(first.title, kRelease12 ? "About Talvaro 1.2.0" : "About Talvaro");
    EXPECT_EQ(first.place.size(), TopLevelOf(*window)->size());
    EXPECT_EQ(FaceOf(*window)->size(), QSize(426, kRelease12 ? 413 : 384));
    EXPECT_EQ(first.place.center(), QApplication::primaryScreen()->availableGeometry().center());
}

TEST_F(WindowShowing, AWindowWhoseBuildingFailsNeverAppears)
{
    framework::testing::FailNewObjectOf("PushButton");
    EXPECT_THROW(Talvaro::AboutAboutTalvaro_Action_(App().get()), NilObjectException);
    EXPECT_TRUE(watch.showings.empty());
}

TEST_F(WindowShowing, AboutPictureIsShownInTheMiddleOfItsWell)
{
    // The same picture is supplied as a file and as a fork resource, so that either source yields
    // 24 by 16 pixels.
    bundle.writeResource("Quorvel2.JPG", JpegBytes(24, 16));
    bundle.writeFork({{kJpegType, 168, JpegBytes(24, 16)}});
    if (kRelease12 && x_Quorvel2_::Quorvel2()->Width() != 24)
        GTEST_SKIP() << "an earlier test of this process already loaded another picture";
    Talvaro::AboutAboutTalvaro_Action_(App().get());

    // This is the place of ImageWell2, 26, 20, 162, 166, drawn in by 2 pixels on each side so that
    // the well's border does not count as ink.
    const QImage well = Rendered(*AboutWindow::ImplicitInstance(), QRect(28, 22, 158, 162));
    const Ink picture = InkOf(well);
    EXPECT_EQ(picture.bounds.size(), QSize(24, 16));
    EXPECT_LE((picture.bounds.center() - well.rect().center()).manhattanLength(), 2);
    // JPEG is lossy, so the colour is compared with a tolerance.
    EXPECT_LT(Contrast(picture.strongest, Qt::darkCyan), 1.05);
}

} // namespace
