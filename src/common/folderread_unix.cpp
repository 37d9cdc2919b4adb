/*
 * Lists either the regular files or the subfolders of a folder, giving each name as native bytes
 * and as decoded text, and offers path helpers on raw bytes. cleanFolder turns any path into an
 * absolute one without ".", ".." or repeated slashes, which is the form folderChain splits into
 * the chain of folders from the root down. canListFolder checks that a path is a folder that can
 * be read and entered, and joinNative appends a name to a folder.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>

#include "folderread.h"

namespace worvel {

QList<FolderEntry> readFolder(const QByteArray& folder, EntryKind kind, bool showHidden) {
    QList<FolderEntry> entries;
    if (folder.isEmpty() || folder.contains('\0')) {
        return entries;
    }
    DIR* dir = ::opendir(folder.constData());
    if (!dir) {
        return entries;
    }
    const int fd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        // "." and ".." are always skipped; other dot names are skipped only when showHidden is
        // false.
        if (n[0] == '.' && (!showHidden || n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) {
            continue;
        }
        unsigned char type = e->d_type;
        // Some file systems report DT_UNKNOWN, and a link must be judged by its target, so fstatat
        // with flags 0 follows it, relative to the open directory.
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(fd, n, &st, 0) != 0) {
                continue;  // a broken link or an entry gone meanwhile
            }
            // Sockets, FIFOs and devices become DT_UNKNOWN and so match neither kind.
            type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
        }
        if (type == (kind == EntryKind::Files ? DT_REG : DT_DIR)) {
            QByteArray native(n);
            // The native bytes are kept for reopening the entry, since decoding may not
            // round-trip.
            entries.append({QFile::decodeName(native), std::move(native)});
        }
    }
    ::closedir(dir);
    return entries;
}

bool canListFolder(const QByteArray& folder) {
    struct stat st {};
    return !folder.isEmpty() && !folder.contains('\0') && ::stat(folder.constData(), &st) == 0 &&
           S_ISDIR(st.st_mode) && ::access(folder.constData(), R_OK | X_OK) == 0;
}

QByteArray cleanFolder(const QByteArray& folder) {
    QByteArray path = folder;
    if (!path.startsWith('/')) {
        path = QFile::encodeName(QDir::currentPath()) + '/' + path;
    }
    QList<QByteArray> parts;
    for (const QByteArray& part : path.split('/')) {
        if (part.isEmpty() || part == ".") {
            continue;
        }
        // A ".." at the root stays at the root: "/usr/./lib//../bin/" gives "/usr/bin", and
        // "/../a" gives "/a".
        if (part == "..") {
            if (!parts.isEmpty()) {
                parts.removeLast();
            }
            continue;
        }
        parts << part;
    }
    // With no parts left, the result is "/".
    return '/' + parts.join('/');
}

// "/usr/bin" gives "/", "/usr" and "/usr/bin"; "/" alone gives just "/".
QList<QByteArray> folderChain(const QByteArray& cleanFolder) {
    QList<QByteArray> chain{QByteArray("/")};
    qsizetype from = 1;
    while (from < cleanFolder.size()) {
        qsizetype slash = cleanFolder.indexOf('/', from);
        if (slash < 0) {
            slash = cleanFolder.size();
        }
        chain << cleanFolder.left(slash);
        from = slash + 1;
    }
    return chain;
}

QByteArray joinNative(const QByteArray& folder, const QByteArray& name) {
    // Avoids "//name" when folder is the root.
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

}  // namespace worvel
