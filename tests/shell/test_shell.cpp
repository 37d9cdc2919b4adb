/*
 * Drives the splash window, the hub, its panels, the exit sequence, plugin panels and the
 * program's ending through Qt Test. Most tests build a Fixture: a test context on the kTestMorning
 * clock, plus a shown hub at a fixed outer rectangle whose panels are placeholder panels made on
 * demand. Tests press buttons by object name and then call settle, so queued presses and deferred
 * deletes have happened before anything is checked. Timer-driven behaviour is stepped by calling
 * the tick methods by hand. The plugin and ending tests load the fake panel plugin and the plugin
 * linked to the absent library from WORVEL_FAKE_PLUGIN_FOLDER.
 */
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>
#include <csignal>

#include "colors.h"
#include "controls.h"
#include "dialogs.h"
#include "exitsequence.h"
#include "hubwindow.h"
#include "learner.h"
#include "panel.h"
#include "picturebutton.h"
#include "placeholderpanel.h"
#include "pluginpanels.h"
#include "programend.h"
#include "randomsource.h"
#include "splashrules.h"
#include "splashwindow.h"
#include "testcontext.h"
#include "twips.h"

using namespace worvel;

namespace {

// The content panels that visibleContent checks. Form7, the music player, is left out, so the
// switching test can require that no content panel is showing while the player is.
const QStringList kContent = {"Form1", "Form3", "Form4", "Form5", "Form6"};

// Lets queued clicks and deferred deletes run.
void settle() {
    // Several rounds let one queued step post the next, for example a queued press that then
    // unloads a panel.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        // Posted deletes are sent explicitly because processEvents called outside a running event
        // loop does not run deleteLater's deletes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The hub member is destroyed before the TestContext base, so no panel outlives the ctx that its
// factory lambda captured through this.
struct Fixture : TestContext {
    std::unique_ptr<HubWindow> hub;

    Fixture() : TestContext(QString(), kTestMorning) {
        hub = std::make_unique<HubWindow>(ctx);
        // There is one factory per panel look. Each lambda copies the look and reads ctx through
        // the fixture, so a panel is built only when the hub first asks for that name.
        for (const PanelLook& look : panelLooks()) {
            hub->panels().setFactory(look.name,
                                     [this, look] { return new PlaceholderPanel(look, ctx); });
        }
        hub->show();
        // Every placement check below counts from this rectangle: left and top 1000 twips, 13545
        // wide and 9680 high. Content panels are expected at 1000, 2800, which is the hub's top
        // plus 1800.
        setOuterTwips(hub.get(), {1000, 1000, 13545, 9680});
    }
    template <typename T = QWidget>
    T* find(const QString& name) {
        // findChild searches all descendants and returns the first object with this name, or null
        // when none matches.
        return hub->findChild<T*>(name);
    }
    void click(const QString& button) {
        // The settle afterwards matters because some presses only queue their work; checks made
        // straight after click could still see the old panels.
        find<QAbstractButton>(button)->click();
        settle();
    }
    // A panel counts only if it is both loaded and visible; a loaded but hidden panel is left out.
    // The result keeps kContent's order.
    QStringList visibleContent() {
        QStringList v;
        for (const QString& n : kContent) {
            if (Panel* p = hub->panels().loaded(n); p && p->isVisible()) {
                v << n;
            }
        }
        return v;
    }
};

}  // namespace

// QTEST_MAIN runs each private slot as a test in the order declared here. A slot ending in _data
// supplies the rows for the slot of the same name without the suffix.
class TestShell : public QObject {
    Q_OBJECT
private slots:
    void splashTicksGrowArrowsAndDrawMode();
    void splashOpensHubOnTwelfthTickOnly();
    void splashClosedEarlyOpensNothing();
    void titleColoursInRangeAndRepeatable();
    void drawModes_data();
    void drawModes();
    void zoomSteps();

    void hubLoadPlacesDateAndWeekday();
    void switching_data();
    void switching();
    void samePanelTwiceKeepsItsState();
    void placementFollowsHub();
    void navigationThroughHubCaption();
    void panelOwnCloseUnloadsOnlyIt();
    void movedPanelGoesBack();
    void shrinkAndRestore();
    void panelOpenedInTheCornerFollowsTheRestore();
    void rightPressOpensWindowMenu();
    void studioLabelOpensWebUnlessExiting();
    void closingHubUnloadsEverything();
    void pluginPanels_data();
    void pluginPanels();
    void endingsRunPanelCloses_data();
    void endingsRunPanelCloses();

    void exitMessages_data();
    void exitMessages();
    void exitProgressEndsOn124thTick();
    void exitClimb_data();
    void exitClimb();
    void exitSequenceOnHub();

