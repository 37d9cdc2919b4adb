#include "keyindexfile.h"

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstring>

#include "guardedcopy.h"

namespace worvel::keyindex {

namespace {

// The bytes at each edge of the dictionary the cache file vouches for.
constexpr qint64 kEdgeBytes = 4096;
// A build writes its cache file within seconds, even of millions of
// entries; a temporary file untouched this long is a dead writer's.
constexpr qint64 kStaleTemporarySeconds = 15 * 60;

QString canonicalPath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

quint64 pathHashOf(const QString& path) {
    return hash64(QFile::encodeName(canonicalPath(path)));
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

bool readInto(QFile& f, void* dst, qint64 bytes) {
    return f.read(static_cast<char*>(dst), bytes) == bytes;
}

#if defined(Q_OS_LINUX)
// The header and lookup section of an open cache file, its pages mapped in
// one go: a fault per page costs far more.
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
bool mapTables(Tables& t, QFile& f, quint64 n) {
    t.hashesOwn.resize(n);
    t.entriesOwn.resize(n);
    t.keyAtOwn.resize(n + 1);
    const qint64 h = qint64(4 * n);
    if (!f.seek(sizeof(Header)) || f.read(reinterpret_cast<char*>(t.hashesOwn.data()), h) != h ||
        f.read(reinterpret_cast<char*>(t.entriesOwn.data()), h) != h ||
        f.read(reinterpret_cast<char*>(t.keyAtOwn.data()), h + 4) != h + 4) {
        return false;
    }
    t.own();
    return true;
}
#endif

// A write cut off by a kill or a power cut leaves its temporary file
// behind, as large as the index it was writing. Those no writer has
// touched for a while go; a younger one may belong to another process's
// build under way.
void removeStaleTemporaries(const QString& folder) {
    static const QRegularExpression kTemporary(
        QStringLiteral("^[0-9a-f]{32}\\.idx\\.[A-Za-z0-9]{6}$"));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-kStaleTemporarySeconds);
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        if (kTemporary.match(file.fileName()).hasMatch() && !file.isSymLink() &&
            file.lastModified().toUTC() < before) {
            QFile::remove(file.filePath());
        }
    }
}

}  // namespace

