// Xlib calls for the X11 tests, apart from the Qt code whose names they clash with.
#include <QGuiApplication>
#include <QRect>
#include <QWidget>

#include <X11/Xlib.h>

namespace {

Display* display() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

}  // namespace

bool haveX11Display() {
    return display() != nullptr;
}

QRect serverGeometry(QWidget* window) {
    Display* dpy = display();
    XSync(dpy, False);
    const Window w = static_cast<Window>(window->winId());
    XWindowAttributes attrs{};
    XGetWindowAttributes(dpy, w, &attrs);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
    return QRect(x, y, attrs.width, attrs.height);
}
