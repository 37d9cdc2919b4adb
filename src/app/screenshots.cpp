// Renders the splash, the hub and every panel to PNG files, without a
// display: worvel-screenshots OUTPUT_FOLDER [DATA_FOLDER]
// (run with QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "appcontext.h"
#include "clock.h"
#include "dialogs.h"
#include "hubwindow.h"
#include "panel.h"
#include "panelset.h"
#include "programfolder.h"
#include "randomsource.h"
#include "setupwindow.h"
#include "splashwindow.h"
#include "startup.h"

namespace {

bool save(QWidget* w, const QString& folder, const QString& name) {
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    worvel::setUpApplication(app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(out);

    worvel::ScriptedDialogs dialogs;
    worvel::FixedSeedRandom random;
    worvel::SystemClock clock;
    worvel::AppContext ctx;
    ctx.dialogs = &dialogs;
    ctx.random = &random;
    ctx.clock = &clock;
    ctx.dataFolder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : worvel::programFolder();

    bool ok = true;
    auto* splash = new worvel::SplashWindow(ctx, [] { return nullptr; });
    splash->show();
    for (int i = 0; i < 7; ++i) {
        splash->arrowTick();
        splash->colourTick();
    }
    ok &= save(splash, out, QStringLiteral("splash"));
    splash->close();

    std::unique_ptr<worvel::HubWindow> hub(worvel::createHub(ctx));
    hub->show();
    hub->clockTick();
    ok &= save(hub.get(), out, QStringLiteral("hub"));

    for (const auto& sw : worvel::panelSwitchTable()) {
        hub->openPanel(sw.button);
        if (worvel::Panel* p = hub->panels().loaded(sw.shows)) {
            ok &= save(p, out, sw.shows);
        }
    }
    hub->startExit();
    for (int i = 0; i < 60; ++i) {
        hub->progressTick();
        hub->messageTick();
        hub->scrollTick();
    }
    for (int i = 0; i < 400; ++i) {
        hub->scrollTick();
    }
    ok &= save(hub.get(), out, QStringLiteral("exit"));

    worvel::SetupWindow setup(dialogs, worvel::Installer(ctx.dataFolder, worvel::dataHome()), {});
    setup.show();
    ok &= save(&setup, out, QStringLiteral("setup"));
    return ok ? 0 : 1;
}
