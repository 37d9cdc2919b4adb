// X11: the task-bar hint is the EWMH state _NET_WM_STATE_SKIP_TASKBAR; the
// frame is what the window manager reports in _NET_FRAME_EXTENTS, asked of
// it before the map with _NET_REQUEST_FRAME_EXTENTS.
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <optional>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "windowhints.h"

namespace worvel {

namespace {

// The X display, when windows are X windows. Other platforms may still
// offer a display (offscreen opens one for OpenGL) whose window ids are not
// X windows; asking the server about those would fail. Under xcb the
// toolkit ignores Xlib's errors, so a window gone meanwhile does no harm.
Display* x11Display() {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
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

namespace {

Atom atom(Display* dpy, const char* name) {
    return XInternAtom(dpy, name, False);
}

// The 32-bit items of a window property (longs, as Xlib hands them out).
std::optional<QList<long>> property(Display* dpy, Window w, Atom name, Atom type, long count) {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(dpy, w, name, 0, count, False, type, &actualType,
                                          &format, &items, &after, &data);
    std::optional<QList<long>> out;
    if (status == Success && actualType == type && format == 32) {
        const auto* values = reinterpret_cast<const long*>(data);
        out = QList<long>(values, values + items);
    }
    if (data) {
        XFree(data);
    }
    return out;
}

// A live EWMH window manager names a child window of its own on the root,
// and that child names itself; a manager that died leaves a stale name.
bool managerRunning(Display* dpy) {
    const Window root = DefaultRootWindow(dpy);
    const Atom check = atom(dpy, "_NET_SUPPORTING_WM_CHECK");
    const auto child = property(dpy, root, check, XA_WINDOW, 1);
    if (!child || child->isEmpty()) {
        return false;
    }
    const auto self = property(dpy, static_cast<Window>(child->first()), check, XA_WINDOW, 1);
    return self && !self->isEmpty() && self->first() == child->first();
}

bool managerSupports(Display* dpy, const char* what) {
    const auto supported =
        property(dpy, DefaultRootWindow(dpy), atom(dpy, "_NET_SUPPORTED"), XA_ATOM, 4096);
    return supported && supported->contains(static_cast<long>(atom(dpy, what)));
}

std::optional<QMargins> reportedFrame(Display* dpy, Window w) {
    const auto v = property(dpy, w, atom(dpy, "_NET_FRAME_EXTENTS"), XA_CARDINAL, 4);
    if (!v || v->size() != 4) {
        return std::nullopt;
    }
    // left, right, top, bottom
    return QMargins(int(v->at(0)), int(v->at(2)), int(v->at(1)), int(v->at(3)));
}

// Windows of one kind get one frame: what the manager last reported for the
// kind stands in when it does not answer a request.
QHash<quint64, QMargins>& framesByKind() {
    static QHash<quint64, QMargins> frames;
    return frames;
}

quint64 kindOf(const QWidget* window) {
    const bool fixed = window->minimumSize() == window->maximumSize();
    return (quint64(window->windowFlags().toInt()) << 1) | (fixed ? 1 : 0);
}

// The frame in device pixels, as the window manager has it.
QMargins deviceFrame(const QWidget* window) {
    Display* dpy = x11Display();
    if (!dpy) {
        return {};
    }
    const Window w = static_cast<Window>(window->winId());
    if (const auto frame = reportedFrame(dpy, w)) {
        framesByKind().insert(kindOf(window), *frame);
        return *frame;
    }
    if (!managerRunning(dpy)) {
        return {};  // no window manager: the frame is the client area
    }
    if (!window->isVisible() && managerSupports(dpy, "_NET_REQUEST_FRAME_EXTENTS")) {
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = w;
        ev.xclient.message_type = atom(dpy, "_NET_REQUEST_FRAME_EXTENTS");
        ev.xclient.format = 32;
        XSendEvent(dpy, DefaultRootWindow(dpy), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &ev);
        XFlush(dpy);
        // The manager answers at once; a busy one is given a moment.
        const QDeadlineTimer deadline(250);
        while (!deadline.hasExpired()) {
            if (const auto frame = reportedFrame(dpy, w)) {
                framesByKind().insert(kindOf(window), *frame);
                return *frame;
            }
            QThread::msleep(2);
        }
    }
    return framesByKind().value(kindOf(window));
}

}  // namespace

QMarginsF windowFrame(const QWidget* window) {
    if (!x11Display()) {
        const QRect frame = window->frameGeometry();
        const QRect client = window->geometry();
        return QMarginsF(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
    }
    return QMarginsF(deviceFrame(window)) / window->devicePixelRatioF();
}

void placeFrame(QWidget* window, QPoint frameTopLeft) {
    const QMarginsF m = windowFrame(window);
    // The client's own position: the toolkit maps and moves the window there
    // with static gravity, which every window manager takes as the client's
    // place, so no guess of the toolkit's about the frame comes in. With a
    // scale factor the client rounds up, so the frame's corner falls inside
    // the logical pixel it was placed at.
    const QPoint offset(int(std::ceil(m.left() - 1e-9)), int(std::ceil(m.top() - 1e-9)));
    window->setGeometry(QRect(frameTopLeft + offset, window->size()));
}

}  // namespace worvel
