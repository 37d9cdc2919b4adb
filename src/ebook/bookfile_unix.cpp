/*
 * POSIX book file: the path's bytes go straight to open(2), the descriptor is checked with fstat
 * before QFile takes it over, and reads use pread at an explicit offset. The identity is taken
 * from the same open descriptor, so it describes the file that was opened even if its name later
 * points elsewhere.
 */
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bookfile.h"

namespace worvel {

bool BookFile::open(const QByteArray& nativePath) {
    file_.close();
    // A NUL inside the bytes would end the C string early and open a different name.
    if (nativePath.isEmpty() || nativePath.contains('\0')) {
        return false;
    }
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer; on a regular file it changes nothing.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file_.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

FileIdentity BookFile::identity() const {
    FileIdentity id;
    struct stat st {};
    if (file_.isOpen() && ::fstat(file_.handle(), &st) == 0) {
        id.size = st.st_size;
        id.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        id.device = quint64(st.st_dev);
        id.inode = quint64(st.st_ino);
    }
    return id;
}

qint64 BookFile::readAt(qint64 offset, char* buffer, qint64 size) {
    for (;;) {
        const ssize_t n = ::pread(file_.handle(), buffer, size_t(size), off_t(offset));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        return n;
    }
}

}  // namespace worvel
