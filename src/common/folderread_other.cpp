/*
 * Reads folders through QDir and QDirIterator, converting paths between bytes and text with
 * QFile::encodeName and decodeName; cleaning and the ancestor chain rely on QDir's own path
 * handling.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "folderread.h"

// Names here are UTF-16 on the disk, so their UTF-8 bytes name them exactly.
namespace worvel {

QList<FolderEntry> readFolder(const QByteArray& folder, EntryKind kind, bool showHidden) {
    QDir::Filters filters = QDir::NoDotAndDotDot;
    // Dot and dot-dot are always left out, and Hidden is added only when asked for.
    filters |= kind == EntryKind::Files ? QDir::Files : QDir::Dirs;
    if (showHidden) {
        filters |= QDir::Hidden;
    }
    QList<FolderEntry> entries;
    QDirIterator it(QFile::decodeName(folder), filters);
    while (it.hasNext()) {
        it.next();
        entries.append({it.fileName(), QFile::encodeName(it.fileName())});
    }
    return entries;
}

bool canListFolder(const QByteArray& folder) {
    const QFileInfo fi(QFile::decodeName(folder));
    // Empty bytes are refused; any other path must be a readable folder.
    return !folder.isEmpty() && fi.isDir() && fi.isReadable();
}

QByteArray cleanFolder(const QByteArray& folder) {
    return QFile::encodeName(QDir::cleanPath(QDir(QFile::decodeName(folder)).absolutePath()));
}

QList<QByteArray> folderChain(const QByteArray& cleanFolder) {
    QList<QByteArray> chain;
    QDir d(QFile::decodeName(cleanFolder));
    for (;;) {
        // Each step records the absolute path and then climbs, stopping at a root or when cdUp
        // fails: "/home/a" yields "/", "/home", "/home/a".
        chain.prepend(QFile::encodeName(d.absolutePath()));
        if (d.isRoot() || !d.cdUp()) {
            break;
        }
    }
    return chain;
}

QByteArray joinNative(const QByteArray& folder, const QByteArray& name) {
    return folder.endsWith('/') || folder.endsWith('\\') ? folder + name : folder + '/' + name;
}

}  // namespace worvel
