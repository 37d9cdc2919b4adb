// The XRandR back end of the resolution change against an Xvfb server of
// its own, started large, so no test changes a real screen.
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "dialogs.h"
#include "linuxsystemservices.h"
#include "systoolsrules.h"

// Xlib's macros clash with Qt's names: last.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

using namespace worvel;

class XrandrTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void changesToASmallerModeAndBack();
    void refusesWhatTheDisplayDoesNotOffer_data();
    void refusesWhatTheDisplayDoesNotOffer();
    void panelRulesChangeAndUndo();
    void noDisplayIsNotSupported();

private:
    QSize rootSize() const;

    QProcess xvfb_;
    QString display_;
    Display* harness_ = nullptr;
};

void XrandrTest::initTestCase() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        QSKIP("Xvfb is not installed");
    }
    // -displayfd 1: the server picks a free display and prints its number.
    xvfb_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1600x1200x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(xvfb_.waitForStarted());
    QByteArray out;
    QDeadlineTimer deadline(20000);
    // A busy machine may take a while; only an ended process stops the wait.
    while (!out.contains('\n') && !deadline.hasExpired() && xvfb_.state() == QProcess::Running) {
        xvfb_.waitForReadyRead(500);
        out += xvfb_.readAllStandardOutput();
    }
    QVERIFY2(out.contains('\n'), qPrintable(QStringLiteral("Xvfb did not report its display: ") +
                                            QString::fromLocal8Bit(xvfb_.readAllStandardError())));
    display_ = QStringLiteral(":") + QString::fromLatin1(out.trimmed());

    // The server offers only its start size; add a smaller mode to its
    // output. A mode lives as long as the connection that made it, so this
    // one stays open for the whole test.
    harness_ = XOpenDisplay(display_.toLatin1().constData());
    QVERIFY(harness_);
    const Window root = DefaultRootWindow(harness_);
    XRRScreenResources* res = XRRGetScreenResources(harness_, root);
    QVERIFY(res && res->noutput > 0);
    char name[] = "1024x768";
    XRRModeInfo mode{};
    mode.width = 1024;
    mode.height = 768;
    mode.dotClock = 63500000;
    mode.hSyncStart = 1072;
    mode.hSyncEnd = 1176;
    mode.hTotal = 1328;
    mode.vSyncStart = 771;
    mode.vSyncEnd = 775;
    mode.vTotal = 798;
    mode.name = name;
    mode.nameLength = sizeof(name) - 1;
    const RRMode id = XRRCreateMode(harness_, root, &mode);
    XRRAddOutputMode(harness_, res->outputs[0], id);
    XRRFreeScreenResources(res);
    XSync(harness_, False);
    QCOMPARE(rootSize(), QSize(1600, 1200));
}

void XrandrTest::cleanupTestCase() {
    if (harness_) {
        XCloseDisplay(harness_);
    }
    if (xvfb_.state() != QProcess::NotRunning) {
        xvfb_.terminate();
        xvfb_.waitForFinished(5000);
    }
}

QSize XrandrTest::rootSize() const {
    Window root = 0;
    int x = 0, y = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    XGetGeometry(harness_, DefaultRootWindow(harness_), &root, &x, &y, &w, &h, &border, &depth);
    return QSize(int(w), int(h));
}

void XrandrTest::changesToASmallerModeAndBack() {
    LinuxSystemServices system(display_);
    QCOMPARE(system.screenSize(), QSize(1600, 1200));
    std::unique_ptr<DisplayContext> context = system.openDisplay();
    QVERIFY(context);
    QCOMPARE(context->depth(), 24);

    QCOMPARE(system.changeDisplayMode(1024, 768, context->depth()), int(kDisplayChanged));
    QCOMPARE(rootSize(), QSize(1024, 768));
    QCOMPARE(system.screenSize(), QSize(1024, 768));

    QCOMPARE(system.changeDisplayMode(1600, 1200, context->depth()), int(kDisplayChanged));
    QCOMPARE(rootSize(), QSize(1600, 1200));
    QCOMPARE(context->depth(), 24);
}

void XrandrTest::refusesWhatTheDisplayDoesNotOffer_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("depth");
    QTest::addRow("a size not offered") << 800 << 768 << 24;
    QTest::addRow("width 0") << 0 << 768 << 24;
    QTest::addRow("negative") << -1024 << -768 << 24;
    QTest::addRow("another depth") << 1024 << 768 << 16;
}

void XrandrTest::refusesWhatTheDisplayDoesNotOffer() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, depth);
    LinuxSystemServices system(display_);
    QCOMPARE(system.changeDisplayMode(width, height, depth), int(kDisplayNotSupported));
    QCOMPARE(rootSize(), QSize(1600, 1200));
}

void XrandrTest::panelRulesChangeAndUndo() {
    LinuxSystemServices system(display_);
    ScriptedDialogs dialogs;
    ResolutionChanger changer(system, dialogs, nullptr);
    changer.apply(QStringLiteral("1024"), QStringLiteral("768"));
    QCOMPARE(rootSize(), QSize(1024, 768));
    QCOMPARE(changer.savedSize(), QSize(1600, 1200));
    // The pre-selected pair is no mode of this display.
    changer.apply(QStringLiteral("800"), QStringLiteral("768"));
    QCOMPARE(rootSize(), QSize(1024, 768));
    changer.undo();
    QCOMPARE(rootSize(), QSize(1024, 768));
    QVERIFY(!changer.holdsDisplay());
    QCOMPARE(dialogs.texts(),
             (QStringList{"Everything's   ok", "Mode   not   supported", "Everything's   ok"}));
    // Back to the start size for the other tests.
    QCOMPARE(system.changeDisplayMode(1600, 1200, 24), int(kDisplayChanged));
}

void XrandrTest::noDisplayIsNotSupported() {
    // A display number no server listens on.
    LinuxSystemServices system(QStringLiteral(":65000"));
    QCOMPARE(system.screenSize(), QSize());
    QVERIFY(!system.openDisplay());
    QCOMPARE(system.changeDisplayMode(1024, 768, 24), int(kDisplayNotSupported));
}

QTEST_GUILESS_MAIN(XrandrTest)
#include "test_xrandr.moc"
