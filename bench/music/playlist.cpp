// bench_playlist ENTRIES REPS: the music player opened on a jilu.bat of
// ENTRIES entries (GBK and UTF-8 paths mixed) and closed again unchanged,
// then closed after a change (the save), against a bare Qt list view that
// shows the same lines read with QFile and decoded as UTF-8: the least any
// Qt program pays to show such a list. Medians of REPS, alternating.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "mediaplayer.h"
#include "musicpanel.h"
#include "playlist.h"
#include "randomsource.h"
#include "results.h"
#include "testcontext.h"
#include "textcodec.h"

namespace {

// Takes the upper middle for an even count; v must not be empty, which reps of at least 1 ensures.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A back end that plays nothing: the figures are the list's alone.
class SilentPlayer final : public worvel::MediaPlayer {
public:
    void setUrl(const QString& path) override { url_ = path; }
    QString url() const override { return url_; }
    void play() override {}
    void pause() override {}
    void stop() override {}
    double position() const override { return 0; }
    bool setPosition(double) override { return false; }
    QString positionString() const override { return {}; }
    int playState() const override { return kReady; }
    int volume() const override { return 50; }
    void setVolume(int) override {}

private:
    QString url_;
};

class FixedRandom final : public worvel::RandomSource {
public:
    double next() override { return 0.5; }
};

// Three passes let events that show() posts, and events posted while those are handled, run before
// the clock is read.
void pump() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Both are clamped to at least 1, so every median has a sample.
    const int entries = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int reps = argc > 2 ? std::max(1, atoi(argv[2])) : 7;

    QTemporaryDir dir;
    QByteArray file;
    for (int i = 0; i < entries; ++i) {
        const QString path =
            QStringLiteral("/home/用户/音乐/歌手 %1/第 %2 首歌.mp3").arg(i / 12).arg(i % 12);
        // Odd lines go through encodeText and even lines are UTF-8, each ending in CRLF.
        file += (i % 2 ? worvel::encodeText(path) : path.toUtf8()) + "\r\n";
    }
    const QString jilu = dir.filePath("jilu.bat");
    // Rewrites the same bytes; it is called again after each save so that every rep opens the same
    // ENTRIES lines.
    auto writeList = [&] {
        QFile f(jilu);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(file) == file.size();
    };
    if (!writeList()) {
        std::perror("jilu.bat");
        return 2;
    }

    worvel::TestContext context(dir.path());
    FixedRandom random;
    context.ctx.random = &random;

    std::vector<double> open, close, save, bare;
    for (int rep = 0; rep < reps; ++rep) {
        QElapsedTimer t;
        t.start();
        {
            QFile f(jilu);
            f.open(QIODevice::ReadOnly);
            QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
            QStringListModel model(lines);
            QListView view;
            view.setUniformItemSizes(true);
            view.setModel(&model);
            view.show();
            pump();
            bare.push_back(t.nsecsElapsed() / 1e6);
        }

        t.restart();
        auto* panel = new worvel::MusicPanel(context.ctx, new SilentPlayer);
        // With delete-on-close off, close() leaves the panel alive, so its time excludes
        // destruction and the delete below is the only one.
        panel->setAttribute(Qt::WA_DeleteOnClose, false);
        panel->show();
        pump();
        open.push_back(t.nsecsElapsed() / 1e6);
        // Counting the rows confirms the whole file was read before the open time counts.
        if (panel->playlist().count() != entries) {
            std::fprintf(stderr, "bench: %d entries shown, not %d\n", panel->playlist().count(),
                         entries);
            return 1;
        }
        t.restart();
        panel->close();  // unchanged: nothing is written
        close.push_back(t.nsecsElapsed() / 1e6);
        delete panel;

        panel = new worvel::MusicPanel(context.ctx, new SilentPlayer);
        panel->setAttribute(Qt::WA_DeleteOnClose, false);
        // The panel is never shown here, so the timed close covers the save alone.
        panel->playlist().append(QStringLiteral("/home/用户/音乐/新歌.mp3"));
        t.restart();
        panel->close();  // changed: the file is read again and written
        save.push_back(t.nsecsElapsed() / 1e6);
        delete panel;
        // No dialog may have been raised; restoring the file keeps the next rep's input identical.
        if (!context.dialogs.shown().isEmpty() || !writeList()) {
            std::fprintf(stderr, "bench: a box or a failed write\n");
            return 1;
        }
    }
    const std::string of = std::to_string(entries) + " entries";
    for (int i = 0; i < reps; ++i) {
        // Each ratio pairs the open and bare times of the same rep, so runs that alternate share
        // the same machine conditions.
        bench::record("player open, " + of + " ÷ bare list view", open[i] / bare[i], bench::kRatio);
        bench::record("player open, " + of, open[i], "ms", 500);
        bench::record("player close after a change, " + of, save[i], "ms", 500);
    }
    // MB here is 10^6 bytes.
    std::printf("%s (%.1f MB); medians of %d runs\n", of.c_str(), file.size() / 1e6, reps);
    std::printf("bare list view            %8.1f ms\n", median(bare));
    std::printf("player open               %8.1f ms  %.2fx the bare view\n", median(open),
                median(open) / median(bare));
    std::printf("player close, unchanged   %8.1f ms\n", median(close));
    std::printf("player close, changed     %8.1f ms\n", median(save));
    return 0;
}
