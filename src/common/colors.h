#pragma once
// Colours as the designs write them: &H00BBGGRR& for plain colours and
// &H800000nn& for the system colour with index nn, which maps onto the
// application palette.

#include <QColor>
#include <cstdint>

class QWidget;

namespace worvel {

QColor designColor(std::uint32_t value);

// Sets the text colour (foreground) of a widget.
void setTextColor(QWidget* w, QColor c);
void setBackColor(QWidget* w, QColor c);

// Relative luminance (0 black .. 1 white) and the contrast ratio of two
// colours (1 .. 21), as readability guidelines measure them.
double relativeLuminance(const QColor& c);
double contrastRatio(const QColor& a, const QColor& b);

// The one rule for every text of the program: 4.5:1 against its fill.
constexpr double kLeastTextContrast = 4.5;

// The design's text colour where it reads on fill; otherwise the same hue
// darkened (on a light fill) or lightened (on a dark one) just enough to
// reach least.
QColor legibleOn(const QColor& ink, const QColor& fill, double least = kLeastTextContrast);

}  // namespace worvel