QString cacheFileFor(const QString& path, QString folder) {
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
    // The block table, whole; the blocks it describes are checked when a
    // lookup first reads them.
    tables->blocks.resize(blockCount(n));
    const qint64 blockBytes = qint64(sizeof(BlockLine) * tables->blocks.size());
    if (!f.seek(blocksOffset(n)) || !readInto(f, tables->blocks.data(), blockBytes) ||
        hash64(bytesOf(tables->blocks)) != h.lookupSum) {
        return {};
    }
    tables->rowBlocks = rowBlockCount(n);
    for (size_t b = 1; b < tables->rowBlocks; ++b) {
        if (tables->blocks[b].firstHash < tables->blocks[b - 1].firstHash) {
            return {};
        }
    }
    std::vector<quint32> tail(h.tail);
    if (!f.seek(tailOffset(n)) || !readInto(f, tail.data(), qint64(4 * h.tail)) ||
        hash64(bytesOf(tail)) != h.tailSum) {
        return {};
    }
    if (!mapTables(*tables, f, n)) {
        return {};
    }
    tables->blockState = std::make_unique<std::atomic<quint8>[]>(tables->blocks.size());
    // The last block of entry starts now: it holds where the last sorted
    // entry ends, which the appended entries go on from.
    bool valid = false;
    const Tables& t = *tables;
    if (!guardedRun([&] {
            if (t.ready(t.blocks.size() - 1)) {
                index->extraKeyAt.push_back(t.keyAt[n]);
                valid = true;
            }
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

bool save(Index& index, const std::vector<quint64>& expl, const QString& folder) {
    const QString cachePath = cacheFileFor(index.path, folder);
    const std::optional<quint64> edges = edgesOf(index.path, index.id.size);
    if (cachePath.isEmpty() || !edges || !QDir().mkpath(QFileInfo(cachePath).path())) {
        return false;
    }
    removeStaleTemporaries(QFileInfo(cachePath).path());
    Header h = headerFor(index, *edges, index.count(), 0);
    const Tables& t = *index.main;
    const std::vector<BlockLine> blocks = blockLines(t.hashes, t.entries, t.keyAt, t.count);
    h.lookupSum = hash64(bytesOf(blocks));
    h.explSum = hash64(bytesOf(expl));
    h.tailSum = hash64({});
    h.headerSum = headerSum(h);
    QSaveFile out(cachePath);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    for (const QByteArrayView part :
         {QByteArrayView(reinterpret_cast<const char*>(&h), sizeof h), bytesOf(t.hashesOwn),
          bytesOf(t.entriesOwn), bytesOf(t.keyAtOwn), bytesOf(expl), bytesOf(blocks)}) {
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

bool persistAppend(Index& index, const Index& old) {
    const std::optional<quint64> edges = edgesOf(index.path, index.id.size);
    const quint64 sorted = index.main->count;
    const quint64 tail = index.extraKeyAt.size() - 1;
    QFile cache(old.cachePath);
    Header onDisk;
    if (!old.cached || old.cached->count != sorted || !edges || tail > kMostTail ||
        !cache.open(QIODevice::ReadWrite | QIODevice::Unbuffered) ||
        !readInto(cache, &onDisk, sizeof onDisk) ||
        std::memcmp(&onDisk, &*old.cached, sizeof onDisk) != 0) {
        return false;
    }
    // keyAt[sorted] lies in the lookup section: an old file without a
    // final line break moved it, which only a new build can record.
    quint32 sortedEnd = 0;
    const bool sortedKept = guardedRun([&] { sortedEnd = index.main->keyAt[sorted]; }) &&
                            index.extraKeyAt.front() == sortedEnd;
    const std::vector<quint32> ends(index.extraKeyAt.begin() + 1, index.extraKeyAt.end());
    Header h = headerFor(index, *edges, sorted, tail);
    h.lookupSum = old.cached->lookupSum;
    h.explSum = old.cached->explSum;
    h.tailSum = hash64(bytesOf(ends));
    h.headerSum = headerSum(h);
    const QByteArrayView endBytes = bytesOf(ends);
    // The new entry ends first, then the header in one write: a kill
    // between the two leaves a header that names the old dictionary, which
    // is then stale, never trusted.
    if (!sortedKept || !cache.seek(tailOffset(sorted)) ||
        cache.write(endBytes.data(), endBytes.size()) != endBytes.size() || !cache.seek(0) ||
        cache.write(reinterpret_cast<const char*>(&h), sizeof h) != qint64(sizeof h)) {
        return false;
    }
    index.cached = h;
    return true;
}

QByteArray forgeCache(QByteArray cache, const QString& dictionaryPath, bool fixSections) {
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
        // Up to three blocks' rows, and each block's line made to agree
        // with them: what the lookups then read is checked for order alone.
        const quint64 room = quint64(cache.size()) - sizeof h;
        const quint64 perRow = 20 + 2 * sizeof(BlockLine);  // blocks of one row at the most
        h.count = qMin<quint64>(h.count % (3 * kBlockRows), room > 20 ? (room - 20) / perRow : 0);
        const quint64 n = h.count;
        const quint64 used = qMin<quint64>(room, quint64(tailOffset(n)) - sizeof h);
        h.tail = qMin<quint64>(h.tail % 64, (room - used) / 4);
        if (quint64(tailOffset(n)) + 4 * h.tail <= quint64(cache.size())) {
            const auto* at = reinterpret_cast<const quint32*>(cache.constData() + sizeof h);
            const std::vector<BlockLine> blocks = blockLines(at, at + n, at + 2 * n, n);
            if (!blocks.empty()) {
                std::memcpy(cache.data() + blocksOffset(n), blocks.data(),
                            sizeof(BlockLine) * blocks.size());
            }
            const QByteArrayView all(cache);
            h.lookupSum = hash64(bytesOf(blocks));
            h.explSum = hash64(all.sliced(explOffset(n), qsizetype(8 * n)));
            h.tailSum = hash64(all.sliced(tailOffset(n), qsizetype(4 * h.tail)));
        }
    }
    h.headerSum = headerSum(h);
    std::memcpy(cache.data(), &h, sizeof h);
    return cache;
}

}  // namespace worvel::keyindex
