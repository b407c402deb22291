/*
 * Mirrors the framework's controls in Qt widgets, one peer per control. sync copies the model's
 * current state into the widget, starting with placeControl, and can be repeated whenever the
 * model changes. State flows from model to widget; the button's click is the one event passed back
 * here. Models are held by plain reference and must outlive their peers.
 */
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "ImageWellPlugin.h"
#include "Peers.h"
#include "PictureData.h"
#include "QtLook.h"
#include "UnclippedLabel.h"
#include "framework/ImageWell.h"
#include "framework/PushButton.h"
#include "framework/StaticText.h"
#include "framework/TextEdit.h"
#include "framework/Window.h"

namespace framework {

namespace {

// Puts a control's widget inside its parent: the control named by InitialParent, or else the window.
void placeControl(QWidget* widget, const RectControl& control)
{
    void* parent = control.window_()->peer()->content();
    QRect place(control.Left(), control.Top(), control.Width(), control.Height());
    // Left and Top count from the window even for nested controls, so subtracting the direct
    // parent's is enough at any depth: a control at 120, 90 inside one at 100, 60 lands at 20, 30.
    // The outer control must already have its peer.
    if (const RectControl* outer = control.parentControl_()) {
        parent = outer->peer()->widget();
        // Left and Top count from the window's top left, a widget's from its parent's.
        place.translate(-outer->Left(), -outer->Top());
    }
    // setParent hides the widget, so it is skipped when the parent is already right and has to
    // come before setVisible.
    if (widget->parentWidget() != parent) widget->setParent(static_cast<QWidget*>(parent));
    widget->setGeometry(place);
    widget->setEnabled(control.Enabled());
    widget->setToolTip(toQString(control.HelpTag()));
    widget->setVisible(control.Visible());
}

// StrongFocus accepts both Tab and clicks, so with TabStop off a click doesn't give focus either.
Qt::FocusPolicy focusPolicyOf(const RectControl& control) { return control.TabStop() ? Qt::StrongFocus : Qt::NoFocus; }

// A peer that owns one widget and deletes it safely, even from inside its own signal.
template <class W>
class WidgetPeer : public ControlPeer {
public:
    ~WidgetPeer() override
    {
        // The pointer is null if Qt already deleted the widget along with its parent. Otherwise
        // hide takes it off the screen at once, since deleteLater waits for the event loop.
        if (widget_) {
            widget_->hide();
            widget_->deleteLater();
        }
    }
    void* widget() override { return widget_.data(); }

protected:
    QPointer<W> widget_;
};

class StaticTextPeer final : public WidgetPeer<QLabel> {
public:
    explicit StaticTextPeer(StaticText& model) : model_(model) { widget_ = new UnclippedLabel; }

    void sync() override
    {
        placeControl(widget_, model_);
        widget_->setFocusPolicy(focusPolicyOf(model_));
        const TextStyle& style = model_.style();
        widget_->setFont(fontFor(style));
        // Changing a copy of the palette leaves the other colour roles as they are.
        QPalette p = widget_->palette();
        p.setColor(QPalette::WindowText, colorOf(style.color));
        widget_->setPalette(p);
        widget_->setAlignment(alignmentOf(style.align) | Qt::AlignTop);
        widget_->setWordWrap(model_.MultiLine());
        widget_->setText(toQString(model_.Text()));
    }

private:
    StaticText& model_;
};

class PushButtonPeer final : public WidgetPeer<QPushButton> {
public:
    explicit PushButtonPeer(PushButton& model) : model_(model)
    {
        widget_ = new QPushButton;
        // In a dialog Qt would let the focused button become the default one; here Default()
        // decides.
        widget_->setAutoDefault(false);
        QObject::connect(widget_.data(), &QPushButton::clicked, [m = &model_] {
            // The handler may drop the last other reference to the button, for example by closing
            // its window. This one keeps the model alive until push returns.
            const Ref<Object> keep(m);
            qt::guarded([m] { m->push(); });
        });
    }

    void sync() override
    {
        placeControl(widget_, model_);
        widget_->setFocusPolicy(focusPolicyOf(model_));
        widget_->setText(toQString(model_.Caption()));
        widget_->setFont(fontFor(model_.style()));
        widget_->setDefault(model_.Default());
    }

private:
    PushButton& model_;
};

class TextEditPeer final : public WidgetPeer<QPlainTextEdit> {
public:
    explicit TextEditPeer(TextEdit& model) : model_(model) { widget_ = new QPlainTextEdit; }

    void sync() override
    {
        placeControl(widget_, model_);
        widget_->setFocusPolicy(focusPolicyOf(model_));
        widget_->setReadOnly(model_.ReadOnly());
        widget_->setFrameShape(model_.Border() ? QFrame::StyledPanel : QFrame::NoFrame);
        widget_->setLineWrapMode(model_.MultiLine() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        // When enabled, the vertical bar is permanent, while the horizontal one shows only if the
        // text is too wide.
        widget_->setVerticalScrollBarPolicy(model_.ScrollBarVertical() ? Qt::ScrollBarAlwaysOn
                                                                       : Qt::ScrollBarAlwaysOff);
        widget_->setHorizontalScrollBarPolicy(model_.ScrollBarHorizontal() ? Qt::ScrollBarAsNeeded
                                                                           : Qt::ScrollBarAlwaysOff);
        widget_->setFont(fontFor(model_.style()));
        QPalette p = widget_->palette();
        p.setColor(QPalette::Text, colorOf(model_.style().color));
        p.setColor(QPalette::Base, colorOf(model_.BackColor()));
        widget_->setPalette(p);
        // The model keeps carriage returns; the widget shows them as line ends.
        QString text = toQString(model_.Text());
        text.replace('\r', '\n');
        // Drops just one final line end, so "a\rb\r" shows as two lines without an empty third,
        // and "a\r\r" keeps one of its two.
        if (text.endsWith('\n')) text.chop(1);
        // setPlainText resets the cursor and the undo history, so unchanged text is left alone.
        if (widget_->toPlainText() != text) widget_->setPlainText(text);
    }

private:
    TextEdit& model_;
};

class ImageWellPeer final : public ControlPeer {
public:
    explicit ImageWellPeer(ImageWell& model) : model_(model) {}
    ~ImageWellPeer() override { plugin_.destroy(well_); }

    void sync() override
    {
        // A well has nothing to do with keys, so it takes no focus whatever its TabStop.
        placeControl(static_cast<QWidget*>(widget()), model_);
        // Held until the call returns, because the image pointer handed over points into the
        // picture's data. Without a picture the pointer is null.
        const Ref<Picture> picture = model_.Image();
        plugin_.setImage(well_, picture ? &picture->data_().image : nullptr);
    }

    void* widget() override { return plugin_.widget(well_); }

private:
    ImageWell& model_;
    const ImageWellEntryPoints& plugin_ = ImageWellPlugin_();
    void* well_ = plugin_.create();
};

} // namespace

// The new peer's widget is still unplaced and unfilled; the first sync does both.
std::unique_ptr<ControlPeer> CreateStaticTextPeer(StaticText& label) { return std::make_unique<StaticTextPeer>(label); }
std::unique_ptr<ControlPeer> CreatePushButtonPeer(PushButton& button)
{
    return std::make_unique<PushButtonPeer>(button);
}
std::unique_ptr<ControlPeer> CreateTextEditPeer(TextEdit& field) { return std::make_unique<TextEditPeer>(field); }
std::unique_ptr<ControlPeer> CreateImageWellPeer(ImageWell& well) { return std::make_unique<ImageWellPeer>(well); }

} // namespace framework
