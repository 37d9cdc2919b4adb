// bench_lookup generate OUT N
//     writes a dictionary of N entries made from the shipped one
// bench_lookup longline OUT KIB
//     writes a dictionary of one entry whose explanation is a line of KIB
//     KiB of Chinese, so that every character holds a byte that spells "A"
//     or another ASCII letter
// bench_lookup compare DICT REPS STARDICT_DIR [ec:TEXT | ce:TEXT]...
//     times the English–Chinese lookup (ec) or the Chinese–English search
//     (ce) the panels run, for each text, against its peers on the same
//     entries in the same run: `grep -F -c` reading the whole file through a
//     pipe (and grep's start on an empty file, shown beside it), and for ec
//     rows sdcv on the same entries converted by bench_stardict, per query.
//     Prints min / median / max of every figure.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "dictionarysearch.h"
#include "results.h"
#include "textcodec.h"
#include "textlinefile.h"
#include "timing.h"

extern char** environ;

namespace {

using bench::Clock;
using bench::format;
using bench::msSince;

struct Spread {
    double min = 0, median = 0, max = 0;
};

Spread spread(QList<double> v) {
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return {v.front(), n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.back()};
}

QByteArray show(const Spread& s) {
    return format("%8.3f %8.3f %8.3f", s.min, s.median, s.max);
}

// Pads to a width in terminal columns; a CJK character takes two.
QByteArray padded(const QString& text, int columns) {
    int used = 0;
    for (const QChar c : text) {
        used += c.unicode() >= 0x1100 ? 2 : 1;
    }
    return (text + QString(qMax(0, columns - used), u' ')).toUtf8();
}

// Runs a program with its output read through a pipe to the end, so it
// cannot tell it writes nowhere (GNU grep stops at the first match when its
// output is /dev/null). Returns the milliseconds from start to exit.
double timeRun(QList<QByteArray> args, char** env) {
    QList<char*> argv;
    for (QByteArray& a : args) {
        argv << a.data();
    }
    argv << nullptr;
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const auto t0 = Clock::now();
    if (posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), env) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(2);
    }
    close(fds[1]);
    char buf[65536];
    while (read(fds[0], buf, sizeof buf) > 0) {
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = msSince(t0);
    posix_spawn_file_actions_destroy(&fa);
    return ms;
}

// grep in the C locale compares bytes, as the lookups do.
double timeGrep(const QByteArray& needle, const QByteArray& path) {
    static char* env[] = {const_cast<char*>("LC_ALL=C"), nullptr};
    return timeRun({"grep", "-F", "-c", needle, path}, env);
}

// sdcv with its home and data folder in dir, asked for words exact matches.
double timeSdcv(const QByteArray& dir, const QByteArray& word, int words) {
    static QByteArray home = "HOME=" + dir;
    static char* env[] = {home.data(), const_cast<char*>("LC_ALL=C.UTF-8"), nullptr};
    QList<QByteArray> args = {"sdcv", "-n", "-e", "-0", "-1", "-x", "-2", dir};
    for (int i = 0; i < words; ++i) {
        args << word;
    }
    return timeRun(args, env);
}

int generate(const QString& out, qint64 n) {
    const QString shipped = QStringLiteral(WORVEL_SHIPPED_DICTIONARY);
    auto reader = worvel::TextLineReader::open(shipped);
    if (!reader) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(shipped));
        return 2;
    }
    QList<QByteArray> keys, explanations;
    while (!reader->atEnd()) {
        keys << reader->readRawLine().toByteArray();
        explanations << reader->readRawLine().toByteArray();
    }
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 2;
    }
    // Copy after copy of the shipped keys, numbered from the second copy on,
    // each with the explanation of another entry, so hits spread over the file.
    QByteArray block;
    quint32 seed = 12345;
    for (qint64 i = 0; i < n; ++i) {
        const qsizetype k = i % keys.size();
        const qint64 copy = i / keys.size();
        seed = seed * 1664525u + 1013904223u;
        block += keys[k];
        if (copy > 0) {
            block += QByteArray::number(copy + 1);
        }
        block += "\r\n";
        block += explanations[seed % explanations.size()];
        block += "\r\n";
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
    return file.flush() ? 0 : 2;
}

int longLine(const QString& out, qint64 kib) {
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 2;
    }
    // 圓 is 0x88 0x41: its trail byte spells "A".
    const QByteArray unit = worvel::encodeText(QString::fromUtf8("中文圓"));
    QByteArray line;
    while (line.size() < kib * 1024) {
        line += unit;
    }
    file.write("key\r\n" + line + "\r\n");
    return file.flush() ? 0 : 2;
}

