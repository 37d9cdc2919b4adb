// The two dictionary lookups: the byte searches against the same lookups
// written plainly on the pair reader, with every compare kernel and chunk
// sizes small enough to cut lines and CR LF pairs anywhere. Then the
// forgiving lookup's tries: each key at most once, never the query, and a
// key it answers with is one the pair reader explains.
//
// Input: one byte n, then n bytes of query (GB18030, as typed text would be
// written), then the dictionary. Properties: equal lists, explanation,
// entry count and report; and the work done stays linear in the file's size
// whatever the lines hold (a long line full of byte matches inside
// characters once cost time quadratic in its length).
#include <cstdint>

#include "dictionarysearch.h"
#include "forgivinglookup.h"
#include "fuzzsupport.h"
#include "textcodec.h"
#include "wordanswer.h"

using namespace worvel;

namespace {

void linear(qint64 size, qsizetype chunk) {
    const ScanWork w = lastScanWork();
    // A line longer than a chunk is read again into a buffer twice as large
    // each time, so the block loop walks at most about four times the file,
    // plus the chunks that held nothing new.
    FUZZ_CHECK(w.regionBytes <= 4 * size + 2 * chunk);
    // Line ends and character boundaries: each line a few times at most.
    FUZZ_CHECK(w.lineBytes <= 4 * w.regionBytes + 4 * chunk);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const qsizetype n = qMin<qsizetype>(data[0], qsizetype(size) - 1);
    const QString query = decodeText(QByteArrayView(data + 1, n));
    const QByteArray dictionary(reinterpret_cast<const char*>(data + 1 + n),
                                qsizetype(size) - 1 - n);
    const QString path = fuzz::write(QStringLiteral("tmai.bat"), dictionary);

    const WordListing plainWord = lookupWordByPairs(path, query);
    const ExplanationSearch plainSearch = searchExplanationsByPairs(path, query);
    for (const ScanKernel kernel : availableScanKernels()) {
        for (const qsizetype chunk : {qsizetype(64), qsizetype(97), qsizetype(4096)}) {
            setScanTuning({kernel, chunk});
            const WordListing word = lookupWord(path, query);
            if (!query.isEmpty()) {
                linear(dictionary.size(), chunk);
            }
            FUZZ_CHECK(word.similar == plainWord.similar);
            FUZZ_CHECK(word.explanation == plainWord.explanation);
            FUZZ_CHECK(word.report.issue == plainWord.report.issue);
            FUZZ_CHECK(word.report.line == plainWord.report.line);
            qint64 lastProgress = 0;
            const ExplanationSearch search = searchExplanations(path, query, [&](qint64 entries) {
                FUZZ_CHECK(entries >= lastProgress);
                lastProgress = entries;
            });
            if (!query.isEmpty()) {
                linear(dictionary.size(), chunk);
            }
            FUZZ_CHECK(search.found == plainSearch.found);
            FUZZ_CHECK(search.entries == plainSearch.entries);
            FUZZ_CHECK(lastProgress == search.entries);
            FUZZ_CHECK(search.report.issue == plainSearch.report.issue);
            FUZZ_CHECK(search.report.line == plainSearch.report.line);
        }
    }
    setScanTuning({});

    const QList<KeyTry> tries = keysToTry(query);
    for (qsizetype i = 0; i < tries.size(); ++i) {
        FUZZ_CHECK(tries[i].key != query && !tries[i].key.isEmpty());
        for (qsizetype j = 0; j < i; ++j) {
            FUZZ_CHECK(tries[j].key != tries[i].key);
        }
    }
    DictionaryKeys keys(path);
    const KeyPlace place = [&keys](const QString& key) { return keys.place(key); };
    auto explained = [&](const QString& key) {
        return !lookupWordByPairs(path, key).explanation.isEmpty();
    };
    if (const std::optional<KeyTry> tried = forgive(query, place)) {
        FUZZ_CHECK(explained(tried->key));
        FUZZ_CHECK(keys.explanation(tried->key) == lookupWordByPairs(path, tried->key).explanation);
    }
    // One edit away is some hundred tries: short queries only.
    if (query.size() <= 8) {
        for (const QString& key : nearbyKeys(query, place, 8)) {
            FUZZ_CHECK(explained(key));
        }
    }
    return 0;
}