    void splashShowsEveryArrowAndAnOutlinedTitle();
    void hubCaptionsReadOnTheirFaces();
    void windowMenuChosenWithLeftButtonOnly();
    void dateAndWeekdayUnderChineseLocale();
    void wordBookFromTheWindowMenu();
};

// The splash's loader returns null, which is harmless here because the splash only presses on to
// the hub at the twelfth tick.
void TestShell::splashTicksGrowArrowsAndDrawMode() {
    Fixture f;
    SplashWindow splash(f.ctx, [] { return nullptr; });
    auto* arrows = splash.findChild<QLabel*>("Label3");
    auto* shape = splash.findChild<RopShape*>("Shape1");
    QCOMPARE(arrows->text(), QString());
    // Before any tick the shape draws in mode 8. Each arrowTick then adds one '>' and sets the
    // mode to the tick count, so after the fifth tick the label reads ">>>>>" and the mode is 5.
    QCOMPARE(shape->drawMode(), 8);
    for (int n = 1; n <= 11; ++n) {
        splash.arrowTick();
        QCOMPARE(arrows->text(), QString(n, '>'));
        QCOMPARE(shape->drawMode(), n);
    }
}

void TestShell::splashOpensHubOnTwelfthTickOnly() {
    Fixture f;
    // The hub is hidden first so that only the loader's own show can make it visible again.
    f.hub->hide();
    int loads = 0;
    QPointer<SplashWindow> splash = new SplashWindow(f.ctx, [&]() -> QWidget* {
        ++loads;
        f.hub->show();
        return f.hub.get();
    });
    splash->show();
    for (int n = 1; n <= 11; ++n) {
        splash->arrowTick();
    }
    settle();
    // Eleven ticks, even after settling, must not call the loader.
    QCOMPARE(loads, 0);
    splash->arrowTick();
    QCOMPARE(loads, 0);  // the press is queued behind the tick
    settle();
    QCOMPARE(loads, 1);
    // The QPointer going null proves that the splash deleted itself after the press opened the
    // hub.
    QVERIFY(splash.isNull());
    // Opening the hub through the splash leaves it at the fixture's rectangle.
    const OuterTwips g = outerTwips(f.hub.get());
    QCOMPARE(g.left, 1000.0);
    QCOMPARE(g.top, 1000.0);
    QCOMPARE(g.width, 13545.0);
    QCOMPARE(g.height, 9680.0);
    QVERIFY(f.hub->isVisible());
}

void TestShell::splashClosedEarlyOpensNothing() {
    Fixture f;
    int loads = 0;
    QPointer<SplashWindow> splash = new SplashWindow(f.ctx, [&]() -> QWidget* {
        ++loads;
        return nullptr;
    });
    splash->show();
    splash->arrowTick();
    splash->close();
    settle();
    QVERIFY(splash.isNull());
    // The wait gives any timer the splash may have started a chance to fire, so a late load would
    // be caught.
    QTest::qWait(50);
    QCOMPARE(loads, 0);
}

void TestShell::titleColoursInRangeAndRepeatable() {
    Fixture f;
    SplashWindow splash(f.ctx, [] { return nullptr; });
    auto* title = splash.findChild<QLabel*>("Label1");
    // The title starts at 255,128,128 before any colour tick.
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 128, 128));
    // This generator is a second one, built independently of the splash. Matching it colour by
    // colour shows that the splash draws each new title colour with nextTitleColor from a
    // FixedSeedRandom and that the sequence is repeatable. Every channel also stays within 0 to
    // 254.
    FixedSeedRandom again;
    for (int i = 0; i < 200; ++i) {
        splash.colourTick();
        const QColor c = title->palette().color(QPalette::WindowText);
        QCOMPARE(c, nextTitleColor(again));
        for (int ch : {c.red(), c.green(), c.blue()}) {
            QVERIFY(ch >= 0 && ch <= 254);
        }
    }
}

void TestShell::drawModes_data() {
    QTest::addColumn<int>("mode");
    for (int m = 1; m <= 16; ++m) {
        // There is one row for each draw mode from 1 to 16; mode 0 is never tested.
        QTest::addRow("mode %d", m) << m;
    }
}

void TestShell::drawModes() {
    // Against a mid-grey picture each of the 16 operations gives its own
    // result at a point of the interior that no hatch line crosses.
    QFETCH(int, mode);
    // b is the background picture's colour and g is the fill's colour in the expected table.
    const QColor bg(0x60, 0x90, 0xC0);
    QWidget parent;
    RopShape shape(&parent, [bg](QPainter& p, const QRect& r) {
        p.fillRect(QRect(0, 0, r.width(), r.height()), bg);
    });
    shape.setGeometry(0, 0, 33, 41);
    shape.setDrawMode(mode);
    const QImage img = shape.render();
    // Look along a band of the centre column for a pixel between two hatch
    // lines: only the fill, with the mode's operation, has touched it.
    const QRgb b = bg.rgb() & 0xFFFFFF, g = 0x00FF00;
    // The table is indexed by mode, so slot 0 is unused. For example, mode 7 expects g ^ b =
    // 0x00FF00 ^ 0x6090C0 = 0x606FC0, mode 4 expects ~g, whose low 24 bits are 0xFF00FF, and mode
    // 11 leaves the background b unchanged.
    const QRgb expected[17] = {0,      0,     ~(g | b), b & ~g, ~g,       g & ~b,
                               ~b,     g ^ b, ~(g & b), g & b,  ~(g ^ b), b,
                               b | ~g, g,     g | ~b,   g | b,  0xFFFFFF};
    bool seen = false;
    // This scans column 16, the middle of the 33-pixel width, down rows 14 to 26 around the middle
    // of the 41-pixel height. It stops at the first pixel that matches.
    for (int y = 14; y <= 26 && !seen; ++y) {
        // Only the low 24 bits are compared, because ~ also sets the alpha byte of the expected
        // value and the image pixel carries its own alpha.
        seen = (img.pixel(16, y) & 0xFFFFFF) == (expected[mode] & 0xFFFFFF);
    }
    QVERIFY2(seen, qPrintable(QString("mode %1").arg(mode)));
    // A mode outside 1 to 16 falls back to plain Source composition.
    QCOMPARE(compositionForDrawMode(99), QPainter::CompositionMode_Source);
}

