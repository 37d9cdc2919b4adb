// bench_stardict DICT OUTDIR
//     writes DICT's entries as a StarDict dictionary (worvel.ifo, .idx,
//     .dict) into OUTDIR, so that sdcv can be timed on the same entries.
//     Keys and explanations are converted to UTF-8; keys that StarDict
//     cannot hold (empty, or 256 bytes and more) are left out and counted.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "textcodec.h"
#include "wordlists.h"

namespace {

// Only bytes A–Z are changed. Any other byte comes back as it was; where char is signed, a
// non-ASCII byte comes back negative, which is why the comparison below casts back to unsigned
// char.
int asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// StarDict's order: ASCII letters without case first, then bytes.
int stardictCompare(const QByteArray& a, const QByteArray& b) {
    // Over the shared prefix, the first byte that differs after case folding decides, by its
    // unsigned value: "Apple" against "apply" stops at 'e' against 'y' and is negative.
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int x = asciiLower(a[i]), y = asciiLower(b[i]);
        if (x != y) {
            return (unsigned char)x - (unsigned char)y;
        }
    }
    // When one key is a prefix of the other, the shorter sorts first: "cat" before "cats".
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    // Only keys of equal length that match without case reach this point, and raw bytes then break
    // the tie: "Cat" sorts before "cat", since 'C' is below 'c'.
    return std::strcmp(a.constData(), b.constData());
}

// key is UTF-8; at and size locate the explanation's bytes in worvel.dict.
struct Entry {
    QByteArray key;
    quint32 at, size;
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_stardict DICT OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    QFile data(QDir(out).filePath(QStringLiteral("worvel.dict")));
    if (!data.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(data.fileName()));
        return 2;
    }
    QList<Entry> entries;
    qint64 skipped = 0;
    quint64 at = 0;
    const worvel::ReadReport report = worvel::readPairs(
        QString::fromLocal8Bit(argv[1]), [&](const QString& key, const QString& explanation) {
            const QByteArray k = key.toUtf8(), x = explanation.toUtf8();
            // StarDict keys are NUL-terminated and under 256 bytes, so such keys would corrupt the
            // .idx.
            if (k.isEmpty() || k.size() >= 256 || k.contains('\0')) {
                ++skipped;
                return;
            }
            // Explanations go to .dict in the order read, and at adds up their sizes into each
            // entry's offset.
            data.write(x);
            entries.append({k, quint32(at), quint32(x.size())});
            at += x.size();
        });
    // The .idx holds 32-bit offsets, so a .dict of more than 4 GiB cannot be indexed.
    if (!report.ok() || at > 0xffffffffu) {
        std::fprintf(stderr, "cannot convert %s\n", argv[1]);
        return 2;
    }
    // Stable, so duplicate keys keep the order they were read in.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return stardictCompare(a.key, b.key) < 0;
    });
    QByteArray idx;
    // Each .idx record is the key, a NUL, then offset and size as 4-byte big-endian numbers.
    for (const Entry& e : entries) {
        idx += e.key;
        idx += '\0';
        char n[8];
        qToBigEndian(e.at, n);
        qToBigEndian(e.size, n + 4);
        idx.append(n, 8);
    }
    QFile idxFile(QDir(out).filePath(QStringLiteral("worvel.idx")));
    QFile ifo(QDir(out).filePath(QStringLiteral("worvel.ifo")));
    if (!idxFile.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        idxFile.write(idx) != idx.size() || !ifo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 2;
    }
    // wordcount and idxfilesize must match the .idx just written; sametypesequence=m marks every
    // explanation as plain text.
    ifo.write(QByteArray("StarDict's dict ifo file\nversion=2.4.2\nbookname=worvel\nwordcount=") +
              QByteArray::number(entries.size()) +
              "\nidxfilesize=" + QByteArray::number(idx.size()) + "\nsametypesequence=m\n");
    std::printf("stardict: %lld entries written, %lld keys StarDict cannot hold left out\n",
                static_cast<long long>(entries.size()), static_cast<long long>(skipped));
    return data.flush() && ifo.flush() ? 0 : 2;
}
