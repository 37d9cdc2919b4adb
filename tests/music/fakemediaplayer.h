#pragma once
// A MediaPlayer for tests: plays instantly, reports every state change at
// once, and lets the test end a file. It keeps the contract the real back
// end keeps (test_media runs one table against both).

#include <QFileInfo>

#include "mediaplayer.h"

namespace mt {

class FakeMediaPlayer final : public worvel::MediaPlayer {
public:
    double length = 100;  // seconds of every file
    double pos = 0;
    int state = kReady;
    int vol = 50;
    QString current;
    QStringList calls;  // "url x", "play", "pause", "stop", "seek 12.5"
    // When set, a path that names no file cannot be played, as with the
    // real back end; otherwise every path plays (tests use made-up paths).
    bool checkFiles = false;

    void setUrl(const QString& path) override {
        calls << QStringLiteral("url ") + path;
        current = path;
        pos = 0;
        endReported_ = false;
        if (path.isEmpty()) {
            state = kReady;  // nothing to play is no news
            return;
        }
        if (checkFiles && !QFileInfo(path).isFile()) {
            state = kStopped;
            emit playStateChanged(state);
            reportEnd();
            return;
        }
        state = kPlaying;
        emit playStateChanged(state);  // a new file is always announced
    }
    QString url() const override { return current; }
    void play() override {
        calls << QStringLiteral("play");
        if (!current.isEmpty() && !(checkFiles && !QFileInfo(current).isFile())) {
            endReported_ = false;
            change(kPlaying);
        }
    }
    void pause() override {
        calls << QStringLiteral("pause");
        change(kPaused);
    }
    void stop() override {
        calls << QStringLiteral("stop");
        pos = 0;
        change(kStopped);
    }
    double position() const override { return pos; }
    bool setPosition(double s) override {
        if (current.isEmpty() || !(s >= 0)) {
            return false;
        }
        calls << QStringLiteral("seek %1").arg(s);
        if (s >= length) {
            finish();
        } else {
            pos = s;
        }
        return true;
    }
    QString positionString() const override {
        return state == kPlaying || state == kPaused ? worvel::formatPosition(pos) : QString();
    }
    int playState() const override { return state; }
    int volume() const override { return vol; }
    void setVolume(int v) override {
        calls << QStringLiteral("volume %1").arg(v);
        vol = v;
    }

    // The file plays to its end.
    void finish() {
        pos = 0;
        change(kStopped);
        reportEnd();
    }

private:
    bool endReported_ = false;

    void change(int s) {
        if (s != state && !current.isEmpty()) {
            state = s;
            emit playStateChanged(s);
        }
    }
    void reportEnd() {
        if (!endReported_ && !current.isEmpty()) {
            endReported_ = true;
            emit ended();
        }
    }
};

}  // namespace mt
