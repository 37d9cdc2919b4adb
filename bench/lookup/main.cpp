// bench_lookup generate OUT N
//     writes a dictionary of N entries made from the shipped one
// bench_lookup longline OUT KIB
//     writes a dictionary of one entry whose explanation is a line of KIB
//     KiB of Chinese, so that every character holds a byte that spells "A"
//     or another ASCII letter
// bench_lookup compare DICT REPS [ec:TEXT | ce:TEXT]...
//     times the English–Chinese lookup (ec) or the Chinese–English search
//     (ce) for each text against `grep -F -c` for the same text on the same
//     file, alternating the two, and prints one table row per text.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "dictionarysearch.h"
#include "textcodec.h"
#include "textlinefile.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Pads to a width in terminal columns; a CJK character takes two.
QByteArray padded(const QString& text, int columns) {
    int used = 0;
    for (const QChar c : text) {
        used += c.unicode() >= 0x1100 ? 2 : 1;
    }
    return (text + QString(qMax(0, columns - used), u' ')).toUtf8();
}

double minimum(const QList<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

// One run of grep in the C locale, which compares bytes as this program does.
double timeGrep(const QByteArray& needle, const QByteArray& path) {
    static char* env[] = {const_cast<char*>("LC_ALL=C"), nullptr};
    QByteArray n = needle, p = path;
    char* argv[] = {const_cast<char*>("grep"),
                    const_cast<char*>("-F"),
                    const_cast<char*>("-c"),
                    n.data(),
                    p.data(),
                    nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto t0 = Clock::now();
    if (posix_spawnp(&pid, "grep", &fa, nullptr, argv, env) != 0) {
        std::fprintf(stderr, "cannot start grep\n");
        std::exit(2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = msSince(t0);
    posix_spawn_file_actions_destroy(&fa);
    return ms;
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

int compare(const QString& dict, int reps, const QStringList& texts) {
    const QByteArray path = QFile::encodeName(dict);
    std::printf("%-6s %-14s %8s %10s %10s %7s %8s\n", "lookup", "text", "hits", "ours(ms)",
                "grep(ms)", "ratio", "target");
    for (const QString& query : texts) {
        const bool ec = query.startsWith(QStringLiteral("ec:"));
        const QString text = query.mid(3);
        const QByteArray needle = worvel::encodeText(text);
        qint64 hits = 0;
        qint64 progressCalls = 0;
        auto ours = [&] {
            if (ec) {
                hits = worvel::lookupWord(dict, text).similar.size();
            } else {
                hits = worvel::searchExplanations(dict, text, [&](qint64) {
                           ++progressCalls;
                       }).found.size();
            }
        };
        ours();  // warm the page cache and the scratch buffer
        timeGrep(needle, path);
        QList<double> mine, grep;
        for (int r = 0; r < reps; ++r) {
            auto t0 = Clock::now();
            ours();
            mine << msSince(t0);
            grep << timeGrep(needle, path);
        }
        const double ratio = median(mine) / median(grep);
        const double target = ec ? 1.5 : 2.0;
        std::printf("%-6s %s %8lld %10.2f %10.2f %7.2f %8s   (min %.2f / %.2f)\n",
                    ec ? "en-zh" : "zh-en", padded(text, 14).constData(),
                    static_cast<long long>(hits), median(mine), median(grep), ratio,
                    ratio <= target ? qPrintable(QStringLiteral("≤%1 ok").arg(target))
                                    : qPrintable(QStringLiteral(">%1 !").arg(target)),
                    minimum(mine), minimum(grep));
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
    if (args.size() >= 5 && args[1] == QStringLiteral("compare")) {
        return compare(args[2], args[3].toInt(), args.mid(4));
    }
    std::fprintf(stderr,
                 "usage: bench_lookup generate OUT N\n"
                 "       bench_lookup longline OUT KIB\n"
                 "       bench_lookup compare DICT REPS ec:TEXT|ce:TEXT...\n");
    return 2;
}
