#include "keyindex.h"

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "guardedcopy.h"
#include "textcodec.h"
#include "textutil.h"

namespace worvel {

namespace {

constexpr qsizetype kLeftChars = 4;
// Candidates this close together are read in one go.
constexpr qint64 kGap = 65536;
// The bytes at each edge of the dictionary the cache file vouches for.
constexpr qint64 kEdgeBytes = 4096;
// Entries appended after the cache file was written sit unsorted at its
// end; past this many the next start builds it anew.
constexpr quint64 kMostTail = 4096;
// The dictionary is read for a build in pieces of this size, so a build
// never holds a copy of the whole file.
constexpr qint64 kChunk = qint64(4) << 20;
// A build writes its cache file within seconds, even of millions of
// entries; a temporary file untouched this long is a dead writer's.
constexpr qint64 kStaleTemporarySeconds = 15 * 60;

#if defined(Q_OS_UNIX)
constexpr bool kMapFile = true;
#else
constexpr bool kMapFile = false;
#endif

// ---- hashing: our own, because the index outlives the process and
// qHash's values may change with Qt's version.

quint64 mix(quint64 h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

quint64 rotl(quint64 x, int r) {
    return (x << r) | (x >> (64 - r));
}

// Four lanes, so a checksum over tens of megabytes costs a few
// milliseconds; seed chains sections.
quint64 hash64(QByteArrayView b, quint64 seed = 0) {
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
    return mix(h ^ (last * k1) ^ (quint64(n) << 56));
}

template <class T>
QByteArrayView bytesOf(const std::vector<T>& v) {
    return QByteArrayView(reinterpret_cast<const char*>(v.data()), qsizetype(v.size() * sizeof(T)));
}

quint32 keyHash(QByteArrayView bytes) {
    return quint32(hash64(bytes));
}

// ---- the dictionary's lines

// The bytes of the first n characters of a key line, walked as the decoder
// reads them: ASCII and the euro byte alone, a broken byte alone, every
// other character whole.
QByteArrayView leftBytes(QByteArrayView key, qsizetype n) {
    qsizetype at = 0;
    for (qsizetype c = 0; c < n && at < key.size(); ++c) {
        const auto b = static_cast<unsigned char>(key[at]);
        const int len = b <= 0x80 ? 1 : gbCharLength(key, at);
        at += len > 0 ? len : 1;
    }
    return key.first(qMin(at, key.size()));
}

qsizetype afterBreak(QByteArrayView b, qsizetype cr) {
    return cr + 1 + ((cr + 1 < b.size() && b[cr + 1] == '\n') ? 1 : 0);
}

qsizetype findCr(QByteArrayView b, qsizetype from) {
    const void* hit =
        from < b.size() ? std::memchr(b.data() + from, '\r', b.size() - from) : nullptr;
    return hit ? static_cast<const char*>(hit) - b.data() : -1;
}

// One entry's key and explanation within the bytes from its key line to the
// next entry's.
struct Entry {
    QByteArrayView key, explanation;
};

Entry split(QByteArrayView b) {
    const qsizetype keyEnd = findCr(b, 0);
    if (keyEnd < 0) {
        return {b, {}};  // not an entry the index made; matches nothing real
    }
    const qsizetype from = qMin(afterBreak(b, keyEnd), b.size());
    const qsizetype to = findCr(b, from);
    return {b.first(keyEnd), b.sliced(from, (to < 0 ? b.size() : to) - from)};
}

// One entry at pos of b, b being the file's bytes from some point on; eof
// when b reaches the end of the file.
enum class Parse { Entry, More, Odd };
struct Parsed {
    Parse what = Parse::More;
    QByteArrayView key, explanation;
    qsizetype next = 0;
};

Parsed without(Parse what) {
    Parsed p;
    p.what = what;
    return p;
}

Parsed parseEntry(QByteArrayView b, qsizetype pos, bool eof) {
    const qsizetype keyEnd = findCr(b, pos);
    if (keyEnd < 0 || (keyEnd + 1 >= b.size() && !eof)) {
        // A key line without explanation at the end is left to the linear pass.
        return without(eof ? Parse::Odd : Parse::More);
    }
    const qsizetype from = afterBreak(b, keyEnd);
    if (from >= b.size()) {
        return without(eof ? Parse::Odd : Parse::More);
    }
    const qsizetype to = findCr(b, from);
    if (to < 0 || to + 1 >= b.size()) {
        if (!eof) {
            return without(Parse::More);
        }
    }
    const qsizetype end = to < 0 ? b.size() : to;
    return {Parse::Entry, b.sliced(pos, keyEnd - pos), b.sliced(from, end - from),
            to < 0 ? b.size() : afterBreak(b, to)};
}

// ---- the index

// The cache file's header; the sections follow it: key hashes, entry
// numbers and entry starts (the lookup section), the explanation lines'
// hashes with their entries (read when a word is first added), and the
// entry ends of entries appended since (the tail).
struct Header {
    char magic[8];
    quint32 version, headerBytes;
    quint64 device, inode, size, modified, changed;
    quint64 edges, pathHash, count, tail;
    quint64 lookupSum, explSum, tailSum, headerSum;
};
static_assert(sizeof(Header) == 120);
constexpr char kMagic[8] = {'W', 'V', 'K', 'E', 'Y', 'I', 'D', 'X'};
constexpr quint32 kVersion = 1;

qint64 lookupBytes(quint64 n) {
    return qint64(12 * n + 4);
}
qint64 explOffset(quint64 n) {
    return qint64(sizeof(Header)) + lookupBytes(n);
}
qint64 tailOffset(quint64 n) {
    return explOffset(n) + qint64(8 * n);
}

quint64 headerSum(const Header& h) {
    return hash64(QByteArrayView(reinterpret_cast<const char*>(&h), offsetof(Header, headerSum)));
}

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
};

#if defined(Q_OS_LINUX)
Tables::~Tables() {
    if (mapped) {
        ::munmap(mapped, mappedBytes);
    }
}
// The header and lookup section of an open cache file, its pages read in
// one go rather than one fault at a time.
bool mapTables(Tables& t, const QFile& f, quint64 n) {
    t.mappedBytes = size_t(explOffset(n));
    void* at = ::mmap(nullptr, t.mappedBytes, PROT_READ, MAP_PRIVATE | MAP_POPULATE, f.handle(), 0);
    if (at == MAP_FAILED) {
        return false;
    }
    t.mapped = at;
    const auto* base = static_cast<const quint32*>(at) + sizeof(Header) / 4;
    t.hashes = base;
    t.entries = base + n;
    t.keyAt = base + 2 * n;
    t.count = quint32(n);
    return true;
}
#else
Tables::~Tables() = default;
bool mapTables(Tables& t, QFile& f, quint64 n) {
    t.hashesOwn.resize(n);
    t.entriesOwn.resize(n);
    t.keyAtOwn.resize(n + 1);
    const qint64 h = qint64(4 * n);
    if (!f.seek(sizeof(Header)) ||
        f.read(reinterpret_cast<char*>(t.hashesOwn.data()), h) != h ||
        f.read(reinterpret_cast<char*>(t.entriesOwn.data()), h) != h ||
        f.read(reinterpret_cast<char*>(t.keyAtOwn.data()), h + 4) != h + 4) {
        return false;
    }
    t.own();
    return true;
}
#endif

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

std::mutex gMutex;
std::shared_ptr<const Index> gIndex;
QString gCacheFolder;
KeyIndexEvents gEvents;
// One build at a time, cancelled when the application ends.
bool gBuilding = false;
std::atomic<bool> gCancel{false};
std::condition_variable gBuildDone;
// A cache file that failed its checks, by its own identity: not read again.
FileIdentity gRejected;

QString canonicalPath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

quint64 pathHashOf(const QString& path) {
    return hash64(QFile::encodeName(canonicalPath(path)));
}

QString cacheFileFor(const QString& path) {
    QString folder = gCacheFolder;
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        if (folder.isEmpty()) {
            return {};
        }
        folder += QStringLiteral("/keyindex");
    }
    const QByteArray name =
        QCryptographicHash::hash(QFile::encodeName(canonicalPath(path)), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".idx"));
}

