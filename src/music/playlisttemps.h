#pragma once
// Telling a save temporary that another running copy is writing from one
// left behind by a copy that was killed: a save holds a lock on its
// temporary for as long as it writes it; the lock dies with the process.

#include <QString>

namespace worvel {

// Takes the lock on an open temporary (a file descriptor); best effort.
void holdTemporary(int fd);

// True when a running save holds the temporary at path.
bool temporaryInUse(const QString& path);

}  // namespace worvel
