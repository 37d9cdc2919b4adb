#pragma once
// The system services on Linux: the login name from the user database, the
// boot mode and the restart from systemd, the CD tray by ioctl, screen modes
// through XRandR, the clock through timedated, deleting through the
// desktop Trash. Restart and clock go over
// the system bus, where polkit asks the user for permission; the program
// itself never needs to run as root.

#include "systemservices.h"

namespace worvel {

class LinuxSystemServices final : public SystemServices {
public:
    // x11Display: the X display to change ("" for $DISPLAY); systemBus: the
    // address of the bus that systemd listens on ("" for the system bus).
    explicit LinuxSystemServices(QString x11Display = {}, QString systemBus = {});

    QString userName() override;
    int bootMode() override;
    void setCdDoor(bool open) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
    TrashResult moveToTrash(const QString& path) override;
    ServiceResult removeForGood(const QString& path) override;
    QSize screenSize() override;
    std::unique_ptr<DisplayContext> openDisplay() override;
    int changeDisplayMode(int width, int height, int depth) override;
    ServiceResult reboot() override;
    ServiceResult setTime(const QTime& time) override;
    ServiceResult setDate(const QDate& date) override;
    bool startVolumeControl() override;

private:
    ServiceResult setClock(const QDateTime& local);

    QString x11Display_;
    QString systemBus_;
};

// True when a Trash folder (the home Trash, or a top-level .Trash/<uid> or
// .Trash-<uid>) exists on the same filesystem as path, so that a move into
// it is a rename and a failed move has another cause than the filesystem.
bool trashOnSameFilesystem(const QString& path);

}  // namespace worvel
