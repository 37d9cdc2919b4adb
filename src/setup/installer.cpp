#include "installer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>
#include <QThread>
#include <filesystem>
#include <optional>
#include <system_error>

#include "dictionarylock.h"
#include "dictionarymerge.h"
#include "menuentry.h"
#include "programfolder.h"
#include "userfile.h"

namespace worvel {

const QList<InstallStep>& installSteps() {
    using S = InstallStep;
    // The common-sentence file ships and installs as 1qian.bat: the name
    // the program opens.
    static const QList<InstallStep> steps = {
        {S::MakeFolder, "", "english文件夹复制完毕"},
        {S::MakeFolder, "book", "book文件夹复制完毕"},
        {S::MakeFolder, "book/其它", "其它文件夹复制完毕"},
        {S::CopyFile, "book/其它/abc.txt", "abc.txt复制完毕"},
        {S::CopyFile, "900.bat", "900.bat文件复制完毕"},
        {S::CopyFile, "bofang.jpg", "bofang.jpg复制完毕"},
        {S::CopyFile, "1qian.bat", "lqian.bat复制完毕"},
        {S::CopyFile, "rich.bat", "rich.bat复制完毕"},
        {S::CopyFile, "shang.jpg", "shang.jpg复制完毕"},
        {S::CopyFile, "ting.jpg", "ting.jpg 复制完毕"},
        {S::CopyFile, kDictionaryFile, "tmai.bat复制完毕"},
        {S::CopyFile, "xia.jpg", "xia.jpg复制完毕"},
        {S::CopyFile, kInstalledProgram, "Worvel复制完毕"},
        {S::CopyFile, "英语短语.bat", "英语短语.bat 复制完毕"},
        {S::CopyFile, "maib.bat", "maib.bat复制完毕"},
        {S::CopyFile, "暂停副本.jpg", "暂停副本 复制完毕"},
        {S::CopyFile, "ipcon.bat", "ipconf.bat复制完毕"},
    };
    return steps;
}

const QStringList& userFiles() {
    // With the locks a running program holds: a copied lock would name a
    // process that holds nothing in the install folder.
    static const QStringList files = {QStringLiteral("jilu.bat"), QStringLiteral("worvel.ini"),
                                      dictionaryLockPath(kDictionaryFile),
                                      QStringLiteral("worvel.ini.lock")};
    return files;
}

QString dataHome() {
    const QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        return QDir::home().filePath(QStringLiteral(".local/share"));
    }
    return QDir::cleanPath(base);
}

namespace {

using Failure = std::optional<QString>;

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

QString reasonText(const std::error_code& ec) {
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted) {
        return QStringLiteral("没有写入权限");
    }
    if (ec == std::errc::no_space_on_device) {
        return QStringLiteral("磁盘已满");
    }
    if (ec == std::errc::read_only_file_system) {
        return QStringLiteral("文件系统只读");
    }
    if (ec == std::errc::file_exists || ec == std::errc::not_a_directory) {
        return QStringLiteral("同名的文件已存在，不是文件夹");
    }
    return QString::fromStdString(ec.message());
}

// A name read from a folder (only "/" separates its parts) below folder.
// QDir would take a name starting with ":" for a resource path and a "\"
// for a separator.
QString joinName(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool within(const QString& path, const QString& root) {
    if (root.endsWith(u'/')) {
        return path.startsWith(root);
    }
    return path == root || path.startsWith(root + u'/');
}

// Stops at the first symbolic link on the way from root down to root/name
// that leads outside root, or nowhere: writing through it would touch
// files this install does not own.
Failure checkLinks(const QString& root, const QString& name) {
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    QString path = root;
    for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
        path = joinName(path, part);
        const QFileInfo fi(path);
        if (fi.isSymLink()) {
            const QString resolved = fi.canonicalFilePath();
            if (resolved.isEmpty() || canonicalRoot.isEmpty() || !within(resolved, canonicalRoot)) {
                return path + QStringLiteral(" 是指向 ") + root +
                       QStringLiteral(" 以外的符号链接，安装不会跟随它");
            }
        } else if (!fi.exists()) {
            break;
        }
    }
    return std::nullopt;
}

