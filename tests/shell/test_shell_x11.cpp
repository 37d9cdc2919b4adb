// The hub's window as the X server really holds it, on a display with no
// window manager (outer frame = client area): the stored twips alone would
// not notice a size the toolkit or the server refused.
#include <QGuiApplication>
#include <QtTest>

#include "hubwindow.h"
#include "panel.h"
#include "placeholderpanel.h"
#include "testcontext.h"
#include "twips.h"

using namespace worvel;

// Position on the screen and size of a window, asked of the X server
// (in x11geometry.cpp: Xlib's names clash with ours).
QRect serverGeometry(QWidget* window);
bool haveX11Display();

namespace {

QRect pixels(double left, double top, double width, double height) {
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

}  // namespace

class TestShellX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hubAndPanelsWhereTheyArePut();
};

void TestShellX11::initTestCase() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || !haveX11Display()) {
        QSKIP("needs an X server (scripts/test runs this under xvfb-run)");
    }
}

void TestShellX11::hubAndPanelsWhereTheyArePut() {
    TestContext t;
    HubWindow hub(t.ctx);
    for (const PanelLook& look : panelLooks()) {
        hub.panels().setFactory(look.name,
                                [&t, look] { return new PlaceholderPanel(look, t.ctx); });
    }
    hub.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hub));
    setOuterTwips(&hub, {1000, 1000, 13545, 9680});
    QTRY_COMPARE(serverGeometry(&hub), pixels(1000, 1000, 13545, 9680));

    // Panels drop over the picture area: 1800 twips below the hub's top,
    // the music player 1760; their size is their design client size.
    for (const auto& [button, name, drop] :
         {std::tuple{"Command1", "Form1", 1800.0}, std::tuple{"Command7", "Form7", 1760.0}}) {
        hub.openPanel(QString::fromLatin1(button));
        Panel* panel = hub.panels().loaded(QString::fromLatin1(name));
        QVERIFY(panel);
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        const QSize client = panel->size();
        QTRY_COMPARE(serverGeometry(panel),
                     QRect(QPoint(twipsToPx(1000), twipsToPx(1000 + drop)), client));
    }

    hub.shrink();
    QTRY_COMPARE(serverGeometry(&hub), pixels(0, 0, 3000, 700));
    QVERIFY(hub.panels().loadedNames().isEmpty());

    hub.restore();
    QTRY_COMPARE(serverGeometry(&hub), pixels(1000, 1000, 13545, 9660));

    // A panel opened after the restore follows the hub's new place.
    hub.openPanel(QStringLiteral("Command5"));
    Panel* panel = hub.panels().loaded(QStringLiteral("Form6"));
    QVERIFY(panel);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QTRY_COMPARE(serverGeometry(panel).topLeft(), QPoint(twipsToPx(1000), twipsToPx(2800)));
}

QTEST_MAIN(TestShellX11)
#include "test_shell_x11.moc"
