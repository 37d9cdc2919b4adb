// bench_panels FOLDER REPS [ec:TEXT | ce:TEXT]...
//     the two word panels end to end, as the user meets them: type the text,
//     press go→ (search and fill the result list), then open the list and
//     wait until it is painted. FOLDER is a program folder holding the word
//     lists. Prints min / median / max of both steps and, given one text
//     only, the memory the process holds with its list shown beside what
//     it held with the page shown before the first search. Run it with
//     QT_QPA_PLATFORM=offscreen.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "appcontext.h"
#include "chineseenglishpanel.h"
#include "englishchinesepanel.h"
#include "fonts.h"
#include "results.h"
#include "testcontext.h"
#include "timing.h"

namespace {

using bench::Clock;
using bench::format;
using bench::msSince;

QByteArray spread(QList<double> v) {
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return format("%9.2f %9.2f %9.2f", v.front(), median, v.back());
}

// Resident, proportional and private memory of this process, in kB; dirty
// is the private part no other process could share or the system drop
// (heap and the like), the rest of private being pages of files (fonts,
// libraries) that only this process happens to have read.
struct Memory {
    long rss = 0, pss = 0, priv = 0, dirty = 0;
};

Memory memoryNow() {
    Memory m;
    QFile f(QStringLiteral("/proc/self/smaps_rollup"));
    if (!f.open(QIODevice::ReadOnly)) {
        return m;
    }
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2) {
            continue;
        }
        const long kb = parts[1].toLong();
        if (parts[0] == "Rss:") {
            m.rss = kb;
        } else if (parts[0] == "Pss:") {
            m.pss = kb;
        } else if (parts[0] == "Private_Clean:") {
            m.priv += kb;
        } else if (parts[0] == "Private_Dirty:") {
            m.priv += kb;
            m.dirty = kb;
        }
    }
    return m;
}

// Opens the drop-down and returns once its rows have been painted.
double openList(QComboBox* list) {
    const auto t0 = Clock::now();
    list->showPopup();
    QWidget* popup = list->view()->window();
    // Painting happens on the next pass of the event loop.
    QElapsedTimer guard;
    guard.start();
    while (!popup->isVisible() && guard.elapsed() < 10000) {
        QApplication::processEvents();
    }
    list->view()->viewport()->repaint();
    QApplication::processEvents();
    const double ms = msSince(t0);
    list->hidePopup();
    QApplication::processEvents();
    return ms;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The offscreen platform's notes on raising windows are no news here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    worvel::installFontSubstitutions();
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: bench_panels FOLDER REPS ec:TEXT|ce:TEXT...\n");
        return 2;
    }
    worvel::TestContext context(args[1]);
    worvel::AppContext& ctx = context.ctx;
    const int reps = args[2].toInt();

    Memory before;
    std::printf("%-6s %-12s %8s | %-29s | %-29s\n", "panel", "text", "rows",
                "search+fill ms: min median max", "open list ms: min median max");
    const QStringList queries = args.mid(3);
    for (const QString& query : queries) {
        const bool ec = query.startsWith(QStringLiteral("ec:"));
        const QString text = query.mid(3);
        std::unique_ptr<QWidget> panel;
        if (ec) {
            panel = std::make_unique<worvel::EnglishChinesePanel>(ctx);
        } else {
            panel = std::make_unique<worvel::ChineseEnglishPanel>(ctx);
        }
        panel->show();
        QApplication::processEvents();
        // The memory a list adds is measured only in a process that made
        // nothing before its page: memory an earlier panel gave back is
        // taken again first and would hide what the list costs.
        const bool measure = queries.size() == 1;
        if (measure) {
            // What the search adds, not the page itself.
            before = memoryNow();
        }
        auto* box = panel->findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* go = panel->findChild<QAbstractButton*>(QStringLiteral("Command1"));
        auto* list = panel->findChild<QComboBox*>(QStringLiteral("Combo1"));
        QList<double> search, open;
        for (int r = 0; r < reps + 1; ++r) {
            box->setText(text);
            const auto t0 = Clock::now();
            go->click();
            QApplication::processEvents();
            const double s = msSince(t0);
            const double o = openList(list);
            if (r > 0) {  // the first run warms the page cache
                search << s;
                open << o;
            }
        }
        for (const double ms : search) {
            bench::record(std::string(ec ? "en-zh" : "zh-en") + " page, search and fill " +
                              text.toStdString(),
                          ms, "ms");
        }
        for (const double ms : open) {
            bench::record(std::string(ec ? "en-zh" : "zh-en") + " page, open the list of " +
                              text.toStdString() + " (" + std::to_string(list->count()) + " rows)",
                          ms, "ms", 100);
        }
        std::printf("%-6s %-12s %8d | %s | %s\n", ec ? "en-zh" : "zh-en",
                    (text + QString(qMax(0, 12 - 2 * int(text.size())), u' ')).toUtf8().constData(),
                    list->count(), spread(search).constData(), spread(open).constData());
        std::fflush(stdout);
        if (measure) {
            const Memory after = memoryNow();
            std::printf(
                "memory with the last list shown, beside the page shown before its first search: "
                "RSS %+.1f MB, PSS %+.1f MB, private %+.1f MB, of it dirty %+.1f MB "
                "(now %.1f / %.1f / %.1f MB)\n",
                (after.rss - before.rss) / 1024.0, (after.pss - before.pss) / 1024.0,
                (after.priv - before.priv) / 1024.0, (after.dirty - before.dirty) / 1024.0,
                after.rss / 1024.0, after.pss / 1024.0, after.priv / 1024.0);
            // WORVEL_BENCH_MEMORY_TARGET: the most this list may add, in MB.
            const char* target = std::getenv("WORVEL_BENCH_MEMORY_TARGET");
            bench::record(std::string(ec ? "en-zh" : "zh-en") + " page, private memory added by " +
                              text.toStdString() + " (MB)",
                          (after.priv - before.priv) / 1024.0, "MB",
                          target ? std::atof(target) : NAN);
        }
    }
    return 0;
}
