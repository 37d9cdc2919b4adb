#pragma once
// PBKDF2-HMAC-SHA256 by OpenSSL's libcrypto, loaded the first time a
// password is hashed: linked into the program it would cost about 1.5 MB of
// resident memory in every session, for a check few sessions ever make.

#include <QByteArray>
#include <QString>
#include <optional>

namespace worvel {

// The derived key, or nullopt when libcrypto cannot be loaded or fails.
std::optional<QByteArray> opensslPbkdf2Sha256(const QByteArray& password, const QByteArray& salt,
                                              int iterations, qsizetype length);

// Why the last load failed, for the user; empty when it worked.
QString cryptoLoadError();

}  // namespace worvel
