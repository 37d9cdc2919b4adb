// Worvel: a toolbox for Chinese-speaking learners of English.
#include <QApplication>
#include <QTimer>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "appcontext.h"
#include "clock.h"
#include "dialogs.h"
#include "hubwindow.h"
#include "learner.h"
#include "panelset.h"
#include "programend.h"
#include "programfolder.h"
#include "randomsource.h"
#include "splashwindow.h"
#include "startup.h"
#include "userfolders.h"
#include "wordanswer.h"
#include "wordphonetic.h"

namespace {

// Everything of the program, so that all of it is gone before a signal that
// ended it takes its default action.
int run(int argc, char* argv[], int* endingSignal) {
    QApplication app(argc, argv);
    // Qt WebEngine, which the web panel's plugin brings in long after start,
    // wants this flag. Set before the application object, it would also make
    // Qt create a shared OpenGL context at once and load the GL driver stack
    // (about 58 MB) for a hub that never draws with OpenGL; set here, it is a
    // flag only, and the plugin makes the shared context when it starts. Qt
    // warns that the flag comes late, which is the point: that one warning
    // is not shown.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(previous);
    worvel::setUpApplication(app);
    // Named alike however it was started (/usr/bin/worvel or the program
    // itself): the user's data, settings and caches keep one folder each,
    // and the desktop matches the windows to worvel.desktop.
    QCoreApplication::setApplicationName(QStringLiteral("worvel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("worvel"));

    worvel::QtDialogs dialogs;
    worvel::FixedSeedRandom random;
    worvel::SystemClock clock;
    worvel::AppContext ctx;
    ctx.dialogs = &dialogs;
    ctx.random = &random;
    ctx.clock = &clock;
    ctx.dataFolder = worvel::programFolder();
    worvel::UserFolders userFolders(ctx.dataFolder);
    ctx.userFolders = &userFolders;
    userFolders.startCarry();
    // Both cheap: the dictionary, the speller and the store are read or
    // opened when first wanted, never here. The dictionary's place is asked
    // at each lookup: the user's own copy appears with the first added word.
    worvel::DictionaryWordLookup wordLookup(
        [&ctx] { return ctx.userFileToRead(QStringLiteral("tmai.bat")); });
    wordLookup.setPhonetic(
        [&ctx](const QString& key) { return worvel::describeWord(ctx, key).phonetic; });
    ctx.wordLookup = &wordLookup;
    worvel::Learner learner(dialogs, clock);
    ctx.learner = &learner;

    std::unique_ptr<worvel::HubWindow> hub;
    // A quit, a logout and SIGTERM/SIGHUP/SIGINT run the panels' close
    // paths as closing the hub does (the playlist is saved), without the
    // farewell sequence.
    worvel::ProgramEnd ending(ctx, [&hub] {
        if (hub) {
            hub->panels().unloadAll();
        }
    });
    ending.watch(&app);
    ending.watchSignals();
    auto* splash = new worvel::SplashWindow(ctx, [&]() -> QWidget* {
        if (!hub) {
            hub.reset(worvel::createHub(ctx));
        }
        hub->show();
        return hub.get();
    });
    // The splash and the zoom's passing pictures are gone once the hub is
    // up; hand their memory back to the system rather than keep it idle.
    QObject::connect(splash, &QObject::destroyed, [] {
        QTimer::singleShot(0, [] {
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
        });
    });
    splash->show();
    const int rc = app.exec();
    hub.reset();
    *endingSignal = ending.endingSignal();
    return rc;
}

}  // namespace

int main(int argc, char* argv[]) {
    worvel::choosePlatform();
    int endingSignal = 0;
    const int rc = run(argc, argv, &endingSignal);
    if (endingSignal != 0) {
        // Saved and cleaned up; the parent still learns that the signal
        // ended the program (a shell stops its script on Ctrl-C).
        worvel::endBySignal(endingSignal);
    }
    return rc;
}