void TestShell::zoomSteps() {
    const OuterTwips first = zoomStep(0), mid = zoomStep(10), last = zoomStep(20);
    // The checked steps fit a straight-line growth. Left rises by 350 twips per step, so step 10
    // gives -7700 + 3500 = -4200. Width grows by 700 per step, so step 10 gives 7000 and step 20
    // gives 14000. Height grows by 500 per step.
    QCOMPARE(first.left, -7700.0);
    QCOMPARE(first.width, 0.0);
    QCOMPARE(mid.left, -4200.0);
    QCOMPARE(mid.top, -3000.0);
    QCOMPARE(mid.width, 7000.0);
    QCOMPARE(mid.height, 5000.0);
    QCOMPARE(last.left, -700.0);
    QCOMPARE(last.width, 14000.0);
    QCOMPARE(last.height, 10000.0);
}

void TestShell::hubLoadPlacesDateAndWeekday() {
    Fixture f;
    auto* date = f.find<QLabel>("Label5");
    auto* weekday = f.find<QLabel>("Label2");
    // The date and weekday labels share a top of 316 twips and sit 1800 twips apart.
    QCOMPARE(twipsLeft(date), 10060.0);
    QCOMPARE(twipsTop(date), 316.0);
    QCOMPARE(twipsLeft(weekday), 11860.0);
    QCOMPARE(twipsTop(weekday), 316.0);
    const QDate d(2026, 12, 13);
    // The expected texts come from the system locale, so this test passes under any LANG. The
    // Chinese test pins exact strings.
    QCOMPARE(date->text(), QLocale::system().toString(d, QLocale::ShortFormat));
    QCOMPARE(weekday->text(), QLocale::system().dayName(d.dayOfWeek(), QLocale::LongFormat));
    f.hub->clockTick();
    // After a clockTick, Label1 shows the test clock's time, whose seconds read 15.
    QVERIFY(f.find<QLabel>("Label1")->text().contains("15"));
}

void TestShell::splashShowsEveryArrowAndAnOutlinedTitle() {
    Fixture f;
    QPointer<SplashWindow> splash = new SplashWindow(f.ctx, [] { return nullptr; });
    auto* arrows = splash->findChild<QLabel*>("Label3");
    // kTicksToHub ticks reach the twelfth tick, which queues the press into the hub; the arrow
    // text therefore holds twelve '>'.
    for (int n = 1; n <= SplashTicks::kTicksToHub; ++n) {
        splash->arrowTick();
    }
    // Checked before the twelfth tick's queued press unloads the splash.
    QCOMPARE(arrows->text(), QString(12, '>'));
    QCOMPARE(twipsLeft(arrows), 5400.0);
    QVERIFY2(arrows->geometry().right() < splash->width(),
             qPrintable(QString("arrows end at %1 of %2")
                            .arg(arrows->geometry().right())
                            .arg(splash->width())));
    // The twelve arrows must fit inside their own label as well as inside the splash.
    QVERIFY(QFontMetrics(arrows->font()).horizontalAdvance(arrows->text()) <= arrows->width());
    QVERIFY(splash->findChild<Label*>("Label1")->isOutlined());
    splash->close();
    settle();
}

void TestShell::hubCaptionsReadOnTheirFaces() {
    Fixture f;
    const QList<PictureButton*> buttons = f.hub->findChildren<PictureButton*>();
    // The hub carries exactly seven picture buttons. Each caption colour must reach a contrast
    // ratio of at least 4.5:1 against that button's back colour.
    QCOMPARE(buttons.size(), 7);
    for (PictureButton* b : buttons) {
        const double ratio =
            contrastRatio(b->palette().color(QPalette::ButtonText), b->backColor());
        QVERIFY2(ratio >= 4.5, qPrintable(QString("%1: %2:1").arg(b->objectName()).arg(ratio)));
    }
}

