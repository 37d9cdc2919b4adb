/*
 * Loads the system's libcrypto on first use under std::call_once and resolves PBKDF2 and SHA-256
 * from it. Key derivation and the error report both go through that one cached Crypto, so a failed
 * load is tried only once and its message stays available afterwards.
 */
#include "pbkdf2.h"

#include <openssl/evp.h>

#include <QLibrary>
#include <QStringList>
#include <climits>
#include <mutex>

#include "systemlibrary.h"

namespace worvel {

namespace {

// Only the declarations come from the headers; nothing is linked.
using Pbkdf2Fn = decltype(&PKCS5_PBKDF2_HMAC);
using Sha256Fn = decltype(&EVP_sha256);

struct Crypto {
    Pbkdf2Fn pbkdf2 = nullptr;
    Sha256Fn sha256 = nullptr;
    QString error;
};

const Crypto& crypto() {
    static Crypto c;
    static std::once_flag once;
    std::call_once(once, [] {
        // The library stays loaded for the rest of the program.
        static QLibrary lib;
        if (!loadFirstOf(lib, {{"crypto", 3},
                               {"crypto"},
                               {"libcrypto-3-x64"},
                               {"libcrypto-3"},
                               {"crypto", 1}})) {
            c.error = lib.errorString();
            return;
        }
        c.pbkdf2 = reinterpret_cast<Pbkdf2Fn>(lib.resolve("PKCS5_PBKDF2_HMAC"));
        c.sha256 = reinterpret_cast<Sha256Fn>(lib.resolve("EVP_sha256"));
        // Both must resolve: with either missing, pbkdf2 is cleared, and opensslPbkdf2Sha256 tests
        // it to refuse every call.
        if (!c.pbkdf2 || !c.sha256) {
            c.pbkdf2 = nullptr;
            c.error = lib.errorString();
        }
    });
    return c;
}

}  // namespace

std::optional<QByteArray> opensslPbkdf2Sha256(const QByteArray& password, const QByteArray& salt,
                                              int iterations, qsizetype length) {
    const Crypto& c = crypto();
    // The sizes are cast to int for the C call, so anything above INT_MAX is refused rather than
    // truncated; zero iterations or zero length also yield nullopt.
    if (!c.pbkdf2 || iterations < 1 || length < 1 || length > INT_MAX ||
        password.size() > INT_MAX || salt.size() > INT_MAX) {
        return std::nullopt;
    }
    QByteArray key(length, Qt::Uninitialized);
    const int ok =
        c.pbkdf2(password.constData(), int(password.size()),
                 reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                 iterations, c.sha256(), int(length), reinterpret_cast<unsigned char*>(key.data()));
    // OpenSSL returns 1 on success; any other value discards the partly written key.
    if (ok != 1) {
        return std::nullopt;
    }
    return key;
}

QString cryptoLoadError() {
    return crypto().error;
}

}  // namespace worvel
