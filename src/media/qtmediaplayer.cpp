#include "qtmediaplayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>
#include <QMediaPlayer>
#include <cmath>

namespace worvel {

void QtMediaPlayer::chooseBackend() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }
}

void QtMediaPlayer::warmUp() {
    // Only the shared libraries are touched, never Qt Multimedia's objects:
    // Qt makes its back end's objects on the thread of the first player.
    // The libraries stay loaded, so the player's own loading finds them.
    // A QLibrary left alone at exit does not unload its library.
    static QLibrary qtBackend(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                              QStringLiteral("/multimedia/libgstreamermediaplugin"));
    (void)qtBackend.load();
    static QLibrary gstLibrary(QStringLiteral("gstreamer-1.0"), 0);
    QLibrary* gst = &gstLibrary;
    if (!gst->load()) {
        return;
    }
    // Declared here rather than taken from GStreamer's headers, which the
    // build does not otherwise need; these calls are stable since 1.0.
    using InitCheck = int (*)(int*, char***, void**);
    using Make = void* (*)(const char*, const char*);
    using RefSink = void* (*)(void*);
    using Unref = void (*)(void*);
    const auto init = reinterpret_cast<InitCheck>(gst->resolve("gst_init_check"));
    const auto make = reinterpret_cast<Make>(gst->resolve("gst_element_factory_make"));
    const auto sink = reinterpret_cast<RefSink>(gst->resolve("gst_object_ref_sink"));
    const auto unref = reinterpret_cast<Unref>(gst->resolve("gst_object_unref"));
    // gst_init builds or checks the registry; it is safe to call again,
    // and Qt's back end calls it again when the first player is made.
    if (!init || !init(nullptr, nullptr, nullptr) || !make || !sink || !unref) {
        return;
    }
    // Making each element once loads the GStreamer plugin it lives in: the
    // ones a WAV file goes through on its way to the sound device, and those
    // Qt's player builds its pipeline from before any file is set (its
    // video branch included).
    for (const char* factory :
         {"pipeline", "uridecodebin", "decodebin", "filesrc", "typefind", "wavparse", "queue",
          "audioconvert", "audioresample", "volume", "autoaudiosink", "pulsesink", "input-selector",
          "identity", "tee", "fakesink", "capsfilter", "videoconvert", "videoscale",
          "videoflip"}) {
        if (void* element = make(factory, nullptr)) {
            sink(element);
            unref(element);
        }
    }
}

QtMediaPlayer::QtMediaPlayer(QObject* parent) : MediaPlayer(parent) {
    chooseBackend();
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    output_->setVolume(float(volume_) / 100.0f);
    player_->setAudioOutput(output_);
    watch();
}

QtMediaPlayer::~QtMediaPlayer() {
    // Tear the pipeline down before the output it plays into.
    player_->stop();
    player_->setSource(QUrl());
}

bool QtMediaPlayer::isAvailable() const {
    return player_->isAvailable();
}

void QtMediaPlayer::watch() {
    connect(player_, &QMediaPlayer::playbackStateChanged, this, [this] { scheduleRefresh(); });
    connect(player_, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                switch (status) {
                    case QMediaPlayer::LoadedMedia:
                    case QMediaPlayer::BufferedMedia:
                        applyPendingSeek();
                        startIfLoaded();
                        break;
                    case QMediaPlayer::InvalidMedia:
                        // No state change follows an invalid file: stop here.
                        failed_ = true;
                        startWhenLoaded_ = false;
                        player_->stop();
                        break;
                    default:
                        break;
                }
                scheduleRefresh();
            });
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError && !url_.isEmpty()) {
            failed_ = true;
            startWhenLoaded_ = false;
            player_->stop();
            scheduleRefresh();
        }
    });
}

void QtMediaPlayer::setUrl(const QString& path) {
    url_ = path;
    ++generation_;
    pendingSeekMs_.reset();
    failed_ = false;
    stoppedByUser_ = false;
    pastEnd_ = false;
    endReported_ = false;
    startWhenLoaded_ = false;
    if (path.isEmpty()) {
        // Nothing to play is no news: a player that opens with an empty
        // list must not look as if it played.
        player_->stop();
        player_->setSource(QUrl());
        state_ = kReady;
        return;
    }
    if (!QFileInfo(path).isFile()) {
        // A missing file is stopped at once; opening it may hang a pipeline.
        player_->stop();
        player_->setSource(QUrl());
        failed_ = true;
    } else {
        const QFileInfo info(path);
        const QUrl source = QUrl::fromLocalFile(info.absoluteFilePath());
        const auto status = player_->mediaStatus();
        // A file written again since it was opened (a sound file repaired in
        // place) is opened afresh: the open stream still holds the old bytes.
        const FileStamp stamp{info.size(), info.lastModified(), info.metadataChangeTime()};
        const bool unchanged = stamp == sourceStamp_;
        sourceStamp_ = stamp;
        if (player_->source() == source && unchanged && status != QMediaPlayer::InvalidMedia &&
            status != QMediaPlayer::NoMedia) {
            // The same source is not opened again: start it over instead.
            player_->setPosition(0);
            player_->play();
        } else {
            if (player_->source() == source) {
                player_->setSource(QUrl());
            }
            player_->setSource(source);
            // Started once the file is prerolled (its first samples wait in
            // the sink): a pipeline set playing while it still opens starts
            // its clock before the sound arrives, and a sink that cannot wait
            // for it drops the word's first sounds.
            startWhenLoaded_ = true;
            startIfLoaded();
        }
    }
    scheduleRefresh(true);
}

