/*
 * Renders a window off its widget tree and measures what can be seen in the picture. Rendered cuts
 * out the pixels, and InkOf takes the commonest colour as ground and compares each pixel with it
 * through Contrast, which rests on Luminance.
 */
#include "support/Screen.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Peers.h"

namespace testsupport {

namespace {

double Luminance(QColor colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor CommonestColour(const QImage& picture)
{
    // The picture needs at least one pixel, as an empty map has no largest entry to read.
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

} // namespace

QWidget* FaceOf(const framework::Window& window) { return static_cast<QWidget*>(window.peer()->content()); }

QImage Rendered(const framework::Window& window, const QRect& area)
{
    // Cut from the whole window, so that at a fractional scale the pixels fall as they do on the screen.
    QWidget* top = TopLevelOf(window);
    const QImage whole = top->grab().toImage();
    // The area counts from the face's corner but the grab from the top-level window's, hence the
    // shift. At a ratio of 1.5, a place at 10,10 sized 20 by 20 is then cut at 15,15 sized 30 by
    // 30.
    const QRectF place = area.translated(FaceOf(window)->mapTo(top, QPoint()));
    const qreal scale = whole.devicePixelRatio();
    return whole.copy(QRectF(place.topLeft() * scale, place.size() * scale).toRect());
}

double Contrast(QColor a, QColor b)
{
    const double ratio = (Luminance(a) + 0.05) / (Luminance(b) + 0.05);
    // Taking the larger of the ratio and its inverse makes the order of the colours irrelevant.
    return std::max(ratio, 1 / ratio);
}

Ink InkOf(const QImage& picture)
{
    constexpr double kFaintest = 1.5; // below this a pixel is only the soft edge of a glyph
    const QColor ground = CommonestColour(picture);
    Ink ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixel(x, y);
            const double contrast = Contrast(colour, ground);
            if (contrast >= kFaintest) ink.bounds |= QRect(x, y, 1, 1);
            // A picture of one colour never gets here, so contrast stays 1 and strongest stays an
            // invalid colour.
            if (contrast > ink.contrast) {
                ink.contrast = contrast;
                ink.strongest = colour;
            }
        }
    return ink;
}

} // namespace testsupport
