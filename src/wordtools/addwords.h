#pragma once
// The word-adding section's rules: who may add, and what adding does.
//
// The user name and password are not in the program. worvel.ini in the
// program folder holds the user name and a salted PBKDF2-SHA256 hash of the
// password; without that file the built-in defaults apply, of which the
// program keeps only the hash. worvel-passwd writes a new pair.

#include <QByteArray>
#include <QString>

#include "dictionarylock.h"
#include "wordlists.h"

namespace worvel {

inline const QString kCredentialsFile = QStringLiteral("worvel.ini");
// OWASP's figure for PBKDF2-HMAC-SHA256.
constexpr int kDefaultIterations = 600000;
// A stored count above this is taken as damage: one check at the cap stays
// well under a second here, and a hand-edited file cannot freeze logins.
constexpr int kMaxIterations = 1000000;

struct Credentials {
    QString user;
    QByteArray salt;
    int iterations = 0;
    // Empty when the stored pair is damaged: then no password matches.
    QByteArray hash;
};

Credentials defaultCredentials();

// The pair in folder's worvel.ini, or the defaults when the file is missing
// or has no section for it. A section that cannot be read whole locks the
// door rather than falling back to the well-known defaults.
Credentials loadCredentials(const QString& folder);

// Writes user and a hash of password under a fresh salt into folder's
// worvel.ini, replacing the file atomically; other sections are kept. The
// file is readable by its owner only.
bool saveCredentials(const QString& folder, const QString& user, const QString& password,
                     int iterations = kDefaultIterations);

// PBKDF2 with HMAC-SHA256 (OpenSSL's, loaded on first use). Empty when it
// cannot be computed.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        qsizetype length);
QByteArray passwordHash(const QString& password, const QByteArray& salt, int iterations);

// Equal bytes, in a time that does not depend on where they differ.
bool sameSecret(QByteArrayView a, QByteArrayView b);

// Unavailable: the password could not be hashed (libcrypto missing).
enum class Login { WrongUser, WrongPassword, Granted, Unavailable };
Login checkLogin(const Credentials& stored, const QString& user, const QString& password);

enum class AddOutcome {
    InputError,   // an empty key or explanation
    LineBreak,    // a CR, LF or NUL in either: it would not stay one line
    Exists,       // the key equals a line of the dictionary
    Added,        // the whole entry is at the end of the file
    Unchecked,    // the dictionary could not be read, so nothing was written
    Busy,         // another program holds the dictionary's lock
    WriteFailed,  // nothing written: the file is as it was
    Damaged,      // the write failed and the file could not be cut back
};
struct AddResult {
    AddOutcome outcome;
    ReadReport report;  // of the duplicate scan
};

// Refuses an empty key or explanation, one holding a line break, and a key
// equal to any line of the dictionary (key lines and explanation lines
// alike); otherwise appends. The dictionary is byte for byte what it was
// unless the outcome is Added (or, when even cutting back failed, Damaged).
AddResult addEntry(const QString& dictionaryPath, const QString& key, const QString& explanation);

}  // namespace worvel
