/*
 * Supplies the shared machinery of the key index: a 64-bit hash used both for checksums and for
 * 32-bit key hashes, the parsing of entries (a key line ended by CR or CR LF, then an explanation
 * line), the offsets of each section of the cache file, and per-block checksum lines. A lookup
 * calls rowsOf, which verifies only the row blocks its hash range touches through ready;
 * visitEntries then turns entry numbers into byte ranges and hands each entry's bytes to a
 * callback. Verification state is shared across lookups in blockState (0 unchecked, 1 good, 2 bad)
 * and the damaged flag. Which parts of the dictionary mapping have already been read is shared in
 * the readBefore bitset.
 */
#include "keyindexparts.h"

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif
#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>
#include <limits>

#include "guardedcopy.h"
#include "textcodec.h"

namespace worvel::keyindex {

namespace {

// Final scrambling of the folded state: alternating xor-shifts and multiplies let every input bit
// reach every output bit.
quint64 mix(quint64 h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// Callers pass shifts from 1 to 31 only; r = 0 would shift by 64, which C++ leaves undefined.
quint64 rotl(quint64 x, int r) {
    return (x << r) | (x >> (64 - r));
}

// Position just past the break that starts at the CR at cr, taking a following LF as part of it.
// For "ab\r\ncd" and cr = 2, b[3] is '\n', so the result is 4.
qsizetype afterBreak(QByteArrayView b, qsizetype cr) {
    return cr + 1 + ((cr + 1 < b.size() && b[cr + 1] == '\n') ? 1 : 0);
}

// -1 both when no CR follows and when from is already at or past the end.
qsizetype findCr(QByteArrayView b, qsizetype from) {
    const void* hit =
        from < b.size() ? std::memchr(b.data() + from, '\r', b.size() - from) : nullptr;
    return hit ? static_cast<const char*>(hit) - b.data() : -1;
}

Parsed without(Parse what) {
    Parsed p;
    p.what = what;
    return p;
}

}  // namespace

// Reads 32-byte stripes into four lanes, folds the lanes together with the total length, then
// takes 8-byte words and finally up to seven leftover bytes. Words are loaded in host byte order,
// so the values depend on it.
quint64 hash64(QByteArrayView b, quint64 seed) {
    constexpr quint64 k1 = 0x9E3779B97F4A7C15ULL, k2 = 0xC2B2AE3D27D4EB4FULL;
    const char* p = b.data();
    qsizetype n = b.size();
    quint64 lane[4] = {seed ^ k1, seed ^ k2, seed + k1, seed - k2};
    while (n >= 32) {
        for (int i = 0; i < 4; ++i) {
            quint64 w;
            std::memcpy(&w, p + 8 * i, 8);
            lane[i] = rotl(lane[i] ^ (w * k2), 31) * k1;
        }
        p += 32;
        n -= 32;
    }
    quint64 h = quint64(b.size()) ^ rotl(lane[0], 1) ^ rotl(lane[1], 7) ^ rotl(lane[2], 12) ^
                rotl(lane[3], 18);
    while (n >= 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        h = rotl(h ^ (w * k2), 27) * k1;
        p += 8;
        n -= 8;
    }
    quint64 last = 0;
    if (n > 0) {
        std::memcpy(&last, p, size_t(n));
    }
    // Here n < 8. The leftover bytes are zero-padded in last, and their count in the top byte
    // keeps "a" apart from "a\0".
    return mix(h ^ (last * k1) ^ (quint64(n) << 56));
}

quint32 keyHash(QByteArrayView bytes) {
    return quint32(hash64(bytes));
}

// Steps over n characters rather than n bytes. A byte at or below 0x80 counts as one byte; any
// other byte asks gbCharLength for the character's length, and a length of zero or less counts as
// one byte so the loop always advances. The clamp catches a last character whose length runs past
// the key's end.
QByteArrayView leftBytes(QByteArrayView key, qsizetype n) {
    qsizetype at = 0;
    for (qsizetype c = 0; c < n && at < key.size(); ++c) {
        const auto b = static_cast<unsigned char>(key[at]);
        const int len = b <= 0x80 ? 1 : gbCharLength(key, at);
        at += len > 0 ? len : 1;
    }
    return key.first(qMin(at, key.size()));
}

// The key runs up to the first CR. The explanation starts after that break and ends at the next CR
// or at the end of b.
Entry split(QByteArrayView b) {
    const qsizetype keyEnd = findCr(b, 0);
    if (keyEnd < 0) {
        return {b, {}};  // not an entry the index made; matches nothing real
    }
    const qsizetype from = qMin(afterBreak(b, keyEnd), b.size());
    const qsizetype to = findCr(b, from);
    return {b.first(keyEnd), b.sliced(from, (to < 0 ? b.size() : to) - from)};
}

Parsed parseEntry(QByteArrayView b, qsizetype pos, bool eof) {
    const qsizetype keyEnd = findCr(b, pos);
    // With the CR as the buffer's last byte, an LF may still come in the next buffer, so a buffer
    // that is not at end of file asks for more.
    if (keyEnd < 0 || (keyEnd + 1 >= b.size() && !eof)) {
        // A key line without explanation at the end is left to the linear pass.
        return without(eof ? Parse::Odd : Parse::More);
    }
    const qsizetype from = afterBreak(b, keyEnd);
    if (from >= b.size()) {
        return without(eof ? Parse::Odd : Parse::More);
    }
    const qsizetype to = findCr(b, from);
    // An explanation with no CR, or with its CR as the last byte, may continue past the buffer. At
    // end of file it instead runs to the buffer's end, and the next position becomes b.size().
    if (to < 0 || to + 1 >= b.size()) {
        if (!eof) {
            return without(Parse::More);
        }
    }
    const qsizetype end = to < 0 ? b.size() : to;
    return {Parse::Entry, b.sliced(pos, keyEnd - pos), b.sliced(from, end - from),
            to < 0 ? b.size() : afterBreak(b, to)};
}

// Three 4-byte words per sorted entry (key hash, entry number, key start) plus one more key start,
// keyAt[n], where the last sorted entry ends. For n = 10 this is 124 bytes.
qint64 lookupBytes(quint64 n) {
    return qint64(12 * n + 4);
}
// The sections follow one another: header, lookup section, 8 bytes of explanation data per entry,
// block table, then the tail.
qint64 explOffset(quint64 n) {
    return qint64(sizeof(Header)) + lookupBytes(n);
}
qint64 blocksOffset(quint64 n) {
    return explOffset(n) + qint64(8 * n);
}
qint64 tailOffset(quint64 n) {
    return blocksOffset(n) + qint64(sizeof(BlockLine) * blockCount(n));
}
// Rounds up, so a partial last block still gets a line. n = 0 gives no blocks.
quint64 rowBlockCount(quint64 n) {
    return (n + kBlockRows - 1) / kBlockRows;
}
// Row blocks come first in the block table, then one key-start block per kKeyBlockEntries entries,
// also rounded up.
quint64 blockCount(quint64 n) {
    return rowBlockCount(n) + (n + kKeyBlockEntries - 1) / kKeyBlockEntries;
}

namespace {

QByteArrayView wordsAt(const quint32* p, quint64 count) {
    return QByteArrayView(reinterpret_cast<const char*>(p), qsizetype(4 * count));
}

}  // namespace

BlockLine rowBlockLine(const quint32* hashes, const quint32* entries, quint64 n, quint64 b) {
    // A block's sum covers one row beyond its own, the first row of the next block, so the pair
    // across a boundary is bound too. The last block is clamped to n rows. firstHash needs lo < n,
    // which holds for every b below rowBlockCount(n).
    const quint64 lo = b * kBlockRows, rows = qMin(lo + kBlockRows + 1, n) - lo;
    BlockLine line{};
    // The hashes' sum, seeded by the block number, seeds the entries' sum, so identical rows at
    // another position give another sum.
    line.sum = hash64(wordsAt(entries + lo, rows), hash64(wordsAt(hashes + lo, rows), b));
    line.firstHash = hashes[lo];
    return line;
}

BlockLine keyBlockLine(const quint32* keyAt, quint64 n, quint64 b) {
    const quint64 lo = b * kKeyBlockEntries, hi = qMin(lo + kKeyBlockEntries, n);
    BlockLine line{};
    // Covers keyAt[lo] to keyAt[hi] inclusive, so the last block also vouches for keyAt[n].
    line.sum = hash64(wordsAt(keyAt + lo, hi - lo + 1), ~b);
    return line;
}

// The order of lines, all row blocks and then all key blocks, is what checkStarts relies on when
// it indexes blocks[rowBlocks + b].
std::vector<BlockLine> blockLines(const quint32* hashes, const quint32* entries,
                                  const quint32* keyAt, quint64 n) {
    std::vector<BlockLine> lines;
    lines.reserve(blockCount(n));
    for (quint64 b = 0; b < rowBlockCount(n); ++b) {
        lines.push_back(rowBlockLine(hashes, entries, n, b));
    }
    for (quint64 b = 0; lines.size() < blockCount(n); ++b) {
        lines.push_back(keyBlockLine(keyAt, n, b));
    }
    return lines;
}

bool Tables::checkRows(quint64 b) const {
    const quint64 n = count;
    const quint64 lo = b * kBlockRows, hi = qMin(lo + kBlockRows, n);
    const quint64 rows = qMin(hi + 1, n);
    const BlockLine line = rowBlockLine(hashes, entries, n, b);
    // Besides the sum, the next block's recorded first hash must equal the row just past this
    // block. This ties the firstHash values rowsOf searches to the rows themselves. blocks[b + 1]
    // exists whenever hi < n.
    if (line.sum != blocks[b].sum || line.firstHash != blocks[b].firstHash ||
        (hi < n && hashes[hi] != blocks[b + 1].firstHash)) {
        return false;
    }
    // What a sum cannot tell: rows in order of hash, equal hashes in file
    // order, entry numbers in range. (Whether each entry appears once is
    // left to the sums.)
    for (quint64 i = lo; i < rows; ++i) {
        // Rows are compared as (hash, entry) pairs with a strict order, so a repeated pair fails
        // just as a pair out of order does. The loop runs one row into the next block.
        if (entries[i] >= n || (i > lo && (quint64(hashes[i]) << 32 | entries[i]) <=
                                              (quint64(hashes[i - 1]) << 32 | entries[i - 1]))) {
            return false;
        }
    }
    return true;
}

bool Tables::checkStarts(quint64 b) const {
    const quint64 n = count;
    const quint64 lo = b * kKeyBlockEntries, hi = qMin(lo + kKeyBlockEntries, n);
    // Only the first key block must start at 0. The loop below reaches keyAt[hi], which belongs to
    // the next block or is keyAt[n], so starts rise strictly and no entry is empty.
    if (keyBlockLine(keyAt, n, b).sum != blocks[rowBlocks + b].sum || (b == 0 && keyAt[0] != 0)) {
        return false;
    }
    // Entry starts rise, into the next block too.
    for (quint64 i = lo + 1; i <= hi; ++i) {
        if (keyAt[i] <= keyAt[i - 1]) {
            return false;
        }
    }
    return true;
}

bool Tables::ready(quint64 b) const {
    // Without blockState nothing is checked, and every block counts as ready.
    if (!blockState) {
        return true;
    }
    const quint8 state = blockState[b].load(std::memory_order_acquire);
    if (state != 0) {
        return state == 1;
    }
    // Two lookups may check the same block at once: both come to the same.
    const bool ok = b < rowBlocks ? checkRows(b) : checkStarts(b - rowBlocks);
    blockState[b].store(ok ? 1 : 2, std::memory_order_release);
    if (!ok) {
        damaged = true;
    }
    return ok;
}

// Gives the half-open row range [from, to) whose hash is h. It returns false only when a block it
// must search fails its check.
bool Tables::rowsOf(quint32 h, quint32* from, quint32* to) const {
    quint64 lo = 0, hi = count;
    if (blockState) {
        // By the blocks' first hashes: rows of h can only lie from the
        // block before the first that starts at h or above, up to the last
        // that starts at h.
        const auto byFirst = [](const BlockLine& line, quint32 v) { return line.firstHash < v; };
        const auto firstAbove = [](quint32 v, const BlockLine& line) { return v < line.firstHash; };
        const auto rowsEnd = blocks.begin() + qsizetype(rowBlocks);
        const quint64 k =
            quint64(std::lower_bound(blocks.begin(), rowsEnd, h, byFirst) - blocks.begin());
        const quint64 end =
            quint64(std::upper_bound(blocks.begin(), rowsEnd, h, firstAbove) - blocks.begin());
        // Equal hashes can spill from the block before the first block starting at h. With first
        // hashes 10, 20, 20, 30 and h = 20, k is 1 and end is 3, so blocks 0 to 2 are searched.
        // With h = 5, k = end = 0, and the range is empty.
        const quint64 start = k > 0 ? k - 1 : 0;
        if (end <= start) {
            *from = *to = 0;
            return true;
        }
        for (quint64 b = start; b < end; ++b) {
            if (!ready(b)) {
                return false;
            }
        }
        lo = start * kBlockRows;
        hi = qMin(end * kBlockRows, quint64(count));
    }
    const auto [first, last] = std::equal_range(hashes + lo, hashes + hi, h);
    *from = quint32(first - hashes);
    *to = quint32(last - hashes);
    return true;
}

quint64 headerSum(const Header& h) {
    // Covers the header's bytes up to the headerSum field, so storing the sum does not change it.
    return hash64(QByteArrayView(reinterpret_cast<const char*>(&h), offsetof(Header, headerSum)));
}

#if defined(Q_OS_LINUX)
Tables::~Tables() {
    if (mapped) {
        ::munmap(mapped, mappedBytes);
    }
}
#else
Tables::~Tables() = default;
#endif

// When kMapFile is off nothing is mapped, and entries are read through the file instead. Checking
// the identity after mapping confirms that the mapping is of the file the index describes. The
// result is false when either the mapping or that check fails.
bool mapDictionary(Index& index) {
    if (!kMapFile) {
        return true;
    }
    index.file = std::make_unique<QFile>(index.path);
    if (index.file->open(QIODevice::ReadOnly)) {
        index.map = index.file->map(0, index.id.size);
    }
    // One bit per 2^kPartShift-byte part, 64 bits per word, with one spare word so the part
    // holding the last byte always has a bit.
    const quint64 words = (quint64(index.id.size) >> kPartShift) / 64 + 1;
    index.readBefore = std::make_unique<std::atomic<quint64>[]>(words);
    return index.map && fileIdentity(index.path) == index.id;
}

namespace {

// Parts of the mapping, by the bits of Index::readBefore.
bool partsReadBefore(const Index& index, const CopyRange& r) {
    // Callers pass only non-empty ranges; every part the range touches must have its bit set.
    for (quint64 p = quint64(r.from) >> kPartShift, last = quint64(r.from + r.size - 1) >> kPartShift;
         p <= last; ++p) {
        if (!(index.readBefore[p / 64].load(std::memory_order_relaxed) & (quint64(1) << (p % 64)))) {
            return false;
        }
    }
    return true;
}

void markRead(const Index& index, const CopyRange& r) {
    for (quint64 p = quint64(r.from) >> kPartShift, last = quint64(r.from + r.size - 1) >> kPartShift;
         p <= last; ++p) {
        // Relaxed order is enough: a bit only chooses between copying from the mapping and reading
        // with pread.
        index.readBefore[p / 64].fetch_or(quint64(1) << (p % 64), std::memory_order_relaxed);
    }
}

// Where the read that begins with the k-th of count ranges (range(i) gives
// them in file order) ends: the ranges after it follow on, each less than
// gap bytes after the one before, within span bytes of the first.
template <class Range>
qsizetype groupEnd(qsizetype k, qsizetype count, const Range& range, qint64 gap, qint64 span) {
    // With a gap of 4096, the ranges [0,100), [150,200) and [5000,5100) give j = 2. The first two
    // are 50 bytes apart, while 4800 bytes lie before the third. A range starting before the
    // previous one ends also ends the group.
    qsizetype j = k + 1;
    for (; j < count; ++j) {
        const CopyRange& prev = range(j - 1);
        const CopyRange& next = range(j);
        const qint64 prevEnd = prev.from + prev.size;
        if (next.from < prevEnd || next.from - prevEnd >= gap ||
            next.from + next.size - range(k).from > span) {
            break;
        }
    }
    return j;
}

// Reads ranges[i] for each i of cold (in file order) into buf at at[i], a
// few neighbours in one read; false when the file no longer holds them.
bool readCold(const Index& index, const QList<CopyRange>& ranges, const QList<qsizetype>& at,
              const QList<qsizetype>& cold, QByteArray& buf) {
#if defined(Q_OS_UNIX)
    const int fd = index.file->handle();
    const auto range = [&](qsizetype k) -> const CopyRange& { return ranges[cold[k]]; };
    QByteArray piece;
    for (qsizetype k = 0; k < cold.size();) {
        // Neighbours less than a page apart come in one read.
        const qsizetype j = groupEnd(k, cold.size(), range, 4096, qint64(1) << 18);
        const CopyRange& lastRange = range(j - 1);
        const qint64 from = range(k).from, size = lastRange.from + lastRange.size - from;
        piece.resize(size);
        for (qint64 done = 0; done < size;) {
            // Loops over short reads. A result of 0 means the file no longer reaches that far, so
            // the call fails.
            const ssize_t got = ::pread(fd, piece.data() + done, size_t(size - done), from + done);
            if (got <= 0) {
                return false;
            }
            done += got;
        }
        for (; k < j; ++k) {
            const CopyRange& r = ranges[cold[k]];
            std::memcpy(buf.data() + at[cold[k]], piece.constData() + (r.from - from), size_t(r.size));
            markRead(index, r);
        }
    }
    return true;
#else
    Q_UNUSED(index);
    Q_UNUSED(ranges);
    Q_UNUSED(at);
    Q_UNUSED(buf);
    // Off Unix nothing can be fetched this way, so the call succeeds only when there is nothing to
    // fetch.
    return cold.isEmpty();
#endif
}

}  // namespace

// Calls visit once per number in list, in list order, with that entry's bytes. It returns false
// when a block check fails, the guarded pass is cut short, or a read comes up short.
bool visitEntries(const Index& index, const std::vector<quint32>& list,
                  const std::function<void(QByteArrayView, quint32)>& visit) {
    if (list.empty()) {
        return true;
    }
    QList<CopyRange> ranges;
    ranges.reserve(qsizetype(list.size()));
    QByteArray buf;
    QList<qsizetype> at, cold;
    bool damaged = false;
    // One guarded pass reads the places and copies the entries: arming the
    // guard costs a system call, more than a short lookup's own work.
    if (!guardedRun([&] {
            qsizetype total = 0;
            const Tables& t = *index.main;
            for (const quint32 e : list) {
                // Numbers from t.count on are appended entries, which lie outside the lookup
                // section's blocks, so no block check applies to them.
                if (e < t.count && !t.startsReady(e)) {
                    damaged = true;
                    return;
                }
                const quint32 from = index.keyAt(e), to = index.keyAt(e + 1);
                ranges.append({from, to - from});
                total += to - from;
            }
            if (index.map) {
                buf.resize(total);
                at.reserve(ranges.size());
                qsizetype dst = 0;
                for (qsizetype i = 0; i < ranges.size(); ++i) {
                    const CopyRange& r = ranges[i];
                    at.append(dst);
                    // Ranges touching parts never read before are left for pread. Their place in
                    // buf is reserved at at[i], so the final order still follows list.
                    if (r.size > 0 && !partsReadBefore(index, r)) {
                        cold.append(i);
                    } else {
                        std::memcpy(buf.data() + dst, index.map + r.from, size_t(r.size));
                    }
                    dst += r.size;
                }
            }
        }) ||
        damaged) {
        return false;  // cut short by another program, or a damaged cache file
    }
    if (!cold.isEmpty()) {
        // File order lets readCold merge neighbouring ranges into single reads.
        std::sort(cold.begin(), cold.end(), [&](qsizetype a, qsizetype b) {
            return ranges[a].from < ranges[b].from;
        });
        if (!readCold(index, ranges, at, cold, buf)) {
            return false;
        }
    }
    if (index.map) {
        qsizetype at = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            visit(QByteArrayView(buf).sliced(at, ranges[qsizetype(i)].size), list[i]);
            at += ranges[qsizetype(i)].size;
        }
        return true;
    }
    QFile file(index.path);
    // Reads go straight to the file: each is one small piece of it.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return false;
    }
    const auto range = [&](qsizetype i) -> const CopyRange& { return ranges[i]; };
    // Ranges are merged only while they follow on in file order. An unsorted list just yields
    // more, smaller reads; buf is reused for each group.
    for (qsizetype i = 0; i < ranges.size();) {
        // Candidates close to each other come in one read.
        const qint64 from = ranges[i].from;
        const qsizetype j = groupEnd(i, ranges.size(), range, kGap, std::numeric_limits<qint64>::max());
        const qint64 to = ranges[j - 1].from + ranges[j - 1].size;
        buf.resize(to - from);
        if (!file.seek(from) || file.read(buf.data(), buf.size()) != buf.size()) {
            return false;
        }
        for (; i < j; ++i) {
            visit(QByteArrayView(buf).sliced(ranges[i].from - from, ranges[i].size),
                  list[size_t(i)]);
        }
    }
    return true;
}

bool indexExtra(Index& index, quint32 from) {
    std::vector<quint32> list;
    // Appended entries run from from to the index's count; from is the number of sorted entries.
    for (quint32 e = from; e < index.count(); ++e) {
        list.push_back(e);
    }
    const bool ok = visitEntries(index, list, [&](QByteArrayView bytes, quint32 e) {
        // Top 32 bits: the hash of the key's first kLeftChars characters; low 32 bits: the entry
        // number. Once sorted, equal hashes therefore stay in entry order.
        index.extraKeyed.push_back(quint64(keyHash(leftBytes(split(bytes).key, kLeftChars))) << 32 |
                                   e);
    });
    std::sort(index.extraKeyed.begin(), index.extraKeyed.end());
    return ok;
}

}  // namespace worvel::keyindex
