// Time from a 发音 press to the start of playback (the back end reports
// playing), for words not yet cached and for cached ones, against the time
// `espeak-ng -w` takes to write the same word to a file, in the same run.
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

    QList<double> fresh, cached, espeak;
    for (const QString& w : words) {
        fresh << pressToSound(p, w);
        cached << pressToSound(p, w);
        QElapsedTimer t;
        t.start();
        QProcess::execute(QStringLiteral("espeak-ng"),
                          {QStringLiteral("-v"), p.voice(), QStringLiteral("-w"),
                           scratch.filePath("peer.wav"), QStringLiteral("--"), w});
        espeak << t.nsecsElapsed() / 1e6;
    }
    p.player().stop();
    if (qEnvironmentVariableIsSet("BENCH_DEBUG")) {
        for (int i = 0; i < fresh.size(); ++i) {
            std::printf("%s %.1f %.1f %.1f\n", qPrintable(words[i]), fresh[i], cached[i],
                        espeak[i]);
        }
    }
    if (fresh.contains(-1) || cached.contains(-1)) {
        std::fprintf(stderr, "bench_speech: a word did not start playing\n");
        return 1;
    }
    // One sample per word.
    for (int i = 0; i < fresh.size(); ++i) {
        bench::record("发音 press to playing, not cached ÷ espeak-ng -w", fresh[i] / espeak[i],
                      bench::kRatio);
        bench::record("发音 press to playing, cached ÷ espeak-ng -w", cached[i] / espeak[i],
                      bench::kRatio);
        bench::record("发音 press to playing, cached", cached[i], "ms", 50);
    }
    std::printf("words: %lld, medians in ms\n", qlonglong(words.size()));
    std::printf("press to playing, not cached:%7.1f\n", median(fresh));
    std::printf("press to playing, cached:     %7.1f  (target: at most 50)\n", median(cached));
    std::printf("espeak-ng -w, same word:      %7.1f\n", median(espeak));
    std::printf("not cached / espeak-ng -w:    %7.2f\n", median(fresh) / median(espeak));
    return 0;
}
