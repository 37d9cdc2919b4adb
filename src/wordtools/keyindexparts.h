#pragma once
// The key index's parts, shared by the lookups (keyindex.cpp) and the cache
// file (keyindexfile.cpp): our own hash, the reading of the dictionary's
// entries, the cache file's header and the tables, as they are held in
// memory or mapped from that file.

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "fileidentity.h"

namespace worvel::keyindex {

// The characters of a key the index sorts by.
constexpr qsizetype kLeftChars = 4;
// Candidates this close together are read in one go.
constexpr qint64 kGap = 65536;
// The parts of a mapped dictionary whose first read goes to the file.
constexpr int kPartShift = 16;
// Entries appended after the cache file was written sit unsorted at its
// end; past this many the next start builds it anew.
constexpr quint64 kMostTail = 4096;

#if defined(Q_OS_UNIX)
constexpr bool kMapFile = true;
#else
constexpr bool kMapFile = false;
#endif

// ---- hashing: our own, because the index outlives the process and
// qHash's values may change with Qt's version.

// Four lanes, so a checksum over tens of megabytes costs a few
// milliseconds; seed chains sections.
quint64 hash64(QByteArrayView b, quint64 seed = 0);
quint32 keyHash(QByteArrayView bytes);

template <class T>
QByteArrayView bytesOf(const std::vector<T>& v) {
    return QByteArrayView(reinterpret_cast<const char*>(v.data()), qsizetype(v.size() * sizeof(T)));
}

// ---- the dictionary's lines

// The bytes of the first n characters of a key line, walked as the decoder
// reads them: ASCII and the euro byte alone, a broken byte alone, every
// other character whole.
QByteArrayView leftBytes(QByteArrayView key, qsizetype n);

// One entry's key and explanation within the bytes from its key line to the
// next entry's.
struct Entry {
    QByteArrayView key, explanation;
};
Entry split(QByteArrayView b);

// One entry at pos of b, b being the file's bytes from some point on; eof
// when b reaches the end of the file.
enum class Parse { Entry, More, Odd };
struct Parsed {
    Parse what = Parse::More;
    QByteArrayView key, explanation;
    qsizetype next = 0;
};
Parsed parseEntry(QByteArrayView b, qsizetype pos, bool eof);

// ---- the index

// The cache file's header; the sections follow it: key hashes, entry
// numbers and entry starts (the lookup section), the explanation lines'
// hashes with their entries (read when a word is first added), the block
// table, and the entry ends of entries appended since (the tail).
// lookupSum is the block table's checksum: each block of the lookup section
// is checked against its line there the first time a lookup reads it, so a
// start reads the table, not the tens of megabytes it describes.
struct Header {
    char magic[8];
    quint32 version, headerBytes;
    quint64 device, inode, size, modified, changed;
    quint64 edges, pathHash, count, tail;
    quint64 lookupSum, explSum, tailSum, headerSum;
};
static_assert(sizeof(Header) == 120);
constexpr char kMagic[8] = {'W', 'V', 'K', 'E', 'Y', 'I', 'D', 'X'};
constexpr quint32 kVersion = 2;

// The lookup section is checked in blocks: the rows (a key hash and an
// entry number each) in blocks of kBlockRows, the entry starts in blocks of
// kKeyBlockEntries (a lookup reads the starts of entries scattered over the
// file, so those blocks are small).
constexpr quint64 kBlockRows = 4096;
constexpr quint64 kKeyBlockEntries = 1024;
quint64 rowBlockCount(quint64 n);
quint64 blockCount(quint64 n);  // row blocks, then entry start blocks
// A block's line in the block table: the checksum of its part, and for a
// block of rows the hash of its first row, by which a lookup knows which
// blocks to read.
struct BlockLine {
    quint64 sum;
    quint32 firstHash, zero;
};
static_assert(sizeof(BlockLine) == 16);

qint64 lookupBytes(quint64 n);
qint64 explOffset(quint64 n);
qint64 blocksOffset(quint64 n);
qint64 tailOffset(quint64 n);
quint64 headerSum(const Header& h);

// The lines of row block b (its rows' hashes and entry numbers, and the
// next block's first of each, so that its check sees the order go on into
// the next) and of entry start block b (its starts and the next one; the
// last: the end of the last entry), over tables of n rows.
BlockLine rowBlockLine(const quint32* hashes, const quint32* entries, quint64 n, quint64 b);
BlockLine keyBlockLine(const quint32* keyAt, quint64 n, quint64 b);
// Every line of the block table, in order.
std::vector<BlockLine> blockLines(const quint32* hashes, const quint32* entries,
                                  const quint32* keyAt, quint64 n);

// The sorted tables: built here and held in memory, or mapped from the cache
// file (shared with the page cache, so a start costs no copy). Reads of a
// mapping go through guardedRun: another program may cut the file short.
struct Tables {
    std::vector<quint32> hashesOwn, entriesOwn, keyAtOwn;
    void* mapped = nullptr;
    size_t mappedBytes = 0;
    const quint32* hashes = nullptr;
    const quint32* entries = nullptr;
    const quint32* keyAt = nullptr;  // count + 1 values
    quint32 count = 0;
    // Tables from a cache file only: the block table, and each block's
    // state once a lookup has read it (0 not yet checked, 1 checked, 2
    // damaged).
    std::vector<BlockLine> blocks;
    quint64 rowBlocks = 0;
    std::unique_ptr<std::atomic<quint8>[]> blockState;
    // A block failed its check: the index must be built anew.
    mutable std::atomic<bool> damaged{false};

