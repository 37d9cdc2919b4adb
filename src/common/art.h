#pragma once
// The program's artwork, compiled in as resources.

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;

namespace worvel::art {

QIcon windowIcon();
// Paints the part `area` of the shared splash and hub background, scaled to
// fill an area of `size` whose top-left corner is at the painter's origin.
// Drawn from the vector picture at every paint: a full-window raster copy
// would cost more memory than the program's whole window.
void paintBackground(QPainter& p, const QSize& size, const QRect& area);
// The shade a caption on that background must read against: its paper with
// the light drawings on it, at their darkest under a line of text.
QColor backgroundTone();
// A picture for a graphical button by its short name ("enzh", "music", ...).
QIcon buttonPicture(const QString& name);
QCursor pointer();
QCursor linkPointer();

}  // namespace worvel::art
