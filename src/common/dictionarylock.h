#pragma once
// The lock that every writer of an installed dictionary takes: a QLockFile
// beside the file. The program holds it from an added word's duplicate
// check to the end of its append; the installer from its read of the
// dictionary to the rename of the merged one, so neither loses the other's
// words. Both programs must name it alike, and only this function names it.

#include <QString>

namespace worvel {

inline QString dictionaryLockPath(const QString& dictionaryPath) {
    return dictionaryPath + QStringLiteral(".lock");
}

}  // namespace worvel
