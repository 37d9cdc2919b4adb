#pragma once
// What the web panel needs of an embedded browser: navigate to an address
// given as text, and report title changes, the start and the end of a load,
// and a page's wish for a new window. The WebEngine back end lives in the
// plugin; tests drive the panel with a fake.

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

signals:
    void titleChanged(const QString& title);
    void downloadBegin();
    void downloadComplete();
    // A page asked for a new window; the back end has shown the new page in
    // this same browser instead.
    void newWindowRequested(const QString& address);
};

}  // namespace worvel
