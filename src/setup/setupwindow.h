#pragma once
// The installer's only window: where Worvel goes, a step label, 安装 and 取消.

#include <QWidget>
#include <functional>

#include "installer.h"

class QLabel;
class QPushButton;

namespace worvel {

class Dialogs;

class SetupWindow : public QWidget {
    Q_OBJECT
public:
    // startProgram starts the installed program detached and returns whether
    // it could be started.
    SetupWindow(Dialogs& dialogs, Installer installer,
                std::function<bool(const QString&)> startProgram);

public slots:
    void install();

private:
    Dialogs& dialogs_;
    Installer installer_;
    std::function<bool(const QString&)> startProgram_;
    QLabel* step_ = nullptr;  // Label4
};

}  // namespace worvel
