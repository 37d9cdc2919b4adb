/*
 * Fallback book file: the name's bytes are decoded to a QString path, only regular files are
 * opened, and each read is a seek followed by a read on the unbuffered QFile.
 */
#include <QFileInfo>

#include "bookfile.h"

namespace worvel {

bool BookFile::open(const QByteArray& nativePath) {
    file_.close();
    const QString path = QFile::decodeName(nativePath);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return false;
    }
    file_.setFileName(path);
    return file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

FileIdentity BookFile::identity() const {
    FileIdentity id;
    if (file_.isOpen()) {
        const QFileInfo info(file_.fileName());
        id.size = info.size();
        // Only millisecond precision is available here, scaled to nanoseconds; device and inode
        // stay 0, so identities differ only by size or time.
        id.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    }
    return id;
}

qint64 BookFile::readAt(qint64 offset, char* buffer, qint64 size) {
    if (!file_.seek(offset)) {
        return -1;
    }
    return file_.read(buffer, size);
}

}  // namespace worvel
