#include "userfile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace worvel {

namespace {

long long systemRead(int fd, char* buffer, long long size) {
    return ::read(fd, buffer, size_t(size));
}

// A socket cannot be opened at all (ENXIO): a refused open of something
// that is no regular file is that, not a permissions problem.
UserFileIssue issueOfOpenError(const QByteArray& path, int error) {
    if (error == ENOENT || error == ENOTDIR) {
        return UserFileIssue::Missing;
    }
    struct stat st {};
    if (::stat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return UserFileIssue::NotAFile;
    }
    return UserFileIssue::Unreadable;
}

}  // namespace

UserFileRead readUserFile(const QString& path, qint64 maxBytes, ReadChunk readChunk) {
    UserFileRead r;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer; on a regular file it changes nothing.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.issue = issueOfOpenError(native, errno);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.issue = UserFileIssue::NotAFile;
        return r;
    }
    if (!readChunk) {
        readChunk = systemRead;
    }
    // One byte past the bound tells a file of exactly maxBytes from a longer one.
    const qint64 limit = maxBytes < 0 ? -1 : maxBytes + 1;
    if (st.st_size > 0) {
        r.bytes.reserve(qsizetype(limit < 0 ? st.st_size : qMin<qint64>(st.st_size, limit)));
    }
    char buffer[65536];
    for (;;) {
        long long want = sizeof buffer;
        if (limit >= 0) {
            want = qMin<long long>(want, limit - r.bytes.size());
            if (want <= 0) {
                break;
            }
        }
        const long long n = readChunk(fd, buffer, want);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            r.issue = UserFileIssue::ReadError;
            break;
        }
        if (n == 0) {
            break;
        }
        r.bytes.append(buffer, qsizetype(n));
    }
    ::close(fd);
    if (maxBytes >= 0 && r.bytes.size() > maxBytes) {
        r.bytes.truncate(qsizetype(maxBytes));
        if (r.issue == UserFileIssue::None) {
            r.issue = UserFileIssue::TooLarge;
        }
    }
    return r;
}

bool isRegularFile(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace worvel
