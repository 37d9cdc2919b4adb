// bench_wordbook REPS STORE: fills a store with 10,000 words (once), then
// REPS times opens the store (as the 窗口 menu does when it counts the
// words due) and then the word book window, shown offscreen, and types four
// filters into its search box one character at a time, as a person would.
// Each step is timed on the UI thread together with the longest single
// turn of the event loop in the 200 ms after it (painting the list shows
// there). Target: no turn of the UI thread over 100 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "eventloop.h"
#include "learner.h"
#include "learnerstore.h"
#include "results.h"
#include "testcontext.h"
#include "wordbookpanel.h"

using namespace worvel;

namespace {

constexpr int kWords = 10000;
constexpr double kTargetMs = 100;

using bench::longestTurn;
using bench::median;
using bench::msSince;

void fill(const QString& path, const QDateTime& now) {
    LearnerStore store(path);
    if (!store.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(store.problemText()));
        std::exit(1);
    }
    if (store.dueCount(now.addYears(100)).value_or(0) >= kWords) {
        return;
    }
    QList<WordRecord> words;
    for (int i = 0; i < kWords; ++i) {
        WordRecord w;
        w.key = QStringLiteral("word%1%2").arg(QChar(u'a' + i % 26)).arg(i);
        w.explanation = QStringLiteral("第%1个单词的解释，足够长，像词典里的一样；n. 名词 v. 动词").arg(i);
        w.phonetic = QStringLiteral("/wɜːd/");
        w.example = QStringLiteral("An example sentence for word number %1.").arg(i);
        w.source = QStringLiteral("英汉查询");
        w.addedAt = now.addSecs(-i * 60);
        words << w;
    }
    if (!store.importWords(words)) {
        std::fprintf(stderr, "%s\n", qPrintable(store.problemText()));
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("learner.sqlite");
    TestContext context;
    fill(path, context.clock.now());

    std::vector<double> read, open, openTurn, filter, filterTurn;
    for (int r = 0; r < reps; ++r) {
        Learner learner(context.dialogs, context.clock, path);
        context.ctx.learner = &learner;
        // The store opens (integrity check included) when the 窗口 menu
        // first counts the words due, before the window is asked for: timed
        // on its own.
        QElapsedTimer t;
        t.start();
        learner.dueToday(nullptr);
        read.push_back(msSince(t));
        t.restart();
        auto* panel = new WordBookPanel(context.ctx);
        panel->show();
        QApplication::processEvents();
        open.push_back(msSince(t));
        openTurn.push_back(longestTurn(200));
        if (panel->model()->total() < kWords) {
            std::fprintf(stderr, "the book holds %d words\n", panel->model()->total());
            return 1;
        }
        auto* search = panel->findChild<QLineEdit*>(QStringLiteral("searchBox"));
        double worstStep = 0, worstTurn = 0;
        for (const QString& typed : {QStringLiteral("word"), QStringLiteral("9"),
                                     QStringLiteral("解释"), QStringLiteral("zz")}) {
            search->clear();
            QApplication::processEvents();
            for (QChar c : typed) {
                t.restart();
                // What a typed key does (keyClicks takes only ASCII).
                search->insert(QString(c));
                QApplication::processEvents();
                worstStep = std::max(worstStep, msSince(t));
                worstTurn = std::max(worstTurn, longestTurn(50));
            }
        }
        filter.push_back(worstStep);
        filterTurn.push_back(worstTurn);
        delete panel;
    }
    std::printf("word book of %d words, medians of %d:\n", kWords, reps);
 std::printf("  store opened (menu)  %7.1f ms\n", median(read));
    std::printf("  open to shown        %7.1f ms, longest turn after %6.1f ms\n", median(open),
                median(openTurn));
    std::printf("  slowest filter key   %7.1f ms, longest turn after %6.1f ms  (target %.0f ms)\n",
                median(filter), median(filterTurn), kTargetMs);
    for (double v : open) {
        bench::record("word book: open 10,000 words", v, "ms", kTargetMs);
    }
    for (double v : filter) {
        bench::record("word book: filter key", v, "ms", kTargetMs);
    }
    for (double v : read) {
        bench::record("word book: store opened by the menu", v, "ms", kTargetMs);
    }
    for (size_t i = 0; i < openTurn.size(); ++i) {
        bench::record("word book: longest UI turn", std::max(openTurn[i], filterTurn[i]), "ms",
                      kTargetMs);
    }
    return 0;
}