void TestShell::windowMenuChosenWithLeftButtonOnly() {
    Fixture f;
    auto* picture = f.find<QWidget>("Picture1");
    auto* menu = f.find<QMenu>("窗口");
    // A right press on Picture1 opens the 窗口 menu. The menu's first action is 最小化.
    QTest::mousePress(picture, Qt::RightButton, {}, QPoint(50, 50));
    QTRY_VERIFY(menu->isVisible());
    QAction* shrink = menu->actions()[0];
    QCOMPARE(shrink->objectName(), QString("最小化"));
    const QPoint at = menu->actionGeometry(shrink).center();
    // A right release and then a right click over 最小化 must neither shrink the hub nor close the
    // menu.
    QTest::mouseRelease(menu, Qt::RightButton, {}, at);
    QTest::mouseClick(menu, Qt::RightButton, {}, at);
    settle();
    QCOMPARE(outerTwips(f.hub.get()).width, 13545.0);
    QVERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    settle();
    // Only the left click chooses the item and shrinks the hub to 3000 twips wide.
    QCOMPARE(outerTwips(f.hub.get()).width, 3000.0);
}

void TestShell::dateAndWeekdayUnderChineseLocale() {
    // The system's formats as a Chinese desktop sets them; ctest runs this
    // once more with LANG=zh_CN.UTF-8.
    if (QLocale::system().name() != QStringLiteral("zh_CN")) {
        // The test skips rather than fails under any other locale, so a plain run of the suite
        // stays green.
        QSKIP("needs LANG=zh_CN.UTF-8 (ctest's test_shell_zh_CN runs it so)");
    }
    Fixture f;
    QCOMPARE(f.find<QLabel>("Label5")->text(), QString("2026/12/13"));
    QCOMPARE(f.find<QLabel>("Label2")->text(), QString("星期日"));
    f.hub->clockTick();
    // Label1 joins the short date and the time of the test clock.
    QCOMPARE(f.find<QLabel>("Label1")->text(), QString("2026/12/13 09:30:15"));
}

void TestShell::switching_data() {
    QTest::addColumn<QStringList>("presses");
    // Each row is a sequence of button presses. Command7 shows the music player, and every other
    // Command shows one content panel.
    QTest::addRow("each content button in turn")
        << QStringList{"Command1", "Command5", "Command2", "Command3", "Command4"};
    QTest::addRow("reverse order")
        << QStringList{"Command4", "Command3", "Command2", "Command5", "Command1"};
    QTest::addRow("music between content panels")
        << QStringList{"Command7", "Command1", "Command7", "Command3", "Command5", "Command7"};
    QTest::addRow("repeats") << QStringList{"Command2", "Command2", "Command7", "Command7",
                                            "Command4", "Command1", "Command1"};
}

void TestShell::switching() {
    QFETCH(QStringList, presses);
    Fixture f;
    bool musicLoaded = false;
    for (const QString& b : presses) {
        f.click(b);
        const QStringList visible = f.visibleContent();
        // After every press at most one content panel may be visible.
        QVERIFY2(visible.size() <= 1, qPrintable(visible.join(',')));
        // switchForButton gives the name of the panel that a button shows; the button's panel must
        // be loaded and visible.
        const PanelSwitch* sw = switchForButton(b);
        Panel* shown = f.hub->panels().loaded(sw->shows);
        QVERIFY(shown && shown->isVisible());
        if (b == "Command7") {
            musicLoaded = true;
            // A music press hides every content panel instead of showing one of its own.
            QVERIFY(visible.isEmpty());
        } else {
            QCOMPARE(visible, QStringList{sw->shows});
            // The music player survives content switches.
            QCOMPARE(f.hub->panels().loaded("Form7") != nullptr, musicLoaded);
        }
    }
}

void TestShell::samePanelTwiceKeepsItsState() {
    Fixture f;
    f.click("Command3");
    Panel* p = f.hub->panels().loaded("Form4");
    // The property and the stray move to 0,0 mark the instance. A second press must reuse the same
    // object, keep its state and put it back at 1000, 2800.
    p->setProperty("state", 42);
    moveTwips(p, 0, 0);
    f.click("Command3");
    QCOMPARE(f.hub->panels().loaded("Form4"), p);
    QCOMPARE(p->property("state").toInt(), 42);
    QCOMPARE(twipsLeft(p), 1000.0);
    QCOMPARE(twipsTop(p), 2800.0);
}

void TestShell::placementFollowsHub() {
    Fixture f;
    f.click("Command1");
    Panel* p = f.hub->panels().loaded("Form1");
    QCOMPARE(twipsLeft(p), 1000.0);
    // Content panels open 1800 twips below the hub's top, while the music player opens 1760 twips
    // below it.
    QCOMPARE(twipsTop(p), 1000.0 + 1800);
    f.click("Command7");
    Panel* m = f.hub->panels().loaded("Form7");
    QCOMPARE(twipsTop(m), 1000.0 + 1760);
    // Computed again from where the hub is at the press.
    setOuterTwips(f.hub.get(), {1500, 600, 13545, 9680});
    // Pressing the music button again with the player already open re-places it from the hub's new
    // position, 1500 and 600 + 1760.
    f.click("Command7");
    QCOMPARE(twipsLeft(m), 1500.0);
    QCOMPARE(twipsTop(m), 600.0 + 1760);
}

