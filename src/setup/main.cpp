// setup: installs Worvel from the folder this program lies in.
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QTranslator>

#include "dialogs.h"
#include "fonts.h"
#include "installer.h"
#include "programfolder.h"
#include "setupwindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    worvel::installFontSubstitutions();
    QTranslator qt;
    // Loads Qt's own texts in Simplified Chinese from Qt's translation folder, so its built-in
    // texts match the program's Chinese; when the file cannot be loaded they stay untranslated.
    if (qt.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qt);
    }
    worvel::QtDialogs dialogs;
    // Installs the folder setup lies in, all but setup itself.
    worvel::Installer installer(worvel::programFolder(), worvel::dataHome(),
                                QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // The window gets a starter for the installed program: it runs detached, with the program's
    // own folder as working directory, and the starter reports only whether it started.
    auto* window = new worvel::SetupWindow(dialogs, installer, [](const QString& program) {
        return QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
    });
    window->show();
    return app.exec();
}
