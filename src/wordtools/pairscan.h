#pragma once
// The byte engine under the dictionary lookups: it reads a dictionary in
// cache-sized chunks into one reused buffer and walks it 64 bytes at a time,
// counting line ends (to know key lines from explanation lines) and asking a
// finder to look at the few places its needle's first and last bytes match.
// A pair never straddles two chunks: a chunk is cut before its last
// unfinished pair, which starts the next one. Used by dictionarysearch.cpp
// only.

#include <QFile>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

#include "dictionarysearch.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// The wide compares are picked at run time, for the processors that have them.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define WORVEL_X86_DISPATCH 1
#else
#define WORVEL_X86_DISPATCH 0
#endif

namespace worvel::pairscan {

inline ScanTuning gTuning;
// Bytes looked at by the last scan on this thread (see ScanWork).
inline thread_local ScanWork gWork;

constexpr qsizetype kFrontPad = 64;
constexpr qsizetype kBlock = 64;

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
#endif

#if WORVEL_X86_DISPATCH
struct Avx512Ops {
    [[gnu::target("avx512bw")]] static std::uint64_t eq(const char* p, char c) {
        return _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(p), _mm512_set1_epi8(c));
    }
};

struct Avx2Ops {
    [[gnu::target("avx2")]] static std::uint64_t eq(const char* p, char c) {
        const __m256i v = _mm256_set1_epi8(c);
        const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        const auto mlo = std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(lo, v)));
        const auto mhi = std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(hi, v)));
        return std::uint64_t(mlo) | std::uint64_t(mhi) << 32;
    }
};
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

inline Scratch& scratch() {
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
    qint64 at = 0;  // where b begins in the file
};

// Where the next region has to begin: the start of the first pair that is
// not complete in this one, and the number of lines before it.
struct Cut {
    qsizetype at;
    qint64 lines;
};

inline qsizetype afterBreak(const Region& r, qsizetype cr) {
    return cr + 1 + ((cr + 1 < r.end && r.b[cr + 1] == '\n') ? 1 : 0);
}

// Backwards: lines are short, and memrchr is not everywhere.
inline qsizetype lastCr(const Region& r, qsizetype before) {
    for (qsizetype i = before - 1; i >= 0; --i) {
        if (r.b[i] == '\r') {
            gWork.lineBytes += before - i;
            return i;
        }
    }
    gWork.lineBytes += qMax<qsizetype>(0, before);
    return -1;
}

inline qsizetype nextCr(const Region& r, qsizetype from) {
    const void* hit = from < r.limit ? std::memchr(r.b + from, '\r', r.limit - from) : nullptr;
    const qsizetype at = hit ? static_cast<const char*>(hit) - r.b : -1;
    gWork.lineBytes += (at < 0 ? r.limit : at) - qMin(from, r.limit);
    return at;
}

