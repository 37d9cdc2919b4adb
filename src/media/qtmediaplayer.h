#pragma once
// MediaPlayer on Qt Multimedia with the GStreamer back end. Works with no
// sound card: GStreamer's automatic sink then falls back to one that runs in
// real time, so files still reach their end.

#include <QDateTime>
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
    // Loads the media stack's libraries and GStreamer's plugin registry
    // ahead of the first player, on any thread: on a first run GStreamer
    // scans every plugin on the machine (seconds), which must not happen on
    // the window's thread. Makes no Qt object; the player itself is still
    // made on the UI thread. Does nothing where a part is missing.
    static void warmUp();
    // False when Qt Multimedia has no working back end here.
    bool isAvailable() const;
    // The Qt player underneath, for tests and benchmarks that watch the
    // stream itself (its duration and positions).
    QMediaPlayer* backend() const { return player_; }

    void setUrl(const QString& path) override;
    QString url() const override { return url_; }
    void play() override;
    void pause() override;
    void stop() override;
    double position() const override;
    bool setPosition(double seconds) override;
    QString positionString() const override;
    int playState() const override { return state_; }
    int volume() const override { return volume_; }
    void setVolume(int volume) override;

private:
    void watch();
    // Recomputes the play state in a queued step, so that a stop that is
    // followed by the end of the file is seen as one change. Steps queued
    // for an older file are dropped.
    void scheduleRefresh(bool announce = false);
    void refresh(bool announce);
    int computeState() const;
    // The file has come to an end of its own (not by stop()).
    bool hasEnded() const;
    void applyPendingSeek();
    // Plays a newly opened file once it is prerolled.
    void startIfLoaded();
    void endFile();

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    QString url_;
    // What the opened file looked like when it was opened.
    struct FileStamp {
        qint64 size = -1;
        QDateTime modified, changed;
        bool operator==(const FileStamp&) const = default;
    };
    FileStamp sourceStamp_;
    quint64 generation_ = 0;
    bool stoppedByUser_ = false;  // stop()
    bool pastEnd_ = false;        // a seek past the end
    bool failed_ = false;         // missing or not playable
    bool endReported_ = false;    // ended() was emitted for this start
    bool startWhenLoaded_ = false;  // play as soon as the file is prerolled
    std::optional<qint64> pendingSeekMs_;
    int state_ = kReady;
    int volume_ = 50;
};

}  // namespace worvel
