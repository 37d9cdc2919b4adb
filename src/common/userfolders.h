#pragma once
// Where the files Worvel writes for its user live: the dictionary with the
// words they added, the playlist, worvel.ini. Every reader and writer of
// those files asks here (through AppContext), and nowhere else.
//
// Beside the program, as ever, when its folder can be written (a folder
// setup installed, a build). When it cannot (a system package: the folder
// belongs to the package manager and is shared by every user), each user
// has their own copy in their XDG folders: worvel.ini in
// $XDG_CONFIG_HOME/worvel, the rest in $XDG_DATA_HOME/worvel. Until a file
// is first written there, it is read from the program folder, and the
// user's copy starts as the program folder's one: the dictionary as the
// shipped words plus the first added word (see userdictionary.h).
//
// A program folder holding the file "system-install" counts as one that
// cannot be written, whoever runs the program: words root wrote into a
// package's folder would go with its next upgrade.

#include <QString>
#include <QStringList>
#include <mutex>
#include <thread>

namespace worvel {

inline const QString kSystemInstallMarker = QStringLiteral("system-install");
inline const QString kUserDictionaryFile = QStringLiteral("tmai.bat");
inline const QString kSettingsFile = QStringLiteral("worvel.ini");

class UserFolders {
public:
    // The running user's folders ($XDG_DATA_HOME/worvel, $XDG_CONFIG_HOME/worvel).
    explicit UserFolders(QString programFolder);
    // Given folders, for tests.
    UserFolders(QString programFolder, QString dataFolder, QString configFolder);
    ~UserFolders();
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;

    // Decided once, when made: a session never splits its files between
    // two places.
    bool besideProgram() const { return besideProgram_; }
    QString programFolder() const { return program_; }
    // Where the user's copies live when they are not beside the program.
    QString folderFor(const QString& name) const;
    // The folders the user's copies are in this session: none when they
    // lie beside the program.
    QStringList inUse() const;

    // Where name is read now: the user's copy when there is one (whatever
    // it is: a reader refuses a FIFO in its place itself), else the program
    // folder's. The first ask for the dictionary in a session waits for
    // startCarry's work.
    QString toRead(const QString& name);

    // Where name is written: the user's copy, made first when there is
    // none (from the program folder's copy, when it has one). When it could
    // not be made as it should, *error says why: a writer of the dictionary
    // then writes nothing, rather than start a dictionary of one word; the
    // others' own writes fail and name the file.
    QString toWrite(const QString& name, QString* error = nullptr);

    // Carries the user's words onto a new shipped dictionary (a package
    // upgrade) on a worker, so no window waits for it; toRead of the
    // dictionary waits until it is done.
    void startCarry();

private:
    void carryOnce();
    QString programCopy(const QString& name) const;
    QString userCopy(const QString& name) const;

    QString program_;
    QString data_;
    QString config_;
    bool besideProgram_ = true;

    std::mutex carryMutex_;
    bool carried_ = false;
    std::thread carrier_;
};

}  // namespace worvel
