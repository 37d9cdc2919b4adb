#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include "twips.h"
#include "windowhints.h"

namespace worvel {

void setBorder(QWidget* window, Border border, Qt::WindowType type) {
    Qt::WindowFlags flags = type;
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
        // A window manager may frame a window otherwise than it said it
        // would: an outer size set before then is set again with the frame
        // it really has.
        const QMarginsF margins = windowFrame(window_);
        if (margins != margins_) {
            margins_ = margins;
            if (hasOuterSize(window_)) {
                setOuterTwips(window_, g);
                return;
            }
        }
        const QPoint want(twipsToPx(g.left), twipsToPx(g.top));
        // The corner lies inside the pixel it was placed at (with a scale
        // factor the client rounds up to a whole logical pixel).
        const QPointF have =
            QPointF(window_->geometry().topLeft()) - QPointF(margins.left(), margins.top());
        if (qFloor(have.x() + 1e-9) == want.x() && qFloor(have.y() + 1e-9) == want.y()) {
            corrections_ = 0;
            return;
        }
        // A window manager that keeps its own idea of the place wins after a
        // few attempts rather than making the window jump for ever.
        if (++corrections_ > 3) {
            return;
        }
        placeFrame(window_, want);
    }

    QPointer<QWidget> window_;
    int corrections_ = 0;
    QMarginsF margins_;
};

}  // namespace

void pinWindow(QWidget* window) {
    auto* pin = new Pin(window);
    window->installEventFilter(pin);
}

void keepAbove(QWidget* window, QWidget* owner) {
    // Only secondary windows carry WM_TRANSIENT_FOR (the toolkit removes it
    // from main windows at every show).
    if (window->windowType() != Qt::Dialog) {
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    }
    window->winId();
    owner->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

}  // namespace worvel
