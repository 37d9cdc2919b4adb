#pragma once
// Reading the entries of one folder for the file lists. Each platform has
// its own file, picked by CMake: on Unix the entry types come from the
// folder read itself (no stat per entry unless the type is unknown or a
// link), which keeps a folder of 100,000 files quick.
//
// Folders are named by the bytes the system uses (QFile::encodeName of a
// path). A name on the disk that is not valid UTF-8 shows with U+FFFD in
// its place, which names no file: each entry keeps its bytes as well, so
// such a file can still be opened and such a folder entered.

#include <QByteArray>
#include <QList>
#include <QString>

namespace worvel {

enum class EntryKind { Files, Folders };

struct FolderEntry {
    QString name;       // for the eye
    QByteArray native;  // the name as the disk holds it
};

// The regular files, or the folders, in folder (unsorted); links count as
// what they point to. Names starting with "." are left out unless
// showHidden. Unreadable folders give an empty list.
QList<FolderEntry> readFolder(const QByteArray& folder, EntryKind kind, bool showHidden);

// True when folder is a folder this user may list.
bool canListFolder(const QByteArray& folder);

// The folder made absolute (against the working folder) with "." and ".."
// parts and doubled separators taken out.
QByteArray cleanFolder(const QByteArray& folder);

// The folders from the root down to a clean folder, itself last.
QList<QByteArray> folderChain(const QByteArray& cleanFolder);

// folder + separator + name, without doubling the separator when the
// folder ends in one (a root).
QByteArray joinNative(const QByteArray& folder, const QByteArray& name);

}  // namespace worvel
