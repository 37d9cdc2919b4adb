#include "dictionarysearch.h"

#include <QFile>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "textcodec.h"
#include "textutil.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace worvel {

namespace {

ScanTuning gTuning;

constexpr qsizetype kFrontPad = 64;
constexpr qsizetype kBlock = 64;
constexpr qsizetype kLeftChars = 4;

// --- byte compares: a bit per byte of a 64-byte block equal to c ----------

struct PortableOps {
    static std::uint64_t eq(const char* p, char c) {
        std::uint64_t m = 0;
        for (int i = 0; i < 64; ++i) {
            m |= std::uint64_t(p[i] == c) << i;
        }
        return m;
    }
};

#if defined(__SSE2__)
struct Sse2Ops {
    static std::uint64_t eq(const char* p, char c) {
        const __m128i v = _mm_set1_epi8(c);
        auto part = [&](int at) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
            return std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(x, v))));
        };
        return part(0) | part(16) << 16 | part(32) << 32 | part(48) << 48;
    }
};
using VectorOps = Sse2Ops;
#else
using VectorOps = PortableOps;
#endif

// --- the scratch buffer ----------------------------------------------------

// Reused from call to call: fresh memory costs a page fault per page, which
// on some machines is dearer than the search itself. It holds no meaning
// between calls.
class Scratch {
public:
    char* data() { return mem_.get() + kFrontPad; }
    // Room for n bytes of data and back bytes after them, keeping the first
    // keep bytes of data.
    void reserve(qsizetype n, qsizetype back, qsizetype keep) {
        if (n + back <= cap_) {
            return;
        }
        const qsizetype cap = qMax(n + back, cap_ * 2);
        auto mem = std::make_unique<char[]>(kFrontPad + cap);
        if (keep > 0) {
            std::memcpy(mem.get() + kFrontPad, data(), keep);
        }
        mem_ = std::move(mem);
        cap_ = cap;
    }
    // A long line once grew the buffer: give the memory back.
    void trim(qsizetype limit) {
        if (cap_ > limit) {
            mem_.reset();
            cap_ = 0;
        }
    }

private:
    std::unique_ptr<char[]> mem_;
    qsizetype cap_ = 0;
};

Scratch& scratch() {
    thread_local Scratch s;
    return s;
}

// --- scanning a dictionary pair by pair -------------------------------------

// Bytes [0, limit) of b hold whole lines from a key line on, except that the
// last one may be cut off. A CR that is the last byte read so far is left
// out of limit unless the file has ended: an LF may follow it.
struct Region {
    const char* b;
    qsizetype limit;
    qsizetype end;  // bytes of data
    bool eof;
};

// Where the next region has to begin: the start of the first pair that is
// not complete in this one, and the number of lines before it.
struct Cut {
    qsizetype at;
    qint64 lines;
};

qsizetype afterBreak(const Region& r, qsizetype cr) {
    return cr + 1 + ((cr + 1 < r.end && r.b[cr + 1] == '\n') ? 1 : 0);
}

// Backwards: lines are short, and memrchr is not everywhere.
qsizetype lastCr(const Region& r, qsizetype before) {
    for (qsizetype i = before - 1; i >= 0; --i) {
        if (r.b[i] == '\r') {
            return i;
        }
    }
    return -1;
}

qsizetype nextCr(const Region& r, qsizetype from) {
    const void* hit = from < r.limit ? std::memchr(r.b + from, '\r', r.limit - from) : nullptr;
    return hit ? static_cast<const char*>(hit) - r.b : -1;
}

bool isLineStart(const Region& r, qsizetype pos) {
    if (pos == 0) {
        return true;
    }
    const char before = r.b[pos - 1];
    if (before == '\r') {
        return r.b[pos] != '\n';
    }
    return before == '\n' && pos >= 2 && r.b[pos - 2] == '\r';
}

QString decodeSpan(const Region& r, qsizetype from, qsizetype to) {
    return decodeText(QByteArrayView(r.b + from, to - from));
}

