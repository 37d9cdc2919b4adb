// Time from a 发音 press to the media back end's playing state, for words
// not yet cached and for cached ones. What is measured is that state flag
// (the pipeline has started), not sound at the device: no sound card is
// needed and none is listened to. The reference is `espeak-ng -w` writing
// the same word to a file, in the same run, less espeak-ng's own start (the
// same program writing a blank, measured apart), so that both sides count
// synthesis and writing only, not the start of a process.
// Usage: bench_speech CACHE_FOLDER
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "espeakpronouncer.h"
#include "qtmediaplayer.h"
#include "results.h"

using namespace worvel;

namespace {

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// Milliseconds from speak() to the back end's report that playback of the
// word has started, or -1.
double pressToSound(EspeakPronouncer& p, const QString& word) {
    p.player().stop();
    (void)QTest::qWaitFor([&] { return p.player().playState() == MediaPlayer::kStopped; }, 2000);
    double started = -1;
    QElapsedTimer t;
    QMetaObject::Connection c =
        QObject::connect(&p.player(), &MediaPlayer::playStateChanged, [&](int state) {
            if (started < 0 && state == MediaPlayer::kPlaying) {
                started = t.nsecsElapsed() / 1e6;
            }
        });
    t.start();
    QString error;
    if (p.speak(word, &error)) {
        (void)QTest::qWaitFor([&] { return started >= 0; }, 5000);
    }
    QObject::disconnect(c);
    return started;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString cache = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.filePath("cache");
    QString error;
    if (!startEspeak(&error)) {
        std::fprintf(stderr, "bench_speech: %s\n", qPrintable(error));
        return 1;
    }
    EspeakPronouncer p(scratch.filePath("worvel.ini"), cache, new QtMediaPlayer);
    const QStringList words = {"good",     "water",  "pronunciation", "beautiful", "dictionary",
                               "language", "window", "knowledge",     "question",  "example",
                               "sentence", "music",  "thought",       "through",   "enough"};
    // Warm the media stack once, so the first word does not pay for it.
    pressToSound(p, QStringLiteral("warm"));

    // espeak-ng -w TEXT, in ms: the whole run of the program.
    auto espeakRun = [&](const QString& text) {
        QElapsedTimer t;
        t.start();
        QProcess::execute(QStringLiteral("espeak-ng"),
                          {QStringLiteral("-v"), p.voice(), QStringLiteral("-w"),
                           scratch.filePath("peer.wav"), QStringLiteral("--"), text});
        return t.nsecsElapsed() / 1e6;
    };
    QList<double> fresh, cached, espeak, starts;
    for (const QString& w : words) {
        fresh << pressToSound(p, w);
        cached << pressToSound(p, w);
        espeak << espeakRun(w);
        // Its start: loading the voice and writing a file with nothing in it.
        starts << espeakRun(QStringLiteral(" "));
    }
    const double start = median(starts);
    QList<double> synth;  // espeak-ng's own synthesis and writing
    for (double e : espeak) {
        synth << qMax(0.1, e - start);
    }
    p.player().stop();
    if (qEnvironmentVariableIsSet("BENCH_DEBUG")) {
        for (int i = 0; i < fresh.size(); ++i) {
            std::printf("%s %.1f %.1f %.1f %.1f\n", qPrintable(words[i]), fresh[i], cached[i],
                        espeak[i], synth[i]);
        }
    }
    if (fresh.contains(-1) || cached.contains(-1)) {
        std::fprintf(stderr, "bench_speech: a word did not start playing\n");
        return 1;
    }
    // One sample per word.
    for (int i = 0; i < fresh.size(); ++i) {
        bench::record("发音 press to playing state, not cached ÷ espeak-ng -w less its start",
                      fresh[i] / synth[i], bench::kRatio);
        bench::record("发音 press to playing state, cached ÷ espeak-ng -w less its start",
                      cached[i] / synth[i], bench::kRatio);
        bench::record("发音 press to playing state, cached", cached[i], "ms", 50);
    }
    std::printf("words: %lld, medians in ms; \"playing\" is the media back end's state flag,\n"
                "not sound at the device\n",
                qlonglong(words.size()));
    std::printf("press to playing, not cached:   %7.1f\n", median(fresh));
    std::printf("press to playing, cached:       %7.1f  (target: at most 50)\n", median(cached));
    std::printf("espeak-ng -w, same word:        %7.1f\n", median(espeak));
    std::printf("espeak-ng -w, a blank (start):  %7.1f\n", start);
    std::printf("espeak-ng less its start:       %7.1f\n", median(synth));
    std::printf("not cached / espeak-ng less start: %5.2f\n", median(fresh) / median(synth));
    return 0;
}
