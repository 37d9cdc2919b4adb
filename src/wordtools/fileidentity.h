#pragma once
// What tells one state of a file from another without reading it: device,
// inode, size, modification and change times. Equal identities mean the file
// was not written in between, unless it was written within the file
// system's clock tick: see settledFor().

#include <QString>
#include <QtGlobal>

namespace worvel {

struct FileIdentity {
    quint64 device = 0, inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0, changedNs = 0;
    bool exists() const { return size >= 0; }
    bool operator==(const FileIdentity&) const = default;
};

// The identity of path now; size -1 when there is no such file.
FileIdentity fileIdentity(const QString& path);

// True when the file's last write lies far enough in the past that a later
// write must show in its times: a write within the same tick of the file
// system's clock as the one before leaves the times as they were.
bool settledFor(const FileIdentity& id);

}  // namespace worvel
