// The worvel.ini reader and writer.
//
// Properties: whatever the file holds, the reader gives either a usable
// pair (a 32-byte hash, a salt, an iteration count within the cap) or one
// that no password opens; writing a user and password into that file keeps
// it owner-only and gives a pair that opens for exactly that password.
#include <QFileInfo>
#include <cstdint>

#include "addwords.h"
#include "fuzzsupport.h"

using namespace worvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString folder = fuzz::folder().path();
    const QString path = fuzz::write(kCredentialsFile, bytes);

    const Credentials read = loadCredentials(folder);
    if (!read.hash.isEmpty()) {
        FUZZ_CHECK(read.hash.size() == 32);
        FUZZ_CHECK(!read.salt.isEmpty());
        FUZZ_CHECK(read.iterations >= 1 && read.iterations <= kMaxIterations);
        if (read.iterations <= 1000) {
            checkLogin(read, read.user, QStringLiteral("x"));
        }
    } else {
        FUZZ_CHECK(checkLogin(read, read.user, QStringLiteral("x")) != Login::Granted);
    }

    // A user name made of the input, as worvel-passwd would be given it.
    const QString user = QString::fromUtf8(bytes.left(24)).remove(QChar(u'\0'));
    if (user.isEmpty()) {
        return 0;
    }
    if (!saveCredentials(folder, user, QStringLiteral("pass"), 1)) {
        return 0;  // a file QSettings refuses to rewrite is left alone
    }
    FUZZ_CHECK((QFileInfo(path).permissions() & 0x0077) == 0);
    const Credentials written = loadCredentials(folder);
    FUZZ_CHECK(written.user == user);
    FUZZ_CHECK(checkLogin(written, user, QStringLiteral("pass")) == Login::Granted);
    FUZZ_CHECK(checkLogin(written, user, QStringLiteral("Pass")) == Login::WrongPassword);
    return 0;
}
