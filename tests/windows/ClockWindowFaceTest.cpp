#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>

#include <gtest/gtest.h>

#include "Peers.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "support/Fixtures.h"
#include "windows/ClockWindow.h"

using namespace framework;

namespace {

class ClockFace : public testsupport::RuntimeTest {};

QLabel* Shown(const Ref<Window>& window, const char* name)
{
    const Ref<StaticText> label = RuntimeWindowControlByName<StaticText>(window, name);
    return label && label->peer() ? static_cast<QLabel*>(label->peer()->widget()) : nullptr;
}

// What the user sees: the eight digits of the time, bold dark red in a monospace face,
// fit their 173-pixel label, and the date fits its own.
TEST_F(ClockFace, TextsFitTheirLabelsInTheFallbackFonts)
{
    testsupport::FakeClock clock(testsupport::UtcMs(2009, 10, 23, 23, 59, 58));
    const Ref<Window> window = ClockWindow::ImplicitInstance();
    static_cast<Timer*>(window->controlByName("Timer1").get())->fire_();

    QLabel* time = Shown(window, "Time_text");
    QLabel* date = Shown(window, "Date_text");
    ASSERT_TRUE(time && date);
    EXPECT_EQ(time->text(), "23:59:58");

    EXPECT_TRUE(QFontInfo(time->font()).fixedPitch()) << QFontInfo(time->font()).family().toStdString();
    EXPECT_EQ(time->font().pixelSize(), 36);
    EXPECT_TRUE(time->font().bold());
    EXPECT_EQ(time->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    EXPECT_LE(QFontMetricsF(time->font()).horizontalAdvance(time->text()), time->width());
    EXPECT_EQ(time->width(), 173);

    EXPECT_EQ(date->font().pixelSize(), 20);
    EXPECT_FALSE(date->font().bold());
    EXPECT_LE(QFontMetricsF(date->font()).horizontalAdvance(date->text()), date->width());
}

// The face is 215 by 129 and the window cannot be resized.
TEST_F(ClockFace, WindowHasAFixedSize)
{
    const Ref<Window> window = ClockWindow::ImplicitInstance();
    QLabel* time = Shown(window, "Time_text");
    ASSERT_TRUE(time);
    QWidget* top = time->window();
    top->adjustSize();
    EXPECT_EQ(static_cast<QWidget*>(window->peer()->content())->size(), QSize(215, 129));
    EXPECT_EQ(top->minimumSize(), top->maximumSize());
}

} // namespace
