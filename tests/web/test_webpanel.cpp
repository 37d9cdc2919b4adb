// The web panel on a fake browser: its caption rules, its controls, and how
// it takes its size from the English–Chinese panel.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include "appcontext.h"
#include "author.h"
#include "clock.h"
#include "dialogs.h"
#include "fakebrowser.h"
#include "hubwindow.h"
#include "panel.h"
#include "panelplugin.h"
#include "pluginloader.h"
#include "randomsource.h"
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
        QCOMPARE(f.browser->navigations, QStringList{kAuthorHomeHost});
        QCOMPARE(f.box()->currentText(), kAuthorHomeHost);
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
        QCOMPARE(f.browser->navigations.last(), kAuthorHomeHost);
        QCOMPARE(f.box()->currentText(), kAuthorHomeHost);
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
        // As wide as the whole window, frame included; as tall less 615
        // twips (41 pixels); never less than nothing.
        const QSize outer = f.panel->frameGeometry().size();
        QCOMPARE(f.browser->widget()->geometry(),
                 QRect(0, 40, outer.width(), std::max(0, outer.height() - 41)));
        QCOMPARE(twipsHeight(f.browser->widget()), std::max(0.0, outer.height() * 15.0 - 615));
    }

    // The hub's 网络资源: Form1 is loaded hidden for its size and stays so;
    // 英汉查询 then shows that same Form1.
    void englishChinesePanelLoadedHiddenOnce() {
        ScriptedDialogs dialogs;
        FixedSeedRandom random;
        FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 30, 15))};
        AppContext ctx;
        ctx.dialogs = &dialogs;
        ctx.random = &random;
        ctx.clock = &clock;
        HubWindow hub(ctx);
        form1Loads = 0;
        QPointer<FakeBrowser> browser;
        hub.panels().setFactory(QStringLiteral("Form1"), [] { return new CountingPanel; });
        hub.panels().setFactory(QStringLiteral("Form3"), [&] {
            browser = new FakeBrowser;
            return new WebPanel(ctx, std::unique_ptr<Browser>(browser.data()));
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
        QCOMPARE(browser->navigations, QStringList{kAuthorHomeHost});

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
};

int main(int argc, char* argv[]) {
    // WebEngine comes with the plugin; a test's memory does not matter.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestWebPanel test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_webpanel.moc"
