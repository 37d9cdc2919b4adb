#pragma once
// A browser for the panel's tests: records every navigation and lets the
// test play the browser's events in any order.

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

    QStringList navigations;

private:
    QPointer<QWidget> view_;
};