void TestShell::navigationThroughHubCaption() {
    Fixture f;
    f.click("Command1");
    // pressHubButton matches a button by its caption. 立即转换到汉英查询 leads to Form6 and unloads Form1,
    // 电子书库 leads to Form4, and an unknown caption changes nothing.
    f.hub->pressHubButton("立即转换到汉英查询");
    QVERIFY(f.hub->panels().loaded("Form1"));  // queued: nothing yet
    settle();
    QCOMPARE(f.visibleContent(), QStringList{"Form6"});
    QVERIFY(!f.hub->panels().loaded("Form1"));
    f.hub->pressHubButton("电子书库");
    settle();
    QCOMPARE(f.visibleContent(), QStringList{"Form4"});
    f.hub->pressHubButton("no such caption");
    settle();
    QCOMPARE(f.visibleContent(), QStringList{"Form4"});
}

void TestShell::panelOwnCloseUnloadsOnlyIt() {
    Fixture f;
    f.click("Command7");
    f.click("Command5");
    // A panel closing itself unloads only that panel; the music player stays loaded.
    f.hub->panels().loaded("Form6")->close();
    settle();
    QCOMPARE(f.hub->panels().loadedNames(), QStringList{"Form7"});
}

void TestShell::movedPanelGoesBack() {
    Fixture f;
    f.click("Command3");
    Panel* p = f.hub->panels().loaded("Form4");
    const QPoint placed = p->frameGeometry().topLeft();
    // A move the program did not make (the user dragging the title bar).
    p->move(placed + QPoint(120, 80));
    QCOMPARE(p->frameGeometry().topLeft(), placed + QPoint(120, 80));
    // QTRY_COMPARE polls the position, by default for up to five seconds, because the panel
    // returns to its placed corner some time after the move rather than at once.
    QTRY_COMPARE(p->frameGeometry().topLeft(), placed);
}

void TestShell::shrinkAndRestore() {
    Fixture f;
    f.click("Command7");
    f.click("Command1");
    // Shrinking unloads every panel and moves the hub to the corner, 3000 by 700 twips.
    f.hub->shrink();
    settle();
    QVERIFY(f.hub->panels().loadedNames().isEmpty());
    OuterTwips g = outerTwips(f.hub.get());
    QCOMPARE(QList<double>({g.left, g.top, g.width, g.height}), QList<double>({0, 0, 3000, 700}));
    f.hub->restore();
    g = outerTwips(f.hub.get());
    // After a restore the hub is 9660 twips high, not the fixture's 9680. The exitClimb rows allow
    // for both heights.
    QCOMPARE(QList<double>({g.left, g.top, g.width, g.height}),
             QList<double>({1000, 1000, 13545, 9660}));
    QVERIFY(f.hub->panels().loadedNames().isEmpty());
    auto* menu = f.find<QMenu>("窗口");
    QCOMPARE(menu->title(), QString("窗口(&w)"));
    // The menu's title and its shortcuts, Ctrl+M on the first action and Ctrl+H on the second, are
    // checked after a restore.
    QCOMPARE(menu->actions()[0]->shortcut(), QKeySequence("Ctrl+M"));
    QCOMPARE(menu->actions()[1]->shortcut(), QKeySequence("Ctrl+H"));
}

void TestShell::panelOpenedInTheCornerFollowsTheRestore() {
    Fixture f;
    f.hub->shrink();
    f.click("Command3");
    Panel* p = f.hub->panels().loaded("Form4");
    QVERIFY(p);
    OuterTwips g = outerTwips(p);
    // A panel opened while the hub is shrunk is placed from the hub's corner position: left 0, and
    // top 0 + 1800.
    QCOMPARE(QPointF(g.left, g.top), QPointF(0, 1800));
    // Panels stay above the hub: left in the corner, this one would cover
    // the restored hub's buttons.
    f.hub->restore();
    g = outerTwips(p);
    // Restore moves the open panel to the restored hub's placement and keeps it loaded.
    QCOMPARE(QPointF(g.left, g.top), QPointF(1000, 2800));
    QCOMPARE(f.hub->panels().loadedNames(), QStringList{"Form4"});
}

void TestShell::rightPressOpensWindowMenu() {
    Fixture f;
    auto* picture = f.find<QWidget>("Picture1");
    auto* menu = f.find<QMenu>("窗口");
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseClick(picture, Qt::MiddleButton, {}, QPoint(50, 50));
    // Left and middle clicks on Picture1 must not open the window menu; only a right press does.
    QVERIFY(!menu->isVisible());
    QTest::mousePress(picture, Qt::RightButton, {}, QPoint(50, 50));
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
}

