#include "addwords.h"

#include "dictionarysearch.h"
#include "fileidentity.h"
#include "keyindex.h"
#include "pbkdf2.h"
#include "textcodec.h"
#include "userfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSettings>

namespace worvel {

namespace {

const QString kUserKey = QStringLiteral("addwords/user");
const QString kSaltKey = QStringLiteral("addwords/salt");
const QString kIterationsKey = QStringLiteral("addwords/iterations");
const QString kHashKey = QStringLiteral("addwords/hash");

constexpr qsizetype kHashBytes = 32;
constexpr qsizetype kSaltBytes = 16;
constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Long enough for another program's append, short enough to answer soon.
constexpr int kLockWaitMs = 3000;

QString iniPath(const QString& folder) {
    return QDir(folder).filePath(kCredentialsFile);
}

// Whether a line of the file's bytes is exactly line: a byte match counts
// where it starts a line (after CR or CR LF; a LF alone belongs to the line
// before) and ends one (at CR or the end).
bool holdsLine(QByteArrayView file, QByteArrayView line) {
    for (qsizetype from = 0;;) {
        const qsizetype at = file.indexOf(line, from);
        if (at < 0) {
            return false;
        }
        const bool starts = at == 0 || file[at - 1] == '\r' ||
                            (file[at - 1] == '\n' && at >= 2 && file[at - 2] == '\r');
        const qsizetype end = at + line.size();
        if (starts && (end == file.size() || file[end] == '\r')) {
            return true;
        }
        from = at + 1;
    }
}

// The duplicate check: the index where it can answer, else the file's
// bytes searched whole (text the byte search cannot spell goes through the
// line reader). True in *exists when some line equals key.
ReadReport findLine(const QString& path, const QString& key, bool* exists) {
    *exists = false;
    if (!byteSearchable(key)) {
        return scanLines(path, [&](const QString& line) {
            *exists = line == key;
            return !*exists;
        });
    }
    if (const std::optional<bool> indexed = lineExistsByIndex(path, key)) {
        *exists = *indexed;
        return {path};
    }
    const UserFileRead file = readUserFile(path);
    if (!file.whole()) {
        return {path, openFailure(path)};
    }
    if (file.bytes.isEmpty()) {
        return {path, ReadIssue::Empty};
    }
    *exists = holdsLine(file.bytes, encodeText(key));
    return {path};
}

}  // namespace

Credentials defaultCredentials() {
    return {
        QStringLiteral("quimbly"), QByteArray::fromHex("4588a1a34e5bebfe50f2a883c019a095"),
        kDefaultIterations,
        QByteArray::fromHex("cbad440a0b0a8e5be8ea9eee8fcd53c3a42aaa4ed45999cb62d63abb92605728")};
}

Credentials loadCredentials(const QString& folder) {
    const QString path = iniPath(folder);
    if (!QFileInfo::exists(path)) {
        return defaultCredentials();
    }
    // QSettings opens the file itself: a FIFO in its place would hold the
    // login until some program wrote to it. Anything but a regular file
    // counts as unreadable, which locks the door (never the defaults).
    if (!isRegularFile(path)) {
        Credentials locked;
        locked.user = defaultCredentials().user;
        return locked;
    }
    const QSettings ini(path, QSettings::IniFormat);
    const bool hasSection = ini.contains(kUserKey) || ini.contains(kSaltKey) ||
                            ini.contains(kIterationsKey) || ini.contains(kHashKey);
    if (ini.status() == QSettings::NoError && !hasSection) {
        return defaultCredentials();
    }
    Credentials c;
    c.user = ini.value(kUserKey, defaultCredentials().user).toString();
    bool numeric = false;
    c.iterations = ini.value(kIterationsKey).toString().toInt(&numeric);
    const QByteArray saltHex = ini.value(kSaltKey).toString().toLatin1();
    const QByteArray hashHex = ini.value(kHashKey).toString().toLatin1();
    c.salt = QByteArray::fromHex(saltHex);
    const QByteArray hash = QByteArray::fromHex(hashHex);
    const bool whole = ini.status() == QSettings::NoError && numeric && c.iterations > 0 &&
                       c.iterations <= kMaxIterations && !c.salt.isEmpty() &&
                       c.salt.toHex() == saltHex.toLower() && hash.size() == kHashBytes &&
                       hash.toHex() == hashHex.toLower();
    if (whole) {
        c.hash = hash;
    }
    return c;
}

bool saveCredentials(const QString& folder, const QString& user, const QString& password,
                     int iterations) {
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray hash = passwordHash(password, salt, iterations);
    if (hash.isEmpty()) {
        return false;
    }
    const QString path = iniPath(folder);
    QFile file(path);
    // Neither read nor written through anything but a regular file.
    if (file.exists() && !isRegularFile(path)) {
        return false;
    }
    // Owner only before anything is written: the temporary file QSettings
    // writes through takes the permissions of the file it replaces.
    if (file.exists() ? !file.setPermissions(kOwnerOnly)
                      : !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly)) {
        return false;
    }
    file.close();
    QSettings ini(path, QSettings::IniFormat);
    // QSettings writes through a temporary file and renames it into place.
    ini.setAtomicSyncRequired(true);
    ini.setValue(kUserKey, user);
    ini.setValue(kSaltKey, QString::fromLatin1(salt.toHex()));
    ini.setValue(kIterationsKey, iterations);
    ini.setValue(kHashKey, QString::fromLatin1(hash.toHex()));
    ini.sync();
    return ini.status() == QSettings::NoError && QFile::setPermissions(path, kOwnerOnly);
}

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        qsizetype length) {
    return opensslPbkdf2Sha256(password, salt, iterations, length).value_or(QByteArray());
}