// The hash of the dictionary's first and last few kilobytes, as they are
// now; nullopt when they cannot be read.
std::optional<quint64> edgesOf(const QString& path, qint64 size) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return std::nullopt;
    }
    const qint64 n = qMin(kEdgeBytes, size);
    QByteArray head(n, Qt::Uninitialized), tail(n, Qt::Uninitialized);
    if (f.read(head.data(), n) != n || !f.seek(size - n) || f.read(tail.data(), n) != n) {
        return std::nullopt;
    }
    return hash64(tail, hash64(head, quint64(size)));
}

Header headerFor(const Index& index, quint64 edges, quint64 sortedCount, quint64 tail) {
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kVersion;
    h.headerBytes = sizeof(Header);
    h.device = index.id.device;
    h.inode = index.id.inode;
    h.size = quint64(index.id.size);
    h.modified = quint64(index.id.modifiedNs);
    h.changed = quint64(index.id.changedNs);
    h.edges = edges;
    h.pathHash = pathHashOf(index.path);
    h.count = sortedCount;
    h.tail = tail;
    return h;
}

bool mapDictionary(Index& index) {
    if (!kMapFile) {
        return true;
    }
    index.file = std::make_unique<QFile>(index.path);
    if (index.file->open(QIODevice::ReadOnly)) {
        index.map = index.file->map(0, index.id.size);
    }
    return index.map && fileIdentity(index.path) == index.id;
}

