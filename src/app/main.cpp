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
#include "programfolder.h"
#include "randomsource.h"
#include "splashwindow.h"
#include "startup.h"

int main(int argc, char* argv[]) {
    worvel::choosePlatform();
    // The web panel's plugin brings Qt WebEngine in long after start; it
    // needs shared GL contexts, which can only be asked for before the
    // application object exists. This loads nothing.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    worvel::setUpApplication(app);

    worvel::QtDialogs dialogs;
    worvel::FixedSeedRandom random;
    worvel::SystemClock clock;
    worvel::AppContext ctx;
    ctx.dialogs = &dialogs;
    ctx.random = &random;
    ctx.clock = &clock;
    ctx.dataFolder = worvel::programFolder();

    std::unique_ptr<worvel::HubWindow> hub;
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
    return rc;
}
