// Draws the about picture: a globe under a satellite's orbit, for planning by UTC.
// Usage: make_about_picture <output.jpg>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.jpg>\n", argv[0]);
        return 2;
    }
    // Must be set before the application object is created, which is when Qt picks its platform.
    // The offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is shown only the program name, so it does not take the output path for an option. Qt
    // keeps a reference to this count, so it must outlive app.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    const int width = 162, height = 166;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(8, 18, 48));
    sky.setColorAt(1, QColor(24, 52, 96));
    p.fillRect(image.rect(), sky);

    // A few stars.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 230, 255));
    const int stars[][2] = {{14, 12}, {40, 28}, {120, 16}, {146, 40}, {22, 60}, {136, 96}, {10, 110}, {100, 8}};
    for (const auto& s : stars) p.drawEllipse(QPointF(s[0], s[1]), 1.0, 1.0);

    // The globe, lit from the upper left, with its meridians and parallels.
    const QPointF centre(81, 92);
    const qreal r = 52;
    QRadialGradient sea(centre - QPointF(18, 18), r * 1.4);
    sea.setColorAt(0, QColor(70, 150, 200));
    sea.setColorAt(1, QColor(18, 60, 110));
    p.setBrush(sea);
    p.drawEllipse(centre, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 220, 240, 150), 1.0));
    // Ellipses of equal height meet at the poles and look like meridians; the factor 1.0 draws the
    // rim.
    for (qreal k : {0.35, 0.7, 1.0}) p.drawEllipse(centre, r * k, r);
    for (qreal y : {-0.7, -0.35, 0.0, 0.35, 0.7}) {
        // Half the chord at height y on a unit circle, scaled up. For y = 0.7 it is 52 *
        // sqrt(0.51), about 37, so the line ends on the rim.
        const qreal half = r * std::sqrt(1 - y * y);
        p.drawLine(QPointF(centre.x() - half, centre.y() + y * r), QPointF(centre.x() + half, centre.y() + y * r));
    }

    // A satellite's orbit round the globe, and the satellite on it.
    p.save();
    // Moving the origin first makes the rotation turn about the globe's centre.
    p.translate(centre);
    p.rotate(-24);
    p.setPen(QPen(QColor(255, 200, 80), 1.6, Qt::DashLine));
    p.drawEllipse(QPointF(0, 0), r * 1.35, r * 0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 120));
    // The orbit's right end is at 52 * 1.35 = 70.2, so the body spans 66.2 to 74.2. The panels
    // below span 56.2 to 64.2 and 76.2 to 84.2, leaving gaps of 2.
    p.drawRect(QRectF(r * 1.35 - 4, -3, 8, 6));
    p.setBrush(QColor(120, 170, 255));
    p.drawRect(QRectF(r * 1.35 - 14, -2, 8, 4));
    p.drawRect(QRectF(r * 1.35 + 6, -2, 8, 4));
    // Drops the shift and the tilt, so that the text is placed in image coordinates.
    p.restore();

    // "UTC" across the top.
    QFont font = QGuiApplication::font();
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 236, 190));
    p.drawText(QRect(0, 4, width, 32), Qt::AlignHCenter | Qt::AlignTop, "UTC");
    // Painting has to be finished before the image is saved.
    p.end();

    if (!image.save(QString::fromLocal8Bit(argv[1]), "JPEG", 90)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
