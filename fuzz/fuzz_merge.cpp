// Carrying the user's dictionary entries over to a newly shipped
// dictionary.
//
// The first byte of the input picks where it splits into the installed
// file and the shipped one.
//
// Properties: the result starts with the shipped file byte for byte and
// adds, in their order, the installed pairs (read as the lookups read
// them) that the shipped file lacks, blank pairs left out; read again it
// holds the shipped pairs then the carried ones; merging the result again
// (installing the same version again) changes nothing; a fresh install
// and an install over the shipped file itself give the shipped file.
#include <cstdint>

#include "dictionarymerge.h"
#include "fuzzsupport.h"

using namespace worvel;

namespace {

using Pair = std::pair<QByteArray, QByteArray>;

// Pairs of lines; a last key alone gets an empty explanation.
QList<Pair> pairsOf(const QByteArray& bytes) {
    const QList<QByteArray> lines = fuzz::splitLines(bytes);
    QList<Pair> pairs;
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        pairs.append({lines[i], i + 1 < lines.size() ? lines[i + 1] : QByteArray()});
    }
    return pairs;
}

bool endsWithBreak(const QByteArray& b) {
    return b.isEmpty() || b.endsWith('\r') || b.endsWith("\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype split = qsizetype(data[0]) * rest.size() / 255;
    const QByteArray installed = rest.left(split);
    const QByteArray shipped = rest.mid(split);

    const QList<Pair> shippedPairs = pairsOf(shipped);
    QList<Pair> carried;
    for (const Pair& p : pairsOf(installed)) {
        if (!(p.first.isEmpty() && p.second.isEmpty()) && !shippedPairs.contains(p)) {
            carried.append(p);
        }
    }

    const MergedDictionary merged = mergeDictionary(installed, shipped);
    FUZZ_CHECK(merged.bytes.startsWith(shipped));
    FUZZ_CHECK(merged.carried == carried.size());
    if (carried.isEmpty()) {
        FUZZ_CHECK(merged.bytes == shipped);
    } else {
        QByteArray added;
        for (const Pair& p : carried) {
            added += p.first + "\r\n" + p.second + "\r\n";
        }
        // A last shipped key alone gets its empty explanation line first.
        const qsizetype shippedLines = fuzz::splitLines(shipped).size();
        // A lone CR at the end gets its LF, so the first added line keeps
        // a LF it starts with.
        const QByteArray lineEnd = shipped.endsWith('\r')   ? "\n"
                                   : endsWithBreak(shipped) ? ""
                                                            : "\r\n";
        FUZZ_CHECK(merged.bytes == shipped + lineEnd + (shippedLines % 2 ? "\r\n" : "") + added);
        // Read again, pair by pair: the shipped words, then the user's.
        FUZZ_CHECK(pairsOf(merged.bytes) == shippedPairs + carried);
    }

    const MergedDictionary again = mergeDictionary(merged.bytes, shipped);
    FUZZ_CHECK(again.bytes == merged.bytes);
    FUZZ_CHECK(again.carried == merged.carried);
    FUZZ_CHECK(mergeDictionary({}, shipped).bytes == shipped);
    FUZZ_CHECK(mergeDictionary(shipped, shipped).bytes == shipped);
    return 0;
}
