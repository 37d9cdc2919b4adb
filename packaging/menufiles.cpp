// worvel-menu-files FOLDER
//
// Writes the package's menu entry and icons into FOLDER, laid out as
// /usr/share is: the very files setup makes for an install in a user's
// home, so the two menu entries never drift apart. Run by the build.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "menuentry.h"

int main(int argc, char* argv[]) {
    // The icons are rendered; no display is needed for that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: worvel-menu-files FOLDER\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // /usr/bin/worvel, started from the user's home.
    for (const worvel::MenuFile& file : worvel::menuFiles(QStringLiteral("worvel"), QString())) {
        const QString path = out.filePath(file.path);
        QSaveFile save(path);
        if (!QDir().mkpath(QFileInfo(path).path()) || !save.open(QIODevice::WriteOnly) ||
            save.write(file.bytes) != file.bytes.size() || !save.commit()) {
            std::fprintf(stderr, "worvel-menu-files: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