void TestShell::studioLabelOpensWebUnlessExiting() {
    Fixture f;
    auto* studio = f.find<QLabel>("Label3");
    QCOMPARE(studio->text(), QString("制作:Zanq工作室"));
    // Clicking the studio label shows Form3, as a content button would.
    QTest::mouseClick(studio, Qt::LeftButton);
    settle();
    QCOMPARE(f.visibleContent(), QStringList{"Form3"});
    // Once the exit has started, neither the label nor the studio menu item loads a panel.
    f.hub->startExit();
    settle();
    QTest::mouseClick(studio, Qt::LeftButton);
    settle();
    QVERIFY(f.hub->panels().loadedNames().isEmpty());
    // The studio menu item's press meets a disabled button and does nothing.
    f.hub->findChild<QAction*>("Zanq工作室")->trigger();
    settle();
    QVERIFY(f.hub->panels().loadedNames().isEmpty());
}

void TestShell::closingHubUnloadsEverything() {
    Fixture f;
    f.click("Command7");
    f.click("Command2");
    // The spy checks that closing the hub unloads the music player exactly once, not twice.
    QSignalSpy unloaded(f.hub->panels().loaded("Form7"), &Panel::unloaded);
    f.hub->close();
    settle();
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(f.hub->panels().loadedNames().isEmpty());
}

void TestShell::exitMessages_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("message");
    // Each message covers 20 units of progress, starting at its lower bound: 19.9 still shows the
    // first message, while exactly 20 shows the second. From 80 to the end of the bar, the last
    // message stays.
    QTest::addRow("start") << 0.0f << "正在处理内存信息：…";
    QTest::addRow("just below 20") << 19.9f << "正在处理内存信息：…";
    QTest::addRow("exactly 20") << 20.0f << "正在处理缓存资源：…";
    QTest::addRow("exactly 40") << 40.0f << "正在保存当前信息：…";
    QTest::addRow("exactly 60") << 60.0f << "正在完成信息记录：…";
    QTest::addRow("exactly 80") << 80.0f << "正在完成退出…";
    QTest::addRow("end") << 98.4f << "正在完成退出…";
}

void TestShell::exitMessages() {
    QFETCH(float, value);
    QFETCH(QString, message);
    QCOMPARE(ExitSequence::messageFor(value), message);
}

void TestShell::exitProgressEndsOn124thTick() {
    ExitSequence s;
    for (int i = 1; i <= 123; ++i) {
        // The progress value is 98.4 after 123 ticks, which is 0.8 per tick. Only the 124th tick
        // reports the end, with the value at 99.2, still below 100.
        QVERIFY2(!s.progressTick(), qPrintable(QString::number(i)));
    }
    QVERIFY(qAbs(s.value() - 98.4f) < 0.01f);
    QVERIFY(s.progressTick());
    QVERIFY(s.value() < 100);
}

void TestShell::exitClimb_data() {
    QTest::addColumn<double>("hubHeight");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("stopTop");
    // The farewell starts 100 twips above the hub's bottom and rises 20 twips per tick. From 9580,
    // 330 ticks reach 2980. From 9560, 329 ticks reach 2980. A shrunk hub's farewell, which starts
    // at 600, still takes one tick and stops at 580.
    QTest::addRow("after start") << 9680.0 << 330 << 2980.0;
    QTest::addRow("after restore") << 9660.0 << 329 << 2980.0;
    QTest::addRow("shrunk hub") << 700.0 << 1 << 580.0;
}

void TestShell::exitClimb() {
    QFETCH(double, hubHeight);
    QFETCH(int, ticks);
    QFETCH(double, stopTop);
    ExitSequence s;
    s.start(hubHeight);
    QCOMPARE(s.farewellTop(), hubHeight - 100);
    int n = 0;
    while (s.climbing()) {
        s.scrollTick();
        ++n;
    }
    QCOMPARE(n, ticks);
    QCOMPARE(s.farewellTop(), stopTop);
    // farewellText separates its lines with '\r' and places the host it is given into the fourth
    // line.
    const QStringList lines = ExitSequence::farewellText("h.example").split('\r');
    QCOMPARE(lines, QStringList(
                        {"谢谢使用", "", "欢迎访问Zanq工作室", "http://h.example", "", "see you"}));
}

