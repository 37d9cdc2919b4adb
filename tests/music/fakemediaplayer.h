#pragma once
// A MediaPlayer for tests: plays instantly, reports every state change at
// once, and lets the test end a file.

#include "mediaplayer.h"

namespace mt {

class FakeMediaPlayer final : public worvel::MediaPlayer {
public:
    double length = 100;  // seconds of every file
    double pos = 0;
    int state = kReady;
    QString current;
    QStringList calls;  // "url x", "play", "pause", "stop", "seek 12.5"

    void setUrl(const QString& path) override {
        calls << QStringLiteral("url ") + path;
        current = path;
        pos = 0;
        if (path.isEmpty()) {
            change(kReady);  // nothing to play: no news when nothing played
            return;
        }
        state = kPlaying;
        emit playStateChanged(state);  // a new file is always announced
    }
    QString url() const override { return current; }
    void play() override {
        calls << QStringLiteral("play");
        if (!current.isEmpty()) {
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
    int volume() const override { return 50; }

    // The file plays to its end.
    void finish() {
        pos = 0;
        change(kStopped);
    }

private:
    void change(int s) {
        if (s != state) {
            state = s;
            emit playStateChanged(s);
        }
    }
};

}  // namespace mt
