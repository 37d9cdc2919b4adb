#pragma once
// One book file, opened by the bytes of its name: a name read from the
// disk that is not valid UTF-8 cannot pass through a QString and back
// unchanged, so the reader keeps the bytes. Only regular files open, and
// the open never waits (a FIFO named like a book would block the window).
// Each platform has its own file, picked by CMake.

#include <QByteArray>
#include <QFile>

namespace worvel {

// What tells one state of a file from another: a page start found before
// is a page start still only while none of this changed.
struct FileIdentity {
    qint64 size = -1;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;

    bool operator==(const FileIdentity&) const = default;
};

class BookFile {
public:
    // False when there is no such file, it is no regular file or it may not
    // be read.
    bool open(const QByteArray& nativePath);
    bool isOpen() const { return file_.isOpen(); }
    FileIdentity identity() const;
    // Up to size bytes from offset; -1 when the read fails.
    qint64 readAt(qint64 offset, char* buffer, qint64 size);

private:
    QFile file_;
};

}  // namespace worvel
