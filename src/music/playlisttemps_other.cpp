#include "playlisttemps.h"

namespace worvel {

// No lock here: a temporary is told stale by its age alone.
void holdTemporary(int) {}

bool temporaryInUse(const QString&) {
    return false;
}

}  // namespace worvel