void QtMediaPlayer::play() {
    if (url_.isEmpty() || failed_) {
        return;
    }
    stoppedByUser_ = false;
    pastEnd_ = false;
    endReported_ = false;
    if (player_->mediaStatus() == QMediaPlayer::LoadingMedia) {
        startWhenLoaded_ = true;
    } else {
        player_->play();
    }
    scheduleRefresh();
}

void QtMediaPlayer::startIfLoaded() {
    const auto status = player_->mediaStatus();
    if (startWhenLoaded_ &&
        (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)) {
        startWhenLoaded_ = false;
        player_->play();
    }
}

void QtMediaPlayer::pause() {
    if (player_->playbackState() == QMediaPlayer::PlayingState || startWhenLoaded_) {
        startWhenLoaded_ = false;
        player_->pause();
    }
    scheduleRefresh();
}

void QtMediaPlayer::stop() {
    startWhenLoaded_ = false;
    stoppedByUser_ = true;
    pendingSeekMs_.reset();
    player_->stop();
    scheduleRefresh();
}

double QtMediaPlayer::position() const {
    if (pendingSeekMs_) {
        return *pendingSeekMs_ / 1000.0;
    }
    return player_->position() / 1000.0;
}

bool QtMediaPlayer::setPosition(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0 || url_.isEmpty() || failed_) {
        return false;
    }
    const qint64 ms = std::llround(std::min(seconds * 1000.0, 9.0e15));
    const auto status = player_->mediaStatus();
    if (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::NoMedia) {
        // The file is still opening: jump once it is open.
        pendingSeekMs_ = ms;
        return true;
    }
    const qint64 duration = player_->duration();
    if (duration > 0 && ms >= duration) {
        endFile();
        return true;
    }
    player_->setPosition(ms);
    return true;
}

void QtMediaPlayer::applyPendingSeek() {
    if (!pendingSeekMs_) {
        return;
    }
    const qint64 ms = *pendingSeekMs_;
    pendingSeekMs_.reset();
    const qint64 duration = player_->duration();
    if (duration > 0 && ms >= duration) {
        endFile();
    } else {
        player_->setPosition(ms);
    }
}

void QtMediaPlayer::endFile() {
    // A jump past the end ends the file as playing to its end would.
    startWhenLoaded_ = false;
    pastEnd_ = true;
    player_->stop();
    scheduleRefresh();
}

QString QtMediaPlayer::positionString() const {
    if (state_ != kPlaying && state_ != kPaused) {
        return QString();
    }
    return formatPosition(position());
}

int QtMediaPlayer::computeState() const {
    if (url_.isEmpty()) {
        return kReady;
    }
    if (failed_ || pastEnd_ || stoppedByUser_) {
        return kStopped;
    }
    const auto status = player_->mediaStatus();
    switch (player_->playbackState()) {
        case QMediaPlayer::PlayingState:
            return status == QMediaPlayer::EndOfMedia ? kStopped : kPlaying;
        case QMediaPlayer::PausedState:
            return kPaused;
        case QMediaPlayer::StoppedState:
            // The stopped state comes before the end of the file is reported;
            // only both together mean the file has ended.
            return status == QMediaPlayer::EndOfMedia ? kStopped : kTransitioning;
    }
    return kTransitioning;
}

void QtMediaPlayer::scheduleRefresh(bool announce) {
    QMetaObject::invokeMethod(
        this,
        [this, announce, generation = generation_] {
            if (generation == generation_) {
                refresh(announce);
            }
        },
        Qt::QueuedConnection);
}

bool QtMediaPlayer::hasEnded() const {
    return failed_ || pastEnd_ ||
           (!stoppedByUser_ && player_->mediaStatus() == QMediaPlayer::EndOfMedia);
}

void QtMediaPlayer::refresh(bool announce) {
    if (url_.isEmpty()) {
        state_ = kReady;
        return;
    }
    const quint64 generation = generation_;
    const int state = computeState();
    if (state != state_ || announce) {
        state_ = state;
        emit playStateChanged(state);
    }
    // A receiver may have set another file meanwhile: its end is not this one.
    if (generation == generation_ && state_ == kStopped && !endReported_ && hasEnded()) {
        endReported_ = true;
        emit ended();
    }
}

void QtMediaPlayer::setVolume(int volume) {
    volume_ = qBound(0, volume, 100);
    output_->setVolume(float(volume_) / 100.0f);
}

}  // namespace worvel