    Tables() = default;
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;
    ~Tables();
    void own() {
        hashes = hashesOwn.data();
        entries = entriesOwn.data();
        keyAt = keyAtOwn.data();
        count = quint32(hashesOwn.size());
    }
    // Call within guardedRun. Whether the block of line b may be read:
    // always for tables built here, for those of a cache file once the
    // block agrees with its line and is in order.
    bool ready(quint64 b) const;
    // Whether entry e's start and the next one's may be read.
    bool startsReady(quint32 e) const { return ready(rowBlocks + e / kKeyBlockEntries); }
    // The rows [*from, *to) whose key hash is h, reading only checked
    // blocks; false when a block it needs is damaged. Call within
    // guardedRun.
    bool rowsOf(quint32 h, quint32* from, quint32* to) const;

private:
    bool checkRows(quint64 b) const;
    bool checkStarts(quint64 b) const;
};

struct Index {
    QString path;
    FileIdentity id;
    // Hashes of each key's first four characters (the whole key when it has
    // fewer), sorted; beside each, its entry's number. Equal hashes keep
    // their entries in file order. Where each entry's key line begins.
    std::shared_ptr<const Tables> main;
    // The same for entries after the sorted tables' (appended since they
    // were made): (hash << 32 | entry), sorted; and where each begins, from
    // the end of the last sorted entry on, with the end of the file last.
    std::vector<quint64> extraKeyed;
    std::vector<quint32> extraKeyAt;
    // The file mapped read-only, where a mapping leaves the file free to
    // be replaced or changed by others (not on Windows, where it would
    // lock the file): entries are copied out of it without a system call.
    std::unique_ptr<QFile> file;
    const uchar* map = nullptr;
    // A bit for each 64 KiB of the mapping, set once entries there have
    // been read. The first read of a part goes to the file with a system
    // call instead: a first touch of a mapped page costs tens of
    // microseconds on some systems, a read a few, and a first lookup over
    // a large dictionary touches hundreds of scattered parts. Later reads
    // there go through the mapping.
    mutable std::unique_ptr<std::atomic<quint64>[]> readBefore;
    // The cache file's header while the file holds this very index.
    std::optional<Header> cached;
    QString cachePath;
    // Each explanation line's hash above its entry's number, sorted, for
    // the entries below explCount; later ones are read one by one. Loaded
    // from the cache file when a word is first added.
    mutable std::mutex explMutex;
    mutable std::shared_ptr<const std::vector<quint64>> expl;
    mutable bool explTried = false;
    quint32 explCount = 0;

    quint32 count() const { return main->count + quint32(extraKeyAt.size()) - 1; }
    // Reads the tables: call within guardedRun.
    quint32 keyAt(quint32 e) const {
        return e < main->count ? main->keyAt[e] : extraKeyAt[e - main->count];
    }
};

// The dictionary mapped into the index where the system allows it; false
// when it cannot be, or the file changed meanwhile.
bool mapDictionary(Index& index);
// Reads entries' bytes: each (entry, bytes) to visit in the order given.
// False when the file could not be read as indexed.
bool visitEntries(const Index& index, const std::vector<quint32>& list,
                  const std::function<void(QByteArrayView, quint32)>& visit);
// Takes entries [from, count) into the extra table by reading their keys
// from the file.
bool indexExtra(Index& index, quint32 from);

}  // namespace worvel::keyindex
