/*
 * Tries each listed name in turn on the same QLibrary, with the versioned file name when a version
 * is given, and stops at the first that loads.
 */
#include "systemlibrary.h"

namespace worvel {

bool loadFirstOf(QLibrary& lib, std::initializer_list<LibraryName> names) {
    for (const LibraryName& n : names) {
        if (n.version >= 0) {
            lib.setFileNameAndVersion(QString::fromLatin1(n.name), n.version);
        } else {
            lib.setFileName(QString::fromLatin1(n.name));
        }
        if (lib.load()) {
            return true;
        }
    }
    return false;
}

}  // namespace worvel