QByteArray passwordHash(const QString& password, const QByteArray& salt, int iterations) {
    return pbkdf2Sha256(password.toUtf8(), salt, iterations, kHashBytes);
}

bool sameSecret(QByteArrayView a, QByteArrayView b) {
    // Every byte of the longer one is looked at, whatever the contents.
    const qsizetype n = qMax(a.size(), b.size());
    unsigned diff = a.size() == b.size() ? 0u : 1u;
    for (qsizetype i = 0; i < n; ++i) {
        const auto x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0u;
        const auto y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0u;
        diff |= x ^ y;
    }
    return diff == 0;
}

Login checkLogin(const Credentials& stored, const QString& user, const QString& password) {
    if (!sameSecret(user.toUtf8(), stored.user.toUtf8())) {
        return Login::WrongUser;
    }
    if (stored.hash.isEmpty()) {
        return Login::WrongPassword;
    }
    const QByteArray hash = passwordHash(password, stored.salt, stored.iterations);
    if (hash.isEmpty()) {
        return Login::Unavailable;
    }
    return sameSecret(hash, stored.hash) ? Login::Granted : Login::WrongPassword;
}

AddResult addEntry(const QString& dictionaryPath, const QString& key, const QString& explanation) {
    if (key.isEmpty() || explanation.isEmpty()) {
        return {AddOutcome::InputError, {dictionaryPath}};
    }
    if (breaksLine(key) || breaksLine(explanation)) {
        return {AddOutcome::LineBreak, {dictionaryPath}};
    }
    // Held from the duplicate check to the end of the append: another
    // program adding the same word meanwhile would store it twice.
    QLockFile lock(dictionaryLockPath(dictionaryPath));
    if (!lock.tryLock(kLockWaitMs)) {
        return {
            lock.error() == QLockFile::LockFailedError ? AddOutcome::Busy : AddOutcome::WriteFailed,
            {dictionaryPath}};
    }
    const FileIdentity before = fileIdentity(dictionaryPath);
    bool exists = false;
    ReadReport report = findLine(dictionaryPath, key, &exists);
    if (exists) {
        return {AddOutcome::Exists, report};
    }
    switch (report.issue) {
        case ReadIssue::NotAFile:
        case ReadIssue::Unreadable:
            return {AddOutcome::Unchecked, report};
        case ReadIssue::Missing:
        case ReadIssue::Empty:
            // Nothing to check against: the first entry starts the file.
            report.issue = ReadIssue::None;
            break;
        default:
            break;
    }
    switch (appendWord(dictionaryPath, key, explanation)) {
        case AppendResult::Written:
            // Still under the lock: the index takes the entry in.
            keyIndexAppended(dictionaryPath, before);
            return {AddOutcome::Added, report};
        case AppendResult::Failed:
            return {AddOutcome::WriteFailed, report};
        case AppendResult::Damaged:
            break;
    }
    return {AddOutcome::Damaged, report};
}

}  // namespace worvel
