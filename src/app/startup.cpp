/*
 * Prepares a start of the windows in two stages around the QApplication: choosePlatform only sets
 * an environment variable, so it must run before the application object exists; setUpApplication
 * then installs fonts, the Chinese Qt translation and the Fusion style. createHub builds the hub
 * and registers a factory for each panel name.
 */
#include "startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "appcontext.h"
#include "chineseenglishpanel.h"
#include "ebookpanel.h"
#include "englishchinesepanel.h"
#include "fonts.h"
#include "hubwindow.h"
#include "placeholderpanel.h"

namespace worvel {

void choosePlatform() {
    // Only when the user chose no platform and both a Wayland and an X display are set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

void setUpApplication(QApplication& app) {
    installFontSubstitutions();
    // Message boxes say 确定/取消 like the rest of the interface.
    auto* qt = new QTranslator(&app);
    // The translator belongs to the app; if the catalogue does not load, it is not installed.
    if (qt->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(qt);
    }
    app.setStyle(QStringLiteral("Fusion"));
}

HubWindow* createHub(AppContext& ctx) {
    auto* hub = new HubWindow(ctx);
    for (const PanelLook& look : panelLooks()) {
        // Each look's name first gets a placeholder; look is copied into the lambda, and ctx is
        // held by reference, so it must outlive the hub.
        hub->panels().setFactory(look.name,
                                 [&ctx, look] { return new PlaceholderPanel(look, ctx); });
    }
    // Registered after the placeholders, for the three panels that have real windows.
    hub->panels().setFactory(QStringLiteral("Form1"),
                             [&ctx] { return new EnglishChinesePanel(ctx); });
    hub->panels().setFactory(QStringLiteral("Form6"),
                             [&ctx] { return new ChineseEnglishPanel(ctx); });
    hub->panels().setFactory(QStringLiteral("Form4"), [&ctx] { return new EbookPanel(ctx); });
    return hub;
}

}  // namespace worvel