// Reads entries' bytes: each (entry, bytes) to visit in the order given.
// False when the file could not be read as indexed.
bool visitEntries(const Index& index, const std::vector<quint32>& list,
                  const std::function<void(QByteArrayView, quint32)>& visit) {
    if (list.empty()) {
        return true;
    }
    QList<CopyRange> ranges;
    ranges.reserve(qsizetype(list.size()));
    QByteArray buf;
    // One guarded pass reads the places and copies the entries: arming the
    // guard costs a system call, more than a short lookup's own work.
    if (!guardedRun([&] {
            qsizetype total = 0;
            for (const quint32 e : list) {
                const quint32 from = index.keyAt(e), to = index.keyAt(e + 1);
                ranges.append({from, to - from});
                total += to - from;
            }
            if (index.map) {
                buf.resize(total);
                char* dst = buf.data();
                for (const CopyRange& r : ranges) {
                    std::memcpy(dst, index.map + r.from, size_t(r.size));
                    dst += r.size;
                }
            }
        })) {
        return false;  // cut short by another program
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
    for (qsizetype i = 0; i < ranges.size();) {
        // Candidates close to each other come in one read.
        const qint64 from = ranges[i].from;
        qsizetype j = i + 1;
        while (j < ranges.size() && ranges[j].from > ranges[j - 1].from &&
               ranges[j].from - (ranges[j - 1].from + ranges[j - 1].size) < kGap) {
            ++j;
        }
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

// Takes entries [from, count) into the extra table by reading their keys
// from the file.
bool indexExtra(Index& index, quint32 from) {
    std::vector<quint32> list;
    for (quint32 e = from; e < index.count(); ++e) {
        list.push_back(e);
    }
    const bool ok = visitEntries(index, list, [&](QByteArrayView bytes, quint32 e) {
        index.extraKeyed.push_back(quint64(keyHash(leftBytes(split(bytes).key, kLeftChars))) << 32 |
                                   e);
    });
    std::sort(index.extraKeyed.begin(), index.extraKeyed.end());
    return ok;
}

bool readInto(QFile& f, void* dst, qint64 bytes) {
    return f.read(static_cast<char*>(dst), bytes) == bytes;
}

// The lookup section of a cache file, with every check; null when it is not
// the cache of the dictionary as it is now.
std::shared_ptr<Index> loadCache(const QString& path, const FileIdentity& id,
                                 const QString& cachePath) {
    QFile f(cachePath);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    const qint64 fileSize = f.size();
    Header h;
    if (!readInto(f, &h, sizeof h) || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 ||
        h.version != kVersion || h.headerBytes != sizeof(Header) || h.headerSum != headerSum(h)) {
        return {};
    }
    if (h.device != id.device || h.inode != id.inode || h.size != quint64(id.size) ||
        h.modified != quint64(id.modifiedNs) || h.changed != quint64(id.changedNs) ||
        h.pathHash != pathHashOf(path)) {
        return {};
    }
    // Every entry takes at least two bytes (a key line and its break).
    if (h.count == 0 || h.count > quint64(id.size) / 2 || h.tail > kMostTail ||
        fileSize < tailOffset(h.count) + qint64(4 * h.tail)) {
        return {};
    }
    auto index = std::make_shared<Index>();
    index->path = path;
    index->id = id;
    index->cachePath = cachePath;
    const quint64 n = h.count;
    auto tables = std::make_shared<Tables>();
    if (!mapTables(*tables, f, n)) {
        return {};
    }
    std::vector<quint32> tail(h.tail);
    if (!f.seek(tailOffset(n)) || !readInto(f, tail.data(), qint64(4 * h.tail)) ||
        hash64(bytesOf(tail)) != h.tailSum) {
        return {};
    }
    // The sums first; then what they cannot tell: the tables must describe
    // a file of this size, in file order within equal hashes. (Whether each
    // entry appears once is left to the sums: a random walk over the table
    // costs more than the rest of the checks together.)
    bool valid = false;
    const Tables& t = *tables;
    if (!guardedRun([&] {
            const auto view = [](const quint32* p, quint64 count) {
                return QByteArrayView(reinterpret_cast<const char*>(p), qsizetype(4 * count));
            };
            if (hash64(view(t.keyAt, n + 1), hash64(view(t.entries, n), hash64(view(t.hashes, n)))) !=
                    h.lookupSum ||
                t.keyAt[0] != 0) {
                return;
            }
            for (quint64 i = 1; i <= n; ++i) {
                if (t.keyAt[i] <= t.keyAt[i - 1]) {
                    return;
                }
            }
            for (quint64 i = 0; i < n; ++i) {
                const quint32 e = t.entries[i];
                if (e >= n || (i > 0 && (quint64(t.hashes[i]) << 32 | e) <=
                                            (quint64(t.hashes[i - 1]) << 32 | t.entries[i - 1]))) {
                    return;
                }
            }
            index->extraKeyAt.push_back(t.keyAt[n]);
            valid = true;
        }) ||
        !valid) {
        return {};
    }
    index->main = std::move(tables);
    index->extraKeyAt.insert(index->extraKeyAt.end(), tail.begin(), tail.end());
    for (size_t i = 1; i < index->extraKeyAt.size(); ++i) {
        if (index->extraKeyAt[i] <= index->extraKeyAt[i - 1]) {
            return {};
        }
    }
    if (index->extraKeyAt.back() != quint64(id.size) || edgesOf(path, id.size) != h.edges) {
        return {};
    }
    if (!mapDictionary(*index) || !indexExtra(*index, quint32(n))) {
        return {};
    }
    index->cached = h;
    index->explCount = quint32(n);
    return index;
}

// The explanation section of the cache file the index came from, checked;
// null when the file no longer holds it.
std::shared_ptr<const std::vector<quint64>> loadExplanations(const Index& index) {
    if (!index.cached) {
        return {};
    }
    QFile f(index.cachePath);
    Header h;
    if (!f.open(QIODevice::ReadOnly) || !readInto(f, &h, sizeof h) ||
        std::memcmp(&h, &*index.cached, sizeof h) != 0 || !f.seek(explOffset(h.count))) {
        return {};
    }
    auto expl = std::make_shared<std::vector<quint64>>(h.count);
    if (!readInto(f, expl->data(), qint64(8 * h.count)) || hash64(bytesOf(*expl)) != h.explSum) {
        return {};
    }
    for (size_t i = 0; i < expl->size(); ++i) {
        if (quint32((*expl)[i]) >= h.count || (i > 0 && (*expl)[i] <= (*expl)[i - 1])) {
            return {};
        }
    }
    return expl;
}

std::shared_ptr<const std::vector<quint64>> explanationsOf(const Index& index) {
    std::lock_guard lock(index.explMutex);
    if (!index.explTried) {
        index.explTried = true;
        if (!index.expl) {
            index.expl = loadExplanations(index);
        }
    }
    return index.expl;
}

// Reads and indexes the file in pieces; null when it cannot be indexed
// whole or the application is ending.
std::shared_ptr<Index> build(const QString& path, const FileIdentity& id,
                             std::vector<quint64>* explKeyed) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || id.size <= 0) {
        return {};
    }
    auto index = std::make_shared<Index>();
    index->path = path;
    index->id = id;
    auto tables = std::make_shared<Tables>();
    std::vector<quint32>& keyAt = tables->keyAtOwn;
    std::vector<quint64> keyed;
    QByteArray buf;
    qint64 base = 0;  // where buf begins in the file
    qsizetype pos = 0;
    bool eof = false;
    while (!(eof && pos >= buf.size())) {
        const Parsed p = pos < buf.size() ? parseEntry(buf, pos, eof) : Parsed{};
        if (p.what == Parse::Odd) {
            return {};
        }
        if (p.what == Parse::More) {
            if (eof || gCancel.load()) {
                return {};
            }
            buf.remove(0, pos);
            base += pos;
            pos = 0;
            const qint64 want = qMin(kChunk, id.size - base - buf.size());
            const qsizetype had = buf.size();
            buf.resize(had + want);
            if (file.read(buf.data() + had, want) != want) {
                return {};
            }
            eof = base + buf.size() == id.size;
            continue;
        }
        const quint32 e = quint32(keyAt.size());
        keyed.push_back(quint64(keyHash(leftBytes(p.key, kLeftChars))) << 32 | e);
        explKeyed->push_back(quint64(keyHash(p.explanation)) << 32 | e);
        keyAt.push_back(quint32(base + pos));
        pos = p.next;
    }
    keyAt.push_back(quint32(id.size));
    std::sort(keyed.begin(), keyed.end());
    std::sort(explKeyed->begin(), explKeyed->end());
    tables->hashesOwn.reserve(keyed.size());
    tables->entriesOwn.reserve(keyed.size());
    for (const quint64 k : keyed) {
        tables->hashesOwn.push_back(quint32(k >> 32));
        tables->entriesOwn.push_back(quint32(k));
    }
    tables->own();
    index->extraKeyAt.push_back(keyAt.back());
    index->main = std::move(tables);
    if (!(fileIdentity(path) == id) || !mapDictionary(*index)) {
        return {};
    }
    index->explCount = index->count();
    return index;
}

// A write cut off by a kill or a power cut leaves its temporary file
// behind, as large as the index it was writing. Those no writer has
// touched for a while go; a younger one may belong to another process's
// build under way.
void removeStaleTemporaries(const QString& folder) {
    static const QRegularExpression kTemporary(QStringLiteral("^[0-9a-f]{32}\\.idx\\.[A-Za-z0-9]{6}$"));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-kStaleTemporarySeconds);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        if (kTemporary.match(file.fileName()).hasMatch() && !file.isSymLink() &&
            file.lastModified().toUTC() < before) {
            QFile::remove(file.filePath());
        }
    }
}

