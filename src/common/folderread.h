#pragma once
// Reading the entries of one folder for the file lists. Each platform has
// its own file, picked by CMake: on Unix the entry types come from the
// folder read itself (no stat per entry unless the type is unknown or a
// link), which keeps a folder of 100,000 files quick.

#include <QString>
#include <QStringList>

namespace worvel {

enum class EntryKind { Files, Folders };

// Names (unsorted) of the regular files, or of the folders, in folder;
// links count as what they point to. Names starting with "." are left out
// unless showHidden. Unreadable folders give an empty list.
QStringList readFolder(const QString& folder, EntryKind kind, bool showHidden);

}  // namespace worvel
