#include "installer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "programfolder.h"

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
        {S::CopyFile, "tmai.bat", "tmai.bat复制完毕"},
        {S::CopyFile, "xia.jpg", "xia.jpg复制完毕"},
        {S::CopyFile, kInstalledProgram, "Worvel复制完毕"},
        {S::CopyFile, "英语短语.bat", "英语短语.bat 复制完毕"},
        {S::CopyFile, "maib.bat", "maib.bat复制完毕"},
        {S::CopyFile, "暂停副本.jpg", "暂停副本 复制完毕"},
        {S::CopyFile, "ipcon.bat", "ipconf.bat复制完毕"},
    };
    return steps;
}

QString defaultInstallFolder() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::home().filePath(QStringLiteral(".local/share"));
    }
    return QDir(base).filePath(QStringLiteral("english"));
}

QString Installer::installedProgram() const {
    return fileInFolder(target_, kInstalledProgram);
}

namespace {

bool copyReplacing(const QString& from, const QString& to, QString* error) {
    if (!QFileInfo(from).isFile()) {
        *error = QStringLiteral("找不到源文件 ") + from;
        return false;
    }
    // Copy beside the target first, so a failed copy never leaves a broken
    // file in its place.
    const QString partial = to + QStringLiteral(".part");
    QFile::remove(partial);
    QFile src(from);
    if (!src.copy(partial)) {
        *error = QStringLiteral("无法写入 ") + to + QStringLiteral("：") + src.errorString();
        return false;
    }
    QFile::remove(to);
    if (!QFile::rename(partial, to)) {
        QFile::remove(partial);
        *error = QStringLiteral("无法写入 ") + to;
        return false;
    }
    return true;
}

}  // namespace

InstallResult Installer::run(const std::function<void(const InstallStep&)>& done) const {
    const QList<InstallStep>& steps = installSteps();
    for (int i = 0; i < steps.size(); ++i) {
        const InstallStep& step = steps[i];
        const QString to = step.name.isEmpty() ? target_ : fileInFolder(target_, step.name);
        QString error;
        bool ok = false;
        if (step.kind == InstallStep::MakeFolder) {
            // Only the last level is created, as its parent must exist.
            ok = QFileInfo(to).isDir() || QDir().mkdir(to);
            if (!ok) {
                error = QStringLiteral("无法创建文件夹 ") + to;
            }
        } else {
            ok = copyReplacing(fileInFolder(source_, step.name), to, &error);
            if (ok && step.name == kInstalledProgram) {
                QFile::setPermissions(to, QFile::permissions(to) | QFile::ExeOwner |
                                              QFile::ExeGroup | QFile::ExeOther);
            }
        }
        if (!ok) {
            return {false, i, error};
        }
        if (done) {
            done(step);
        }
    }
    return {};
}

}  // namespace worvel
