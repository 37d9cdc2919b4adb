#include "twips.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace worvel {

namespace {

const char* const kLeft = "twipsLeft";
const char* const kTop = "twipsTop";
const char* const kWidth = "twipsWidth";
const char* const kHeight = "twipsHeight";
const char* const kOuterSized = "twipsOuterSized";

double prop(const QWidget* w, const char* name, int fallbackPx) {
    const QVariant v = w->property(name);
    return v.isValid() ? v.toDouble() : pxToTwips(fallbackPx);
}

}  // namespace

int twipsToPx(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
double pxToTwips(int px) {
    return static_cast<double>(px) * kTwipsPerPixel;
}

QRect twipsRect(double left, double top, double width, double height) {
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

void setTwipsGeometry(QWidget* w, double left, double top, double width, double height) {
    w->setProperty(kLeft, left);
    w->setProperty(kTop, top);
    w->setProperty(kWidth, width);
    w->setProperty(kHeight, height);
    w->setGeometry(twipsRect(left, top, width, height));
}

void moveTwips(QWidget* w, double left, double top) {
    w->setProperty(kLeft, left);
    w->setProperty(kTop, top);
    w->move(twipsToPx(left), twipsToPx(top));
}

double twipsLeft(const QWidget* w) {
    return prop(w, kLeft, w->x());
}
double twipsTop(const QWidget* w) {
    return prop(w, kTop, w->y());
}
double twipsWidth(const QWidget* w) {
    return prop(w, kWidth, w->width());
}
double twipsHeight(const QWidget* w) {
    return prop(w, kHeight, w->height());
}

QMargins frameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

void setOuterTwips(QWidget* window, const OuterTwips& g) {
    window->setProperty(kLeft, g.left);
    window->setProperty(kTop, g.top);
    window->setProperty(kWidth, g.width);
    window->setProperty(kHeight, g.height);
    window->setProperty(kOuterSized, true);
    const QMargins m = frameMargins(window);
    const int w = qMax(1, twipsToPx(g.width) - m.left() - m.right());
    const int h = qMax(1, twipsToPx(g.height) - m.top() - m.bottom());
    // Absolute-layout windows: a fixed size is the only size they may have.
    window->setFixedSize(w, h);
    window->move(twipsToPx(g.left), twipsToPx(g.top));
}

bool hasOuterSize(const QWidget* window) {
    return window->property(kOuterSized).toBool();
}

OuterTwips outerTwips(const QWidget* window) {
    const QRect f = window->frameGeometry();
    return {prop(window, kLeft, f.x()), prop(window, kTop, f.y()), prop(window, kWidth, f.width()),
            prop(window, kHeight, f.height())};
}

void setClientTwips(QWidget* window, double width, double height) {
    window->setFixedSize(twipsToPx(width), twipsToPx(height));
    const QMargins m = frameMargins(window);
    window->setProperty(kWidth, width + pxToTwips(m.left() + m.right()));
    window->setProperty(kHeight, height + pxToTwips(m.top() + m.bottom()));
}

}  // namespace worvel
