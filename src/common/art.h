#pragma once
// The program's artwork, compiled in as resources.

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace worvel::art {

QIcon windowIcon();
// The shared splash and hub background, scaled to fill size.
QPixmap background(const QSize& size);
// A picture for a graphical button by its short name ("enzh", "music", ...).
QIcon buttonPicture(const QString& name);
QCursor pointer();
QCursor linkPointer();

}  // namespace worvel::art