// Writes the index whole to its cache file, replacing it atomically.
bool save(Index& index, const std::vector<quint64>& expl) {
    const QString cachePath = cacheFileFor(index.path);
    const std::optional<quint64> edges = edgesOf(index.path, index.id.size);
    if (cachePath.isEmpty() || !edges || !QDir().mkpath(QFileInfo(cachePath).path())) {
        return false;
    }
    removeStaleTemporaries(QFileInfo(cachePath).path());
    Header h = headerFor(index, *edges, index.count(), 0);
    const Tables& t = *index.main;
    h.lookupSum =
        hash64(bytesOf(t.keyAtOwn), hash64(bytesOf(t.entriesOwn), hash64(bytesOf(t.hashesOwn))));
    h.explSum = hash64(bytesOf(expl));
    h.tailSum = hash64({});
    h.headerSum = headerSum(h);
    QSaveFile out(cachePath);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    for (const QByteArrayView part : {QByteArrayView(reinterpret_cast<const char*>(&h), sizeof h),
                                      bytesOf(t.hashesOwn), bytesOf(t.entriesOwn),
                                      bytesOf(t.keyAtOwn), bytesOf(expl)}) {
        if (out.write(part.data(), part.size()) != part.size()) {
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        return false;
    }
    index.cached = h;
    index.cachePath = cachePath;
    return true;
}

void cancelBuilds() {
    std::unique_lock lock(gMutex);
    gCancel = true;
    gBuildDone.wait(lock, [] { return !gBuilding; });
}

// Called with gMutex held.
void startBuild(const QString& path, const FileIdentity& id) {
    if (gBuilding || gCancel.load()) {
        return;
    }
    static const bool hooked = [] {
        if (QCoreApplication::instance()) {
            qAddPostRoutine(cancelBuilds);
        }
        return true;
    }();
    Q_UNUSED(hooked);
    gBuilding = true;
    QThreadPool::globalInstance()->start([path, id] {
        std::vector<quint64> expl;
        std::shared_ptr<Index> index = build(path, id, &expl);
        if (index && !save(*index, expl)) {
            // No cache file to read it from later: kept here instead.
            index->expl = std::make_shared<const std::vector<quint64>>(std::move(expl));
            index->explTried = true;
        }
        std::lock_guard lock(gMutex);
        if (index && !gCancel.load() && fileIdentity(path) == id) {
            gIndex = std::move(index);
            ++gEvents.built;
        }
        gBuilding = false;
        gBuildDone.notify_all();
    });
}

std::shared_ptr<const Index> indexFor(const QString& path, const FileIdentity& id) {
    std::lock_guard lock(gMutex);
    if (gIndex && gIndex->path == path && gIndex->id == id) {
        return gIndex;
    }
    if (gIndex && gIndex->path == path) {
        gIndex.reset();  // stale: its memory goes now
    }
    const QString cachePath = cacheFileFor(path);
    const FileIdentity cacheId = cachePath.isEmpty() ? FileIdentity() : fileIdentity(cachePath);
    if (cacheId.exists() && !(cacheId == gRejected)) {
        if (std::shared_ptr<Index> loaded = loadCache(path, id, cachePath)) {
            gIndex = std::move(loaded);
            ++gEvents.loaded;
            return gIndex;
        }
        gRejected = cacheId;
        ++gEvents.rejected;
    }
    if (settledFor(id)) {
        startBuild(path, id);
    }
    return {};
}

// The entries of the index whose key hashes like the query's first four
// characters (its whole text when shorter). Null when the index cannot
// answer.
struct Candidates {
    std::shared_ptr<const Index> index;
    FileIdentity id;
    QByteArray exact, left;
    bool whole = false;
};

std::optional<Candidates> candidatesFor(const QString& dictionaryPath, const QString& query) {
    const FileIdentity id = fileIdentity(dictionaryPath);
    if (!id.exists() || id.size >= (qint64(1) << 32)) {
        return std::nullopt;
    }
    std::shared_ptr<const Index> index = indexFor(dictionaryPath, id);
    if (!index) {
        return std::nullopt;
    }
    Candidates c{std::move(index), id, encodeText(query), {}, false};
    // A query of fewer than four characters lists only its equal key.
    c.whole = leftChars(query, kLeftChars - 1).size() == query.size();
    c.left = c.whole ? c.exact : encodeText(leftChars(query, kLeftChars));
    return c;
}

// Hands each candidate entry's bytes, and its number, to visit in file
// order; false when the file could not be read as indexed.
bool visitCandidates(const Candidates& c, const QString& dictionaryPath,
                     const std::function<void(QByteArrayView, quint32)>& visit) {
    const Index& index = *c.index;
    const quint32 h = keyHash(c.left);
    std::vector<quint32> list;
    if (!guardedRun([&] {
            const Tables& t = *index.main;
            const auto [first, last] = std::equal_range(t.hashes, t.hashes + t.count, h);
            for (const quint32* e = t.entries + (first - t.hashes); e != t.entries + (last - t.hashes);
                 ++e) {
                const quint32 entry = *e;
                list.push_back(entry);
            }
        })) {
        return false;
    }
    // Appended entries come after every sorted one in the file.
    for (auto it = std::lower_bound(index.extraKeyed.begin(), index.extraKeyed.end(), quint64(h) << 32);
         it != index.extraKeyed.end() && quint32(*it >> 32) == h; ++it) {
        list.push_back(quint32(*it));
    }
    if (list.empty()) {
        return true;  // nothing read, so nothing mixed
    }
    if (!visitEntries(index, list, visit)) {
        return false;
    }
    // A write while the entries were read: what was read may be mixed.
    return fileIdentity(dictionaryPath) == c.id;
}

}  // namespace

