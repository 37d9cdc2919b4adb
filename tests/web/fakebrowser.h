#pragma once
// A browser for the panel's tests: records every call and lets the test play
// the browser's events in any order.

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "browser.h"

class FakeBrowser : public worvel::Browser {
    Q_OBJECT
public:
    FakeBrowser() : view_(new QWidget) {}
    ~FakeBrowser() override {
        if (view_ && !view_->parent()) {
            delete view_;
        }
    }
    QWidget* widget() override { return view_; }
    void navigate(const QString& address) override { navigations << address; }
    void stop() override { calls << QStringLiteral("stop"); }
    void reload() override { calls << QStringLiteral("reload"); }
    void endUnresponsivePage() override { calls << QStringLiteral("end"); }
    QString address() const override { return shown; }

    QStringList navigations;
    QStringList calls;
    QString shown;  // the address of the page "shown"

private:
    QPointer<QWidget> view_;
};