void TestShell::exitSequenceOnHub() {
    Fixture f;
    f.click("Command7");
    f.click("Command4");
    QSignalSpy musicUnloaded(f.hub->panels().loaded("Form7"), &Panel::unloaded);
    auto* message = f.find<QLabel>("Label6");
    auto* farewell = f.find<QLabel>("Label7");
    QVERIFY(!message->isVisible());
    // Command6 starts the exit: the message appears and the farewell is placed at 9680 - 100 =
    // 9580 twips.
    f.find<QAbstractButton>("Command6")->click();
    QCOMPARE(message->text(), QString("正在安全退出…"));
    QCOMPARE(twipsTop(farewell), 9580.0);
    // The test ticks by hand from here on.
    f.hub->findChild<QTimer*>("Timer2")->stop();
    f.hub->findChild<QTimer*>("Timer4")->stop();
    settle();
    QCOMPARE(musicUnloaded.count(), 1);
    QVERIFY(f.hub->panels().loadedNames().isEmpty());
    QVERIFY(message->isVisible());
    QVERIFY(f.find<QProgressBar>("ProgressBar1")->isVisible());
    // During the exit every button except Command6 is disabled, so a second 退出 can still be
    // pressed.
    for (const char* b : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command7"}) {
        QVERIFY(!f.find<QAbstractButton>(b)->isEnabled());
    }
    QVERIFY(f.find<QAbstractButton>("Command6")->isEnabled());

    for (int i = 0; i < 51; ++i) {  // 40.8: clear of the 40 boundary
        f.hub->progressTick();
        f.hub->scrollTick();
    }
    // The message changes only on messageTick, even though the progress value has already passed
    // 40.
    f.hub->messageTick();
    QCOMPARE(message->text(), QString("正在保存当前信息：…"));
    const float before = f.hub->exitSequence().value();
    // A second 退出 restarts the climb, not the bar.
    f.hub->startExit();
    QCOMPARE(twipsTop(farewell), outerTwips(f.hub.get()).height - 100);
    QCOMPARE(f.hub->exitSequence().value(), before);

    // 51 + 72 = 123 ticks leave the hub visible at about 98.4. The 124th tick ends the sequence
    // and hides the hub.
    for (int i = 0; i < 72; ++i) {
        f.hub->progressTick();
    }
    QVERIFY(f.hub->isVisible());
    f.hub->progressTick();
    QVERIFY(!f.hub->isVisible());
}

void TestShell::pluginPanels_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("reason");
    // Both plugins are looked for in this build folder.
    const QString fake = QStringLiteral(WORVEL_FAKE_PLUGIN_FOLDER);
    QTest::addRow("loads and gives its panel") << fake << "worvel_fakepanel"
                                               << "Form7" << true << "";
    QTest::addRow("back end cannot start") << fake << "worvel_fakepanel"
                                           << "Form3" << false << "no back end";
    QTest::addRow("no such plugin") << fake << "worvel_nothing"
                                    << "Form7" << false << "找不到插件文件";
    // The needsabsent plugin's own load fails because its library lies where no loader looks. The
    // box must then name the missing library file.
    QTest::addRow("a library the plugin needs is not installed")
        << fake << "worvel_needsabsent"
        << "Form3" << false << "libworvel_absentlib.so";
}

void TestShell::pluginPanels() {
    QFETCH(QString, folder);
    QFETCH(QString, plugin);
    QFETCH(QString, panel);
    QFETCH(bool, loads);
    QFETCH(QString, reason);
    Fixture f;
    f.ctx.pluginFolder = folder;
    // The plugin factory replaces the fixture's placeholder for this one panel name. When loading
    // fails, "无法启动" is the prefix of the box text.
    f.hub->panels().setFactory(panel, pluginPanelFactory(f.ctx, plugin, panel, "无法启动"));
    // Form7 is reached through the music button. For this test, Command2 is taken to be the button
    // that shows Form3.
    f.click(panel == "Form7" ? "Command7" : "Command2");
    Panel* p = f.hub->panels().loaded(panel);
    QCOMPARE(p != nullptr, loads);
    if (loads) {
        QVERIFY(p->isVisible());
        QVERIFY(f.dialogs.shown().isEmpty());
    } else {
        QCOMPARE(f.dialogs.shown().size(), 1);
        // A failure shows exactly one box. Its text starts with the prefix and contains the
        // plugin's or the loader's reason.
        QVERIFY(f.dialogs.texts().first().startsWith("无法启动"));
        QVERIFY2(f.dialogs.texts().first().contains(reason), qPrintable(f.dialogs.texts().first()));
    }
}

void TestShell::endingsRunPanelCloses_data() {
    // canSave false points the data folder at a missing directory, so the fake panel's file open
    // fails as it unloads.
    QTest::addColumn<int>("signal");  // 0: the event loop is told to end
    QTest::addColumn<bool>("canSave");
    QTest::addRow("a quit saves the plugin panel") << 0 << true;
    QTest::addRow("SIGTERM saves without the farewell") << int(SIGTERM) << true;
    QTest::addRow("SIGHUP saves") << int(SIGHUP) << true;
    QTest::addRow("SIGINT saves") << int(SIGINT) << true;
    QTest::addRow("a failed save during a quit is logged, not shown") << 0 << false;
    QTest::addRow("a failed save during SIGTERM is logged, not shown") << int(SIGTERM) << false;
}

