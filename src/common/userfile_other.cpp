/*
 * Reads a user file through QFileInfo and QFile where POSIX descriptors are absent, sorting the
 * outcome into the same UserFileIssue values the descriptor reader gives.
 */
#include "userfile.h"

#include <QFile>
#include <QFileInfo>

namespace worvel {

// Without POSIX descriptors the test seam is not offered: readChunk is
// ignored and QFile reads.
UserFileRead readUserFile(const QString& path, qint64 maxBytes, ReadChunk) {
    UserFileRead r;
    const QFileInfo info(path);
    if (!info.exists()) {
        r.issue = UserFileIssue::Missing;
        return r;
    }
    if (!info.isFile()) {
        r.issue = UserFileIssue::NotAFile;
        return r;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        r.issue = UserFileIssue::Unreadable;
        return r;
    }
    // Asking for one byte past the bound tells a file of exactly maxBytes from a longer one: with
    // maxBytes 10, an 11-byte read means TooLarge and is cut back to 10.
    r.bytes = maxBytes < 0 ? file.readAll() : file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        r.issue = UserFileIssue::ReadError;
    } else if (maxBytes >= 0 && r.bytes.size() > maxBytes) {
        r.bytes.truncate(qsizetype(maxBytes));
        r.issue = UserFileIssue::TooLarge;
    }
    return r;
}

bool isRegularFile(const QString& path) {
    return QFileInfo(path).isFile();
}

}  // namespace worvel
