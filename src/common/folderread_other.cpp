#include <QDirIterator>

#include "folderread.h"

namespace worvel {

QStringList readFolder(const QString& folder, EntryKind kind, bool showHidden) {
    QDir::Filters filters = QDir::NoDotAndDotDot;
    filters |= kind == EntryKind::Files ? QDir::Files : QDir::Dirs;
    if (showHidden) {
        filters |= QDir::Hidden;
    }
    QStringList names;
    QDirIterator it(folder, filters);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    return names;
}

}  // namespace worvel
