// The web panel on the real WebEngine, against a small HTTP server on
// 127.0.0.1 run by the test itself: titles, the start and end of loads, and
// links that ask for a new window.
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineView>
#include <QtTest>

#include "appcontext.h"
#include "panelplugin.h"
#include "webenginebrowser.h"
#include "webpanel.h"
#include "webrules.h"

using namespace worvel;

namespace {

constexpr int kWait = 30000;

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
    QString base() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
    int hits(const QByteArray& path) const { return hits_.value(path); }

    QHash<QByteArray, QByteArray> pages;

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
        const QByteArray body = found ? pages.value(path) : QByteArray("not here");
        s->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                 QByteArray("Content-Type: text/html; charset=utf-8\r\nContent-Length: ") +
                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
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

}  // namespace

class TestWebEngine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QString error;
        QVERIFY2(prepareWebEngine(&error), qPrintable(error));
        QVERIFY(server_.listen());
        server_.pages["/"] =
            "<html><head><title>First page</title></head><body>"
            "<a id='pop' href='/second' target='_blank' "
            "style='display:block;width:400px;height:200px;background:#cde'>new window</a>"
            "</body></html>";
        server_.pages["/second"] =
            "<html><head><title>Second page</title></head><body>second</body></html>";
        server_.pages["/loop"] =
            "<html><head><title>Loop</title></head><body>"
            "<script>window.open('/loop'); window.open('/loop');</script></body></html>";
    }

    // The panel as the plugin builds it: no scheme in the address box, the
    // caption follows the page, a target=_blank link opens in the panel.
    void panelBrowsesLocalPages() {
        AppContext ctx;
        auto* browser = new WebEngineBrowser;
        QSignalSpy begins(browser, &Browser::downloadBegin);
        QSignalSpy completes(browser, &Browser::downloadComplete);
        QSignalSpy titles(browser, &Browser::titleChanged);
        QSignalSpy windows(browser, &Browser::newWindowRequested);
        WebPanel panel(ctx, std::unique_ptr<Browser>(browser));
        panel.show();
        const int windowsBefore = topLevelWindows();

        auto* box = panel.findChild<QComboBox*>(QStringLiteral("Combo1"));
        box->setEditText(server_.base() + QStringLiteral("/"));
        panel.go();
        QTRY_COMPARE_WITH_TIMEOUT(panel.windowTitle(), QStringLiteral("First page") + kStudioSuffix,
                                  kWait);
        QTRY_VERIFY_WITH_TIMEOUT(completes.size() >= 1 && completes.size() >= begins.size(), kWait);
        QVERIFY(begins.size() >= 1);
        QVERIFY(server_.hits("/") >= 1);

        // A real click on the link, which asks for a new window.
        auto* view = qobject_cast<QWebEngineView*>(browser->widget());
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTRY_VERIFY_WITH_TIMEOUT(view->focusProxy(), kWait);
        QTest::qWait(300);  // the first frame of the page is painted
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(100, 50));
        QTRY_COMPARE_WITH_TIMEOUT(windows.size(), 1, kWait);
        QVERIFY(windows.first().first().toString().endsWith(QStringLiteral("/second")));
        QTRY_COMPARE_WITH_TIMEOUT(panel.windowTitle(),
                                  QStringLiteral("Second page") + kStudioSuffix, kWait);
        QCOMPARE(view->url().path(), QStringLiteral("/second"));
        QCOMPARE(topLevelWindows(), windowsBefore);
        QVERIFY(titles.size() >= 2);
    }

    // A page that opens windows as it loads, without any click: nothing
    // opens, the page stays, and the user can go elsewhere.
    void windowsOpenedWithoutAClickAreRefused() {
        AppContext ctx;
        auto* browser = new WebEngineBrowser;
        QSignalSpy windows(browser, &Browser::newWindowRequested);
        WebPanel panel(ctx, std::unique_ptr<Browser>(browser));
        panel.show();
        const int windowsBefore = topLevelWindows();
        browser->navigate(QStringLiteral("http://") + server_.base() + QStringLiteral("/loop"));
        QTRY_COMPARE_WITH_TIMEOUT(panel.windowTitle(), QStringLiteral("Loop") + kStudioSuffix,
                                  kWait);
        QTest::qWait(500);
        QCOMPARE(windows.size(), 0);
        QCOMPARE(server_.hits("/loop"), 1);
        QCOMPARE(topLevelWindows(), windowsBefore);
        browser->navigate(QStringLiteral("http://") + server_.base() + QStringLiteral("/second"));
        QTRY_COMPARE_WITH_TIMEOUT(panel.windowTitle(),
                                  QStringLiteral("Second page") + kStudioSuffix, kWait);
    }

    // Whatever lands in the address box is handed over unchanged; the
    // browser copes, and the panel stays usable.
    void oddAddressesLeaveThePanelUsable() {
        AppContext ctx;
        auto* browser = new WebEngineBrowser;
        WebPanel panel(ctx, std::unique_ptr<Browser>(browser));
        panel.show();
        for (const QString& odd :
             {QString(), QStringLiteral("   "), QStringLiteral("line one\nline two"),
              QStringLiteral("http://[::1"), QStringLiteral("127.0.0.1:1/"),
              QStringLiteral("127.0.0.1:") + QString(200000, QLatin1Char('9')),
              QString(100000, QChar(0x4E2D))}) {
            browser->navigate(odd);
            QTest::qWait(50);
        }
        browser->navigate(server_.base() + QStringLiteral("/second"));
        QTRY_COMPARE_WITH_TIMEOUT(panel.windowTitle(),
                                  QStringLiteral("Second page") + kStudioSuffix, kWait);
    }

private:
    TinyHttpServer server_;
};

int main(int argc, char* argv[]) {
    // WebEngine, linked here, wants the flag before the application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestWebEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_webengine.moc"
