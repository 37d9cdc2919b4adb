#include "dictionarysearch.h"

#include "keyindex.h"
#include "pairscan.h"
#include "textcodec.h"
#include "textutil.h"

namespace worvel {

using namespace pairscan;

namespace {

constexpr qsizetype kLeftChars = 4;

// Hits are kept as the file's bytes, each row key, separator, explanation,
// or (for the many hits of a search) as where they lie in the file; the
// result list decodes a row only when it is shown.
class HitBatch {
public:
    HitBatch() = default;
    explicit HitBatch(const QString& path) { rows_.pointInto(path, separator()); }
    void add(const Region& r, qsizetype keyFrom, qsizetype keyTo, qsizetype from, qsizetype to) {
        if (rows_.pointsIntoFile()) {
            rows_.addPlace(r.at + keyFrom, keyTo - keyFrom, from - keyTo, to - from);
            return;
        }
        rows_.addEncoded(QByteArrayView(r.b + keyFrom, keyTo - keyFrom), separator(),
                         QByteArrayView(r.b + from, to - from));
    }
    ResultRows take() { return std::move(rows_); }

private:
    static const QByteArray& separator() {
        static const QByteArray bytes = encodeText(kEntrySeparator);
        return bytes;
    }

    ResultRows rows_;
};

// Walks the characters of one line as the decoder reads them, so that a
// byte match can be told to start a character or to fall inside one. Byte
// matches of a line come in rising order: the walk goes on from where the
// last one left it, so a line is walked once however many matches it holds.
class CharacterWalk {
public:
    void reset(const Region& r, qsizetype from) {
        line_ = QByteArrayView(r.b + from, r.end - from);
        from_ = from;
        at_ = 0;
    }
    // True when pos starts a character of the line.
    bool startsCharacter(qsizetype pos) {
        const qsizetype target = pos - from_;
        const qsizetype start = at_;
        while (at_ < target) {
            const auto b = static_cast<unsigned char>(line_[at_]);
            // ASCII and the euro byte alone, a broken byte alone, every
            // other character whole.
            const int len = b <= 0x80 ? 1 : gbCharLength(line_, at_);
            at_ += len > 0 ? len : 1;
        }
        gWork.lineBytes += at_ - start;
        return at_ == target;
    }

private:
    QByteArrayView line_;
    qsizetype from_ = 0;
    qsizetype at_ = 0;
};

// Entries whose key line begins with the needle: the query's first four
// characters, or, for a shorter query, the whole query and the key's CR, so
// that only an equal key passes.
class WordFinder {
public:
    explicit WordFinder(const QString& query) : exact_(encodeText(query)) {
        const bool whole = query.toUcs4().size() < kLeftChars;
        needle_ = whole ? exact_ + '\r' : encodeText(leftChars(query, kLeftChars));
        first_ = needle_.front();
        last_ = needle_.back();
        lastAt_ = needle_.size() - 1;
    }

    qsizetype needleSize() const { return needle_.size(); }
    void beginRegion() {}

    template <class Ops>
    std::uint64_t candidates(const char* p, std::uint64_t lineStarts) const {
        return lineStarts & Ops::eq(p, first_) & Ops::eq(p + lastAt_, last_);
    }

    Verdict candidate(const Region& r, qsizetype pos, qint64 line) {
        if (line % 2 != 0 || !isLineStart(r, pos) ||
            std::memcmp(r.b + pos, needle_.constData(), needle_.size()) != 0) {
            return {};
        }
        const Verdict more{true, {pos, line}, 0};
        const qsizetype keyEnd = nextCr(r, pos);
        if (keyEnd < 0) {
            // At the end of the file: a key line without explanation.
            return r.eof ? Verdict{} : more;
        }
        const qsizetype from = afterBreak(r, keyEnd);
        qsizetype to = nextCr(r, from);
        if (to < 0) {
            if (!r.eof) {
                return more;
            }
            if (from >= r.end) {
                return {};
            }
            to = r.end;
        }
        hits_.add(r, pos, keyEnd, from, to);
        if (keyEnd - pos == exact_.size() &&
            std::memcmp(r.b + pos, exact_.constData(), exact_.size()) == 0) {
            explanation_ = QByteArray(r.b + from, to - from);
        }
        return {false, {}, to};
    }

    WordMatches result() { return {hits_.take(), decodeText(explanation_), {}}; }

private:
    QByteArray exact_;
    QByteArray needle_;
    char first_, last_;
    qsizetype lastAt_;
    HitBatch hits_;
    QByteArray explanation_;
};

// Entries whose explanation line contains the query's bytes starting on a
// character of the line.
class ExplanationFinder {
public:
    ExplanationFinder(const QString& query, const QString& path)
        : needle_(encodeText(query)),
          first_(needle_.front()),
          last_(needle_.back()),
          lastAt_(needle_.size() - 1),
          hits_(path) {}

    qsizetype needleSize() const { return needle_.size(); }
    // Line numbers count from each region's start.
    void beginRegion() { line_ = -1; }

    template <class Ops>
    std::uint64_t candidates(const char* p, std::uint64_t) const {
        // First and last byte: with the CR compare, as much as the block
        // loop can afford; memcmp settles the rest.
        return Ops::eq(p, first_) & Ops::eq(p + lastAt_, last_);
    }

