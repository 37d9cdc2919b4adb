/*
 * Gives the executable's folder and resolves data file names against a folder, accepting either
 * slash.
 */
#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace worvel {

QString programFolder() {
    QString dir = QCoreApplication::applicationDirPath();
    // A lone "/" is kept as the root.
    while (dir.size() > 1 && dir.endsWith(u'/')) {
        dir.chop(1);
    }
    return dir;
}

QString fileInFolder(const QString& folder, const QString& name) {
    QString rel = name;
    rel.replace(u'\\', u'/');
    // Leading slashes are dropped, so "\data\a.txt" stays inside the folder instead of becoming
    // absolute.
    while (rel.startsWith(u'/')) {
        rel.remove(0, 1);
    }
    return QDir(folder).filePath(rel);
}

QString namePart(const QString& path) {
    // With no separator, cut is -1 and the whole path is returned.
    const qsizetype cut = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

}  // namespace worvel
