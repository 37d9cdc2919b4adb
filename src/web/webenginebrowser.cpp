#include "webenginebrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QOpenGLContext>
#include <QTimer>
#include <QUrl>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <cstdio>
#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

// Qt's own setter of the application-wide shared context (exported by Qt GUI;
// Qt WebEngine calls it itself when it is linked into the program).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace worvel {

namespace {
// A page whose renderer dies is loaded again, but not for ever.
constexpr int kMaxReloads = 3;
}  // namespace

QWebEngineProfile* WebEngineBrowser::profile() {
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        // Owned by the application, so it outlives every page of every
        // opening of the panel.
        profile = new QWebEngineProfile(QStringLiteral("worvel"), QCoreApplication::instance());
        // Pages open new windows only on a click or a key, as browsers do by
        // default: a page that opens windows as it loads would otherwise
        // take the panel's view from under the user, again and again.
        profile->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    }
    return profile;
}

WebEngineBrowser::WebEngineBrowser(QObject* parent) : Browser(parent) {
    view_ = new QWebEngineView;
    auto* page = new QWebEnginePage(profile(), view_);
    view_->setPage(page);

    connect(view_, &QWebEngineView::titleChanged, this, &Browser::titleChanged);
    connect(page, &QWebEnginePage::loadStarted, this, &Browser::downloadBegin);
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (ok) {
            crashes_ = 0;
        }
        emit downloadComplete();
    });
    // Taking the request's address into this view, instead of opening the
    // request in another page, keeps a single window and its history.
    connect(page, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) {
                const QUrl url = request.requestedUrl();
                if (url.isEmpty()) {
                    return;
                }
                QTimer::singleShot(0, view_.data(),
                                   [view = view_.data(), url] { view->load(url); });
                emit newWindowRequested(url.toString());
            });
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                if (status == QWebEnginePage::NormalTerminationStatus || ++crashes_ > kMaxReloads) {
                    return;
                }
                // Never reload from inside the notice itself.
                QTimer::singleShot(0, view_.data(), [view = view_.data()] { view->reload(); });
            });
}

WebEngineBrowser::~WebEngineBrowser() {
    // The view (and its page) goes with its window; one never taken into a
    // window goes here.
    if (view_ && !view_->parent()) {
        delete view_;
    }
}

QWidget* WebEngineBrowser::widget() {
    return view_;
}

void WebEngineBrowser::navigate(const QString& address) {
    view_->load(QUrl::fromUserInput(address));
}

bool prepareWebEngine(QString* error) {
#if defined(Q_OS_UNIX)
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fprintf(stderr,
                     "Worvel: running as root; the web panel's Chromium sandbox is switched off "
                     "(QTWEBENGINE_DISABLE_SANDBOX=1).\n");
    }
#endif
    // WebEngine shares its OpenGL contexts with one made for the whole
    // program. Linked into a program it makes that context as the program
    // starts; loaded later from a plugin, it finds none and stops.
    if (!QOpenGLContext::globalShareContext()) {
        auto* shared = new QOpenGLContext(QCoreApplication::instance());
        if (!shared->create()) {
            delete shared;
            if (error) {
                *error = QStringLiteral("无法建立网页显示所需的 OpenGL 环境");
            }
            return false;
        }
        // The program sets the flag itself, after its start; a host that
        // did not gets it here.
        if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
            QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        }
        qt_gl_set_global_share_context(shared);
    }
    QString helper = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (helper.isEmpty()) {
#if defined(Q_OS_WIN)
        const QString name = QStringLiteral("QtWebEngineProcess.exe");
#else
        const QString name = QStringLiteral("QtWebEngineProcess");
#endif
        helper = QDir(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)).filePath(name);
        // A program folder of its own (as deployed on Windows) may carry it.
        if (!QFileInfo(helper).isExecutable()) {
            helper = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        }
    }
    if (!QFileInfo(helper).isExecutable()) {
        if (error) {
            *error = QStringLiteral("找不到网页组件的辅助程序 QtWebEngineProcess");
        }
        return false;
    }
    return true;
}

}  // namespace worvel