std::optional<WordMatches> lookupWordByIndex(const QString& dictionaryPath, const QString& query) {
    const std::optional<Candidates> c = candidatesFor(dictionaryPath, query);
    if (!c) {
        return std::nullopt;
    }
    WordMatches result;
    result.report = ReadReport(dictionaryPath);
    static const QByteArray separator = encodeText(kEntrySeparator);
    QByteArray explanation;
    const QByteArrayView exact(c->exact), left(c->left);
    const bool ok = visitCandidates(*c, dictionaryPath, [&](QByteArrayView bytes, quint32) {
        const Entry entry = split(bytes);
        const bool match = c->whole ? entry.key == left : entry.key.startsWith(left);
        if (!match) {
            return;  // another key of the same hash
        }
        result.similar.addEncoded(entry.key, separator, entry.explanation);
        if (entry.key == exact) {
            explanation = entry.explanation.toByteArray();
        }
    });
    if (!ok) {
        return std::nullopt;
    }
    result.explanation = decodeText(explanation);
    return result;
}

std::optional<KeyProbe> probeKeyByIndex(const QString& dictionaryPath, const QString& key) {
    const std::optional<Candidates> c = candidatesFor(dictionaryPath, key);
    if (!c) {
        return std::nullopt;
    }
    KeyProbe probe;
    QByteArray explanation;
    const QByteArrayView exact(c->exact);
    const bool ok = visitCandidates(*c, dictionaryPath, [&](QByteArrayView bytes, quint32 entry) {
        const Entry e = split(bytes);
        // The last equal key wins, as in the pass from the top.
        if (e.key == exact && (!probe.found || entry > probe.entry)) {
            probe.found = true;
            probe.entry = entry;
            explanation = e.explanation.toByteArray();
        }
    });
    if (!ok) {
        return std::nullopt;
    }
    probe.explanation = decodeText(explanation);
    return probe;
}

