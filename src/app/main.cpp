// Worvel: a toolbox for Chinese-speaking learners of English.
#include <QApplication>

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
    splash->show();
    const int rc = app.exec();
    hub.reset();
    return rc;
}
