#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QShortcut>

#include "Peers.h"
#include "QtLook.h"
#include "TileIcon.h"
#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/MenuBar.h"
#include "framework/PushButton.h"
#include "framework/StaticText.h"
#include "framework/Window.h"

namespace framework {

namespace {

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
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            auto* shortcut = new QShortcut(QKeySequence(key), widget_);
            QObject::connect(shortcut, &QShortcut::activated, widget_, [this, key] { pressButtonFor(key); });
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
        widget_->setWindowIcon(tileIconOf(*content_));
        QStringList texts;
        for (const auto& entry : model_.controls())
            if (entry.control->isA(StaticText::Lookup_()))
                texts << toQString(static_cast<StaticText*>(entry.control.get())->Text()).trimmed();
        widget_->setWindowIconText(texts.join(' '));
    }

private:
    // Escape reaches the cancel button, the other keys the default button.
    void pressButtonFor(Qt::Key key)
    {
        for (const auto& entry : model_.controls()) {
            if (!entry.control->isA(PushButton::Lookup_())) continue;
            auto* button = static_cast<PushButton*>(entry.control.get());
            if ((key == Qt::Key_Escape ? button->Cancel() : button->Default()) && button->Visible() &&
                button->Enabled()) {
                const Ref<Object> keep(button);
                qt::guarded([button] { button->push(); });
                return;
            }
        }
    }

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
                MenuItem* raw = item.get(); // the menu bar holds its items for the whole run
                QObject::connect(action, &QAction::triggered, widget_,
                                 [raw] { qt::guarded([raw] { raw->choose_(); }); });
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
