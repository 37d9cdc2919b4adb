// X11: the task-bar hint is the EWMH state _NET_WM_STATE_SKIP_TASKBAR.
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "windowhints.h"

namespace worvel {

namespace {

Display* x11Display() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

void sendSkipTaskbar(QWidget* window) {
    Display* dpy = x11Display();
    if (!dpy || !window->windowHandle()) {
        return;
    }
    const Window w = static_cast<Window>(window->winId());
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy, "_NET_WM_STATE", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = 1;  // add
    ev.xclient.data.l[1] = static_cast<long>(XInternAtom(dpy, "_NET_WM_STATE_SKIP_TASKBAR", False));
    ev.xclient.data.l[2] = static_cast<long>(XInternAtom(dpy, "_NET_WM_STATE_SKIP_PAGER", False));
    ev.xclient.data.l[3] = 1;  // normal application
    XSendEvent(dpy, DefaultRootWindow(dpy), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    XFlush(dpy);
}

// Qt rewrites _NET_WM_STATE when it maps a window, so the state is asked
// of the window manager after every show.
class SkipTaskbar : public QObject {
public:
    explicit SkipTaskbar(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj == window_ && e->type() == QEvent::Show) {
            QTimer::singleShot(0, this, [this] {
                if (window_) {
                    sendSkipTaskbar(window_);
                }
            });
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
};

}  // namespace

void hideFromTaskbar(QWidget* window) {
    window->installEventFilter(new SkipTaskbar(window));
}

}  // namespace worvel