std::optional<bool> lineExistsByIndex(const QString& dictionaryPath, const QString& line) {
    const std::optional<Candidates> c = candidatesFor(dictionaryPath, line);
    if (!c) {
        return std::nullopt;
    }
    const QByteArrayView exact(c->exact);
    bool found = false;
    if (!visitCandidates(*c, dictionaryPath,
                         [&](QByteArrayView bytes, quint32) { found |= split(bytes).key == exact; })) {
        return std::nullopt;
    }
    if (found) {
        return true;
    }
    const Index& index = *c->index;
    const std::shared_ptr<const std::vector<quint64>> expl = explanationsOf(index);
    if (!expl) {
        return std::nullopt;
    }
    const quint64 h = quint64(keyHash(exact)) << 32;
    std::vector<quint32> list;
    for (auto it = std::lower_bound(expl->begin(), expl->end(), h);
         it != expl->end() && (*it >> 32) == (h >> 32); ++it) {
        list.push_back(quint32(*it));
    }
    // Entries appended since the table was made are read one by one.
    for (quint32 e = index.explCount; e < index.count(); ++e) {
        list.push_back(e);
    }
    if (!visitEntries(index, list,
                      [&](QByteArrayView bytes, quint32) { found |= split(bytes).explanation == exact; }) ||
        !(fileIdentity(dictionaryPath) == c->id)) {
        return std::nullopt;
    }
    return found;
}

