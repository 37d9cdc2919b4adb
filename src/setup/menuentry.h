#pragma once
// Worvel's entry in the desktop's application menu: a freedesktop desktop
// entry in <data home>/applications and its icon in the hicolor theme under
// <data home>/icons. Deleting these files and the install folder removes
// Worvel completely.

#include <QByteArray>
#include <QList>
#include <QString>

namespace worvel {

inline const QString kDesktopFileName = QStringLiteral("worvel.desktop");
inline const QString kIconName = QStringLiteral("worvel");

// The desktop entry (UTF-8) that starts program, with folder as its working
// directory (none given: the desktop's choice, the user's home).
QByteArray desktopEntry(const QString& program, const QString& folder);

// One file of the menu entry: where it goes, relative to the data home, and
// what it holds.
struct MenuFile {
    QString path;
    QByteArray bytes;
};

// The desktop entry and the icon in every size the entry installs: the
// artwork's vector picture and PNG renderings of it for desktops that read
// no SVG.
QList<MenuFile> menuFiles(const QString& program, const QString& folder);

}  // namespace worvel
