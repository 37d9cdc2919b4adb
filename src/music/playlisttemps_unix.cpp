/*
 * Marks a save temporary as in use with an exclusive flock on its descriptor, and tests for a
 * holder by asking for the same lock without waiting.
 */
#include "playlisttemps.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace worvel {

void holdTemporary(int fd) {
    if (fd >= 0) {
        ::flock(fd, LOCK_EX | LOCK_NB);
    }
}

bool temporaryInUse(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    // Only EWOULDBLOCK means another descriptor holds the lock; any other flock error counts as
    // not held.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // drops the lock taken for the test
    return held;
}

}  // namespace worvel