void keyIndexAppended(const QString& dictionaryPath, const FileIdentity& before) {
    std::lock_guard lock(gMutex);
    if (!gIndex || gIndex->path != dictionaryPath || !(gIndex->id == before)) {
        return;
    }
    const Index& old = *gIndex;
    const FileIdentity now = fileIdentity(dictionaryPath);
    QFile file(dictionaryPath);
    const qint64 from = qMax<qint64>(0, before.size - 2);
    QByteArray added;
    if (now.size > before.size && now.size < (qint64(1) << 32) &&
        file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && file.seek(from)) {
        added = file.read(now.size - from);
    }
    if (added.size() != now.size - from || now.size <= before.size) {
        gIndex.reset();  // built again on the next lookup
        return;
    }
    const QByteArrayView b(added);
    // The last old entry's explanation may have had no line break: the
    // adder wrote one before the new entry.
    qsizetype pos = before.size - from;
    const bool ended = (pos >= 1 && b[pos - 1] == '\r') || (pos >= 2 && b.sliced(pos - 2, 2) == "\r\n");
    if (!ended) {
        if (!b.sliced(pos).startsWith("\r\n")) {
            gIndex.reset();
            return;
        }
        pos += 2;
    }
    auto index = std::make_shared<Index>();
    index->path = dictionaryPath;
    index->id = now;
    index->main = old.main;
    index->extraKeyed = old.extraKeyed;
    index->extraKeyAt = old.extraKeyAt;
    index->extraKeyAt.back() = quint32(from + pos);
    while (pos < b.size()) {
        const Parsed p = parseEntry(b, pos, true);
        if (p.what != Parse::Entry) {
            gIndex.reset();
            return;
        }
        index->extraKeyed.push_back(quint64(keyHash(leftBytes(p.key, kLeftChars))) << 32 |
                                    index->count());
        pos = p.next;
        index->extraKeyAt.push_back(quint32(from + pos));
    }
    // Hashes of appended keys may sort before earlier appended ones.
    std::sort(index->extraKeyed.begin(), index->extraKeyed.end());
    if (!mapDictionary(*index)) {
        gIndex.reset();
        return;
    }
    {
        std::lock_guard explLock(old.explMutex);
        index->expl = old.expl;
        index->explTried = old.explTried;
    }
    index->explCount = old.explCount;
    index->cachePath = old.cachePath;
    ++gEvents.extended;
    // The cache file takes the new entry ends at its end, then its new
    // header in one write: a kill between the two leaves a header that
    // names the old dictionary, which is then stale, never trusted.
    const std::optional<quint64> edges = edgesOf(dictionaryPath, now.size);
    const quint64 sorted = index->main->count;
    const quint64 tail = index->extraKeyAt.size() - 1;
    QFile cache(old.cachePath);
    Header onDisk;
    if (old.cached && old.cached->count == sorted && edges && tail <= kMostTail &&
        cache.open(QIODevice::ReadWrite | QIODevice::Unbuffered) && readInto(cache, &onDisk, sizeof onDisk) &&
        std::memcmp(&onDisk, &*old.cached, sizeof onDisk) == 0) {
        // keyAt[sorted] lies in the lookup section: an old file without a
        // final line break moved it, which only a new build can record.
        quint32 sortedEnd = 0;
        const bool sortedKept =
            guardedRun([&] { sortedEnd = index->main->keyAt[sorted]; }) &&
            index->extraKeyAt.front() == sortedEnd;
        const std::vector<quint32> ends(index->extraKeyAt.begin() + 1, index->extraKeyAt.end());
        Header h = headerFor(*index, *edges, sorted, tail);
        h.lookupSum = old.cached->lookupSum;
        h.explSum = old.cached->explSum;
        h.tailSum = hash64(bytesOf(ends));
        h.headerSum = headerSum(h);
        const QByteArrayView endBytes = bytesOf(ends);
        if (sortedKept && cache.seek(tailOffset(sorted)) &&
            cache.write(endBytes.data(), endBytes.size()) == endBytes.size() && cache.seek(0) &&
            cache.write(reinterpret_cast<const char*>(&h), sizeof h) == qint64(sizeof h)) {
            index->cached = h;
            ++gEvents.persisted;
        }
    }
    gIndex = std::move(index);
}

