// The web panel on the real WebEngine, against a small HTTP server on
// 127.0.0.1 run by the test itself (and reached as "localhost" too, which is
// another site): the start page, titles and loads, new windows, what a
// hostile frame can and cannot do, JavaScript dialogs, downloads, a hung
// page, and what programs started later inherit.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>

#include "appcontext.h"
#include "dialogs.h"
#include "downloads.h"
#include "testcontext.h"
#include "webenginebrowser.h"
#include "webpage.h"
#include "webpanel.h"
#include "webrules.h"

using namespace worvel;

namespace {

constexpr int kWait = 30000;

// The scratch home of the whole run: WebEngine's profile, the download
// folder and the user's folder settings live there.
QTemporaryDir* scratch = nullptr;

struct Response {
    Response(QByteArray b = {}, QByteArray t = "text/html; charset=utf-8", QByteArray h = {})
        : body(std::move(b)), type(std::move(t)), headers(std::move(h)) {}
    QByteArray body;
    QByteArray type;
    QByteArray headers;  // extra header lines, each ending in \r\n
};

// Answers GET requests from a fixed set of pages, one request per
// connection, and counts what was asked for.
class TinyHttpServer : public QObject {
public:
    TinyHttpServer() {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { serve(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    bool listen() { return server_.listen(QHostAddress::LocalHost); }
    int port() const { return server_.serverPort(); }
    // The site the tests browse, and another site on the same server.
    QString base() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }
    QString url(const QString& path) const { return QStringLiteral("http://") + base() + path; }
    QString otherSite(const QString& path) const {
        return QStringLiteral("http://localhost:%1%2").arg(port()).arg(path);
    }
    int hits(const QByteArray& path) const { return hits_.value(path); }

    QHash<QByteArray, Response> pages;

private:
    void serve(QTcpSocket* s) {
        QByteArray& buf = buffers_[s];
        buf += s->readAll();
        if (!buf.contains("\r\n\r\n")) {
            return;
        }
        const QByteArray path = buf.split(' ').value(1);
        buffers_.remove(s);
        ++hits_[path];
        const bool found = pages.contains(path);
        const Response r = found ? pages.value(path) : Response{"not here"};
        s->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                 QByteArray("Content-Type: ") + r.type + "\r\n" + r.headers + "Content-Length: " +
                 QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n\r\n" + r.body);
        s->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QHash<QByteArray, int> hits_;
};

int topLevelWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        n += w->isWindow() && w->isVisible();
    }
    return n;
}

QWebEngineView* viewOf(Browser* browser) {
    return qobject_cast<QWebEngineView*>(browser->widget());
}

// The visible dialog a page or a download opened in this window, if any.
template <typename T = QDialog>
T* openDialog(QWidget* window) {
    for (T* d : window->findChildren<T*>()) {
        if (d->isVisible()) {
            return d;
        }
    }
    return nullptr;
}

// Script that sets the title to `title` once the document has been drawn
// twice: a click sent after that lands where the page shows it.
QByteArray whenDrawn(const QByteArray& title) {
    return "<script>requestAnimationFrame(() => requestAnimationFrame(() => "
           "{ document.title = '" +
           title + "'; }));</script>";
}

// Clicks at `pos` of the page, as the user would.
void clickPage(Browser* browser, QPoint pos) {
    QWebEngineView* view = viewOf(browser);
    QVERIFY(view);
    QTRY_VERIFY_WITH_TIMEOUT(view->focusProxy(), kWait);
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, pos);
}

// A panel with its browser, shown.
struct Shown {
    explicit Shown(AppContext& ctx) : browser(new WebEngineBrowser) {
        panel = new WebPanel(ctx, std::unique_ptr<Browser>(browser));
        guard = panel;
        panel->show();
    }
    ~Shown() {
        if (guard) {
            guard->close();
        }
        // The panel goes by itself once closed (it deletes itself).
        QTRY_VERIFY_WITH_TIMEOUT(!guard, kWait);
    }
    QComboBox* box() const { return panel->findChild<QComboBox*>(QStringLiteral("Combo1")); }
    void waitTitle(const QString& title) const {
        QTRY_COMPARE_WITH_TIMEOUT(panel->windowTitle(), title + kStudioSuffix, kWait);
    }

