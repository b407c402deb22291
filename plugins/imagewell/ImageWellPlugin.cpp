// The picture-well control: a sunken frame that shows a picture fitted inside it.
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include "PluginEntryPoints.h"

namespace {

// The labels in a well have fixed dark colours, so its face is light whatever the desktop's scheme.
constexpr QRgb kFace = 0xF4F4F4;

class PictureWell : public QFrame {
public:
    PictureWell()
    {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setLineWidth(1);
        picture_ = new QLabel(this);
        picture_->setAlignment(Qt::AlignCenter);
    }

    void setImage(const QImage* image)
    {
        image_ = image ? *image : QImage();
        refit();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Painted, not set in the palette, which the buttons inside the well would inherit.
        QPainter(this).fillRect(contentsRect(), QColor(kFace));
        QFrame::paintEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QFrame::resizeEvent(event);
        refit();
    }

private:
    void refit()
    {
        const QRect inside = contentsRect();
        picture_->setGeometry(inside);
        if (image_.isNull()) {
            picture_->clear();
            return;
        }
        // Fit inside the frame, keeping the picture's proportions; never enlarge.
        QSize size = image_.size();
        if (size.width() > inside.width() || size.height() > inside.height())
            size.scale(inside.size(), Qt::KeepAspectRatio);
        picture_->setPixmap(QPixmap::fromImage(image_.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }

    QLabel* picture_;
    QImage image_;
};

// The handle outlives a well that was deleted along with its window.
void* create() { return new QPointer<PictureWell>(new PictureWell); }

PictureWell* get(void* handle) { return static_cast<QPointer<PictureWell>*>(handle)->data(); }

void destroy(void* handle)
{
    if (PictureWell* well = get(handle)) {
        well->hide();
        well->deleteLater();
    }
    delete static_cast<QPointer<PictureWell>*>(handle);
}

void setImage(void* handle, const void* image)
{
    if (PictureWell* well = get(handle)) well->setImage(static_cast<const QImage*>(image));
}

void* widget(void* handle) { return static_cast<QWidget*>(get(handle)); }

template <class F>
void (*routine(F* f))()
{
    return reinterpret_cast<void (*)()>(f);
}

} // namespace

const PluginEntryPoint* TalvaroPluginEntryPoints()
{
    static const PluginEntryPoint rows[] = {
        {"ImageWell.Constructor", routine(&create)},
        {"ImageWell.Destructor", routine(&destroy)},
        {"ImageWell.Image.Set", routine(&setImage)},
        {"ImageWell.Widget", routine(&widget)},
        {nullptr, nullptr},
    };
    return rows;
}
