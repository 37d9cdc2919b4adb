// The web panel on a fake browser: its rules (caption, size, where a page may
// go, dialogs, download names, start as root), its controls, and how it takes
// its size from the English–Chinese panel.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QWindow>
#include <QtTest>
#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

#include "appcontext.h"
#include "dialogs.h"
#include "fakebrowser.h"
#include "hubwindow.h"
#include "panel.h"
#include "panelplugin.h"
#include "pluginloader.h"
#include "pluginpanels.h"
#include "testcontext.h"
#include "twips.h"
#include "webpanel.h"
#include "webrules.h"

using namespace worvel;

namespace {

// Drains queued clicks (press-a-button) and deferred deletes.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

const QString S = kStudioSuffix;
const QString M = kDownloadMarker;

// Plays events written as "begin", "end" or "title:<text>".
void play(CaptionCycle& c, const QStringList& events) {
    for (const QString& e : events) {
        if (e == QStringLiteral("begin")) {
            c.downloadBegin();
        } else if (e == QStringLiteral("end")) {
            c.downloadComplete();
        } else {
            c.titleChanged(e.mid(6));
        }
    }
}

struct PanelFixture {
    AppContext ctx;
    FakeBrowser* browser = new FakeBrowser;
    std::unique_ptr<WebPanel> panel{new WebPanel(ctx, std::unique_ptr<Browser>(browser))};

    template <typename T = QWidget>
    T* find(const QString& name) {
        T* w = panel->findChild<T*>(name);
        [&] { QVERIFY2(w, qPrintable(name)); }();
        return w;
    }
    QComboBox* box() { return find<QComboBox>(QStringLiteral("Combo1")); }
    QStringList items() {
        QStringList out;
        for (int i = 0; i < box()->count(); ++i) {
            out << box()->itemText(i);
        }
        return out;
    }
};

// An English–Chinese panel stand-in that counts its loads.
int form1Loads = 0;
class CountingPanel : public Panel {
public:
    CountingPanel() : Panel(QStringLiteral("Form1"), QStringLiteral("英汉查询页")) {
        ++form1Loads;
        applyPanelLook(this, {objectName(), windowTitle(), 12000, 7000, false, false});
    }
};

}  // namespace

class TestWebPanel : public QObject {
    Q_OBJECT
private slots:
    void captionTexts() {
        QCOMPARE(kStudioSuffix.size(), 24);
        QCOMPARE(kDownloadMarker.size(), 23);
        QVERIFY(kDownloadMarker.startsWith(QLatin1Char(' ')));
        QVERIFY(kDownloadMarker.endsWith(QChar(0x2026)));
    }

