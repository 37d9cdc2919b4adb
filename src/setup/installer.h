#pragma once
// The install steps of setup: create the install folder and its two
// sub-folders, then copy the program and its data files from setup's own
// folder, naming each finished step.

#include <QList>
#include <QString>
#include <functional>

namespace worvel {

struct InstallStep {
    enum Kind { MakeFolder, CopyFile } kind;
    QString name;    // folder or file, relative to both folders
    QString status;  // shown once the step is done
};

const QList<InstallStep>& installSteps();

// $XDG_DATA_HOME/english (by default ~/.local/share/english).
QString defaultInstallFolder();
inline const QString kInstalledProgram = QStringLiteral("Worvel");

struct InstallResult {
    bool ok = true;
    int failedStep = -1;  // index into installSteps()
    QString error;
};

class Installer {
public:
    Installer(QString sourceFolder, QString targetFolder)
        : source_(std::move(sourceFolder)), target_(std::move(targetFolder)) {}

    // Runs the steps in order and stops at the first that fails: the steps
    // before it have taken effect. A folder that exists already (every
    // install after the first) is not a failure; a copy replaces the file
    // it finds.
    InstallResult run(const std::function<void(const InstallStep&)>& done) const;

    QString target() const { return target_; }
    QString installedProgram() const;

private:
    QString source_;
    QString target_;
};

}  // namespace worvel