Failure makeFolder(const QString& path, bool withParents) {
    std::error_code ec;
    if (withParents) {
        std::filesystem::create_directories(fsPath(path), ec);
    } else {
        std::filesystem::create_directory(fsPath(path), ec);
    }
    if (ec || !QFileInfo(path).isDir()) {
        return QStringLiteral("无法创建文件夹 ") + path + QStringLiteral("：") +
               (ec ? reasonText(ec) : reasonText(std::make_error_code(std::errc::file_exists)));
    }
    return std::nullopt;
}

QString writeFailure(const QString& path, const QString& reason) {
    return QStringLiteral("无法写入 ") + path + QStringLiteral("：") + reason;
}

// Writes the file beside its place and moves it there in one rename, so
// the old file stays whole until the new one is.
Failure saveFile(const QString& path, const std::function<bool(QSaveFile&)>& fill,
                 QFile::Permissions permissions) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        return writeFailure(path, out.errorString());
    }
    if (!fill(out)) {
        const QString reason = out.errorString();
        out.cancelWriting();
        return writeFailure(path, reason);
    }
    // The program appends to its dictionary: the user must be able to write
    // every installed file, whatever the source's rights.
    out.setPermissions(permissions | QFile::ReadOwner | QFile::WriteOwner);
    if (!out.commit()) {
        return writeFailure(path, out.errorString());
    }
    return std::nullopt;
}

Failure saveBytes(const QString& path, const QByteArray& bytes, QFile::Permissions permissions) {
    return saveFile(
        path, [&](QSaveFile& out) { return out.write(bytes) == bytes.size(); }, permissions);
}

QString readFailure(const QString& path, UserFileIssue issue) {
    if (issue == UserFileIssue::Missing) {
        return QStringLiteral("找不到源文件 ") + path;
    }
    return QStringLiteral("无法读取 ") + path + QStringLiteral("：") + describeUserFileIssue(issue);
}

Failure openSource(QFile& in) {
    // Regular files only: opening a FIFO put in a file's place would wait
    // for a writer for good.
    if (!isRegularFile(in.fileName())) {
        return readFailure(in.fileName(), QFileInfo::exists(in.fileName())
                                              ? UserFileIssue::NotAFile
                                              : UserFileIssue::Missing);
    }
    if (!in.open(QIODevice::ReadOnly)) {
        return QStringLiteral("无法读取 ") + in.fileName() + QStringLiteral("：") +
               in.errorString();
    }
    return std::nullopt;
}

Failure copyFile(const QString& from, const QString& to) {
    QFile in(from);
    if (Failure f = openSource(in)) {
        return f;
    }
    Failure readError;
    Failure f = saveFile(
        to,
        [&](QSaveFile& out) {
            while (!in.atEnd()) {
                const QByteArray chunk = in.read(1 << 20);
                if (chunk.isEmpty() && in.error() != QFile::NoError) {
                    readError = QStringLiteral("无法读取 ") + from + QStringLiteral("：") +
                                in.errorString();
                    return false;  // nothing is committed
                }
                if (out.write(chunk) != chunk.size()) {
                    return false;
                }
            }
            return true;
        },
        in.permissions());
    return readError ? readError : f;
}

// Long enough for the program to finish an append (its duplicate check
// reads the whole dictionary), short enough for a window that waits.
constexpr int kDictionaryLockWaitMs = 5000;

// Asks often: QLockFile's own wait backs off to long sleeps, and a program
// adding word after word would take the lock back in every gap between them.
bool takeLock(QLockFile& lock, int waitMs) {
    QDeadlineTimer deadline(waitMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(2);
    }
    return true;
}

// The shipped dictionary with the entries the user added to the installed
// one at its end. Held under the dictionary's lock from the read to the
// rename: a word a running program appends meanwhile would be lost with
// the file it went into.
Failure installDictionary(const QString& from, const QString& to, int* carried) {
    const UserFileRead shipped = readUserFile(from);
    if (!shipped.whole()) {
        return readFailure(from, shipped.issue);
    }
    QLockFile lock(dictionaryLockPath(to));
    if (!takeLock(lock, kDictionaryLockWaitMs)) {
        if (lock.error() == QLockFile::LockFailedError) {
            return QStringLiteral("词典 ") + to +
                   QStringLiteral(
                       " 正被 Worvel 使用（正在添加单词）：请稍后再安装，"
                       "或先关闭 Worvel");
        }
        return QStringLiteral("无法锁定词典 ") + to + QStringLiteral("：无法创建 ") +
               dictionaryLockPath(to);
    }
    const UserFileRead installed = readUserFile(to);
    // A dictionary that cannot be read whole could hold words that would
    // be lost: stop rather than replace it.
    if (!installed.whole() && installed.issue != UserFileIssue::Missing) {
        return QStringLiteral("无法读取 ") + to + QStringLiteral("：") +
               describeUserFileIssue(installed.issue);
    }
    const MergedDictionary merged = mergeDictionary(installed.bytes, shipped.bytes);
    *carried = merged.carried;
    return saveBytes(to, merged.bytes, QFile::permissions(from));
}

}  // namespace