    void captionCycle_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("caption");
        const QString start = kWebCaption;
        QTest::addRow("a title replaces everything")
            << start << QStringList{"title:Home"} << "Home" + S;
        QTest::addRow("a second title replaces the first, marker and all")
            << start << QStringList{"title:A", "begin", "title:B"} << "B" + S;
        QTest::addRow("begin then end gives back the titled caption")
            << start << QStringList{"title:Home", "begin", "end"} << "Home" + S;
        QTest::addRow("begin, title, end keeps the new title whole")
            << start << QStringList{"title:Home", "begin", "title:A long page title here", "end"}
            << "A long page title here" + S;
        QTest::addRow("a title of exactly 23 characters survives the end")
            << start << QStringList{"begin", "title:" + QString(23, QLatin1Char('x')), "end"}
            << QString(23, QLatin1Char('x')) + S;
        QTest::addRow("first download after load") << start << QStringList{"begin"} << start + M;
        QTest::addRow("first download ends before any title")
            << start << QStringList{"begin", "end"} << start;
        QTest::addRow("nested loads take back one marker each")
            << start << QStringList{"title:T", "begin", "begin", "end"} << "T" + S + M;
        QTest::addRow("nested loads end on the titled caption")
            << start << QStringList{"title:T", "begin", "begin", "end", "end"} << "T" + S;
        QTest::addRow("an end without a begin changes nothing")
            << start << QStringList{"title:T", "end", "end"} << "T" + S;
        QTest::addRow("a caption shorter than the marker stays")
            << QStringLiteral("短") << QStringList{"end"} << QStringLiteral("短");
        QTest::addRow("an empty title leaves the suffix")
            << start << QStringList{"title:", "begin", "end"} << S;
        QTest::addRow("a title that itself ends with the marker text")
            << start << QStringList{"begin", "title:page" + M, "end"} << "page" + M + S;
    }
    void captionCycle() {
        QFETCH(QString, start);
        QFETCH(QStringList, events);
        QFETCH(QString, caption);
        CaptionCycle c(start);
        play(c, events);
        QCOMPARE(c.caption(), caption);
    }

    void loadShowsHomePageAndPresets() {
        PanelFixture f;
        QCOMPARE(f.panel->objectName(), QStringLiteral("Form3"));
        QCOMPARE(f.panel->windowTitle(), kWebCaption);
        QCOMPARE(f.browser->navigations, QStringList{kHomePage});
        QCOMPARE(f.box()->currentText(), kHomePage);
        QCOMPARE(f.items(), (QStringList{"www.baidu.com", "www.google.com", "www.hao123.com"}));
        QCOMPARE(f.find<QAbstractButton>("Command1")->text(), QStringLiteral("go→"));
        QCOMPARE(f.find<QAbstractButton>("Command2")->text(), QStringLiteral("在线翻译"));
        QCOMPARE(f.find<QAbstractButton>("Command6")->text(), QStringLiteral("作者联系"));
        QCOMPARE(f.find<QLabel>("Label1")->text(), QStringLiteral("打开 http://"));
        QVERIFY(f.find("Line1"));
        QCOMPARE(f.find("WebBrowser1"), f.browser->widget());
        QCOMPARE(f.browser->widget()->parentWidget(), f.panel.get());
    }

    void goTwiceAddsTwoEntries() {
        PanelFixture f;
        f.box()->setEditText(QStringLiteral("127.0.0.1:8080/a b"));
        f.find<QAbstractButton>("Command1")->click();
        f.find<QAbstractButton>("Command1")->click();
        QCOMPARE(f.browser->navigations.mid(1),
                 (QStringList{"127.0.0.1:8080/a b", "127.0.0.1:8080/a b"}));
        QCOMPARE(f.items().mid(3), (QStringList{"127.0.0.1:8080/a b", "127.0.0.1:8080/a b"}));
        QCOMPARE(f.box()->currentText(), QStringLiteral("127.0.0.1:8080/a b"));
    }

    void enterInTheBoxIsGo() {
        PanelFixture f;
        f.panel->show();
        f.box()->setEditText(QStringLiteral("localhost"));
        QTest::keyClick(f.box(), Qt::Key_Return);
        QCOMPARE(f.browser->navigations.size(), 1);  // queued: after the key's handler
        settle();
        QCOMPARE(f.browser->navigations.mid(1), QStringList{"localhost"});
        // One entry, from go→ alone: the box itself adds nothing on Enter.
        QCOMPARE(f.items().mid(3), QStringList{"localhost"});
        QCOMPARE(f.box()->currentText(), QStringLiteral("localhost"));
    }

    void translateAddsItsPage() {
        PanelFixture f;
        f.box()->setEditText(QStringLiteral("typed"));
        f.find<QAbstractButton>("Command2")->click();
        QCOMPARE(f.browser->navigations.last(), QStringLiteral("http://www.hao123.com/ss/fy.htm"));
        QCOMPARE(f.items().last(), QStringLiteral("http://www.hao123.com/ss/fy.htm"));
        QCOMPARE(f.box()->currentText(), QStringLiteral("typed"));
    }

    void contactAuthorSetsTextOnly() {
        PanelFixture f;
        f.find<QAbstractButton>("Command1")->click();
        f.box()->setEditText(QStringLiteral("elsewhere"));
        f.find<QAbstractButton>("Command6")->click();
        QCOMPARE(f.browser->navigations.last(), kHomePage);
        QCOMPARE(f.box()->currentText(), kHomePage);
        QCOMPARE(f.items().size(), 4);
    }

    void browserEventsDriveTheCaption() {
        PanelFixture f;
        emit f.browser->downloadBegin();
        QCOMPARE(f.panel->windowTitle(), kWebCaption + M);
        emit f.browser->titleChanged(QStringLiteral("本地页面"));
        QCOMPARE(f.panel->windowTitle(), QStringLiteral("本地页面") + S);
        emit f.browser->downloadBegin();
        emit f.browser->downloadComplete();
        QCOMPARE(f.panel->windowTitle(), QStringLiteral("本地页面") + S);
        // A page title may hold Qt's placeholder for the modified mark.
        f.panel->show();
        emit f.browser->titleChanged(QStringLiteral("a[*]b"));
        QCOMPARE(f.panel->windowHandle()->title(), QStringLiteral("a[*]b") + S);
    }

    void browserFollowsWindow_data() {
        QTest::addColumn<QSize>("window");
        QTest::addRow("design size") << QSize(895, 537);
        QTest::addRow("larger") << QSize(1200, 900);
        QTest::addRow("smaller") << QSize(400, 200);
        QTest::addRow("lower than the strip above the browser") << QSize(300, 20);
    }
    void browserFollowsWindow() {
        QFETCH(QSize, window);
        PanelFixture f;
        f.panel->show();
        f.panel->resize(window);
        QCOMPARE(f.panel->size(), window);
        // Inside the client area: as wide, and as tall less 615 twips (41
        // pixels); never less than nothing.
        QCOMPARE(f.browser->widget()->geometry(),
                 QRect(0, 40, window.width(), std::max(0, window.height() - 41)));
        QVERIFY(f.panel->rect().contains(f.browser->widget()->geometry()) ||
                f.browser->widget()->height() == 0);
    }

    // The outer size less the frame: a frame of 4 px sides and a 22 px
    // caption must not push the page's bottom (its scroll bar) out of sight.
    void browserSizeRule_data() {
        QTest::addColumn<QSizeF>("outer");
        QTest::addColumn<QMarginsF>("frame");
        QTest::addColumn<QSizeF>("browser");
        QTest::addRow("no frame (no window manager)")
            << QSizeF(13425, 8055) << QMarginsF() << QSizeF(13425, 8055 - 615);
        QTest::addRow("a window manager's frame")
            << QSizeF(13545, 8445) << QMarginsF(60, 330, 60, 60) << QSizeF(13425, 8055 - 615);
        QTest::addRow("lower than frame and strip")
            << QSizeF(3000, 700) << QMarginsF(60, 330, 60, 60) << QSizeF(2880, 0);
        QTest::addRow("narrower than the frame")
            << QSizeF(100, 100) << QMarginsF(60, 330, 60, 60) << QSizeF(0, 0);
    }
    void browserSizeRule() {
        QFETCH(QSizeF, outer);
        QFETCH(QMarginsF, frame);
        QFETCH(QSizeF, browser);
        QCOMPARE(browserSizeTwips(outer, frame), browser);
    }

    // Where a page may take the panel by itself, and which new windows are
    // taken in: the address box must never show an address the page chose
    // that is not a web address.
    void navigationRules_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("userAsked");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("newWindow");
        const QString site = QStringLiteral("http://127.0.0.1:8000/a");
        QTest::addRow("a link to another web site")
            << "https://www.example.org/x" << site << false << true << true;
        QTest::addRow("a page's data: address")
            << "data:text/html,<b>hi</b>" << site << false << false << false;
        QTest::addRow("a page's javascript: address")
            << "javascript:alert(1)" << site << false << false << false;
        QTest::addRow("a page's about:blank") << "about:blank" << site << false << false << false;
        QTest::addRow("a page's file: address")
            << "file:///etc/passwd" << site << false << false << false;
        QTest::addRow("a page's blob: address")
            << "blob:http://127.0.0.1:8000/1-2-3" << site << false << false << false;
        QTest::addRow("a web address without host")
            << "http:///x" << site << false << false << false;
        QTest::addRow("the user's own file: address")
            << "file:///tmp/notes.html" << site << true << true << false;
        QTest::addRow("the start page's link within itself")
            << "qrc:/worvel/web/other.html"
            << "qrc:/worvel/web/home.html" << false << true << false;
        QTest::addRow("a local page's link to its neighbour")
            << "file:///tmp/b.html"
            << "file:///tmp/a.html" << false << true << false;
        QTest::addRow("about:blank from about:blank") << "about:blank"
                                                      << "about:blank" << false << false << false;
        QTest::addRow("a page on nothing yet") << "data:text/html,x"
                                               << "" << false << false << false;
    }
    void navigationRules() {
        QFETCH(QString, target);
        QFETCH(QString, current);
        QFETCH(bool, userAsked);
        QFETCH(bool, allowed);
        QFETCH(bool, newWindow);
        QCOMPARE(mainFrameNavigationAllowed(QUrl(target), QUrl(current), userAsked), allowed);
        QCOMPARE(newWindowAllowed(QUrl(target), true), newWindow);
        QVERIFY(!newWindowAllowed(QUrl(target), false));
    }

    void addressTextHidesUserInfo() {
        QCOMPARE(addressText(QUrl(QStringLiteral("http://www.baidu.com@evil.example/x"))),
                 QStringLiteral("http://evil.example/x"));
        QCOMPARE(addressText(QUrl(QStringLiteral("https://me:secret@site.example/"))),
                 QStringLiteral("https://site.example/"));
        QCOMPARE(addressText(QUrl(kHomePage)), kHomePage);
    }

    // Three dialogs in a quick row bring the offer; a pause starts over.
    void dialogFlood() {
        DialogFlood flood;
        QVERIFY(!flood.opening(0));
        flood.closed(1000);
        QVERIFY(!flood.opening(1500));
        flood.closed(2000);
        QVERIFY(flood.opening(2100));  // the third in a row
        flood.closed(2200);
        QVERIFY(flood.opening(2300));  // and every one after it
        flood.closed(2400);
        QVERIFY(!flood.opening(2400 + DialogFlood::kQuickMs));  // after a pause
        flood.closed(9000);
        QVERIFY(!flood.blocked());
        flood.block();
        QVERIFY(flood.blocked());
        flood.reset();
        QVERIFY(!flood.blocked());
        QVERIFY(!flood.opening(9100));
    }

    void safeDownloadName_data() {
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("name");
        QTest::addRow("plain") << "words.txt"
                               << "words.txt";
        QTest::addRow("Chinese and spaces kept") << "英语 九百句.pdf"
                                                 << "英语 九百句.pdf";
        QTest::addRow("a path's last part") << "../../.bashrc"
                                            << "bashrc";
        QTest::addRow("a Windows path") << "C:\\x\\evil.exe"
                                        << "evil.exe";
        QTest::addRow("control characters dropped") << "a\nb\tc\u202Egnp.exe"
                                                    << "abcgnp.exe";
        QTest::addRow("nothing left") << "..."
                                      << "download";
        QTest::addRow("empty") << ""
                               << "download";
        QTest::addRow("too long keeps its extension")
            << QString(300, QLatin1Char('a')) + ".zip" << QString(196, QLatin1Char('a')) + ".zip";
    }
    void safeDownloadName() {
        QFETCH(QString, suggested);
        QFETCH(QString, name);
        QCOMPARE(worvel::safeDownloadName(suggested), name);
    }

    void uniqueFileNames() {
        const QSet<QString> taken{"a.txt", "a (1).txt", "a (2).txt", "notes", "x.tar.gz"};
        const auto isTaken = [&](const QString& n) { return taken.contains(n); };
        QCOMPARE(uniqueFileName("b.txt", isTaken), QStringLiteral("b.txt"));
        QCOMPARE(uniqueFileName("a.txt", isTaken), QStringLiteral("a (3).txt"));
        QCOMPARE(uniqueFileName("notes", isTaken), QStringLiteral("notes (1)"));
        QCOMPARE(uniqueFileName("x.tar.gz", isTaken), QStringLiteral("x.tar (1).gz"));
    }

    void downloadProgress() {
        QCOMPARE(downloadProgressText("a.zip", 450, 1000), QStringLiteral("a.zip 45%"));
        QCOMPARE(downloadProgressText("a.zip", 1000, 1000), QStringLiteral("a.zip 100%"));
        QCOMPARE(downloadProgressText("a.zip", 1572864, -1), QStringLiteral("a.zip 1.5 MB"));
        QCOMPARE(captionWithFiles("T" + S, QString()), "T" + S);
        QCOMPARE(captionWithFiles("T" + S, "a.zip 45%"), "T" + S + M + " a.zip 45%");
        // A page loading meanwhile: one marker, not two.
        QCOMPARE(captionWithFiles("T" + S + M, "a.zip 45%"), "T" + S + M + " a.zip 45%");
    }

    void webStart_data() {
        QTest::addColumn<bool>("root");
        QTest::addColumn<QString>("optIn");
        QTest::addColumn<QString>("qtDisable");
        QTest::addColumn<int>("rule");
        QTest::addRow("a user keeps the sandbox") << false << ""
                                                  << "" << int(WebStart::Sandboxed);
        QTest::addRow("a user keeps it whatever is set") << false << "1"
                                                         << "" << int(WebStart::Sandboxed);
        QTest::addRow("root without the opt-in is refused") << true << ""
                                                            << "" << int(WebStart::RefusedAsRoot);
        QTest::addRow("root with 0 is refused") << true << "0"
                                                << "" << int(WebStart::RefusedAsRoot);
        QTest::addRow("root with the opt-in") << true << "1"
                                              << "" << int(WebStart::WithoutSandbox);
        QTest::addRow("root with Qt's own switch, set by the user")
            << true << ""
            << "1" << int(WebStart::WithoutSandbox);
    }
    void webStart() {
        QFETCH(bool, root);
        QFETCH(QString, optIn);
        QFETCH(QString, qtDisable);
        QFETCH(int, rule);
        QCOMPARE(int(webStartRule(root, optIn, qtDisable)), rule);
    }

    // The box follows the page's real address, except while the user types.
    void addressBoxFollowsThePage() {
        PanelFixture f;
        f.panel->show();
        emit f.browser->addressChanged(QStringLiteral("http://127.0.0.1:1/real"));
        QCOMPARE(f.box()->currentText(), QStringLiteral("http://127.0.0.1:1/real"));
        QTest::keyClicks(f.box()->lineEdit(), QStringLiteral("x"));
        const QString typed = f.box()->currentText();
        emit f.browser->addressChanged(QStringLiteral("http://127.0.0.1:1/other"));
        QCOMPARE(f.box()->currentText(), typed);
        // go→ takes the typed text; then the box follows again.
        f.find<QAbstractButton>("Command1")->click();
        QCOMPARE(f.browser->navigations.last(), typed);
        emit f.browser->addressChanged(QStringLiteral("http://127.0.0.1:1/went"));
        QCOMPARE(f.box()->currentText(), QStringLiteral("http://127.0.0.1:1/went"));
        QCOMPARE(f.items().size(), 4);
    }

    // Esc stops the load and puts the page's own address back; F5 reloads;
    // both from the panel's menu too.
    void stopAndReloadKeys() {
        PanelFixture f;
        f.panel->show();
        QVERIFY(QTest::qWaitForWindowActive(f.panel.get()));
        f.browser->shown = QStringLiteral("http://127.0.0.1:1/stays");
        emit f.browser->downloadBegin();
        f.box()->setEditText(QStringLiteral("127.0.0.1:1/slow"));
        f.browser->widget()->setFocus();
        QTest::keyClick(f.browser->widget(), Qt::Key_Escape);
        QCOMPARE(f.browser->calls, QStringList{"stop"});
        QCOMPARE(f.box()->currentText(), f.browser->shown);
        QTest::keyClick(f.browser->widget(), Qt::Key_F5);
        QCOMPARE(f.browser->calls, (QStringList{"stop", "reload"}));
    }

    void unresponsivePageAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("calls");
        QTest::addRow("yes ends the page") << int(BoxAnswer::Yes) << QStringList{"end"};
        QTest::addRow("no waits") << int(BoxAnswer::No) << QStringList{};
    }
    void unresponsivePageAsks() {
        QFETCH(int, answer);
        QFETCH(QStringList, calls);
        ScriptedDialogs dialogs;
        dialogs.queueAnswer(BoxAnswer(answer));
        PanelFixture f;
        f.ctx.dialogs = &dialogs;
        emit f.browser->pageUnresponsive();
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().first().box.buttons, BoxButtons::YesNo);
        QVERIFY(dialogs.shown().first().box.text.contains(QStringLiteral("没有响应")));
        QCOMPARE(f.browser->calls, calls);
    }

    void fileProgressInTheCaption() {
        PanelFixture f;
        emit f.browser->titleChanged(QStringLiteral("页"));
        emit f.browser->fileDownloadProgress(QStringLiteral("a.zip 45%"));
        QCOMPARE(f.panel->windowTitle(),
                 QStringLiteral("页") + S + M + QStringLiteral(" a.zip 45%"));
        emit f.browser->fileDownloadProgress(QString());
        QCOMPARE(f.panel->windowTitle(), QStringLiteral("页") + S);
    }

    // The hub's 网络资源: Form1 is loaded hidden for its size and stays so;
    // 英汉查询 then shows that same Form1.
    void englishChinesePanelLoadedHiddenOnce() {
        TestContext t(QString(), kTestMorning);
        HubWindow hub(t.ctx);
        form1Loads = 0;
        QPointer<FakeBrowser> browser;
        hub.panels().setFactory(QStringLiteral("Form1"), [] { return new CountingPanel; });
        hub.panels().setFactory(QStringLiteral("Form3"), [&] {
            browser = new FakeBrowser;
            return new WebPanel(t.ctx, std::unique_ptr<Browser>(browser.data()));
        });
        hub.show();

        hub.openPanel(QStringLiteral("Command2"));
        settle();
        Panel* web = hub.panels().loaded(QStringLiteral("Form3"));
        Panel* form1 = hub.panels().loaded(QStringLiteral("Form1"));
        QVERIFY(web && web->isVisible());
        QVERIFY(form1 && !form1->isVisible());
        QCOMPARE(form1Loads, 1);
        QCOMPARE(web->frameGeometry().size(), form1->frameGeometry().size());
        QCOMPARE(browser->navigations, QStringList{kHomePage});

        hub.openPanel(QStringLiteral("Command1"));
        settle();
        QCOMPARE(form1Loads, 1);
        QCOMPARE(hub.panels().loaded(QStringLiteral("Form1")), form1);
        QVERIFY(form1->isVisible());
        QVERIFY(!hub.panels().loaded(QStringLiteral("Form3")));
        QVERIFY(!browser);
        hub.panels().unloadAll();
        settle();
    }

    // The plugin as built into the program folder: it is a panel plugin, and
    // says so when asked for a panel it does not have.
    void pluginLoadsFromProgramFolder() {
        QString error;
        QObject* root = loadPluginFrom(QStringLiteral(WORVEL_DIST_FOLDER),
                                       QStringLiteral("worvel_web"), &error);
        QVERIFY2(root, qPrintable(error));
        auto* plugin = qobject_cast<PanelPlugin*>(root);
        QVERIFY(plugin);
        AppContext ctx;
        QVERIFY(!plugin->createPanel(QStringLiteral("Form9"), ctx, &error));
        QVERIFY(error.contains(QStringLiteral("Form9")));
    }

    // As root without the opt-in, 网络资源 explains itself in a hint box and
    // opens nothing, and the hub goes on.
    void rootWithoutOptInGetsAHint() {
#if defined(Q_OS_UNIX)
        if (geteuid() != 0) {
            QSKIP("needs root");
        }
#else
        QSKIP("needs root");
#endif
        const QByteArray optIn = qgetenv("WORVEL_WEB_NO_SANDBOX");
        const QByteArray qtSwitch = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("WORVEL_WEB_NO_SANDBOX");
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        const auto restore = qScopeGuard([&] {
            if (!optIn.isNull()) {
                qputenv("WORVEL_WEB_NO_SANDBOX", optIn);
            }
            if (!qtSwitch.isNull()) {
                qputenv("QTWEBENGINE_DISABLE_SANDBOX", qtSwitch);
            }
        });
        TestContext t(QString(), kTestMorning);
        t.ctx.pluginFolder = QStringLiteral(WORVEL_DIST_FOLDER);
        HubWindow hub(t.ctx);
        hub.panels().setFactory(QStringLiteral("Form1"), [] { return new CountingPanel; });
        hub.panels().setFactory(
            QStringLiteral("Form3"),
            pluginPanelFactory(t.ctx, QStringLiteral("worvel_web"), QStringLiteral("Form3"),
                               QStringLiteral("网络资源无法打开。")));
        hub.show();
        hub.openPanel(QStringLiteral("Command2"));
        settle();
        QCOMPARE(t.dialogs.shown().size(), 1);
        QCOMPARE(t.dialogs.shown().first().box.title, kHintTitle);
        QVERIFY(t.dialogs.shown().first().box.text.contains(kRootRefusal));
        QVERIFY(!hub.panels().loaded(QStringLiteral("Form3")));
        QVERIFY(qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"));
        // The hub goes on.
        hub.openPanel(QStringLiteral("Command1"));
        settle();
        QVERIFY(hub.panels().loaded(QStringLiteral("Form1")));
        hub.panels().unloadAll();
        settle();
    }
};

int main(int argc, char* argv[]) {
    // WebEngine comes with the plugin; a test's memory does not matter.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestWebPanel test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_webpanel.moc"
