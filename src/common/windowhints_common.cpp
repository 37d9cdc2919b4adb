#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "twips.h"
#include "windowhints.h"

namespace worvel {

void setBorder(QWidget* window, Border border) {
    Qt::WindowFlags flags = Qt::Window;
    switch (border) {
        case Border::FixedDialog:
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
            break;
        case Border::FixedNoClose:
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            break;
        case Border::Sizable:
            flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                     Qt::WindowCloseButtonHint;
            break;
        case Border::Frameless:
            flags |= Qt::FramelessWindowHint;
            break;
    }
    const bool wasVisible = window->isVisible();
    window->setWindowFlags(flags);
    // Changing the flags of a shown window hides it.
    if (wasVisible) {
        window->show();
    }
}

namespace {

// Puts a window back where the program placed it when something else (the
// user through the window manager) moves it. The program's own moves go
// through the twips helpers, which record the intended place first.
class Pin : public QObject {
public:
    explicit Pin(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj == window_ && e->type() == QEvent::Move && window_->isVisible() &&
            !window_->isMinimized() && !window_->isMaximized()) {
            QTimer::singleShot(0, this, [this] { restore(); });
        }
        return false;
    }

private:
    void restore() {
        if (!window_ || !window_->isVisible()) {
            return;
        }
        const OuterTwips g = outerTwips(window_);
        // The window manager's frame is known only once the window is up: an
        // outer size set before then is set again with the real frame.
        const QMargins margins = frameMargins(window_);
        if (margins != margins_) {
            margins_ = margins;
            if (hasOuterSize(window_)) {
                setOuterTwips(window_, g);
                return;
            }
        }
        const QPoint want(twipsToPx(g.left), twipsToPx(g.top));
        if (window_->frameGeometry().topLeft() == want) {
            corrections_ = 0;
            return;
        }
        // A window manager that keeps its own idea of the place wins after a
        // few attempts rather than making the window jump for ever.
        if (++corrections_ > 3) {
            return;
        }
        window_->move(want);
    }

    QPointer<QWidget> window_;
    int corrections_ = 0;
    QMargins margins_;
};

}  // namespace

void pinWindow(QWidget* window) {
    auto* pin = new Pin(window);
    window->installEventFilter(pin);
}

}  // namespace worvel