qint64 keyIndexBytes() {
    std::lock_guard lock(gMutex);
    if (!gIndex) {
        return 0;
    }
    return qint64(gIndex->main->count) * 12 + qint64(gIndex->extraKeyed.size()) * 8 +
           qint64(gIndex->extraKeyAt.size()) * 4;
}

void setKeyIndexCacheFolder(const QString& folder) {
    std::lock_guard lock(gMutex);
    gCacheFolder = folder;
}

QString keyIndexCacheFile(const QString& dictionaryPath) {
    std::lock_guard lock(gMutex);
    return cacheFileFor(dictionaryPath);
}

void forgetKeyIndex() {
    std::lock_guard lock(gMutex);
    gIndex.reset();
    gRejected = {};
}

void waitForKeyIndexBuilds() {
    std::unique_lock lock(gMutex);
    gBuildDone.wait(lock, [] { return !gBuilding; });
}

KeyIndexEvents keyIndexEvents() {
    std::lock_guard lock(gMutex);
    return gEvents;
}

QByteArray forgeKeyIndexCache(QByteArray cache, const QString& dictionaryPath, bool fixSections) {
    if (cache.size() < qsizetype(sizeof(Header))) {
        return cache;
    }
    Header h;
    std::memcpy(&h, cache.constData(), sizeof h);
    const FileIdentity id = fileIdentity(dictionaryPath);
    Index probe;
    probe.path = dictionaryPath;
    probe.id = id;
    const Header real = headerFor(probe, edgesOf(dictionaryPath, id.size).value_or(0), 0, 0);
    std::memcpy(h.magic, real.magic, sizeof h.magic);
    h.version = real.version;
    h.headerBytes = real.headerBytes;
    h.device = real.device;
    h.inode = real.inode;
    h.size = real.size;
    h.modified = real.modified;
    h.changed = real.changed;
    h.edges = real.edges;
    h.pathHash = real.pathHash;
    if (fixSections) {
        // Clamped so that sums stay over bytes the file holds.
        const quint64 room = quint64(cache.size()) - sizeof h;
        h.count = qMin<quint64>(h.count % 4096, room / 20 > 0 ? (room - 4) / 20 : 0);
        h.tail = qMin<quint64>(h.tail % 64, (room - qMin<quint64>(room, 20 * h.count + 4)) / 4);
        const quint64 n = h.count;
        const QByteArrayView all(cache);
        if (quint64(tailOffset(n)) + 4 * h.tail <= quint64(cache.size())) {
            const QByteArrayView hashes = all.sliced(sizeof h, qsizetype(4 * n));
            const QByteArrayView entries = all.sliced(qsizetype(sizeof h + 4 * n), qsizetype(4 * n));
            const QByteArrayView keyAt = all.sliced(qsizetype(sizeof h + 8 * n), qsizetype(4 * n + 4));
            h.lookupSum = hash64(keyAt, hash64(entries, hash64(hashes)));
            h.explSum = hash64(all.sliced(explOffset(n), qsizetype(8 * n)));
            h.tailSum = hash64(all.sliced(tailOffset(n), qsizetype(4 * h.tail)));
        }
    }
    h.headerSum = headerSum(h);
    std::memcpy(cache.data(), &h, sizeof h);
    return cache;
}

}  // namespace worvel
