#pragma once
// The Browser seam on Qt WebEngine: one view for the panel, on one named
// profile that outlives every page. A page's request for a new window is
// adopted by Chromium into a fresh page that then takes the view's place,
// so Chromium's own navigation checks apply to it.

#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "browser.h"

class QWebEngineView;
class QWebEngineProfile;
class QWebEngineNewWindowRequest;

namespace worvel {

class WebPage;

class WebEngineBrowser : public Browser {
    Q_OBJECT
public:
    explicit WebEngineBrowser(QObject* parent = nullptr);
    ~WebEngineBrowser() override;

    QWidget* widget() override;
    void navigate(const QString& address) override;
    void stop() override;
    void reload() override;
    void endUnresponsivePage() override;
    QString address() const override;

    // The profile every page of the program uses, made on first use; making
    // it starts Chromium.
    static QWebEngineProfile* profile();

    // How long a load may wait on a renderer that answers nothing before the
    // user is asked.
    static constexpr int kUnresponsiveMs = 5000;

private:
    WebPage* page() const;
    WebPage* newPage();
    void adoptNewWindow(QWebEngineNewWindowRequest& request);
    void retire(WebPage* page);
    void urlChanged(const QUrl& url);
    void loadStarted();
    void loadFinished();
    void terminated(int status);
    void watchRenderer();

    QPointer<QWebEngineView> view_;
    bool loading_ = false;
    // A load the user asked for has not got anywhere yet. Qt reports no new
    // start while an earlier load still hangs, so this is kept apart.
    bool waiting_ = false;
    int crashes_ = 0;
    // What the user asked for last: loaded again after an unresponsive page
    // is ended.
    QUrl wanted_;
    QUrl afterEnd_;
    // The address last shown in the box for the current page.
    QUrl shown_;
    int probe_ = 0;
    QTimer unresponsive_;
};

// Gets the process ready for WebEngine before its first page: refuses to
// start as root without the opt-in (see webStartRule), and checks that the
// helper process is there. false, with the reason in `error`, when WebEngine
// cannot or must not start.
bool prepareWebEngine(QString* error);

}  // namespace worvel