void TestShell::endingsRunPanelCloses() {
    QFETCH(int, signal);
    QFETCH(bool, canSave);
    // The temporary folder is declared before the fixture and so is destroyed after it; any later
    // unload still writes into a folder that exists.
    QTemporaryDir dir;
    Fixture f;
    f.ctx.pluginFolder = QStringLiteral(WORVEL_FAKE_PLUGIN_FOLDER);
    f.ctx.dataFolder = canSave ? dir.path() : dir.filePath("missing");
    f.hub->panels().setFactory("Form7",
                               pluginPanelFactory(f.ctx, "worvel_fakepanel", "Form7", "无法启动"));
    f.click("Command7");
    f.click("Command1");
    QCOMPARE(f.hub->panels().loadedNames(), QStringList({"Form1", "Form7"}));
    QSignalSpy player(f.hub->panels().loaded("Form7"), &Panel::unloaded);
    QSignalSpy page(f.hub->panels().loaded("Form1"), &Panel::unloaded);

    // The callback unloads every panel. watch hooks the application's quit, and watchSignals must
    // succeed before a signal is raised.
    ProgramEnd ending(f.ctx, [&f] { f.hub->panels().unloadAll(); });
    ending.watch(qApp);
    if (signal != 0) {
        QVERIFY(ending.watchSignals());
    }
    if (!canSave) {
        // An ignored message that never arrives fails the test, so this also proves that the
        // failed save was logged.
        QTest::ignoreMessage(QtWarningMsg, "Worvel 结束时的提示：fake panel cannot save");
    }
    // exit, not quit: Qt's quit may close the windows itself first, and the
    // quit's own hook is what this proves.
    QTimer::singleShot(0, &ending, [signal] {
        if (signal != 0) {
            ::raise(signal);
        } else {
            QCoreApplication::exit(0);
        }
    });
    // An ending that never comes fails instead of hanging.
    QTimer never;
    never.setSingleShot(true);
    never.callOnTimeout([] { QCoreApplication::exit(1); });
    never.start(20000);
    // exec returns 0 through the quit or the signal's ending, and 1 if the 20-second timer fires
    // first.
    QCOMPARE(QCoreApplication::exec(), 0);

    QCOMPARE(player.count(), 1);
    QCOMPARE(page.count(), 1);
    QVERIFY(f.hub->panels().loadedNames().isEmpty());
    QCOMPARE(QFileInfo::exists(dir.filePath("fake-panel.txt")), canSave);
    // The save failure reached the log (ignoreMessage), not a box.
    QVERIFY(f.dialogs.shown().isEmpty());
    // Once the ending is over, the context's dialogs must again be the fixture's test dialogs.
    QCOMPARE(f.ctx.dialogs, &f.dialogs);
    // endingSignal reports the signal that ended the run, or 0 for a plain quit.
    QCOMPARE(ending.endingSignal(), signal);
    // No farewell sequence: the buttons stay enabled, the bar hidden.
    QVERIFY(f.find<QAbstractButton>("Command1")->isEnabled());
    QVERIFY(f.find("ProgressBar1")->isHidden());
    if (signal != 0) {
        // From the first signal on, the next one takes its default action
        // and ends the program at once.
        for (int s : {SIGTERM, SIGHUP, SIGINT}) {
            struct sigaction now {};
            QCOMPARE(::sigaction(s, nullptr, &now), 0);
            QVERIFY2(now.sa_handler == SIG_DFL, qPrintable(QString::number(s)));
        }
    }
}

// QTEST_MAIN builds the application object and runs every declared test slot. The word book test
// defined below it is still run.
QTEST_MAIN(TestShell)
// 生词本 in the 窗口 menu: the store is not touched until the menu opens,
// the item then shows today's count, and the window opens where panels do.
void TestShell::wordBookFromTheWindowMenu() {
    QTemporaryDir folder;
    Fixture f;
    const QString path = folder.filePath("learner.sqlite");
    // The learner's store file is created lazily. Until the menu opens it must not exist at this
    // path.
    Learner learner(f.dialogs, f.clock, path);
    f.ctx.learner = &learner;
    auto* menu = f.find<QMenu>("窗口");
    QAction* item = nullptr;
    for (QAction* a : menu->actions()) {
        // The loop keeps the last action named 生词本 and leaves item null if there is none.
        item = a->objectName() == "生词本" ? a : item;
    }
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("生词本"));
    QVERIFY(!QFile::exists(path));
    // Emitting aboutToShow by hand refreshes the item's count without opening the menu; before the
    // first emission the item shows only its plain name.
    emit menu->aboutToShow();
    QCOMPARE(item->text(), QStringLiteral("生词本（今天 0 个）"));
    WordRecord w;
    w.key = "hello";
    w.addedAt = f.clock.now();
    // A word added at the clock's current time counts as today's, so the next refresh shows 1.
    QVERIFY(learner.addWord(nullptr, w) == WordAddOutcome::Added);
    emit menu->aboutToShow();
    QCOMPARE(item->text(), QStringLiteral("生词本（今天 1 个）"));

    item->trigger();
    settle();
    auto* book = f.hub->findChild<QWidget*>("WordBook");
    QVERIFY(book && book->isVisible());
    QCOMPARE(twipsLeft(book), 1000.0);
    // The word book opens where content panels do: the hub's left, and its top plus 1800.
    QCOMPARE(twipsTop(book), 1000.0 + 1800);
    // Shrinking the hub closes it with the panels.
    f.hub->shrink();
    settle();
    // After the shrink, the word book must be gone, not merely hidden, and no box may have been
    // shown.
    QVERIFY(!f.hub->findChild<QWidget*>("WordBook"));
    QVERIFY(f.dialogs.shown().isEmpty());
}

#include "test_shell.moc"