    WebEngineBrowser* browser;
    WebPanel* panel;
    QPointer<WebPanel> guard;
};

}  // namespace

class TestWebEngine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QString error;
        QVERIFY2(prepareWebEngine(&error), qPrintable(error));
        QVERIFY(server_.listen());
        server_.pages["/"] = {
            "<html><head><title>First page</title></head><body style='margin:0'>"
            "<a id='pop' href='/second' target='_blank' "
            "style='display:block;width:400px;height:200px;background:#cde'>new window</a>" +
            whenDrawn("First page drawn") + "</body></html>"};
        server_.pages["/second"] = {
            "<html><head><title>Second page</title></head><body>second</body></html>"};
        server_.pages["/loop"] = {
            "<html><head><title>Loop</title></head><body>"
            "<script>window.open('/loop'); window.open('/loop');</script></body></html>"};
        server_.pages["/sentinel"] = {"<title>Sentinel</title>sentinel"};
        server_.pages["/other"] = {"<title>Other site</title>other"};
        server_.pages["/alerts"] = {
            "<title>Alerts</title><script>setTimeout(() => {"
            "for (let i = 1; i <= 50; i++) alert('alert ' + i);"
            "document.title = 'Alerts done'; }, 50);</script>"};
        server_.pages["/hang"] = {
            "<title>Hang</title><script>requestAnimationFrame(() => requestAnimationFrame(() => {"
            "document.title = 'Hung'; setTimeout(() => { while (true) {} }, 50); }));</script>"};
    }

    // The first thing the panel shows is the page shipped inside Worvel:
    // no network needed, and it holds the address list's study links.
    void startPageOpensWithoutNetwork() {
        AppContext ctx;
        Shown s(ctx);
        s.waitTitle(QStringLiteral("网络资源首页"));
        QCOMPARE(viewOf(s.browser)->url(), QUrl(kHomePage));
        QCOMPARE(s.box()->currentText(), kHomePage);
        QString text;
        viewOf(s.browser)->page()->toPlainText([&](const QString& t) { text = t; });
        QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), kWait);
        for (const QString& item :
             {QStringLiteral("www.baidu.com"), QStringLiteral("www.google.com"),
              QStringLiteral("www.hao123.com"), QStringLiteral("在线翻译")}) {
            QVERIFY2(text.contains(item), qPrintable(item));
        }
        // The page fits inside the window's client area.
        QVERIFY(s.panel->rect().contains(s.browser->widget()->geometry()));
    }

    // Chromium's sandbox switch never reaches a program started later: not
    // as Qt's variable, not as a Chromium flag.
    void childrenInheritNoSandboxSwitch() {
        AppContext ctx;
        Shown s(ctx);  // Chromium has started
        s.waitTitle(QStringLiteral("网络资源首页"));
        QProcess env;
        env.start(QStringLiteral("env"), QStringList{});
        QVERIFY(env.waitForFinished(kWait));
        const QString out = QString::fromLocal8Bit(env.readAllStandardOutput());
        QVERIFY(out.contains(QStringLiteral("HOME=")));
        QVERIFY2(!out.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")), qPrintable(out));
        QVERIFY2(!out.contains(QStringLiteral("--no-sandbox")), qPrintable(out));
    }

    // The panel as the plugin builds it: no scheme in the address box, the
    // caption follows the page, a target=_blank link opens in the panel and
    // the box shows where it went.
    void panelBrowsesLocalPages() {
        AppContext ctx;
        Shown s(ctx);
        QSignalSpy begins(s.browser, &Browser::downloadBegin);
        QSignalSpy completes(s.browser, &Browser::downloadComplete);
        QSignalSpy windows(s.browser, &Browser::newWindowRequested);
        const int windowsBefore = topLevelWindows();

        s.box()->setEditText(server_.base() + QStringLiteral("/"));
        s.panel->go();
        s.waitTitle(QStringLiteral("First page drawn"));
        QTRY_VERIFY_WITH_TIMEOUT(completes.size() >= 1 && completes.size() == begins.size(), kWait);
        QCOMPARE(s.box()->currentText(), server_.url(QStringLiteral("/")));

        // A real click on the link, which asks for a new window.
        clickPage(s.browser, QPoint(100, 50));
        QTRY_COMPARE_WITH_TIMEOUT(windows.size(), 1, kWait);
        QVERIFY(windows.first().first().toString().endsWith(QStringLiteral("/second")));
        s.waitTitle(QStringLiteral("Second page"));
        QCOMPARE(viewOf(s.browser)->url().path(), QStringLiteral("/second"));
        QTRY_COMPARE_WITH_TIMEOUT(s.box()->currentText(), server_.url(QStringLiteral("/second")),
                                  kWait);
        QCOMPARE(topLevelWindows(), windowsBefore);
    }

    // A page that opens windows as it loads, without any click: nothing
    // opens, the page stays, and the user can go elsewhere.
    void windowsOpenedWithoutAClickAreRefused() {
        AppContext ctx;
        Shown s(ctx);
        QSignalSpy windows(s.browser, &Browser::newWindowRequested);
        const int windowsBefore = topLevelWindows();
        s.browser->navigate(server_.url(QStringLiteral("/loop")));
        s.waitTitle(QStringLiteral("Loop"));
        s.browser->navigate(server_.url(QStringLiteral("/second")));
        s.waitTitle(QStringLiteral("Second page"));
        QCOMPARE(windows.size(), 0);
        QCOMPARE(server_.hits("/loop"), 1);
        QCOMPARE(topLevelWindows(), windowsBefore);
    }

    // Whatever lands in the address box is handed over unchanged; the
    // browser copes, and the panel stays usable.
    void oddAddressesLeaveThePanelUsable() {
        AppContext ctx;
        Shown s(ctx);
        for (const QString& odd :
             {QString(), QStringLiteral("   "), QStringLiteral("line one\nline two"),
              QStringLiteral("http://[::1"), QStringLiteral("127.0.0.1:1/"),
              QStringLiteral("127.0.0.1:") + QString(200000, QLatin1Char('9')),
              QString(100000, QChar(0x4E2D))}) {
            s.browser->navigate(odd);
        }
        s.browser->navigate(server_.base() + QStringLiteral("/second"));
        s.waitTitle(QStringLiteral("Second page"));
    }

    // A frame from another site, clicked by the user, tries to put a page of
    // its choosing in the panel: by a new window or by moving the top page.
    // The address box never shows an address that is not a web address, and
    // the panel never stays on one; a web address of another site opens as
    // usual.
    void hostileFrame_data() {
        QTest::addColumn<QString>("action");  // "open" or "top"
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("outcome");  // "stays", "other" or "back"
        const QString other = server_.otherSite(QStringLiteral("/other"));
        QTest::addRow("window.open to data:")
            << "open"
            << "data:text/html,<title>Posing</title>posing as the site"
            << "stays";
        QTest::addRow("window.open to javascript:") << "open"
                                                    << "javascript:document.title=`Posing`"
                                                    << "stays";
        QTest::addRow("window.open to about:blank") << "open"
                                                    << "about:blank"
                                                    << "stays";
        QTest::addRow("window.open to file:") << "open"
                                              << "file:///etc/hostname"
                                              << "stays";
        QTest::addRow("window.open to another site") << "open" << other << "other";
        QTest::addRow("top page to data:") << "top"
                                           << "data:text/html,<title>Posing</title>posing"
                                           << "stays";
        QTest::addRow("top page to file:") << "top"
                                           << "file:///etc/hostname"
                                           << "stays";
        // Chromium commits an empty page without asking: the panel goes back.
        QTest::addRow("top page to about:blank") << "top"
                                                 << "about:blank"
                                                 << "back";
    }
    void hostileFrame() {
        QFETCH(QString, action);
        QFETCH(QString, target);
        QFETCH(QString, outcome);
        const QByteArray row = QByteArray::number(++frameRows_);
        const QString top = QStringLiteral("/top/") + QString::fromUtf8(row);
        // The top page: a link to a new window above, the frame below; it
        // tells when the frame is drawn and when the frame was clicked.
        server_.pages["/top/" + row] = {
            "<html><head><title>Top</title></head><body style='margin:0'>"
            "<a href='/sentinel' target='_blank' style='display:block;width:400px;height:100px;"
            "background:#cde'>sentinel</a>"
            "<iframe src='" +
            server_.otherSite(QStringLiteral("/frame/")).toUtf8() + row +
            "' style='display:block;border:0;width:400px;height:150px'></iframe>"
            "<script>addEventListener('message', e => { document.title = 'Top ' + e.data; });"
            "</script></body></html>"};
        const QByteArray js = action == QStringLiteral("open")
                                  ? "window.open(" + QByteArray("'") + target.toUtf8() + "')"
                                  : "top.location = '" + target.toUtf8() + "'";
        server_.pages["/frame/" + row] = {
            "<html><body style='margin:0'><button style='width:400px;height:150px' "
            "onclick=\"parent.postMessage('clicked', '*'); " +
            js +
            "\">go</button>"
            "<script>requestAnimationFrame(() => requestAnimationFrame(() => "
            "parent.postMessage('ready', '*')));</script></body></html>"};

        // Outlive the panel, which may still report as it goes.
        QStringList shownInBox, pageUrls, titles;
        AppContext ctx;
        Shown s(ctx);
        s.browser->navigate(server_.url(top));
        s.waitTitle(QStringLiteral("Top ready"));
        connect(s.browser, &Browser::addressChanged, this,
                [&](const QString& a) { shownInBox << a; });
        connect(s.box()->lineEdit(), &QLineEdit::textChanged, this,
                [&](const QString& a) { shownInBox << a; });
        connect(viewOf(s.browser), &QWebEngineView::urlChanged, this,
                [&](const QUrl& u) { pageUrls << u.toString(); });
        connect(viewOf(s.browser), &QWebEngineView::titleChanged, this,
                [&](const QString& t) { titles << t; });

        clickPage(s.browser, QPoint(200, 175));
        QString endsAt = top;
        if (outcome == QStringLiteral("other")) {
            s.waitTitle(QStringLiteral("Other site"));
            endsAt = QStringLiteral("/other");
        } else if (outcome == QStringLiteral("back")) {
            QTRY_VERIFY_WITH_TIMEOUT(pageUrls.contains(target), kWait);
            QTRY_COMPARE_WITH_TIMEOUT(viewOf(s.browser)->url().path(), top, kWait);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(titles.contains(QStringLiteral("Top clicked")), kWait);
            // Whatever the frame's click set going has reached the panel
            // once a later new window of the top page has.
            clickPage(s.browser, QPoint(200, 50));
            s.waitTitle(QStringLiteral("Sentinel"));
            endsAt = QStringLiteral("/sentinel");
            QVERIFY2(pageUrls.filter(QStringLiteral(":")).size() ==
                         pageUrls.filter(QStringLiteral("http")).size(),
                     qPrintable(pageUrls.join(QLatin1Char(' '))));
        }
        const QUrl at = viewOf(s.browser)->url();
        QCOMPARE(at.path(), endsAt);
        QTRY_COMPARE_WITH_TIMEOUT(s.box()->currentText(), addressText(at), kWait);
        for (const QString& a : std::as_const(shownInBox)) {
            // Empty while a new page has no address yet.
            QVERIFY2(a.isEmpty() || isWebAddress(QUrl(a)),
                     qPrintable(shownInBox.join(QLatin1Char(' '))));
        }
        QVERIFY(!titles.contains(QStringLiteral("Posing")));
    }

    // A page looping on alert(): its boxes are modal to the panel alone, so
    // another top-level window (standing in for the hub) still takes
    // input; from the third box on the page's dialogs can be blocked; and
    // the panel can be closed while a box is open.
    void alertLoopHoldsOnlyThePanel() {
        QWidget standIn;
        auto* button = new QPushButton(QStringLiteral("hub"), &standIn);
        button->resize(120, 40);
        standIn.resize(200, 100);
        standIn.move(900, 600);
        standIn.show();
        QVERIFY(QTest::qWaitForWindowExposed(&standIn));
        QSignalSpy standInClicks(button, &QPushButton::clicked);

        AppContext ctx;
        Shown s(ctx);
        QVERIFY(QTest::qWaitForWindowExposed(s.panel));
        auto* go = s.panel->findChild<QAbstractButton*>(QStringLiteral("Command1"));
        QSignalSpy goClicks(go, &QAbstractButton::clicked);

        // A box's exec() runs its own event loop, so the test acts on the
        // boxes from a timer that runs inside it.
        int boxes = 0;
        QList<bool> offered;
        bool windowModal = true;
        QTimer driver;
        connect(&driver, &QTimer::timeout, this, [&] {
            QDialog* box = openDialog(s.panel);
            if (!box) {
                return;
            }
            ++boxes;
            windowModal = windowModal && box->windowModality() == Qt::WindowModal;
            if (boxes == 1) {
                // Through the window system, where modality applies.
                QTest::mouseClick(standIn.windowHandle(), Qt::LeftButton, {},
                                  button->geometry().center());
                QTest::mouseClick(s.panel->windowHandle(), Qt::LeftButton, {},
                                  go->geometry().center());
            }
            auto* block = box->findChild<QCheckBox*>();
            offered << (block != nullptr);
            if (block) {
                block->setChecked(true);
            }
            box->accept();
        });
        driver.start(50);
        s.browser->navigate(server_.url(QStringLiteral("/alerts")));
        s.waitTitle(QStringLiteral("Alerts done"));
        QCOMPARE(boxes, 3);
        QCOMPARE(offered, (QList<bool>{false, false, true}));
        QVERIFY(windowModal);
        QCOMPARE(standInClicks.size(), 1);
        QCOMPARE(goClicks.size(), 0);

        // Another site starts afresh; the panel goes while its box is open.
        QPointer<QWidget> view = s.browser->widget();
        bool closedDuringBox = false;
        driver.disconnect();
        connect(&driver, &QTimer::timeout, this, [&] {
            if (s.guard && openDialog(s.panel)) {
                closedDuringBox = true;
                s.guard->close();
            }
        });
        s.browser->navigate(server_.otherSite(QStringLiteral("/alerts")));
        QTRY_VERIFY_WITH_TIMEOUT(!s.guard, kWait);
        QVERIFY(closedDuringBox);
        QTRY_VERIFY_WITH_TIMEOUT(!view, kWait);
        driver.stop();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY(!(qobject_cast<QDialog*>(w) && w->isVisible()));
        }
        QTest::mouseClick(standIn.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
        QCOMPARE(standInClicks.size(), 2);
    }

    // A download link: after a question naming the file, it is saved into
    // the user's download folder (here as set in the user's folder
    // settings), beside an existing file of the same name, never over it; a
    // no leaves nothing behind.
    void downloadLink_data() {
        QTest::addColumn<bool>("yes");
        QTest::addRow("saved after yes") << true;
        QTest::addRow("nothing after no") << false;
    }
    void downloadLink() {
        QFETCH(bool, yes);
        const QString folder = Downloads::folder();
        QCOMPARE(folder, QDir(scratch->path()).filePath(QStringLiteral("下载")));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString existing = QDir(folder).filePath(QStringLiteral("单词表.txt"));
        {
            QFile f(existing);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("mine");
        }
        const QByteArray body = QByteArray(2 * 1024 * 1024, 'w');
        server_.pages["/words"] = {body, "application/octet-stream",
                                   "Content-Disposition: attachment; "
                                   "filename*=UTF-8''%E5%8D%95%E8%AF%8D%E8%A1%A8.txt\r\n"};
        server_.pages["/files"] = {
            "<html><head><title>Files</title></head><body style='margin:0'>"
            "<a href='/words' style='display:block;width:400px;height:200px;background:#cde'>"
            "words</a>" +
            whenDrawn("Files drawn") + "</body></html>"};

        AppContext ctx;
        Shown s(ctx);
        QSignalSpy progress(s.browser, &Browser::fileDownloadProgress);
        s.browser->navigate(server_.url(QStringLiteral("/files")));
        s.waitTitle(QStringLiteral("Files drawn"));
        clickPage(s.browser, QPoint(100, 50));

        QMessageBox* question = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((question = openDialog<QMessageBox>(s.panel)), kWait);
        QVERIFY2(question->text().contains(QStringLiteral("单词表.txt")),
                 qPrintable(question->text()));
        QVERIFY(question->text().contains(QDir::toNativeSeparators(folder)));
        QCOMPARE(question->windowModality(), Qt::WindowModal);
        question->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();

        const QString saved = QDir(folder).filePath(QStringLiteral("单词表 (1).txt"));
        if (yes) {
            QMessageBox* done = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((done = openDialog<QMessageBox>(s.panel)), kWait);
            QVERIFY2(done->text().contains(QDir::toNativeSeparators(saved)),
                     qPrintable(done->text()));
            done->accept();
            QFile f(saved);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), body);
            QStringList shown;
            for (const QList<QVariant>& p : progress) {
                shown << p.first().toString();
            }
            QVERIFY2(std::any_of(shown.cbegin(), shown.cend(),
                                 [](const QString& t) {
                                     return t.startsWith(QStringLiteral("单词表.txt "));
                                 }),
                     qPrintable(shown.join(QLatin1Char('|'))));
            QVERIFY(shown.last().isEmpty());
            QVERIFY(!s.panel->windowTitle().contains(kDownloadMarker));
        }
        // Whatever the answer: the user's own file is untouched and no
        // partial file is left.
        const QStringList expected =
            yes ? QStringList{QStringLiteral("单词表 (1).txt"), QStringLiteral("单词表.txt")}
                : QStringList{QStringLiteral("单词表.txt")};
        const auto files = [&] {
            QStringList l = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            l.sort();
            return l;
        };
        QTRY_COMPARE_WITH_TIMEOUT(files(), expected, kWait);
        QFile mine(existing);
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("mine"));
    }

    // A page whose script never returns: a same-site load waits on it for
    // ever. Esc (even with the focus in the page) stops the wait; go→ again
    // asks whether to end the page, and the address then opens.
    void hungPageCanBeLeft() {
        TestContext t;
        Shown s(t.ctx);
        s.browser->navigate(server_.url(QStringLiteral("/hang")));
        s.waitTitle(QStringLiteral("Hung"));
        QTRY_VERIFY_WITH_TIMEOUT(!s.panel->windowTitle().contains(kDownloadMarker), kWait);

        s.box()->setEditText(server_.url(QStringLiteral("/second")));
        s.panel->go();
        QTRY_VERIFY_WITH_TIMEOUT(s.panel->windowTitle().endsWith(kDownloadMarker), kWait);
        QWebEngineView* view = viewOf(s.browser);
        QTRY_VERIFY_WITH_TIMEOUT(view->focusProxy(), kWait);
        s.panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.panel));
        view->focusProxy()->setFocus();
        QTest::keyClick(view->focusProxy(), Qt::Key_Escape);
        QCOMPARE(s.panel->windowTitle(), QStringLiteral("Hung") + kStudioSuffix);
        QCOMPARE(s.box()->currentText(), server_.url(QStringLiteral("/hang")));

        t.dialogs.queueAnswer(BoxAnswer::Yes);
        s.box()->setEditText(server_.url(QStringLiteral("/second")));
        s.panel->go();
        // Either the page is found stuck and the user ends it, or Chromium,
        // slow under load, has already moved the navigation to a fresh
        // renderer: then nothing is stuck and there is nothing to ask.
        QTRY_VERIFY_WITH_TIMEOUT(
            t.dialogs.shown().size() == 1 ||
                s.panel->windowTitle().startsWith(QStringLiteral("Second page")),
            kWait);
        QVERIFY(t.dialogs.shown().size() <= 1);
        if (t.dialogs.shown().isEmpty()) {
            qInfo("the stuck page was left by Chromium itself");
        }
        s.waitTitle(QStringLiteral("Second page"));
        QCOMPARE(s.box()->currentText(), server_.url(QStringLiteral("/second")));
    }

private:
    TinyHttpServer server_;
    int frameRows_ = 0;
};

int main(int argc, char* argv[]) {
    // A scratch home for the whole run, set before anything reads it; the
    // user's folder settings put the download folder at a Chinese name, as
    // a Chinese desktop does.
    QTemporaryDir home;
    if (!home.isValid()) {
        return 1;
    }
    scratch = &home;
    const QString config = QDir(home.path()).filePath(QStringLiteral("config"));
    QDir().mkpath(config);
    {
        QFile dirs(QDir(config).filePath(QStringLiteral("user-dirs.dirs")));
        if (!dirs.open(QIODevice::WriteOnly)) {
            return 1;
        }
        dirs.write("XDG_DOWNLOAD_DIR=\"$HOME/\xE4\xB8\x8B\xE8\xBD\xBD\"\n");
    }
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", QDir(home.path()).filePath(QStringLiteral("cache")).toLocal8Bit());
    // WebEngine, linked here, wants the flag before the application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestWebEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_webengine.moc"
