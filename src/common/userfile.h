#pragma once
// Reading a file that the user, or any other program, may have put in
// place of ours. Only a regular file is read: a FIFO in its place would
// block the window for good, and a device or a folder holds no list. The
// open itself never waits (it does not block on a FIFO either), and what
// is read is bounded, so a huge file costs a message, not the memory.

#include <QByteArray>
#include <QString>

namespace worvel {

enum class UserFileIssue {
    None,        // read whole
    Missing,     // no such file
    NotAFile,    // a folder, FIFO, socket or device
    Unreadable,  // there, but the open was refused (permissions)
    ReadError,   // the read failed part-way: what came before is kept
    TooLarge,    // longer than the bound: the first maxBytes are kept
};

struct UserFileRead {
    QByteArray bytes;
    UserFileIssue issue = UserFileIssue::None;

    bool whole() const { return issue == UserFileIssue::None; }
};

// Reads up to maxBytes of path (a negative bound reads all), following
// links. readChunk replaces the system's read for tests that need a read to
// fail part-way; it has read(2)'s contract.
using ReadChunk = long long (*)(int fd, char* buffer, long long size);
UserFileRead readUserFile(const QString& path, qint64 maxBytes = -1, ReadChunk readChunk = nullptr);

// True when path names a regular file (links followed), checked without
// opening it: for readers such as QSettings that open the file themselves.
bool isRegularFile(const QString& path);

// A short Chinese phrase for the issue, for messages ("无法读取" ...).
QString describeUserFileIssue(UserFileIssue issue);

}  // namespace worvel
