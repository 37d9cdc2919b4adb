#include "userdictionary.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include "dictionarylock.h"
#include "dictionarymerge.h"
#include "userfile.h"

namespace worvel {

namespace {

// Long enough for another copy of Worvel to finish adding a word (its
// duplicate check reads the whole dictionary).
constexpr int kLockWaitMs = 5000;

QString stampPath(const QString& user) {
    return user + QStringLiteral(".shipped");
}

bool writeWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        *error = QStringLiteral("无法写入 %1：%2").arg(path, out.errorString());
        return false;
    }
    return true;
}

UserDictionaryResult failed(const QString& error) {
    return {false, 0, error};
}

// The shipped file's bytes and the stamp they were read under. A file put
// in place while it was read is read again, so the stamp never names bytes
// other than those read.
struct ShippedRead {
    UserFileRead read;
    QByteArray stamp;
};
ShippedRead readShipped(const QString& shipped) {
    ShippedRead r;
    for (int attempt = 0; attempt < 3; ++attempt) {
        r.stamp = shippedStamp(shipped);
        r.read = readUserFile(shipped);
        if (shippedStamp(shipped) == r.stamp) {
            break;
        }
    }
    return r;
}

}  // namespace

QByteArray shippedStamp(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.exists()) {
        return {};
    }
    return QByteArray::number(fi.size()) + ' ' +
           QByteArray::number(fi.lastModified().toMSecsSinceEpoch()) + ' ' +
           QByteArray::number(fi.fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch());
}

UserDictionaryResult prepareUserDictionary(const QString& shipped, const QString& user,
                                           bool create) {
    const bool exists = QFileInfo::exists(user) || QFileInfo(user).isSymLink();
    if (!exists && !create) {
        return {};
    }
    if (exists) {
        // The usual case, checked without the lock: nothing new was shipped.
        QFile stamp(stampPath(user));
        const QByteArray now = shippedStamp(shipped);
        if (now.isEmpty() || (stamp.open(QIODevice::ReadOnly) && stamp.readAll() == now)) {
            return {};
        }
    }
    QLockFile lock(dictionaryLockPath(user));
    if (!lock.tryLock(kLockWaitMs)) {
        return failed(lock.error() == QLockFile::LockFailedError
                          ? QStringLiteral("另一个程序正在修改词典 %1，请稍后再试").arg(user)
                          : QStringLiteral("无法锁定词典 %1").arg(user));
    }
    const ShippedRead from = readShipped(shipped);
    if (!from.read.whole()) {
        if (from.read.issue == UserFileIssue::Missing) {
            return {};  // nothing shipped: the user's words stand alone
        }
        return failed(QStringLiteral("无法读取词典 %1：%2")
                          .arg(shipped, describeUserFileIssue(from.read.issue)));
    }
    UserDictionaryResult result;
    QString error;
    const UserFileRead mine = readUserFile(user);
    if (mine.issue == UserFileIssue::Missing) {
        if (!writeWhole(user, from.read.bytes, &error)) {
            return failed(error);
        }
    } else if (!mine.whole()) {
        // A dictionary not read whole could hold words that would be lost.
        return failed(
            QStringLiteral("无法读取词典 %1：%2").arg(user, describeUserFileIssue(mine.issue)));
    } else {
        const MergedDictionary merged = mergeDictionary(mine.bytes, from.read.bytes);
        if (merged.bytes != mine.bytes && !writeWhole(user, merged.bytes, &error)) {
            return failed(error);
        }
        result.carried = merged.carried;
    }
    // Written last: a stamp that is lost or stale costs only a merge that
    // changes nothing.
    if (!writeWhole(stampPath(user), from.stamp, &error)) {
        return failed(error);
    }
    return result;
}

}  // namespace worvel
