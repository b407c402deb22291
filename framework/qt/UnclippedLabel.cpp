#include "UnclippedLabel.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace framework {

void UnclippedLabel::paintEvent(QPaintEvent* event)
{
    if (wordWrap() || text().isEmpty()) return QLabel::paintEvent(event);

    const QFontMetricsF metrics(font(), this);
    const QRectF ink = metrics.tightBoundingRect(text());
    // Room for a round digit and a hanging J is always kept, so the line stands still as its text changes.
    const QRectF band = ink.united(metrics.tightBoundingRect("0J"));
    const qreal overhang = std::max(0.0, -ink.left());
    const qreal lineWidth = overhang + ink.right();

    // The last resort, for a font too large for the rectangle: smaller rather than cut off.
    const qreal scale = std::min({1.0, width() / lineWidth, height() / band.height()});

    const qreal spare = width() - lineWidth * scale;
    const qreal left = alignment() & Qt::AlignRight ? spare : alignment() & Qt::AlignHCenter ? spare / 2 : 0;
    const qreal top = (height() - band.height() * scale) / 2;

    QPainter painter(this);
    painter.translate(left, top);
    painter.scale(scale, scale);
    painter.drawText(QPointF(overhang, -band.top()), text());
}

} // namespace framework
