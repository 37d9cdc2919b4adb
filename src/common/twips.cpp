/*
 * Converts between twips and logical pixels and keeps each widget's twips geometry in dynamic
 * properties, so readers get back the exact numbers that were set rather than rounded pixels.
 * Controls use the left, top, width and height properties. Windows also store either an outer-size
 * flag through setOuterTwips or a client size through setClientTwips. outerTwips rebuilds the
 * frame from whichever was stored, with windowFrame supplying the margins. A window is placed
 * through placeFrame, and a control through move.
 */
#include "twips.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

#include "windowhints.h"

namespace worvel {

namespace {

const char* const kLeft = "twipsLeft";
const char* const kTop = "twipsTop";
const char* const kWidth = "twipsWidth";
const char* const kHeight = "twipsHeight";
const char* const kOuterSized = "twipsOuterSized";
const char* const kClientWidth = "twipsClientWidth";
const char* const kClientHeight = "twipsClientHeight";

// A widget never set through these functions falls back to its pixel geometry, converted to twips.
double prop(const QWidget* w, const char* name, int fallbackPx) {
    const QVariant v = w->property(name);
    return v.isValid() ? v.toDouble() : pxToTwips(fallbackPx);
}

}  // namespace

int twipsToPx(double twips) {
    // Rounds to the nearest pixel, with halves away from zero: 22.5 twips is 1.5 px, which gives
    // 2.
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
    if (w->isWindow()) {
        placeFrame(w, QPoint(twipsToPx(left), twipsToPx(top)));
    } else {
        w->move(twipsToPx(left), twipsToPx(top));
    }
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
    return windowFrame(window).toMargins();
}

void setOuterTwips(QWidget* window, const OuterTwips& g) {
    window->setProperty(kLeft, g.left);
    window->setProperty(kTop, g.top);
    window->setProperty(kWidth, g.width);
    window->setProperty(kHeight, g.height);
    window->setProperty(kOuterSized, true);
    const QMarginsF m = windowFrame(window);
    // The fixed client size is the outer size less the frame, never under 1 px. For example, 4500
    // twips wide with 2 px of frame on each side gives 300 - 4 = 296 px.
    const int w = qMax(1, qRound(twipsToPx(g.width) - m.left() - m.right()));
    const int h = qMax(1, qRound(twipsToPx(g.height) - m.top() - m.bottom()));
    // Absolute-layout windows: a fixed size is the only size they may have.
    window->setFixedSize(w, h);
    // placeFrame takes the outer frame's top-left, not the client's.
    placeFrame(window, QPoint(twipsToPx(g.left), twipsToPx(g.top)));
}

bool hasOuterSize(const QWidget* window) {
    return window->property(kOuterSized).toBool();
}

OuterTwips outerTwips(const QWidget* window) {
    if (hasOuterSize(window)) {
        return {twipsLeft(window), twipsTop(window), twipsWidth(window), twipsHeight(window)};
    }
    // A window sized by its client area: the outer size is the client's and
    // the frame the window manager gives it (known before the first show).
    const QMarginsF m = windowFrame(window);
    // The frame's top-left lies up and to the left of the client geometry by the left and top
    // margins. It is used only when no twips position is stored.
    const QPointF frameTopLeft = QPointF(window->geometry().topLeft()) - QPointF(m.left(), m.top());
    // The margins are in pixels, so they are multiplied into twips before being added to the
    // client size.
    return {prop(window, kLeft, qRound(frameTopLeft.x())), prop(window, kTop, qRound(frameTopLeft.y())),
            prop(window, kClientWidth, window->width()) + (m.left() + m.right()) * kTwipsPerPixel,
            prop(window, kClientHeight, window->height()) + (m.top() + m.bottom()) * kTwipsPerPixel};
}

void setClientTwips(QWidget* window, double width, double height) {
    // Stores only the client size. outerTwips later takes the position from the stored twips or
    // from the current geometry.
    window->setFixedSize(twipsToPx(width), twipsToPx(height));
    window->setProperty(kClientWidth, width);
    window->setProperty(kClientHeight, height);
}

}  // namespace worvel