int compare(const QString& dict, int reps, const QByteArray& stardict, const QStringList& texts) {
    const QByteArray path = QFile::encodeName(dict);
    QTemporaryDir empty;
    const QByteArray emptyFile = QFile::encodeName(empty.filePath(QStringLiteral("empty")));
    QFile(empty.filePath(QStringLiteral("empty"))).open(QIODevice::WriteOnly);
    // sdcv's time per query: a run with many queries less a run with one,
    // so its start and its loading of the index drop out.
    constexpr int kSdcvWords = 200;

    std::printf("%-6s %-12s %7s | %-26s | %-26s | %-26s | %-26s | %s\n", "lookup", "text", "hits",
                "ours ms: min median max", "grep ms (whole file, piped)", "grep start (empty file)",
                "sdcv ms per query", "median ratio");
    for (const QString& query : texts) {
        const bool ec = query.startsWith(QStringLiteral("ec:"));
        const QString text = query.mid(3);
        const QByteArray needle = worvel::encodeText(text);
        qint64 hits = 0;
        auto ours = [&] {
            if (ec) {
                hits = worvel::findWord(dict, text).similar.size();
            } else {
                hits = worvel::findInExplanations(dict, text, [](qint64) {}).found.size();
            }
        };
        // Warm the page cache, the scratch buffer and any index.
        ours();
        timeGrep(needle, path);
        if (ec) {
            timeSdcv(stardict, needle.isEmpty() ? "x" : text.toUtf8(), kSdcvWords);
        }
        // A query needs far less time than a process start: many per sample.
        const int inner = ec ? 50 : 1;
        QList<double> mine, grep, start, sdcv;
        for (int r = 0; r < reps; ++r) {
            auto t0 = Clock::now();
            for (int i = 0; i < inner; ++i) {
                ours();
            }
            mine << msSince(t0) / inner;
            grep << timeGrep(needle, path);
            start << timeGrep(needle, emptyFile);
            if (ec) {
                const double many = timeSdcv(stardict, text.toUtf8(), kSdcvWords + 1);
                const double one = timeSdcv(stardict, text.toUtf8(), 1);
                sdcv << qMax(0.0, many - one) / kSdcvWords;
            }
        }
        const Spread m = spread(mine), g = spread(grep), s = spread(start);
        // Each peer figure is the difference of two process timings, which
        // means something only as a median (one sample's difference may be
        // nothing or less): every sample of ours is set against it.
        const std::string what = (ec ? "en-zh lookup " : "zh-en search ") + text.toStdString();
        const double peerMedian = ec ? spread(sdcv).median : qMax(0.001, g.median - s.median);
        for (const double ms : mine) {
            bench::record(what + (ec ? " ÷ sdcv" : " ÷ grep -F less its start"), ms / peerMedian,
                          bench::kRatio, ec ? 1 : 2);
        }
        QByteArray peer = "                          ";
        QByteArray ratio;
        if (ec) {
            const Spread d = spread(sdcv);
            peer = show(d);
            const double r = m.median / d.median;
            ratio = format("%.2f x sdcv (target <= 1: %s)", r, r <= 1 ? "met" : "not met");
        } else {
            const double work = qMax(0.001, g.median - s.median);
            const double r = m.median / work;
            ratio = format("%.2f x grep less its start (target <= 2: %s)", r,
                           r <= 2 ? "met" : "not met");
        }
        std::printf("%-6s %s %7lld | %s | %s | %s | %s | %s\n", ec ? "en-zh" : "zh-en",
                    padded(text, 12).constData(), static_cast<long long>(hits), show(m).constData(),
                    show(g).constData(), show(s).constData(), peer.constData(), ratio.constData());
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QStringLiteral("generate")) {
        return generate(args[2], args[3].toLongLong());
    }
    if (args.size() == 4 && args[1] == QStringLiteral("longline")) {
        return longLine(args[2], args[3].toLongLong());
    }
    if (args.size() >= 6 && args[1] == QStringLiteral("compare")) {
        return compare(args[2], args[3].toInt(), QFile::encodeName(args[4]), args.mid(5));
    }
    std::fprintf(stderr,
                 "usage: bench_lookup generate OUT N\n"
                 "       bench_lookup longline OUT KIB\n"
                 "       bench_lookup compare DICT REPS STARDICT_DIR ec:TEXT|ce:TEXT...\n");
    return 2;
}
