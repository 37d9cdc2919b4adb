#pragma once
// What the web panel needs of an embedded browser: navigate to an address
// given as text, stop and reload, and report title and address changes, the
// start and the end of a load, a page's wish for a new window, file
// downloads and a page that stopped answering. The WebEngine back end lives
// in the plugin; tests drive the panel with a fake.

#include <QObject>
#include <QString>

class QWidget;

namespace worvel {

class Browser : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The widget that shows the page; the panel places and sizes it.
    virtual QWidget* widget() = 0;
    // Starts loading `address` and returns at once. A text without scheme
    // ("www.example.com") is read as a web address.
    virtual void navigate(const QString& address) = 0;
    // Stops the load in progress; the page shown stays.
    virtual void stop() = 0;
    virtual void reload() = 0;
    // Ends the page that stopped answering (after pageUnresponsive) and
    // loads again what the user asked for last.
    virtual void endUnresponsivePage() = 0;
    // The address of the page shown, as the address box shows it.
    virtual QString address() const = 0;

signals:
    void titleChanged(const QString& title);
    // The page shown now has this address (after a navigation, a redirect,
    // or a new window that replaced the page).
    void addressChanged(const QString& address);
    void downloadBegin();
    void downloadComplete();
    // A page asked for a new window; the back end has shown the new page in
    // this same browser instead.
    void newWindowRequested(const QString& address);
    // Files being saved, as a short text ("a.zip 45%"); empty once none is.
    void fileDownloadProgress(const QString& text);
    // A load the user asked for waits on a page whose renderer does not
    // answer.
    void pageUnresponsive();
};

}  // namespace worvel
