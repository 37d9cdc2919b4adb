#include "addwords.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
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
// Bounds a login's wait even when the file asks for more.
constexpr int kMaxIterations = 10000000;

QString iniPath(const QString& folder) {
    return QDir(folder).filePath(kCredentialsFile);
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
    QSettings ini(iniPath(folder), QSettings::IniFormat);
    // QSettings writes through a temporary file and renames it into place.
    ini.setAtomicSyncRequired(true);
    ini.setValue(kUserKey, user);
    ini.setValue(kSaltKey, QString::fromLatin1(salt.toHex()));
    ini.setValue(kIterationsKey, iterations);
    ini.setValue(kHashKey, QString::fromLatin1(passwordHash(password, salt, iterations).toHex()));
    ini.sync();
    return ini.status() == QSettings::NoError;
}

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        qsizetype length) {
    // PBKDF2 (RFC 8018) over HMAC-SHA256, written here so the program needs
    // nothing beyond Qt Core for it.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray key;
    for (quint32 block = 1; key.size() < length; ++block) {
        const char index[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        mac.reset();
        mac.addData(salt);
        mac.addData(index, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype j = 0; j < t.size(); ++j) {
                t[j] = char(t[j] ^ u[j]);
            }
        }
        key += t;
    }
    return key.left(length);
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
    return sameSecret(hash, stored.hash) ? Login::Granted : Login::WrongPassword;
}

AddResult addEntry(const QString& dictionaryPath, const QString& key, const QString& explanation) {
    if (key.isEmpty() || explanation.isEmpty()) {
        return {AddOutcome::InputError, {dictionaryPath}};
    }
    bool exists = false;
    const ReadReport report = scanLines(dictionaryPath, [&](const QString& line) {
        exists = line == key;
        return !exists;
    });
    if (exists) {
        return {AddOutcome::Exists, report};
    }
    if (!appendWord(dictionaryPath, key, explanation)) {
        return {AddOutcome::WriteFailed, report};
    }
    return {AddOutcome::Added, report};
}

}  // namespace worvel
