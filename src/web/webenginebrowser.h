#pragma once
// The Browser seam on Qt WebEngine: one view for the panel, on one named
// profile that outlives every page. Pages that ask for a new window open in
// this same view.

#include <QPointer>

#include "browser.h"

class QWebEngineView;
class QWebEngineProfile;

namespace worvel {

class WebEngineBrowser : public Browser {
    Q_OBJECT
public:
    explicit WebEngineBrowser(QObject* parent = nullptr);
    ~WebEngineBrowser() override;

    QWidget* widget() override;
    void navigate(const QString& address) override;

    // The profile every page of the program uses, made on first use.
    static QWebEngineProfile* profile();

private:
    QPointer<QWebEngineView> view_;
    int crashes_ = 0;
};

// Gets the process ready for WebEngine before its first page: switches
// Chromium's sandbox off when running as root (it refuses to start
// otherwise), and checks that the helper process is there. false, with the
// reason in `error`, when WebEngine cannot start.
bool prepareWebEngine(QString* error);

}  // namespace worvel
