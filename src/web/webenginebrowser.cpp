#include "webenginebrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QOpenGLContext>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <cstdio>
#include <optional>
#if defined(Q_OS_UNIX)
#include <signal.h>
#include <unistd.h>
#endif

#include "downloads.h"
#include "webpage.h"
#include "webrules.h"

// Qt's own setter of the application-wide shared context (exported by Qt GUI;
// Qt WebEngine calls it itself when it is linked into the program).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace worvel {

namespace {

// A page whose renderer dies is loaded again, but not for ever.
constexpr int kMaxReloads = 3;

const char* const kChromiumFlags = "QTWEBENGINE_CHROMIUM_FLAGS";
const char* const kQtDisableSandbox = "QTWEBENGINE_DISABLE_SANDBOX";

bool runningAsRoot() {
#if defined(Q_OS_UNIX)
    return geteuid() == 0;
#else
    return false;
#endif
}

WebStart startRule() {
    return webStartRule(runningAsRoot(), qEnvironmentVariable(qPrintable(kNoSandboxOptIn)),
                        qEnvironmentVariable(kQtDisableSandbox));
}

// Sets an environment variable for the life of the object, then puts back
// what was there (or nothing).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (wasSet_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray old_;
};

// Only a helper process of ours is ever ended: the number must name a
// QtWebEngineProcess that descends from this program (renderers are forked
// by Chromium's zygote, itself our child).
bool isOurHelperProcess(qint64 pid) {
#if defined(Q_OS_LINUX)
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly) || !cmdline.readAll().contains("QtWebEngineProcess")) {
        return false;
    }
    qint64 p = pid;
    for (int depth = 0; depth < 4 && p > 1; ++depth) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(p));
        if (!stat.open(QIODevice::ReadOnly)) {
            return false;
        }
        // "pid (name) state ppid ...": the name may hold spaces and brackets.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        p = rest.value(1).toLongLong();
        if (p == getpid()) {
            return true;
        }
    }
    return false;
#else
    Q_UNUSED(pid);
    return false;
#endif
}

}  // namespace

QWebEngineProfile* WebEngineBrowser::profile() {
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        std::optional<ScopedEnv> flags;
        if (startRule() == WebStart::WithoutSandbox) {
            // Chromium takes --no-sandbox only at its start, which is the
            // making of the first profile; the flag is then taken out of the
            // environment again, so no program Worvel starts later inherits
            // it. Chromium itself passes it on to its own helpers.
            QByteArray value = qgetenv(kChromiumFlags);
            value += value.isEmpty() ? "--no-sandbox" : " --no-sandbox";
            flags.emplace(kChromiumFlags, value);
            std::fprintf(stderr,
                         "Worvel: running as root with %s set: the web panel runs without "
                         "Chromium's sandbox.\n",
                         qPrintable(kNoSandboxOptIn));
        }
        // Owned by the application, so it outlives every page of every
        // opening of the panel.
        profile = new QWebEngineProfile(QStringLiteral("worvel"), QCoreApplication::instance());
        flags.reset();
        // Pages open new windows only on a click or a key, as browsers do by
        // default: a page that opens windows as it loads would otherwise
        // take the panel's view from under the user, again and again.
        profile->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        new Downloads(profile);
    }
    return profile;
}

WebEngineBrowser::WebEngineBrowser(QObject* parent) : Browser(parent) {
    // Chromium starts with the profile, before any view exists.
    QWebEngineProfile* prof = profile();
    view_ = new QWebEngineView;
    view_->setPage(newPage());

    connect(view_, &QWebEngineView::titleChanged, this, &Browser::titleChanged);
    connect(view_, &QWebEngineView::urlChanged, this, &WebEngineBrowser::urlChanged);
    connect(view_, &QWebEngineView::loadStarted, this, &WebEngineBrowser::loadStarted);
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (ok) {
            crashes_ = 0;
        }
        loadFinished();
    });
    connect(
        view_, &QWebEngineView::renderProcessTerminated, this,
        [this](QWebEnginePage::RenderProcessTerminationStatus status, int) { terminated(status); });
    if (auto* downloads = prof->findChild<Downloads*>()) {
        connect(downloads, &Downloads::progressChanged, this, &Browser::fileDownloadProgress);
    }
    unresponsive_.setSingleShot(true);
    connect(&unresponsive_, &QTimer::timeout, this, [this] {
        // A page waiting on its own dialog is not hung.
        if (waiting_ && page() && !page()->inDialog()) {
            emit pageUnresponsive();
        }
    });
}

WebEngineBrowser::~WebEngineBrowser() {
    ++probe_;
    unresponsive_.stop();
    if (!view_) {
        return;
    }
    view_->disconnect(this);
    WebPage* p = page();
    if (p && p->inDialog()) {
        // A dialog of the page waits inside Chromium's call: the view and its
        // page leave the panel now and go once that call has returned.
        view_->hide();
        view_->setParent(nullptr);
        p->closeDialogs();
        connect(p, &WebPage::dialogsEnded, view_.data(), &QObject::deleteLater);
        return;
    }
    // The view (and its page) goes with its window; one never taken into a
    // window goes here.
    if (!view_->parent()) {
        delete view_;
    }
}

QWidget* WebEngineBrowser::widget() {
    return view_;
}

WebPage* WebEngineBrowser::page() const {
    return view_ ? qobject_cast<WebPage*>(view_->page()) : nullptr;
}

