#include <QFontInfo>
#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include "Peers.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "support/Fixtures.h"
#include "support/Screen.h"
#include "windows/ClockWindow.h"

using namespace framework;
using namespace testsupport;

namespace {

class ClockFace : public testsupport::RuntimeTest {};

QLabel* Shown(const Ref<Window>& window, const char* name)
{
    const Ref<StaticText> label = RuntimeWindowControlByName<StaticText>(window, name);
    return label && label->peer() ? static_cast<QLabel*>(label->peer()->widget()) : nullptr;
}

// The wells without their frames.
const QRect kInsideTimeWell(11, 16, 192, 50), kInsideDateWell(11, 82, 192, 34);

// The clock window after both its timers have fired at that moment.
Ref<Window> ClockAt(std::int64_t moment)
{
    const FakeClock clock(moment);
    const Ref<Window> window = ClockWindow::ImplicitInstance();
    for (const char* timer : {"Timer1", "Timer2"}) RuntimeWindowControlByName<Timer>(window, timer)->fire_();
    return window;
}

// The size of the label's text in device pixels, drawn with room to spare on every side.
QSize SizeWithRoomToSpare(const QLabel& label)
{
    const qreal scale = label.devicePixelRatioF();
    QImage sheet(QSize(260, 70) * scale, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(scale);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(label.font());
    painter.setPen(label.palette().color(QPalette::WindowText));
    painter.drawText(10, 50, label.text());
    return InkOf(sheet).bounds.size();
}

// CTest runs this again for each fallback font and screen scale, naming the font it has arranged.
TEST_F(ClockFace, EveryGlyphIsShownWhole)
{
    for (int month = 1; month <= 12; ++month) {
        const Ref<Window> window = ClockAt(UtcMs(2027, month, 28, month + 11, 48, 47 + month));
        for (const auto& [name, well] : {std::pair{"Time_text", kInsideTimeWell}, {"Date_text", kInsideDateWell}}) {
            const QLabel* label = Shown(window, name);
            const QString family = QFontInfo(label->font()).family();
            SCOPED_TRACE((label->text() + " in " + family).toStdString());
            ASSERT_TRUE(family.startsWith(qEnvironmentVariable("TALVARO_TEST_FONT")));

            const QSize shown = InkOf(Rendered(*window, well)).bounds.size(), whole = SizeWithRoomToSpare(*label);
            EXPECT_EQ(shown.height(), whole.height());
            EXPECT_NEAR(shown.width(), whole.width(), 1); // a glyph may start part of a pixel further on
        }
    }
}

TEST_F(ClockFace, AFontTooLargeForItsLabelIsShownSmallerNotCutOff)
{
    const Ref<Window> window = ClockAt(UtcMs(2027, 1, 1, 0, 0, 0));
    RuntimeWindowControlByName<StaticText>(window, "Date_text")->SetTextSize(34);
    const QSizeF shown = InkOf(Rendered(*window, kInsideDateWell)).bounds.size();
    const QSizeF whole = SizeWithRoomToSpare(*Shown(window, "Date_text"));
    EXPECT_NEAR(shown.height(), whole.height() * shown.width() / whole.width(), 1.5);
    EXPECT_LT(shown.width(), whole.width() * 0.75);
}

TEST_F(ClockFace, BothLinesAreReadableInTheWindowAndOnTheTileOnLightAndDarkDesktops)
{
    for (const QColor background : {QColor(239, 239, 239), QColor(42, 46, 50)}) {
        SCOPED_TRACE(background.name().toStdString());
        framework::testing::ResetRuntime();
        const ColourScheme scheme(background);
        const Ref<Window> window = ClockAt(UtcMs(2027, 7, 28, 12, 0, 0));
        ASSERT_EQ(Rendered(*window, QRect(0, 0, 1, 1)).pixelColor(0, 0), background);

        // The tile is the face, as wide as the icon and in the middle of its height.
        const QImage tile = TopLevelOf(*window)->windowIcon().pixmap(128).toImage();
        ASSERT_FALSE(tile.isNull());
        const qreal scale = tile.width() / 215.0;
        const QTransform toTile(scale, 0, 0, scale, 0, (tile.height() - 129 * scale) / 2);

        for (const auto& [well, colour] :
             {std::pair{kInsideTimeWell, QColor(0x80, 0, 0)}, {kInsideDateWell, Qt::black}}) {
            const Ink inWindow = InkOf(Rendered(*window, well));
            EXPECT_EQ(inWindow.strongest, colour);
            EXPECT_GE(inWindow.contrast, 4.5);
            const Ink onTile = InkOf(tile.copy(toTile.mapRect(well.adjusted(2, 2, -2, -2))));
            EXPECT_GE(onTile.contrast, 4.5);
            EXPECT_NEAR(onTile.bounds.width(), inWindow.bounds.width() * scale, 4);
        }
    }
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
