#pragma once
// The two dictionary lookups. Both read the dictionary from the top on every
// call, so an entry just appended (or a file edited by hand) is found at
// once; both give exactly what a pass of the pair reader over every entry
// would give, including its stop at a key line without explanation.
//
// They run at the speed of reading the file: the raw bytes are searched in
// cache-sized chunks and only the lines that match are decoded. A byte match
// is trusted only after its line is decoded and tested as text, and every
// character but U+FFFD and the euro sign (each of which the file may spell
// in two ways) has exactly one byte spelling, so no match is missed; queries
// holding those two run through the pair reader instead.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "resultrows.h"
#include "wordlists.h"

namespace worvel {

// The separator between key and explanation in a listed entry.
inline const QString kEntrySeparator = QStringLiteral("    ");

struct WordListing {
    // key + "    " + explanation of every entry whose key shares its first
    // four characters with the query (a query of fewer characters counts
    // whole, so those list only the equal key), in file order.
    QStringList similar;
    // The explanation of the last entry whose key equals the query; empty
    // when there is none (or its explanation line is blank).
    QString explanation;
    ReadReport report;
};

// The English–Chinese lookup.
WordListing lookupWord(const QString& dictionaryPath, const QString& query);
// The same, with the listed entries kept as bytes until they are shown.
struct WordMatches {
    ResultRows similar;
    QString explanation;
    ReadReport report;
};
WordMatches findWord(const QString& dictionaryPath, const QString& query);

struct ExplanationSearch {
    // key + "    " + explanation of every entry whose explanation line
    // contains the query, in file order. Key lines are not searched.
    QStringList found;
    qint64 entries = 0;  // entries read
    ReadReport report;
};

// The Chinese–English search. progress, when given, is told how many entries
// have been read so far, every few hundred kilobytes and at the end.
ExplanationSearch searchExplanations(const QString& dictionaryPath, const QString& query,
                                     const std::function<void(qint64 entries)>& progress = {});
// The same, with the entries found kept as bytes until they are shown.
// progress is called on the thread that searches.
struct ExplanationMatches {
    ResultRows found;
    qint64 entries = 0;
    ReadReport report;
};
ExplanationMatches findInExplanations(const QString& dictionaryPath, const QString& query,
                                      const std::function<void(qint64 entries)>& progress = {});

// True when the byte searches (and the key index) can look text up: one
// byte spelling per character (no euro sign, no U+FFFD, no lone
// surrogate), no line break or NUL, not empty. Other text goes through the
// pair reader.
bool byteSearchable(const QString& query);

// The same two lookups written plainly on the pair reader: the yardstick the
// byte searches are tested against, and the path for queries the byte search
// cannot spell.
WordListing lookupWordByPairs(const QString& dictionaryPath, const QString& query);
ExplanationSearch searchExplanationsByPairs(const QString& dictionaryPath, const QString& query,
                                            const std::function<void(qint64)>& progress = {});

// Knobs for tests and benchmarks: which byte compares run (the best the
// processor has, or a given one), and small chunks, so that every line of a
// fixture can fall on a chunk edge.
enum class ScanKernel { Best, Portable, Sse2, Avx2, Avx512 };
struct ScanTuning {
    ScanKernel kernel = ScanKernel::Best;
    qsizetype chunkBytes = 256 * 1024;
    // The English–Chinese lookup answers from the key index where it can.
    bool keyIndex = true;
};
void setScanTuning(const ScanTuning& tuning);

// What the last byte search on this thread looked at, to show that a search
// stays linear in the file's size whatever its lines hold: bytes walked by
// the block loop (a long line is walked again when the read buffer grows,
// doubling each time), and bytes stepped over finding line ends and
// character boundaries. Nothing for a query the byte search leaves to the
// pair reader.
struct ScanWork {
    qint64 regionBytes = 0;
    qint64 lineBytes = 0;
};
ScanWork lastScanWork();
// The kernels this build and processor can run.
QList<ScanKernel> availableScanKernels();

}  // namespace worvel