    Verdict candidate(const Region& r, qsizetype pos, qint64 line) {
        if (line % 2 == 0) {
            // A key line: nothing in it counts.
            const qsizetype end = nextCr(r, pos);
            return {false, {}, end < 0 ? r.limit : end};
        }
        if (std::memcmp(r.b + pos, needle_.constData(), needle_.size()) != 0) {
            return {};
        }
        if (line != line_) {
            // An explanation line has its key line and a CR before it; both
            // are found once per line, not once per match.
            line_ = line;
            keyEnd_ = lastCr(r, pos);
            from_ = afterBreak(r, keyEnd_);
            const qsizetype keyCr = lastCr(r, keyEnd_);
            keyStart_ = keyCr < 0 ? 0 : afterBreak(r, keyCr);
            walk_.reset(r, from_);
        }
        if (!walk_.startsCharacter(pos)) {
            return {false, {}, pos + 1};
        }
        const qsizetype keyEnd = keyEnd_, from = from_, keyStart = keyStart_;
        qsizetype to = nextCr(r, pos + needle_.size());
        if (to < 0) {
            if (!r.eof) {
                return {true, {keyStart, line - 1}, 0};
            }
            to = r.end;
        }
        hits_.add(r, keyStart, keyEnd, from, to);
        return {false, {}, to};
    }

    ResultRows found() { return hits_.take(); }

private:
    QByteArray needle_;
    char first_, last_;
    qsizetype lastAt_;
    HitBatch hits_;
    // The explanation line the last match fell in.
    qint64 line_ = -1;
    qsizetype keyEnd_ = 0, from_ = 0, keyStart_ = 0;
    CharacterWalk walk_;
};

// The byte scan counts lines but keeps none: where an odd dictionary's
// pairs part is found by reading it again, which only a damaged file costs.
ReadReport explained(const ReadReport& report) {
    if (report.issue != ReadIssue::OddLines) {
        return report;
    }
    const ReadReport checked = checkDictionaryPairs(report.path);
    return checked.issue == ReadIssue::OddLines ? checked : report;
}

}  // namespace

bool byteSearchable(const QString& query) {
    if (query.isEmpty()) {
        return false;
    }
    for (qsizetype i = 0; i < query.size(); ++i) {
        const QChar c = query[i];
        if (c == u'\r' || c == u'\n' || c == u'\0' || c == QChar(0x20AC) ||
            c == QChar::ReplacementCharacter) {
            return false;
        }
        if (c.isHighSurrogate() && i + 1 < query.size() && query[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            return false;
        }
    }
    return true;
}

void setScanTuning(const ScanTuning& tuning) {
    gTuning = tuning;
}

ScanWork lastScanWork() {
    return gWork;
}

QList<ScanKernel> availableScanKernels() {
    QList<ScanKernel> kernels{ScanKernel::Portable};
#if defined(__SSE2__)
    kernels << ScanKernel::Sse2;
#endif
    if (avx2Available()) {
        kernels << ScanKernel::Avx2;
    }
    if (avx512Available()) {
        kernels << ScanKernel::Avx512;
    }
    return kernels;
}

WordMatches findWord(const QString& dictionaryPath, const QString& query) {
    gWork = {};
    if (!byteSearchable(query)) {
        WordListing plain = lookupWordByPairs(dictionaryPath, query);
        return {ResultRows(std::move(plain.similar)), plain.explanation, plain.report};
    }
    if (gTuning.keyIndex) {
        if (std::optional<WordMatches> indexed = lookupWordByIndex(dictionaryPath, query)) {
            return std::move(*indexed);
        }
    }
    WordFinder finder(query);
    const ReadReport report = scanFile(dictionaryPath, finder).report;
    WordMatches result = finder.result();
    result.report = explained(report);
    return result;
}

ExplanationMatches findInExplanations(const QString& dictionaryPath, const QString& query,
                                      const std::function<void(qint64)>& progress) {
    gWork = {};
    if (!byteSearchable(query)) {
        ExplanationSearch plain = searchExplanationsByPairs(dictionaryPath, query, progress);
        return {ResultRows(std::move(plain.found)), plain.entries, plain.report};
    }
    ExplanationFinder finder(query, dictionaryPath);
    const ScanTotals totals = scanFile(dictionaryPath, finder, progress);
    return {finder.found(), totals.entries, explained(totals.report)};
}

WordListing lookupWord(const QString& dictionaryPath, const QString& query) {
    WordMatches found = findWord(dictionaryPath, query);
    return {found.similar.toStringList(), found.explanation, found.report};
}

ExplanationSearch searchExplanations(const QString& dictionaryPath, const QString& query,
                                     const std::function<void(qint64)>& progress) {
    ExplanationMatches found = findInExplanations(dictionaryPath, query, progress);
    return {found.found.toStringList(), found.entries, found.report};
}

WordListing lookupWordByPairs(const QString& dictionaryPath, const QString& query) {
    WordListing result;
    result.report = readPairs(dictionaryPath, [&](const QString& key, const QString& explanation) {
        if (sameFirstChars(query, key, kLeftChars)) {
            result.similar << key + kEntrySeparator + explanation;
        }
        if (sameText(query, key)) {
            result.explanation = explanation;
        }
    });
    return result;
}

ExplanationSearch searchExplanationsByPairs(const QString& dictionaryPath, const QString& query,
                                            const std::function<void(qint64)>& progress) {
    ExplanationSearch result;
    result.report = readPairs(dictionaryPath, [&](const QString& key, const QString& explanation) {
        ++result.entries;
        if (containsText(explanation, query)) {
            result.found << key + kEntrySeparator + explanation;
        }
        if (progress && result.entries % 4096 == 0) {
            progress(result.entries);
        }
    });
    if (progress) {
        progress(result.entries);
    }
    return result;
}

}  // namespace worvel
