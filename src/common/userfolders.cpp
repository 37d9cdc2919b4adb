/*
 * Maps each of Worvel's user files to the path it is read from and written to, either beside the
 * program or in the user's generic data and config folders. The place is fixed in the constructor;
 * until the user's copy exists, reads fall back to the program folder's copy. The dictionary carry
 * runs at most once per object under carryMutex_, on the carrier_ thread from startCarry or inline
 * from the first dictionary toRead or toWrite, whichever takes the lock first; the destructor
 * joins that thread.
 */
#include "userfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "programfolder.h"
#include "userdictionary.h"
#include "userfile.h"

namespace worvel {

namespace {

QString worvelFolderIn(QStandardPaths::StandardLocation base) {
    // The generic locations: the same for Worvel and worvel-passwd,
    // whatever name each was started by.
    return QDir(QStandardPaths::writableLocation(base)).filePath(QStringLiteral("worvel"));
}

// The marker file wins over permissions, so even a user who could write the folder gets the user
// folders when it is there.
bool programFolderWritable(const QString& folder) {
    if (QFileInfo::exists(fileInFolder(folder, kSystemInstallMarker))) {
        return false;
    }
    const QFileInfo fi(folder);
    return fi.isDir() && fi.isWritable();
}

// A dangling symlink counts as present: QFileInfo::exists follows links and is false for it, so
// isSymLink catches it and the user's copy is still chosen over the program folder's.
bool present(const QString& path) {
    const QFileInfo fi(path);
    return fi.exists() || fi.isSymLink();
}

}  // namespace

UserFolders::UserFolders(QString programFolder)
    : UserFolders(std::move(programFolder), worvelFolderIn(QStandardPaths::GenericDataLocation),
                  worvelFolderIn(QStandardPaths::GenericConfigLocation)) {}

UserFolders::UserFolders(QString programFolder, QString dataFolder, QString configFolder)
    : program_(std::move(programFolder)),
      data_(std::move(dataFolder)),
      config_(std::move(configFolder)),
      besideProgram_(programFolderWritable(program_)) {}

UserFolders::~UserFolders() {
    if (carrier_.joinable()) {
        carrier_.join();
    }
}

QString UserFolders::folderFor(const QString& name) const {
    return name == kSettingsFile ? config_ : data_;
}

QStringList UserFolders::inUse() const {
    return besideProgram_ ? QStringList() : QStringList{data_, config_};
}

QString UserFolders::programCopy(const QString& name) const {
    return fileInFolder(program_, name);
}

QString UserFolders::userCopy(const QString& name) const {
    return fileInFolder(folderFor(name), name);
}

void UserFolders::carryOnce() {
    std::lock_guard<std::mutex> hold(carryMutex_);
    if (carried_) {
        return;
    }
    // Set before the work, so a failed carry is not tried again in this session.
    carried_ = true;
    const UserDictionaryResult r = prepareUserDictionary(programCopy(kUserDictionaryFile),
                                                         userCopy(kUserDictionaryFile), false);
    if (!r.ok) {
        // The user's copy still holds every word; the carry is tried again
        // at the next start.
        qWarning("Worvel: %s", qPrintable(r.error));
    }
}

void UserFolders::startCarry() {
    // Beside the program there is no user copy to carry onto, and a joinable thread means the
    // carry has already been started.
    if (besideProgram_ || carrier_.joinable()) {
        return;
    }
    carrier_ = std::thread([this] { carryOnce(); });
}

QString UserFolders::toRead(const QString& name) {
    if (besideProgram_) {
        return programCopy(name);
    }
    if (name == kUserDictionaryFile) {
        // Taking carryMutex_ makes this read wait for a carry still running on carrier_, or do the
        // carry itself when startCarry was never called.
        carryOnce();
    }
    const QString mine = userCopy(name);
    return present(mine) ? mine : programCopy(name);
}

QString UserFolders::toWrite(const QString& name, QString* error) {
    if (besideProgram_) {
        return programCopy(name);
    }
    QString problem;
    const QString mine = userCopy(name);
    if (!QDir().mkpath(folderFor(name))) {
        problem =
            QStringLiteral("无法创建文件夹 %1").arg(QDir::toNativeSeparators(folderFor(name)));
    } else if (name == kUserDictionaryFile) {
        carryOnce();
        const UserDictionaryResult r = prepareUserDictionary(programCopy(name), mine, true);
        if (!r.ok) {
            problem = r.error;
        }
    } else if (!present(mine) && isRegularFile(programCopy(name))) {
        if (QFile::copy(programCopy(name), mine)) {
            // The program folder's copy may be read-only; the user's is theirs.
            QFile::setPermissions(mine,
                                  QFile::permissions(mine) | QFile::ReadOwner | QFile::WriteOwner);
        } else if (!present(mine)) {
            // Another copy of Worvel making it meanwhile is no failure.
            problem = QStringLiteral("无法写入 %1").arg(QDir::toNativeSeparators(mine));
        }
    }
    if (!problem.isEmpty() && error) {
        *error = problem;
    }
    return mine;
}

}  // namespace worvel