WebPage* WebEngineBrowser::newPage() {
    auto* page = new WebPage(profile(), view_);
    connect(page, &QWebEnginePage::newWindowRequested, this, &WebEngineBrowser::adoptNewWindow);
    return page;
}

void WebEngineBrowser::adoptNewWindow(QWebEngineNewWindowRequest& request) {
    const QUrl url = request.requestedUrl();
    // Not taken: Chromium drops the new window.
    if (!newWindowAllowed(url, request.isUserInitiated())) {
        return;
    }
    // The panel shows one page: the new one takes the view, and Chromium
    // loads it under its own rules for a window a page opened.
    WebPage* old = page();
    WebPage* fresh = newPage();
    view_->setPage(fresh);
    request.openIn(fresh);
    retire(old);
    wanted_ = url;
    shown_ = QUrl();
    emit newWindowRequested(url.toString());
}

void WebEngineBrowser::retire(WebPage* page) {
    if (!page) {
        return;
    }
    page->disconnect(this);
    if (page->inDialog()) {
        page->closeDialogs();
        connect(page, &WebPage::dialogsEnded, page, &QObject::deleteLater);
    } else {
        // Its signal may still be on the stack.
        page->deleteLater();
    }
}

void WebEngineBrowser::urlChanged(const QUrl& url) {
    WebPage* p = page();
    if (!p) {
        return;
    }
    if (url.isEmpty()) {
        // A new page before its first address: nothing to show yet.
        emit addressChanged(QString());
        return;
    }
    const bool allowed =
        url == wanted_ || url == p->approved() || mainFrameNavigationAllowed(url, shown_, false);
    if (!allowed) {
        // Chromium commits an empty page (about:blank) without asking the
        // page's navigation hook, so a page could still send the panel
        // there. It is never shown in the box, and the page goes back to
        // where it was.
        const QUrl back = shown_;
        if (back.isValid() && !back.isEmpty()) {
            QTimer::singleShot(0, p, [p, back] {
                QWebEngineHistory* history = p->history();
                if (history->canGoBack() && history->backItem().url() == back) {
                    history->back();
                } else {
                    p->load(back);
                }
            });
        } else {
            emit addressChanged(QString());
        }
        return;
    }
    shown_ = url;
    waiting_ = false;
    emit addressChanged(addressText(url));
}

void WebEngineBrowser::loadStarted() {
    if (!loading_) {
        loading_ = true;
        emit downloadBegin();
    }
}

void WebEngineBrowser::loadFinished() {
    waiting_ = false;
    unresponsive_.stop();
    if (loading_) {
        loading_ = false;
        emit downloadComplete();
    }
}

void WebEngineBrowser::terminated(int status) {
    if (afterEnd_.isValid()) {
        // The user ended an unresponsive page: what they asked for comes now.
        const QUrl url = afterEnd_;
        afterEnd_ = QUrl();
        QTimer::singleShot(0, view_.data(), [view = view_.data(), url] { view->load(url); });
        return;
    }
    if (status == QWebEnginePage::NormalTerminationStatus || ++crashes_ > kMaxReloads) {
        return;
    }
    // Never reload from inside the notice itself.
    QTimer::singleShot(0, view_.data(), [view = view_.data()] { view->reload(); });
}

void WebEngineBrowser::watchRenderer() {
    WebPage* p = page();
    if (!p || p->renderProcessPid() <= 0) {
        return;
    }
    // A script in a world of our own answers at once unless the page's
    // renderer is stuck; the page itself sees nothing of it.
    const int probe = ++probe_;
    waiting_ = true;
    unresponsive_.start(kUnresponsiveMs);
    p->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld,
                     [self = QPointer<WebEngineBrowser>(this), probe](const QVariant&) {
                         if (self && self->probe_ == probe) {
                             self->unresponsive_.stop();
                         }
                     });
}

void WebEngineBrowser::navigate(const QString& address) {
    wanted_ = QUrl::fromUserInput(address);
    view_->load(wanted_);
    watchRenderer();
}

void WebEngineBrowser::stop() {
    ++probe_;
    unresponsive_.stop();
    if (WebPage* p = page()) {
        p->triggerAction(QWebEnginePage::Stop);
    }
    // Chromium reports nothing when the load waited on a stuck renderer: the
    // marker goes all the same.
    loadFinished();
}

void WebEngineBrowser::reload() {
    if (WebPage* p = page()) {
        wanted_ = p->url();
        p->triggerAction(QWebEnginePage::Reload);
        watchRenderer();
    }
}

void WebEngineBrowser::endUnresponsivePage() {
    WebPage* p = page();
    if (!p) {
        return;
    }
    const qint64 pid = p->renderProcessPid();
    if (pid <= 0 || !isOurHelperProcess(pid)) {
        return;
    }
    afterEnd_ = wanted_.isValid() ? wanted_ : p->url();
#if defined(Q_OS_UNIX)
    // Chromium offers no call for it in this version; its renderer is our
    // own helper process, checked above.
    ::kill(static_cast<pid_t>(pid), SIGKILL);
#endif
}

QString WebEngineBrowser::address() const {
    return shown_.isEmpty() ? QString() : addressText(shown_);
}

bool prepareWebEngine(QString* error) {
    if (startRule() == WebStart::RefusedAsRoot) {
        if (error) {
            *error = kRootRefusal;
        }
        return false;
    }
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
