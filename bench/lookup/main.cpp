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
//     Prints min / median / max of every figure. sdcv's cost per query is
//     its CPU time (user + system, from the kernel's account of the child)
//     over 20,000 queries in one run, less a run of one query, divided.
// bench_lookup index DICT
//     builds the key index and its cache file, as a first run does
// bench_lookup first DICT WORD [linear]
//     one English–Chinese lookup in this fresh process, nothing printed;
//     linear: the pass over the file, without the index
// bench_lookup firsts DICT REPS STARDICT_DIR WORD...
//     the whole run of `first` (with the cache file, and linear) against
//     sdcv's whole run for one word, wall time from start to exit
// bench_lookup paints FOLDER REPS STARDICT_DIR WORD...
//     the first lookup of a fresh process from Enter to the answer painted
//     (bench_firstpaint, run with QT_QPA_PLATFORM=offscreen), against
//     sdcv's whole run for the word
// bench_lookup add DICT REPS
//     adds REPS new words to DICT (which it changes) once its index is
//     built, timing each add: duplicate check and append
#include <fcntl.h>
#include <sys/resource.h>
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

#include "addwords.h"
#include "dictionarysearch.h"
#include "keyindex.h"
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
// output is /dev/null). Returns the milliseconds from start to exit, and
// the CPU time the kernel counted for the child.
struct Run {
    double wall = 0, cpu = 0;
};
double cpuMs(const rusage& u) {
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}
Run runChild(QList<QByteArray> args, char** env, QByteArray* output = nullptr) {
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
    for (ssize_t got; (got = read(fds[0], buf, sizeof buf)) > 0;) {
        if (output) {
            output->append(buf, got);
        }
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double ms = msSince(t0);
    posix_spawn_file_actions_destroy(&fa);
    return {ms, cpuMs(usage)};
}
double timeRun(QList<QByteArray> args, char** env) {
    return runChild(std::move(args), env).wall;
}

// grep in the C locale compares bytes, as the lookups do.
double timeGrep(const QByteArray& needle, const QByteArray& path) {
    static char* env[] = {const_cast<char*>("LC_ALL=C"), nullptr};
    return timeRun({"grep", "-F", "-c", needle, path}, env);
}

// sdcv with its home and data folder in dir, asked for words exact matches.
Run runSdcv(const QByteArray& dir, const QByteArray& word, int words) {
    static QByteArray home = "HOME=" + dir;
    static char* env[] = {home.data(), const_cast<char*>("LC_ALL=C.UTF-8"), nullptr};
    QList<QByteArray> args = {"sdcv", "-n", "-e", "-0", "-1", "-x", "-2", dir};
    for (int i = 0; i < words; ++i) {
        args << word;
    }
    return runChild(args, env);
}

double ourCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return cpuMs(u);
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

// One lookup, for `firsts` to time from the outside.
int first(const QString& dict, const QString& word, bool linear) {
    if (linear) {
        worvel::setScanTuning({worvel::ScanKernel::Best, 256 * 1024, false});
    }
    return worvel::findWord(dict, word).similar.isEmpty() ? 1 : 0;
}

// The first lookup's cost inside the process: the cache file read and
// checked, then the lookup; REPS times, as after a new start.
int loads(const QString& dict, const QString& word, int reps) {
    QList<double> ms;
    for (int r = 0; r < reps; ++r) {
        worvel::forgetKeyIndex();
        const auto t0 = Clock::now();
        worvel::findWord(dict, word);
        ms << msSince(t0);
    }
    for (const double v : ms) {
        bench::record("first en-zh lookup inside the process, " + word.toStdString() +
                          " (cache file read and checked)",
                      v, "ms");
    }
    std::printf("first lookup of %s inside the process (cache file read and checked), ms: %s\n",
                qPrintable(word), show(spread(ms)).constData());
    return 0;
}

int buildIndex(const QString& dict) {
    worvel::findWord(dict, QStringLiteral("go"));
    worvel::waitForKeyIndexBuilds();
    return QFile::exists(worvel::keyIndexCacheFile(dict)) ? 0 : 1;
}

int firsts(const QString& dict, int reps, const QByteArray& stardict, const QStringList& words) {
    const QByteArray self = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray path = QFile::encodeName(dict);
    std::printf("%-16s | %-26s | %-26s | %-26s | %-26s | %s\n", "first lookup of",
                "ours ms (cache file)", "ours ms (linear pass)", "ours, start alone",
                "sdcv ms (whole run)", "median ratio");
    for (const QString& word : words) {
        const QByteArray w = word.toUtf8();
        QList<double> mine, linear, bare, sdcv;
        runChild({self, "first", path, w}, environ);  // warms the page cache
        runSdcv(stardict, w, 1);
        for (int r = 0; r < reps; ++r) {
            mine << runChild({self, "first", path, w}, environ).wall;
            linear << runChild({self, "first", path, w, "linear"}, environ).wall;
            // The same program looking up in a file that is not there.
            bare << runChild({self, "first", path + ".none", w}, environ).wall;
            sdcv << runSdcv(stardict, w, 1).wall;
        }
        const Spread m = spread(mine), l = spread(linear), b = spread(bare), d = spread(sdcv);
        // The whole run counts the start of a Qt program, which a user
        // pays once, not at a lookup: recorded, measured against no target
        // (the lookup's target is bench_lookup paints').
        for (const double ms : mine) {
            bench::record("whole run of a fresh process with one en-zh lookup, " +
                              word.toStdString() + " ÷ sdcv's whole run",
                          ms / d.median, bench::kRatio);
        }
        const double r = m.median / d.median;
        std::printf("%s | %s | %s | %s | %s | %.2f x sdcv, linear %.2f x, start alone %.2f x\n",
                    padded(word, 16).constData(), show(m).constData(), show(l).constData(),
                    show(b).constData(), show(d).constData(), r, l.median / d.median,
                    b.median / d.median);
        std::fflush(stdout);
    }
    return 0;
}

// The first lookup as the user meets it, from Enter to the answer painted,
// each in a fresh process of bench_firstpaint (beside this program) on the
// English–Chinese page over the program folder's dictionary, against
// sdcv's whole run for the same word.
int paints(const QString& folder, int reps, const QByteArray& stardict, const QStringList& words) {
    const QByteArray painter =
        QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_firstpaint"));
    QTemporaryDir stores;
    // An existing store, as on any start but the very first.
    const QByteArray store = QFile::encodeName(stores.filePath(QStringLiteral("learner.sqlite")));
    const QByteArray dir = QFile::encodeName(folder);
    std::printf("%-16s | %-26s | %-26s | %s\n", "first lookup of", "ours ms (Enter to painted)",
                "sdcv ms (whole run)", "median ratio");
    for (const QString& word : words) {
        const QByteArray w = word.toUtf8();
        QList<double> mine, sdcv;
        int fromCache = 0;
        runChild({painter, dir, w, store}, environ);  // the cache file, the store, the page cache
        runSdcv(stardict, w, 1);
        for (int r = 0; r < reps; ++r) {
            QByteArray out;
            runChild({painter, dir, w, store}, environ, &out);
            const QList<QByteArray> parts = out.trimmed().split(' ');
            if (parts.size() != 2) {
                std::fprintf(stderr, "bench_firstpaint gave no figure for %s\n", w.constData());
                return 2;
            }
            mine << parts[0].toDouble();
            fromCache += parts[1].toInt();
            sdcv << runSdcv(stardict, w, 1).wall;
        }
        const Spread m = spread(mine), d = spread(sdcv);
        for (const double ms : mine) {
            bench::record("first en-zh lookup, Enter to the answer painted, " + word.toStdString() +
                              " ÷ sdcv's whole run",
                          ms / d.median, bench::kRatio, 2);
        }
        const double r = m.median / d.median;
        std::printf("%s | %s | %s | %.2f x sdcv (target <= 2: %s); index from its cache file in %d of %d\n",
                    padded(word, 16).constData(), show(m).constData(), show(d).constData(), r,
                    r <= 2 ? "met" : "not met", fromCache, reps);
        std::fflush(stdout);
    }
    return 0;
}

int addWords(const QString& dict, int reps) {
    if (buildIndex(dict) != 0) {
        std::fprintf(stderr, "no key index for %s\n", qPrintable(dict));
        return 2;
    }
    QList<double> ms;
    for (int r = 0; r < reps; ++r) {
        const auto t0 = Clock::now();
        const worvel::AddOutcome got =
            worvel::addEntry(dict, QStringLiteral("benchword%1").arg(r), QStringLiteral("基准词"))
                .outcome;
        ms << msSince(t0);
        if (got != worvel::AddOutcome::Added) {
            std::fprintf(stderr, "adding a word: outcome %d\n", int(got));
            return 2;
        }
    }
    for (const double v : ms) {
        bench::record("add a word (duplicate check and append)", v, "ms", 100);
    }
    const worvel::KeyIndexEvents e = worvel::keyIndexEvents();
    std::printf("add a word (duplicate check + append), ms: %s (target <= 100: %s); "
                "index extended %d times, cache file %d times\n",
                show(spread(ms)).constData(), spread(ms).median <= 100 ? "met" : "not met",
                e.extended, e.persisted);
    return 0;
}

int compare(const QString& dict, int reps, const QByteArray& stardict, const QStringList& texts) {
    const QByteArray path = QFile::encodeName(dict);
    QTemporaryDir empty;
    const QByteArray emptyFile = QFile::encodeName(empty.filePath(QStringLiteral("empty")));
    QFile(empty.filePath(QStringLiteral("empty"))).open(QIODevice::WriteOnly);
    // sdcv's CPU per query: a run with many queries less a run with one,
    // so its start and its loading of the index drop out; a few samples,
    // each long enough for the kernel's CPU clock.
    constexpr int kSdcvWords = 20000;
    constexpr int kSdcvSamples = 5;

    std::printf("%-6s %-12s %7s | %-26s | %-26s | %-26s | %-26s | %s\n", "lookup", "text", "hits",
                "ours ms: min median max", "grep ms (whole file, piped)", "grep start (empty file)",
                "sdcv CPU ms per query", "median ratio");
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
        // Warm the page cache, the scratch buffer and the index (built on
        // a worker after the first lookup).
        ours();
        worvel::waitForKeyIndexBuilds();
        ours();
        timeGrep(needle, path);
        QList<double> sdcv;
        if (ec) {
            runSdcv(stardict, text.toUtf8(), 1);
            for (int r = 0; r < kSdcvSamples; ++r) {
                const double many = runSdcv(stardict, text.toUtf8(), kSdcvWords + 1).cpu;
                const double one = runSdcv(stardict, text.toUtf8(), 1).cpu;
                sdcv << qMax(0.0, many - one) / kSdcvWords;
            }
        }
        // A query needs far less time than a process start: many per sample.
        const int inner = ec ? 50 : 1;
        QList<double> mine, grep, start;
        for (int r = 0; r < reps; ++r) {
            // The English–Chinese lookup against sdcv's CPU: ours in CPU too.
            auto t0 = Clock::now();
            const double c0 = ourCpuMs();
            for (int i = 0; i < inner; ++i) {
                ours();
            }
            mine << (ec ? (ourCpuMs() - c0) : msSince(t0)) / inner;
            grep << timeGrep(needle, path);
            start << timeGrep(needle, emptyFile);
        }
        const Spread m = spread(mine), g = spread(grep), s = spread(start);
        // Each peer figure is the difference of two process timings, which
        // means something only as a median: every sample of ours is set
        // against it.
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
    if (args.size() == 3 && args[1] == QStringLiteral("index")) {
        return buildIndex(args[2]);
    }
    if ((args.size() == 4 || args.size() == 5) && args[1] == QStringLiteral("first")) {
        return first(args[2], args[3], args.size() == 5);
    }
    if (args.size() >= 6 && args[1] == QStringLiteral("firsts")) {
        return firsts(args[2], args[3].toInt(), QFile::encodeName(args[4]), args.mid(5));
    }
    if (args.size() == 5 && args[1] == QStringLiteral("loads")) {
        return loads(args[2], args[3], args[4].toInt());
    }
    if (args.size() == 4 && args[1] == QStringLiteral("add")) {
        return addWords(args[2], args[3].toInt());
    }
    if (args.size() == 5 && args[1] == QStringLiteral("repeat")) {
        // For a profiler: one warm lookup over and over, nothing else.
        worvel::findWord(args[2], args[3]);
        worvel::waitForKeyIndexBuilds();
        const int n = args[4].toInt();
        qint64 hits = 0;
        const double c0 = ourCpuMs();
        for (int i = 0; i < n; ++i) {
            hits += worvel::findWord(args[2], args[3]).similar.size();
        }
        std::printf("%lld hits, %.3f us CPU a lookup\n", static_cast<long long>(hits),
                    1000.0 * (ourCpuMs() - c0) / qMax(1, n));
        return 0;
    }
    if (args.size() >= 6 && args[1] == QStringLiteral("paints")) {
        return paints(args[2], args[3].toInt(), QFile::encodeName(args[4]), args.mid(5));
    }
    if (args.size() >= 6 && args[1] == QStringLiteral("compare")) {
        return compare(args[2], args[3].toInt(), QFile::encodeName(args[4]), args.mid(5));
    }
    std::fprintf(stderr,
                 "usage: bench_lookup generate OUT N\n"
                 "       bench_lookup longline OUT KIB\n"
                 "       bench_lookup compare DICT REPS STARDICT_DIR ec:TEXT|ce:TEXT...\n"
                 "       bench_lookup index DICT\n"
                 "       bench_lookup first DICT WORD [linear]\n"
                 "       bench_lookup firsts DICT REPS STARDICT_DIR WORD...\n"
                 "       bench_lookup paints FOLDER REPS STARDICT_DIR WORD...\n"
                 "       bench_lookup add DICT REPS\n"
                 "       bench_lookup repeat DICT WORD N\n");
    return 2;
}