Installer::Installer(QString source, QString dataHome, QString ownName)
    : source_(std::move(source)),
      dataHome_(std::move(dataHome)),
      target_(QDir(dataHome_).filePath(QStringLiteral("english"))),
      ownName_(std::move(ownName)) {}

QString Installer::installedProgram() const {
    return fileInFolder(target_, kInstalledProgram);
}

QList<Installer::Entry> Installer::extraEntries() const {
    QSet<QString> known(userFiles().cbegin(), userFiles().cend());
    if (!ownName_.isEmpty()) {
        known.insert(ownName_);
    }
    for (const InstallStep& step : installSteps()) {
        known.insert(step.name);
    }
    // A data home inside the program folder puts the install folder there
    // too: never copy it into itself.
    const QString canonicalTarget = QFileInfo(target_).canonicalFilePath();
    const QDir source(source_);
    QList<Entry> entries;
    QDirIterator it(source_, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString name = source.relativeFilePath(fi.filePath());
        if (known.contains(name) ||
            (!canonicalTarget.isEmpty() && within(fi.canonicalFilePath(), canonicalTarget))) {
            continue;
        }
        // Linked folders are not followed here either; linked files are
        // copied as the files they lead to.
        if (fi.isDir() && !fi.isSymLink()) {
            entries.append({name, true});
        } else if (fi.isFile()) {
            entries.append({name, false});
        }
    }
    // A folder's name sorts before the names inside it.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

InstallResult Installer::run(const std::function<void(const InstallStep&)>& done) const {
    const QList<InstallStep>& steps = installSteps();
    InstallResult result;
    auto failed = [&](int step, const QString& error) {
        result.ok = false;
        result.failedStep = step;
        result.error = error;
        return result;
    };
    for (int i = 0; i < steps.size(); ++i) {
        const InstallStep& step = steps[i];
        const QString to = step.name.isEmpty() ? target_ : fileInFolder(target_, step.name);
        Failure f;
        if (i == 0) {
            // Creates the data home on a fresh account; nothing above it.
            f = makeFolder(dataHome_, true);
            if (!f) {
                f = checkLinks(dataHome_, QStringLiteral("english"));
            }
            if (!f) {
                f = makeFolder(target_, false);
            }
        } else if (Failure link = checkLinks(target_, step.name)) {
            f = link;
        } else if (step.kind == InstallStep::MakeFolder) {
            f = makeFolder(to, false);
        } else if (step.name == kDictionaryFile) {
            f = installDictionary(fileInFolder(source_, step.name), to, &result.carriedEntries);
        } else {
            f = copyFile(fileInFolder(source_, step.name), to);
            // Everything else the program folder holds (its helper
            // programs, plugins, licence) goes with the program.
            if (!f && step.name == kInstalledProgram) {
                for (const Entry& e : extraEntries()) {
                    f = checkLinks(target_, e.name);
                    if (!f) {
                        const QString dest = joinName(target_, e.name);
                        f = e.folder ? makeFolder(dest, false)
                                     : copyFile(joinName(source_, e.name), dest);
                    }
                    if (f) {
                        break;
                    }
                }
            }
        }
        if (f) {
            return failed(i, *f);
        }
        if (done) {
            done(step);
        }
    }
    for (const MenuFile& file : menuFiles(installedProgram(), target_)) {
        Failure f = checkLinks(dataHome_, file.path);
        const QString path = QDir(dataHome_).filePath(file.path);
        if (!f) {
            f = makeFolder(QFileInfo(path).path(), true);
        }
        if (!f) {
            f = saveBytes(
                path, file.bytes,
                QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        if (f) {
            return failed(steps.size(), *f);
        }
    }
    return result;
}

}  // namespace worvel
