#pragma once
// The delete box (删除): which files a typed name stands for, and deleting
// them by moving them to the user's Trash, so that a mistake can be undone
// from the file manager. A name counts only where the user can see it: an
// absolute or ~/ path. The working folder is never guessed at; for the
// installed program it is the program folder, where the word lists lie.

#include <QString>
#include <QStringList>

#include "systemservices.h"

class QWidget;

namespace worvel {

class Dialogs;

// What lies at a path, following at most the one link the path names.
enum class FileKind {
    Missing,       // nothing by that name
    PlainFile,     // a regular file
    LinkToFile,    // a symbolic link to a regular file
    DanglingLink,  // a link that leads nowhere
    Folder,        // a folder, or a link to one
    Special,       // a FIFO, socket or device, or a link to one of those
};
FileKind fileKind(const QString& path);

// POSIX fnmatch(3) with FNM_PERIOD: * any run of characters, ? exactly one
// character (a Chinese one included), [...] one of a set, a backslash
// takes the next character literally, and a name starting with a dot is
// matched only by a pattern that starts with one. Case counts.
bool nameMatches(const QString& pattern, const QString& name);

// What a typed name comes to, before anything is touched.
struct DeletePlan {
    enum class Verdict {
        Nothing,       // an empty box
        NotFullPath,   // a bare or relative name
        ParentStep,    // a ".." in the path
        NoFolder,      // the folder part is no folder
        Protected,     // in the program's own folder
        Folder,        // the name is a folder
        NotPlainFile,  // a FIFO, socket, device or dangling link
        NoSuchFile,    // an exact name that is not there
        NoMatch,       // a pattern that matches no plain file
        Files,         // files to delete
    };
    Verdict verdict = Verdict::Nothing;
    QString folder;  // absolute, cleaned
    QString name;    // the last part as typed
    bool pattern = false;
    QStringList files;  // full paths, sorted by name, for Files
};

// Resolves the typed name: "~/..." under home, "/..." as it stands.
// An existing entry of that exact name is that entry, even when its name
// holds * ? or [ (the open dialog hands over real names); otherwise a last
// part with those characters is a pattern over the plain files of that one
// folder (folders, FIFOs, sockets, devices and dangling links never
// match). Nothing in protectedFolders, or below them, is ever planned.
DeletePlan planDelete(const QString& typed, const QString& home,
                      const QStringList& protectedFolders);

// The 删除 button: plans, asks before a pattern is acted on (naming the
// folder, the count and the first names), moves the files to the Trash,
// asks before removing for good what no Trash can take, and reports:
// 删除成功 only when every file went, otherwise how many went and which
// did not, and why. Returns false when the typed name should stay in the
// box for the user to correct (not a full path, a "..", a cancelled
// question).
bool deleteFromBox(TrashMover& trash, Dialogs& dialogs, QWidget* parent, const QString& typed,
                   const QString& home, const QStringList& protectedFolders);

}  // namespace worvel
