#include "keyindex.h"

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "guardedcopy.h"
#include "keyindexfile.h"
#include "keyindexparts.h"
#include "textcodec.h"
#include "textutil.h"

namespace worvel {

using namespace keyindex;

namespace {

// The dictionary is read for a build in pieces of this size, so a build
// never holds a copy of the whole file.
constexpr qint64 kChunk = qint64(4) << 20;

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
    QThreadPool::globalInstance()->start([path, id, folder = gCacheFolder] {
        std::vector<quint64> expl;
        std::shared_ptr<Index> index = build(path, id, &expl);
        if (index && !save(*index, expl, folder)) {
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

// A block of the cache file the index came from failed its check when a
// lookup read it: that file is not read again, and the index is built anew
// (the linear pass answers meanwhile). Called with gMutex held.
void dropDamagedLocked() {
    const std::shared_ptr<const Index> index = std::move(gIndex);
    gRejected = fileIdentity(index->cachePath);
    ++gEvents.rejected;
    if (settledFor(index->id) && fileIdentity(index->path) == index->id) {
        startBuild(index->path, index->id);
    }
}

void dropIfDamaged(const std::shared_ptr<const Index>& index) {
    std::lock_guard lock(gMutex);
    if (gIndex == index && index->main->damaged) {
        dropDamagedLocked();
    }
}

std::shared_ptr<const Index> indexFor(const QString& path, const FileIdentity& id) {
    std::lock_guard lock(gMutex);
    if (gIndex && gIndex->path == path && gIndex->main->damaged) {
        dropDamagedLocked();
    }
    if (gIndex && gIndex->path == path && gIndex->id == id) {
        return gIndex;
    }
    if (gIndex && gIndex->path == path) {
        gIndex.reset();  // stale: its memory goes now
    }
    const QString cachePath = cacheFileFor(path, gCacheFolder);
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
    bool damaged = false;
    if (!guardedRun([&] {
            const Tables& t = *index.main;
            quint32 first = 0, last = 0;
            if (!t.rowsOf(h, &first, &last)) {
                damaged = true;
                return;
            }
            for (quint32 row = first; row < last; ++row) {
                list.push_back(t.entries[row]);
            }
        }) ||
        damaged) {
        dropIfDamaged(c.index);
        return false;
    }
    // Appended entries come after every sorted one in the file.
    for (auto it =
             std::lower_bound(index.extraKeyed.begin(), index.extraKeyed.end(), quint64(h) << 32);
         it != index.extraKeyed.end() && quint32(*it >> 32) == h; ++it) {
        list.push_back(quint32(*it));
    }
    if (list.empty()) {
        return true;  // nothing read, so nothing mixed
    }
    if (!visitEntries(index, list, visit)) {
        dropIfDamaged(c.index);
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
    if (!visitCandidates(*c, dictionaryPath, [&](QByteArrayView bytes, quint32) {
            found |= split(bytes).key == exact;
        })) {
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
    if (!visitEntries(index, list, [&](QByteArrayView bytes, quint32) {
            found |= split(bytes).explanation == exact;
        })) {
        dropIfDamaged(c->index);
        return std::nullopt;
    }
    if (!(fileIdentity(dictionaryPath) == c->id)) {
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
    const bool ended =
        (pos >= 1 && b[pos - 1] == '\r') || (pos >= 2 && b.sliced(pos - 2, 2) == "\r\n");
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
    if (persistAppend(*index, old)) {
        ++gEvents.persisted;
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
    return cacheFileFor(dictionaryPath, gCacheFolder);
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
    return forgeCache(std::move(cache), dictionaryPath, fixSections);
}

}  // namespace worvel
