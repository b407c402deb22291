// The picture-well control: a sunken frame that shows a picture fitted inside it.
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include "../../framework/qt/ImageWellPlugin.h"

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
        picture_->setObjectName("picture");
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

void* create(void* parent)
{
    auto* well = new PictureWell;
    if (parent) well->setParent(static_cast<QWidget*>(parent));
    return new QPointer<PictureWell>(well);
}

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

void place(void* handle, void* parent, int x, int y, int w, int h, int visible, int enabled)
{
    PictureWell* well = get(handle);
    if (!well) return;
    auto* p = static_cast<QWidget*>(parent);
    if (well->parentWidget() != p) well->setParent(p);
    well->setGeometry(x, y, w, h);
    well->setEnabled(enabled != 0);
    well->setVisible(visible != 0);
    well->lower();   // a well is the frame behind the controls placed inside it
}

void* content(void* handle) { return get(handle); }

template <class F>
void (*routine(F* f))() { return reinterpret_cast<void (*)()>(f); }

} // namespace

extern "C" __attribute__((visibility("default"))) const PluginEntryPoint* TalvaroPluginEntryPoints()
{
    static const PluginEntryPoint rows[] = {
        {"ImageWell.Constructor", routine(&create)},
        {"ImageWell.Destructor", routine(&destroy)},
        {"ImageWell.Image.Set", routine(&setImage)},
        {"ImageWell.Place", routine(&place)},
        {"ImageWell.Content", routine(&content)},
        {nullptr, nullptr},
    };
    return rows;
}
