// bench_ebook REPS [--before]: opens books in the e-book reader, shown
// offscreen, and times the UI thread from browse to the pane painted, and
// the longest single turn of the event loop in the 300 ms after it (work
// Qt puts off until later would show there). The yardstick in the same run
// is a bare QPlainTextEdit of the reader's size painting the same bytes as
// ordinary lines of 80 characters. --before also times, once, a bare pane
// given the 512 KiB line as it is, the way the reader laid it out before
// it broke such runs.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs.h"
#include "ebookpanel.h"
#include "eventloop.h"
#include "results.h"
#include "testcontext.h"

namespace {

using bench::longestTurn;
using bench::median;
using bench::msSince;

QByteArray unbroken(qsizetype size) {
    QByteArray b(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        b[i] = char('a' + i % 26);
    }
    return b;
}

QByteArray words(qsizetype size) {
    static const char* const kWords[] = {"the", "reader", "opens", "a", "book", "without",
                                         "waiting", "for", "its", "longest", "paragraph"};
    QByteArray b;
    b.reserve(size + 16);
    for (int i = 0; b.size() < size; ++i) {
        b += kWords[i % 11];
        b += ' ';
    }
    b.truncate(size);
    return b;
}

// The same bytes as lines of 80 characters: what any pane shows quickly.
QString asLines(const QByteArray& b) {
    QString s;
    for (qsizetype i = 0; i < b.size(); i += 80) {
        s += QString::fromLatin1(b.mid(i, 80)) + u'\n';
    }
    return s;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct Timing {
    double open;
    double later;
};

Timing openInReader(worvel::EbookPanel& panel, worvel::ScriptedDialogs& dialogs,
                    const QString& path) {
    dialogs.clear();
    dialogs.queueFile(path);
    auto* pane = panel.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QElapsedTimer t;
    t.start();
    panel.browse();
    pane->viewport()->repaint();
    const double open = msSince(t);
    return {open, longestTurn(300)};
}

Timing openInBarePane(QPlainTextEdit& pane, const QString& text) {
    pane.clear();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    pane.setPlainText(text);
    pane.viewport()->repaint();
    const double open = msSince(t);
    return {open, longestTurn(300)};
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int reps = std::max(1, argc > 1 ? atoi(argv[1]) : 11);
    const bool before = argc > 2 && QByteArray(argv[2]) == "--before";
    QTemporaryDir dir;
    const qsizetype kSize = 512 * 1024;
    const QByteArray line = unbroken(kSize), text = words(kSize);
    const QByteArray big = unbroken(5 * 1024 * 1024);
    QByteArray book;
    while (book.size() < 64 * 1024 * 1024) {
        book += words(70) + "\r\n";
    }
    struct Case {
        std::string name;
        QString path;
        QByteArray bytes;
    };
    const std::vector<Case> cases = {
        {"512 KiB line without a break point", dir.filePath("line.txt"), line},
        {"512 KiB of words in one line", dir.filePath("words.txt"), text},
        {"5 MiB line without a break point", dir.filePath("big.txt"), big},
        {"64 MiB book of short lines", dir.filePath("book.txt"), book},
    };
    for (const Case& c : cases) {
        if (!writeFile(c.path, c.bytes)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(c.path));
            return 2;
        }
    }

    worvel::TestContext context;
    worvel::EbookPanel panel(context.ctx, nullptr, dir.filePath("places.txt"));
    panel.show();
    auto* readerPane = panel.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QPlainTextEdit bare;
    bare.setFont(readerPane->font());
    bare.resize(readerPane->size());
    bare.show();
    QApplication::processEvents();

    std::vector<std::vector<double>> opens(cases.size()), laters(cases.size());
    std::vector<double> bareOpen, bareLater, counts;
    for (int r = 0; r < reps; ++r) {
        const Timing b = openInBarePane(bare, asLines(text));
        bareOpen.push_back(b.open);
        bareLater.push_back(b.later);
        for (size_t i = 0; i < cases.size(); ++i) {
            const Timing t = openInReader(panel, context.dialogs, cases[i].path);
            opens[i].push_back(t.open);
            laters[i].push_back(t.later);
        }
        // The pages of the 64 MiB book are counted on a worker: how long
        // from the click until the status knows them.
        context.dialogs.clear();
        context.dialogs.queueFile(cases.back().path);
        QElapsedTimer t;
        t.start();
        panel.browse();
        while (panel.pageCount() < 0 && t.elapsed() < 60000) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        counts.push_back(msSince(t));
    }

    std::printf("medians of %d runs (UI thread: browse to pane painted; then the longest turn "
                "of the event loop in 300 ms)\n",
                reps);
    std::printf("%-40s %9.1f ms  later %6.1f ms\n", "bare pane, 512 KiB as lines of 80",
                median(bareOpen), median(bareLater));
    for (size_t i = 0; i < cases.size(); ++i) {
        const double open = median(opens[i]), later = median(laters[i]);
        std::printf("%-40s %9.1f ms  later %6.1f ms  %.2fx bare\n", cases[i].name.c_str(), open,
                    later, open / median(bareOpen));
        for (int r = 0; r < reps; ++r) {
            bench::record("open " + cases[i].name + ", UI thread", opens[i][r], "ms", 100);
            bench::record("open " + cases[i].name + " ÷ bare pane", opens[i][r] / bareOpen[r],
                          bench::kRatio);
            bench::record("open " + cases[i].name + ", longest turn after", laters[i][r], "ms", 100);
        }
    }
    std::printf("%-40s %9.1f ms  (click to the count known; counted off the UI thread)\n",
                "pages of the 64 MiB book counted", median(counts));
    for (double c : counts) {
        bench::record("pages of a 64 MiB book counted, click to status", c, "ms");
    }

    if (before) {
        const Timing b = openInBarePane(bare, QString::fromLatin1(line));
        std::printf("%-40s %9.1f ms  later %6.1f ms  (once)\n",
                    "bare pane, the 512 KiB line unbroken", b.open, b.later);
    }
    return 0;
}
