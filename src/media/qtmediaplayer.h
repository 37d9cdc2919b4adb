#pragma once
// MediaPlayer on Qt Multimedia with the GStreamer back end. Works with no
// sound card: GStreamer's automatic sink then falls back to one that runs in
// real time, so files still reach their end.

#include <QUrl>
#include <optional>

#include "mediaplayer.h"

class QAudioOutput;
class QMediaPlayer;

namespace worvel {

class QtMediaPlayer final : public MediaPlayer {
    Q_OBJECT
public:
    explicit QtMediaPlayer(QObject* parent = nullptr);
    ~QtMediaPlayer() override;

    // Chooses GStreamer for Qt Multimedia unless the user chose a back end;
    // must run before the first QMediaPlayer of the process. (The other back
    // end of Qt 6.4 crashes on machines without an audio device.)
    static void chooseBackend();
    // False when Qt Multimedia has no working back end here.
    bool isAvailable() const;

    void setUrl(const QString& path) override;
    QString url() const override { return url_; }
    void play() override;
    void pause() override;
    void stop() override;
    double position() const override;
    bool setPosition(double seconds) override;
    QString positionString() const override;
    int playState() const override { return state_; }
    int volume() const override { return 50; }

private:
    void watch();
    // Recomputes the play state in a queued step, so that a stop that is
    // followed by the end of the file is seen as one change. Steps queued
    // for an older file are dropped.
    void scheduleRefresh(bool announce = false);
    void refresh(bool announce);
    int computeState() const;
    void applyPendingSeek();
    void endFile();

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    QString url_;
    quint64 generation_ = 0;
    bool halted_ = false;  // stopped by stop(), a seek past the end or a failure
    bool failed_ = false;
    std::optional<qint64> pendingSeekMs_;
    int state_ = kReady;
};

}  // namespace worvel
