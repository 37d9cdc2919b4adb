#pragma once
// A page of the web panel. Its JavaScript dialogs are modal to the panel
// alone, never to the program, so a page looping on alert() cannot take the
// hub with it; a flood of them can be blocked. The page itself may take the
// panel only to web addresses (or within its own origin): the address box
// must never end up under an address the page chose.

#include <QElapsedTimer>
#include <QPointer>
#include <QWebEnginePage>
#include <optional>

#include "webrules.h"

class QDialog;

namespace worvel {

class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    WebPage(QWebEngineProfile* profile, QObject* parent = nullptr);

    // True while one of the page's dialogs waits for the user: the page must
    // not be deleted then (the dialog's caller is still on the stack).
    bool inDialog() const { return depth_ > 0; }
    // Closes the open dialog, if any, and shows none from now on.
    void closeDialogs();

    // The last address the page was allowed to load in its main frame.
    QUrl approved() const { return approved_; }

    // Title of the page's dialogs: names the origin, so a page cannot pose
    // as the program.
    static QString dialogTitle(const QUrl& origin);
    // The text that offers blocking.
    static const QString& blockText();

signals:
    // The last open dialog has closed.
    void dialogsEnded();

protected:
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg,
                          const QString& defaultValue, QString* result) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    enum class Kind { Alert, Confirm, Prompt };
    // The text entered (empty for alert and confirm) when the user accepts;
    // nullopt when the dialog is refused, cancelled or blocked.
    std::optional<QString> runDialog(Kind kind, const QUrl& origin, const QString& msg,
                                     const QString& value);

    DialogFlood flood_;
    QElapsedTimer clock_;
    QUrl origin_;  // of the document shown, to start afresh on another site
    QUrl approved_;
    int depth_ = 0;
    bool closed_ = false;
    QPointer<QDialog> box_;
};

}  // namespace worvel
