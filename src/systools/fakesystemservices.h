#pragma once
// A recording stand-in for the system services: every request is written
// to a log and answered from settable values, so tests see what the panel
// asked for without touching this machine.

#include <QHash>
#include <QStringList>

#include "systemservices.h"

namespace worvel {

class FakeSystemServices final : public SystemServices {
public:
    // Answers.
    QString user = QStringLiteral("tester");
    int boot = 0;
    bool startSucceeds = true;
    // How the Trash answers for a path; any other path is moved.
    QHash<QString, TrashResult> trashAnswers;
    ServiceResult removeAnswer = ServiceResult::done();
    QSize screen{1600, 1200};
    int depthBits = 24;
    bool displayPresent = true;
    // Result code of the next mode changes; kDisplayChanged also makes the
    // new size the screen's.
    int changeAnswer = kDisplayChanged;
    ServiceResult rebootAnswer = ServiceResult::done();
    ServiceResult clockAnswer = ServiceResult::done();
    bool volumeFound = true;

    // What was asked, in order, one line per request.
    QStringList log;
    int displaysOpen = 0;

    QString userName() override { return user; }
    int bootMode() override { return boot; }
    void setCdDoor(bool open) override {
        log << (open ? QStringLiteral("cd open") : QStringLiteral("cd close"));
    }
    bool startDetached(const QString& program, const QStringList& arguments) override {
        log << QStringLiteral("start ") + QStringList(QStringList{program} + arguments).join(u'|');
        return startSucceeds;
    }
    TrashResult moveToTrash(const QString& path) override {
        log << QStringLiteral("trash ") + path;
        return trashAnswers.value(path, TrashResult{TrashResult::Moved, {}});
    }
    ServiceResult removeForGood(const QString& path) override {
        log << QStringLiteral("remove ") + path;
        return removeAnswer;
    }
    QSize screenSize() override { return displayPresent ? screen : QSize(); }
    std::unique_ptr<DisplayContext> openDisplay() override {
        if (!displayPresent) {
            return nullptr;
        }
        log << QStringLiteral("open display");
        return std::make_unique<Context>(*this);
    }
    int changeDisplayMode(int width, int height, int depth) override {
        log << QStringLiteral("mode %1x%2x%3").arg(width).arg(height).arg(depth);
        if (changeAnswer == kDisplayChanged) {
            screen = QSize(width, height);
        }
        return changeAnswer;
    }
    ServiceResult reboot() override {
        log << QStringLiteral("reboot");
        return rebootAnswer;
    }
    ServiceResult setTime(const QTime& time) override {
        log << QStringLiteral("time ") + time.toString(QStringLiteral("HH:mm:ss"));
        return clockAnswer;
    }
    ServiceResult setDate(const QDate& date) override {
        log << QStringLiteral("date ") + date.toString(Qt::ISODate);
        return clockAnswer;
    }
    bool startVolumeControl() override {
        log << QStringLiteral("volume");
        return volumeFound;
    }

private:
    class Context final : public DisplayContext {
    public:
        explicit Context(FakeSystemServices& owner) : owner_(owner) { ++owner_.displaysOpen; }
        ~Context() override {
            --owner_.displaysOpen;
            owner_.log << QStringLiteral("close display");
        }
        int depth() const override { return owner_.depthBits; }

    private:
        FakeSystemServices& owner_;
    };
};

}  // namespace worvel
