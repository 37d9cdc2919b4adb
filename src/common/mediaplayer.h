#pragma once
// What the music player (and anything else that plays sound) asks of an
// audio back end. The program's back end lives in media/ and is linked only
// into the plugins that play sound; tests use a fake.

#include <QObject>
#include <QString>

namespace worvel {

class MediaPlayer : public QObject {
    Q_OBJECT
public:
    // Play states. Callers rely only on kStopped: after stop, after a file
    // has played to its end, and when a file cannot be played.
    static constexpr int kUndefined = 0;
    static constexpr int kStopped = 1;
    static constexpr int kPaused = 2;
    static constexpr int kPlaying = 3;
    static constexpr int kTransitioning = 9;
    static constexpr int kReady = 10;  // nothing to play

    using QObject::QObject;

    // Opens the file and starts it at once. Setting the same path again
    // starts the file from its beginning; the empty text stops what plays,
    // leaves nothing to play and announces nothing. url() gives the text
    // back unchanged.
    virtual void setUrl(const QString& path) = 0;
    virtual QString url() const = 0;

    virtual void play() = 0;
    // A later play or seek continues the same file.
    virtual void pause() = 0;
    virtual void stop() = 0;

    // Seconds into the current file.
    virtual double position() const = 0;
    // Jumps to `seconds`; a position past the end ends the file, which then
    // reports kStopped. False (and nothing changes) when there is nothing to
    // seek in or the value is not a position (negative, not finite).
    virtual bool setPosition(double seconds) = 0;
    // The position as shown to the user ("01:23"); empty when stopped.
    virtual QString positionString() const = 0;

    virtual int playState() const = 0;
    // The output volume, 0 … 100.
    virtual int volume() const = 0;
    virtual void setVolume(int volume) = 0;

signals:
    // Any change of playState() while a file is set, and a new file opened
    // by setUrl.
    void playStateChanged(int newState);
    // The file set last has ended: played to its end, jumped past its end,
    // or could not be played (missing, not audio). Once per start of the
    // file; never for stop().
    void ended();
};

// "mm:ss", or "h:mm:ss" from an hour on.
QString formatPosition(double seconds);

}  // namespace worvel
