// The window's thread on the two paths that used to load speech: the first
// lookup of a fresh process on the English–Chinese page, and the first 发音
// press (speech loads, then the word is played). An event-loop gap watcher
// (a 5 ms timer) reports the longest time the window could not answer on
// each path; the press is timed to the media player's playing state (the
// back end's state flag, not sound at the device).
// Usage: bench_speech_first PROGRAM_FOLDER   (the build's dist/)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "appcontext.h"
#include "englishchinesepanel.h"
#include "pronouncebutton.h"
#include "pronouncer.h"
#include "results.h"
#include "testcontext.h"

using namespace worvel;

namespace {

// The longest gap between two ticks of a 5 ms timer while it runs.
class GapWatcher {
public:
    GapWatcher() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = qMax(longest_, since_.nsecsElapsed() / 1e6);
            since_.restart();
        });
    }
    void start() {
        longest_ = 0;
        since_.start();
        timer_.start();
    }
    double stop() {
        timer_.stop();
        return qMax(longest_, since_.nsecsElapsed() / 1e6);
    }

private:
    QTimer timer_;
    QElapsedTimer since_;
    double longest_ = 0;
};

// Whether the Pronouncer's QMediaPlayer reports playing. Read through its
// property, so that this program links no media library of its own and the
// press pays for loading it as the program does.
bool playerPlaying(const AppContext& ctx) {
    if (!ctx.pronouncer) {
        return false;
    }
    for (QObject* o : ctx.pronouncer->findChildren<QObject*>()) {
        if (qstrcmp(o->metaObject()->className(), "QMediaPlayer") == 0) {
            return o->property("playbackState").toInt() == 1;  // PlayingState
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_speech_first PROGRAM_FOLDER\n");
        return 2;
    }
    TestContext context(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    context.ctx.pluginFolder = context.ctx.dataFolder;
    EnglishChinesePanel page(context.ctx);
    page.show();
    (void)QTest::qWaitForWindowExposed(&page);
    auto* query = page.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* explanation = page.findChild<QLabel*>(QStringLiteral("Label2"));
    auto* speak = page.findChild<PronounceButton*>(QStringLiteral("CommandSpeak"));

    GapWatcher gaps;
    QElapsedTimer t;
    query->setText(QStringLiteral("hello"));
    gaps.start();
    t.start();
    QTimer::singleShot(0, &page, &EnglishChinesePanel::lookUp);
    if (!QTest::qWaitFor([&] { return !explanation->text().isEmpty(); }, 30000)) {
        std::fprintf(stderr, "bench_speech_first: the lookup gave no answer\n");
        return 1;
    }
    const double lookupMs = t.nsecsElapsed() / 1e6;
    const double lookupGap = gaps.stop();

    gaps.start();
    t.start();
    QTimer::singleShot(0, speak, &PronounceButton::pronounce);
    const bool playing = QTest::qWaitFor([&] { return playerPlaying(context.ctx); }, 60000);
    const double pressMs = t.nsecsElapsed() / 1e6;
    const double pressGap = gaps.stop();
    if (!playing) {
        std::fprintf(stderr, "bench_speech_first: the first press did not play (%s)\n",
                     qPrintable(context.dialogs.texts().join(u'|')));
        return 1;
    }
    bench::record("first lookup, longest UI-thread stall", lookupGap, "ms", 50);
    bench::record("first 发音 press to playing state, longest UI-thread stall", pressGap, "ms",
                  50);
    bench::record("first 发音 press to playing state (speech loading included)", pressMs, "ms");
    std::printf("first lookup (hello):          %7.1f ms, longest stall %5.1f ms (target: at most 50)\n",
                lookupMs, lookupGap);
    std::printf("first 发音 press to playing:    %7.1f ms, longest stall %5.1f ms (target: at most 50)\n",
                pressMs, pressGap);
    std::printf("(playing: the media back end's state flag, not sound at the device)\n");
    return 0;
}
