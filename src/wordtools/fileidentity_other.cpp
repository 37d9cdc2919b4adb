#include <QDateTime>
#include <QFileInfo>

#include "fileidentity.h"

namespace worvel {

// Without an inode the path stands for the file; times are in milliseconds.
FileIdentity fileIdentity(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        return {};
    }
    return {0, quint64(qHash(info.absoluteFilePath())), info.size(),
            info.lastModified().toMSecsSinceEpoch() * 1000000,
            info.metadataChangeTime().toMSecsSinceEpoch() * 1000000};
}

bool settledFor(const FileIdentity& id) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000000;
    // FAT keeps times to two seconds.
    return id.exists() && qMax(id.modifiedNs, id.changedNs) + 3000000000LL < now;
}

}  // namespace worvel