// A finder's answer for one candidate: go on (skipping to resume), or stop
// because the candidate's pair runs past the bytes read so far.
struct Verdict {
    bool needMore = false;
    Cut cut{};
    qsizetype resume = 0;
};

template <class Ops, class Finder>
Cut scanRegion(const Region& r, Finder& f) {
    qint64 crs = 0;  // before the current block
    qsizetype resume = 0;
    for (qsizetype i = 0; i < r.limit; i += kBlock) {
        const qsizetype left = r.limit - i;
        const std::uint64_t valid = left >= kBlock ? ~std::uint64_t(0) : (std::uint64_t(1) << left) - 1;
        const std::uint64_t cr = Ops::eq(r.b + i, '\r') & valid;
        std::uint64_t cand = f.template candidates<Ops>(r.b + i) & valid;
        while (cand) {
            const int bit = std::countr_zero(cand);
            cand &= cand - 1;
            const qsizetype pos = i + bit;
            if (pos < resume) {
                continue;
            }
            const qint64 line = crs + std::popcount(cr & ((std::uint64_t(1) << bit) - 1));
            const Verdict v = f.candidate(r, pos, line);
            if (v.needMore) {
                return v.cut;
            }
            resume = qMax(resume, v.resume);
        }
        crs += std::popcount(cr);
    }
    if (r.eof) {
        const qsizetype last = lastCr(r, r.limit);
        const qsizetype tail = last < 0 ? 0 : afterBreak(r, last);
        return {r.end, crs + (tail < r.end ? 1 : 0)};
    }
    // Every line before the last CR is whole; cut before an unfinished pair.
    const qsizetype last = lastCr(r, r.limit);
    if (last < 0) {
        return {0, 0};
    }
    if (crs % 2 == 0) {
        return {afterBreak(r, last), crs};
    }
    const qsizetype before = lastCr(r, last);
    return {before < 0 ? 0 : afterBreak(r, before), crs - 1};
}

struct ScanTotals {
    qint64 entries = 0;
    ReadReport report;
};

template <class Ops, class Finder>
ScanTotals scanWith(const QString& path, Finder& f, const std::function<void(qint64)>& progress) {
    ScanTotals totals;
    totals.report.path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        totals.report.issue = ReadIssue::Missing;
        return totals;
    }
    Scratch& buf = scratch();
    const qsizetype chunk = qMax<qsizetype>(kBlock, gTuning.chunkBytes);
    // The block compares look up to a block plus a needle past the data.
    const qsizetype back = kBlock + f.needleSize() + 8;
    qsizetype have = 0;
    for (;;) {
        buf.reserve(have + chunk, back, have);
        char* b = buf.data();
        const qint64 got = file.read(b + have, chunk);
        const bool eof = got <= 0;
        if (got < 0) {
            totals.report.issue = ReadIssue::Missing;
        }
        have += qMax<qint64>(0, got);
        // Needles hold no NUL, so nothing matches past the data.
        std::memset(b + have, 0, back);
        b[-1] = '\n';  // the first byte starts a line
        const bool openCr = !eof && have > 0 && b[have - 1] == '\r';
        const Region r{b, openCr ? have - 1 : have, have, eof};
        const Cut cut = scanRegion<Ops>(r, f);
        totals.entries += cut.lines / 2;
        if (eof) {
            if (cut.lines % 2 != 0 && totals.report.ok()) {
                totals.report.issue = ReadIssue::Overran;
            }
            break;
        }
        if (progress) {
            progress(totals.entries);
        }
        std::memmove(b, b + cut.at, have - cut.at);
        have -= cut.at;
    }
    if (progress) {
        progress(totals.entries);
    }
    buf.trim(4 * qMax<qsizetype>(chunk, 1 << 20));
    return totals;
}

template <class Finder>
ScanTotals scanFile(const QString& path, Finder& f,
                    const std::function<void(qint64)>& progress = {}) {
    return gTuning.portableKernel ? scanWith<PortableOps>(path, f, progress)
                                  : scanWith<VectorOps>(path, f, progress);
}

