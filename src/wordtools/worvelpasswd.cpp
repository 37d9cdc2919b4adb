// worvel-passwd [--folder DIR] USER
//
// Sets the user name and password that guard the adding of words: writes
// USER and a salted PBKDF2-SHA256 hash of the password into worvel.ini where
// Worvel reads it: the program folder, or the user's configuration folder
// when the program folder cannot be written (or DIR). The password is asked
// twice without echo at a terminal, or read as one line from standard input
// otherwise; it is never shown or written anywhere in clear.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "addwords.h"
#include "pbkdf2.h"
#include "terminalinput.h"
#include "userfolders.h"

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "worvel-passwd: %s\n", message.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString folder;
    if (args.size() >= 2 && args[0] == QStringLiteral("--folder")) {
        folder = args[1];
        args = args.mid(2);
    }
    if (args.size() != 1 || args[0].isEmpty() || args[0].startsWith(QStringLiteral("--"))) {
        std::fputs(
            "用法: worvel-passwd [--folder 文件夹] 用户名\n"
            "把添加单词所用的用户名和密码（只存其加盐散列）写入 worvel.ini。\n",
            stderr);
        return 2;
    }
    if (folder.isEmpty()) {
        // Where Worvel reads it: the program folder, or the user's own
        // folder when the program folder is the system's.
        worvel::UserFolders places(QCoreApplication::applicationDirPath());
        QString error;
        folder = QFileInfo(places.toWrite(worvel::kCredentialsFile, &error)).path();
        if (!error.isEmpty()) {
            return fail(error);
        }
    }
    if (!QFileInfo(folder).isDir()) {
        return fail(QStringLiteral("文件夹不存在：%1").arg(folder));
    }
    const QString user = args[0];
    if (worvel::pbkdf2Sha256("x", "y", 1, 32).isEmpty()) {
        return fail(
            QStringLiteral("无法载入 OpenSSL 的 libcrypto：%1").arg(worvel::cryptoLoadError()));
    }
    const std::optional<QString> password = worvel::readSecretLine(QStringLiteral("新密码："));
    if (!password || password->isEmpty()) {
        return fail(QStringLiteral("密码不能为空。"));
    }
    if (worvel::inputIsTerminal()) {
        const std::optional<QString> again = worvel::readSecretLine(QStringLiteral("再输入一次："));
        if (!again || *again != *password) {
            return fail(QStringLiteral("两次输入的密码不一致，没有修改。"));
        }
    }
    if (!worvel::saveCredentials(folder, user, *password)) {
        return fail(
            QStringLiteral("无法写入 %1。")
                .arg(QDir::toNativeSeparators(QDir(folder).filePath(worvel::kCredentialsFile))));
    }
    std::fprintf(
        stderr, "%s\n",
        QStringLiteral("已写入 %1：用户名 %2。")
            .arg(QDir::toNativeSeparators(QDir(folder).filePath(worvel::kCredentialsFile)), user)
            .toLocal8Bit()
            .constData());
    return 0;
}
