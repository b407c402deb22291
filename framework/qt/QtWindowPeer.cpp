#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QIconEngine>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QShortcut>

#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/MenuBar.h"
#include "framework/PushButton.h"
#include "framework/Runtime.h"
#include "framework/StaticText.h"
#include "framework/Window.h"
#include "Peers.h"
#include "QtLook.h"

namespace framework {

namespace {

constexpr int kIconSize = 128;

// The tile's icon changes every second. Qt's own pixmap icons keep each one in the global
// pixmap cache; this engine hands out its one picture and keeps nothing.
class FaceIconEngine final : public QIconEngine {
public:
    explicit FaceIconEngine(QPixmap face) : face_(std::move(face)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override { painter->drawPixmap(rect, face_); }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return size == face_.size() ? face_ : face_.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return face_.size().scaled(size, Qt::KeepAspectRatio); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {face_.size()}; }
    QIconEngine* clone() const override { return new FaceIconEngine(face_); }

private:
    QPixmap face_;
};

class WindowWidget : public QMainWindow {
public:
    explicit WindowWidget(Window* model) : model_(model) {}
    void forget() { model_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The model closes the window; the peer only hides once the model says so.
        event->ignore();
        if (Window* w = model_) qt::guarded([w] { callMethod<void>(w, WindowSlot::UnifiedClose); });
    }

private:
    Window* model_;
};

class QtWindowPeer final : public WindowPeer {
public:
    explicit QtWindowPeer(Window& model) : model_(model), widget_(new WindowWidget(&model))
    {
        widget_->setAttribute(Qt::WA_DeleteOnClose, false);
        content_ = new QWidget(widget_);
        widget_->setCentralWidget(content_);
        widget_->layout()->setSizeConstraint(QLayout::SetFixedSize);
        for (auto [key, cancel] : {std::pair{Qt::Key_Return, false}, {Qt::Key_Enter, false}, {Qt::Key_Escape, true}}) {
            auto* shortcut = new QShortcut(QKeySequence(key), widget_);
            QObject::connect(shortcut, &QShortcut::activated, widget_, [this, cancel] { pressDefault(cancel); });
        }
    }

    ~QtWindowPeer() override
    {
        if (widget_) {
            widget_->forget();
            widget_->hide();
            widget_->deleteLater();
        }
    }

    void sync() override
    {
        if (!widget_) return;
        widget_->setWindowTitle(toQString(model_.Title()));
        content_->setFixedSize(model_.Width(), model_.Height());
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (model_.CloseButton()) flags |= Qt::WindowCloseButtonHint;
        if (model_.MinimizeButton()) flags |= Qt::WindowMinimizeButtonHint;
        if (model_.MaximizeButton() && model_.Resizeable()) flags |= Qt::WindowMaximizeButtonHint;
        if (widget_->windowFlags() != flags) widget_->setWindowFlags(flags);
        if (model_.HasBackColor()) {
            QPalette p = content_->palette();
            p.setColor(QPalette::Window, colorOf(model_.BackColor()));
            content_->setAutoFillBackground(true);
            content_->setPalette(p);
        }
        syncMenuBar();
        const bool show = model_.Visible() && !model_.isClosed();
        if (show && !widget_->isVisible()) {
            if (!placed_) place();
            widget_->show();
        } else if (!show && widget_->isVisible()) {
            widget_->hide();
        }
    }

    void* content() override { return content_; }

    void bringToFront() override
    {
        if (!widget_ || !widget_->isVisible()) return;
        if (widget_->isMinimized()) widget_->showNormal();
        widget_->raise();
        widget_->activateWindow();
    }

    void renderIcon() override
    {
        if (!widget_) return;
        // The face, drawn straight at icon size, so the tile shows the running time.
        QPixmap icon(kIconSize, kIconSize);
        icon.fill(Qt::transparent);
        const QSize face = content_->size();
        const qreal scale = std::min(qreal(kIconSize) / face.width(), qreal(kIconSize) / face.height());
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate((kIconSize - face.width() * scale) / 2, (kIconSize - face.height() * scale) / 2);
        painter.scale(scale, scale);
        content_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
        painter.end();
        widget_->setWindowIcon(QIcon(new FaceIconEngine(icon)));
        QStringList texts;
        for (const auto& entry : model_.controls())
            if (entry.control->isA(StaticText::Lookup_()))
                texts << toQString(static_cast<StaticText*>(entry.control.get())->Text()).trimmed();
        widget_->setWindowIconText(texts.join(' '));
    }

    void pressDefault(bool cancel) override
    {
        for (const auto& entry : model_.controls()) {
            if (!entry.control->isA(PushButton::Lookup_())) continue;
            auto* button = static_cast<PushButton*>(entry.control.get());
            if ((cancel ? button->Cancel() : button->Default()) && button->Visible() && button->Enabled()) {
                const Ref<Object> keep(button);
                qt::guarded([button] { button->push(); });
                return;
            }
        }
    }

private:
    void place()
    {
        placed_ = true;
        // Placement 0 leaves the window to the window manager; other codes centre it.
        // NOTE: any move before the first showing reaches the window manager as the user's own wish.
        if (model_.Placement() == 0) return;
        widget_->adjustSize();
        if (QScreen* screen = QApplication::primaryScreen()) {
            QRect place = widget_->rect();
            place.moveCenter(screen->availableGeometry().center());
            widget_->setGeometry(place);
        }
    }

    void syncMenuBar()
    {
        Ref<Object> appObject = GetAppObject_();
        if (!model_.MenuBarVisible() || !appObject || !appObject->isA(Application::Lookup_())) return;
        Ref<MenuBar> bar = static_cast<Application*>(appObject.get())->MenuBar();
        if (!bar || (bar.get() == shownBar_ && bar->generation_() == shownGeneration_)) return;
        shownBar_ = bar.get();
        shownGeneration_ = bar->generation_();
        QMenuBar* qbar = widget_->menuBar();
        qbar->clear();
        for (const auto& menu : bar->children()) {
            QMenu* qmenu = qbar->addMenu(toQString(menu->Text()));
            qmenu->setObjectName(toQString(menu->Name()));
            for (const auto& item : menu->children()) {
                if (item->isSeparator()) {
                    qmenu->addSeparator()->setObjectName(toQString(item->Name()));
                    continue;
                }
                QAction* action = qmenu->addAction(toQString(item->Text()));
                action->setObjectName(toQString(item->Name()));
                action->setEnabled(item->AutoEnable());
                if (!item->KeyboardShortcut().empty())
                    action->setShortcut(QKeySequence(toQString(item->KeyboardShortcut())));
                MenuItem* raw = item.get();   // the menu bar holds its items for the whole run
                QObject::connect(action, &QAction::triggered, widget_, [raw] { qt::guarded([raw] { raw->choose_(); }); });
            }
        }
    }

    Window& model_;
    QPointer<WindowWidget> widget_;
    QWidget* content_ = nullptr;
    bool placed_ = false;
    const MenuBar* shownBar_ = nullptr;
    std::uint64_t shownGeneration_ = 0;
};

} // namespace

std::unique_ptr<WindowPeer> CreateWindowPeer(Window& window) { return std::make_unique<QtWindowPeer>(window); }

} // namespace framework
