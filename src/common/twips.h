#pragma once
// Geometry in twips, converted in one place (15 twips = 1 logical pixel;
// Qt scales logical pixels on HiDPI screens).
//
// Controls remember their exact twips position in dynamic properties, so
// moves of a few twips (less than a pixel) add up as they should and tests
// can read the designed numbers back.
//
// Windows: Left, Top, Width and Height in twips are those of the outer
// frame, converted with the frame the window manager reports for the window
// (asked before its first show; none without a window manager). A window's
// place is set through placeFrame (windowhints.h), never by the toolkit's
// own guess of the frame.

#include <QMargins>
#include <QRect>

class QWidget;

namespace worvel {

constexpr int kTwipsPerPixel = 15;

int twipsToPx(double twips);
double pxToTwips(int px);
QRect twipsRect(double left, double top, double width, double height);

// Controls, relative to their parent's client area.
void setTwipsGeometry(QWidget* w, double left, double top, double width, double height);
void moveTwips(QWidget* w, double left, double top);
double twipsLeft(const QWidget* w);
double twipsTop(const QWidget* w);
double twipsWidth(const QWidget* w);
double twipsHeight(const QWidget* w);

// Top-level windows: outer frame in screen twips.
struct OuterTwips {
    double left = 0, top = 0, width = 0, height = 0;
};
void setOuterTwips(QWidget* window, const OuterTwips& g);
OuterTwips outerTwips(const QWidget* window);
// True when the window's outer size was set by setOuterTwips (rather than
// its client size by setClientTwips).
bool hasOuterSize(const QWidget* window);
// Sets the client size of a window in twips (its design size).
void setClientTwips(QWidget* window, double width, double height);
// The window manager's frame around the window, in logical pixels.
QMargins frameMargins(const QWidget* window);

}  // namespace worvel
