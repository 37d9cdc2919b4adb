#pragma once
// The install steps of setup: create the install folder and its two
// sub-folders, copy the program folder setup lies in, naming each finished
// step, then add Worvel to the desktop's menu.
//
// Everything is written below the data home ($XDG_DATA_HOME): the install
// folder, the desktop entry and its icon. A symbolic link on the way that
// leads elsewhere is never followed; the install stops there.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace worvel {

struct InstallStep {
    enum Kind { MakeFolder, CopyFile } kind;
    QString name;    // folder or file, relative to both folders
    QString status;  // shown once the step is done
};

const QList<InstallStep>& installSteps();

inline const QString kInstalledProgram = QStringLiteral("Worvel");
inline const QString kDictionaryFile = QStringLiteral("tmai.bat");

// Files the installed program writes for its user (the playlist, the
// add-words login): never copied from the program folder, never replaced.
const QStringList& userFiles();

// $XDG_DATA_HOME, or ~/.local/share when it is unset or not absolute.
QString dataHome();

struct InstallResult {
    bool ok = true;
    // Index into installSteps(); installSteps().size() for the menu entry.
    int failedStep = -1;
    QString error;
    int carriedEntries = 0;  // the user's dictionary entries kept
};

class Installer {
public:
    // Installs the program folder source into <dataHome>/english. ownName,
    // the installer's own file in source, is left out.
    Installer(QString source, QString dataHome, QString ownName = {});

    // Runs the steps in order and stops at the first that fails: the steps
    // before it have taken effect. A folder that exists already (every
    // install after the first) is not a failure. Each file is replaced
    // atomically, so an interrupted install never leaves half a file; the
    // user's entries of an installed dictionary are carried over.
    InstallResult run(const std::function<void(const InstallStep&)>& done) const;

    QString target() const { return target_; }
    QString dataHome() const { return dataHome_; }
    QString installedProgram() const;

private:
    struct Entry {
        QString name;  // relative to both folders
        bool folder;
    };
    // Everything in source beyond the table's files, parents first.
    QList<Entry> extraEntries() const;

    QString source_;
    QString dataHome_;
    QString target_;
    QString ownName_;
};

}  // namespace worvel