// Entries whose key line begins with the needle: the query's first four
// characters, or, for a shorter query, the whole query and the key's CR, so
// that only an equal key passes.
class WordFinder {
public:
    explicit WordFinder(const QString& query) : exact_(encodeText(query)) {
        const bool whole = query.toUcs4().size() < kLeftChars;
        needle_ = whole ? exact_ + '\r' : encodeText(leftChars(query, kLeftChars));
    }

    qsizetype needleSize() const { return needle_.size(); }

    template <class Ops>
    std::uint64_t candidates(const char* p) const {
        return Ops::eq(p, needle_.front()) & Ops::eq(p + needle_.size() - 1, needle_.back()) &
               (Ops::eq(p - 1, '\n') | Ops::eq(p - 1, '\r'));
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
        const QString explanation = decodeSpan(r, from, to);
        result.similar << decodeSpan(r, pos, keyEnd) + kEntrySeparator + explanation;
        if (keyEnd - pos == exact_.size() &&
            std::memcmp(r.b + pos, exact_.constData(), exact_.size()) == 0) {
            result.explanation = explanation;
        }
        return {false, {}, to};
    }

    WordLookup result;

private:
    QByteArray exact_;
    QByteArray needle_;
};

// Entries whose explanation line contains the query. A byte match is only a
// candidate: it may begin inside a character, so the line is decoded and
// tested as text.
class ExplanationFinder {
public:
    explicit ExplanationFinder(const QString& query)
        : query_(query), needle_(encodeText(query)) {}

    qsizetype needleSize() const { return needle_.size(); }

    template <class Ops>
    std::uint64_t candidates(const char* p) const {
        std::uint64_t m = Ops::eq(p, needle_.front()) & Ops::eq(p + needle_.size() - 1, needle_.back());
        if (needle_.size() >= 3) {
            m &= Ops::eq(p + 1, needle_[1]);
        }
        return m;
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
        // An explanation line has its key line and a CR before it.
        const qsizetype keyEnd = lastCr(r, pos);
        const qsizetype from = afterBreak(r, keyEnd);
        const qsizetype keyCr = lastCr(r, keyEnd);
        const qsizetype keyStart = keyCr < 0 ? 0 : afterBreak(r, keyCr);
        qsizetype to = nextCr(r, pos + needle_.size());
        if (to < 0) {
            if (!r.eof) {
                return {true, {keyStart, line - 1}, 0};
            }
            to = r.end;
        }
        const QString explanation = decodeSpan(r, from, to);
        if (containsText(explanation, query_)) {
            result.found << decodeSpan(r, keyStart, keyEnd) + kEntrySeparator + explanation;
        }
        return {false, {}, to};
    }

    ExplanationSearch result;

private:
    QString query_;
    QByteArray needle_;
};

// The byte search needs one spelling per character and no line breaks or
// NULs in the needle; anything else goes through the pair reader.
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

}  // namespace

void setScanTuning(const ScanTuning& tuning) { gTuning = tuning; }

WordLookup lookupWord(const QString& dictionaryPath, const QString& query) {
    if (!byteSearchable(query)) {
        return lookupWordByPairs(dictionaryPath, query);
    }
    WordFinder finder(query);
    finder.result.report = scanFile(dictionaryPath, finder).report;
    return std::move(finder.result);
}

ExplanationSearch searchExplanations(const QString& dictionaryPath, const QString& query,
                                     const std::function<void(qint64)>& progress) {
    if (!byteSearchable(query)) {
        return searchExplanationsByPairs(dictionaryPath, query, progress);
    }
    ExplanationFinder finder(query);
    const ScanTotals totals = scanFile(dictionaryPath, finder, progress);
    finder.result.entries = totals.entries;
    finder.result.report = totals.report;
    return std::move(finder.result);
}

WordLookup lookupWordByPairs(const QString& dictionaryPath, const QString& query) {
    WordLookup result;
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