inline bool isLineStart(const Region& r, qsizetype pos) {
    if (pos == 0) {
        return true;
    }
    const char before = r.b[pos - 1];
    if (before == '\r') {
        return r.b[pos] != '\n';
    }
    return before == '\n' && pos >= 2 && r.b[pos - 2] == '\r';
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
    gWork.regionBytes += r.limit;
    f.beginRegion();
    qint64 crs = 0;  // before the current block
    qsizetype resume = 0;
    // As if a line break stood just before the region.
    std::uint64_t previousCr = std::uint64_t(1) << 63;
    for (qsizetype i = 0; i < r.limit; i += kBlock) {
        const qsizetype left = r.limit - i;
        const std::uint64_t valid =
            left >= kBlock ? ~std::uint64_t(0) : (std::uint64_t(1) << left) - 1;
        const std::uint64_t cr = Ops::eq(r.b + i, '\r') & valid;
        // A superset of the line starts: one or two bytes after a CR.
        const std::uint64_t afterCr = cr << 1 | cr << 2 | previousCr >> 63 | previousCr >> 62;
        previousCr = cr;
        std::uint64_t cand = f.template candidates<Ops>(r.b + i, afterCr) & valid;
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

template <class Finder>
using RegionScan = Cut (*)(const Region&, Finder&);

template <class Finder>
ScanTotals scanChunks(const QString& path, Finder& f, RegionScan<Finder> scanRegion,
                      const std::function<void(qint64)>& progress) {
    ScanTotals totals;
    totals.report.path = path;
    gWork = {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        totals.report.issue = openFailure(path);
        return totals;
    }
    qint64 total = 0;
    Scratch& buf = scratch();
    const qsizetype chunk = qMax<qsizetype>(kBlock, gTuning.chunkBytes);
    // The block compares look up to a block plus a needle past the data.
    const qsizetype back = kBlock + f.needleSize() + 8;
    qsizetype have = 0;
    for (;;) {
        // A line longer than a chunk doubles the read, so it is scanned a
        // few times, not once per chunk.
        const qsizetype want = qMax(chunk, have);
        buf.reserve(have + want, back, have);
        char* b = buf.data();
        const qint64 got = file.read(b + have, want);
        const bool eof = got <= 0;
        if (got < 0) {
            totals.report.issue = ReadIssue::Unreadable;
        }
        have += qMax<qint64>(0, got);
        total += qMax<qint64>(0, got);
        // Needles hold no NUL, so nothing matches past the data.
        std::memset(b + have, 0, back);
        const bool openCr = !eof && have > 0 && b[have - 1] == '\r';
        const Region r{b, openCr ? have - 1 : have, have, eof, total - have};
        const Cut cut = scanRegion(r, f);
        totals.entries += cut.lines / 2;
        if (eof) {
            if (total == 0 && totals.report.ok()) {
                totals.report.issue = ReadIssue::Empty;
            } else if (cut.lines % 2 != 0 && totals.report.ok()) {
                totals.report.issue = ReadIssue::OddLines;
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

#if WORVEL_X86_DISPATCH
// Everything the block loop calls is inlined, so all of it is compiled for
// the wide compares (and only run where they exist).
template <class Finder>
[[gnu::target("avx2"), gnu::flatten]] Cut scanRegionAvx2(const Region& r, Finder& f) {
    return scanRegion<Avx2Ops>(r, f);
}
template <class Finder>
[[gnu::target("avx512bw"), gnu::flatten]] Cut scanRegionAvx512(const Region& r, Finder& f) {
    return scanRegion<Avx512Ops>(r, f);
}
#endif

inline bool avx2Available() {
#if WORVEL_X86_DISPATCH
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

inline bool avx512Available() {
#if WORVEL_X86_DISPATCH
    static const bool has = __builtin_cpu_supports("avx512bw");
    return has;
#else
    return false;
#endif
}

template <class Finder>
ScanTotals scanFile(const QString& path, Finder& f,
                    const std::function<void(qint64)>& progress = {}) {
    ScanKernel kernel = gTuning.kernel;
    if (kernel == ScanKernel::Best) {
        kernel = avx512Available() ? ScanKernel::Avx512
                 : avx2Available() ? ScanKernel::Avx2
                                   : ScanKernel::Sse2;
    }
    switch (kernel) {
#if WORVEL_X86_DISPATCH
        case ScanKernel::Avx512:
            if (avx512Available()) {
                return scanChunks(path, f, &scanRegionAvx512<Finder>, progress);
            }
            break;
        case ScanKernel::Avx2:
            if (avx2Available()) {
                return scanChunks(path, f, &scanRegionAvx2<Finder>, progress);
            }
            break;
#endif
#if defined(__SSE2__)
        case ScanKernel::Sse2:
            return scanChunks(path, f, &scanRegion<Sse2Ops, Finder>, progress);
#endif
        default:
            break;
    }
    return scanChunks(path, f, &scanRegion<PortableOps, Finder>, progress);
}

}  // namespace worvel::pairscan
