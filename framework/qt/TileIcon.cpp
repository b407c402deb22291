#include "TileIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace framework {

namespace {

constexpr int kIconSize = 128;

// The tile's icon changes every second. Qt's own pixmap icons keep each one in the global
// pixmap cache; this engine hands out its one picture and keeps nothing.
class FaceIconEngine final : public QIconEngine {
public:
    explicit FaceIconEngine(QPixmap face) : face_(std::move(face)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawPixmap(rect, face_);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return size == face_.size() ? face_ : face_.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return face_.size().scaled(size, Qt::KeepAspectRatio);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {face_.size()}; }
    QIconEngine* clone() const override { return new FaceIconEngine(face_); }

private:
    QPixmap face_;
};

} // namespace

QIcon tileIconOf(QWidget& face)
{
    QPixmap icon(kIconSize, kIconSize);
    icon.fill(Qt::transparent);
    const qreal scale = std::min(qreal(kIconSize) / face.width(), qreal(kIconSize) / face.height());
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate((kIconSize - face.width() * scale) / 2, (kIconSize - face.height() * scale) / 2);
    painter.scale(scale, scale);
    face.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
    painter.end();
    return QIcon(new FaceIconEngine(icon));
}

} // namespace framework
