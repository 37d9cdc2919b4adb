#include "keyindex.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "fileidentity.h"
#include "guardedcopy.h"
#include "textcodec.h"
#include "textutil.h"

namespace worvel {

namespace {

constexpr qsizetype kLeftChars = 4;
// Candidates this close together are read in one go.
constexpr qint64 kGap = 65536;

struct Index {
    QString path;
    FileIdentity id;
    // Hashes of each key's first four characters (the whole key when it has
    // fewer), sorted; beside each, its entry's number. Equal hashes keep
    // their entries in file order.
    std::vector<quint32> hashes;
    std::vector<quint32> entries;
    // Where each entry's key line begins, and one more: where the last
    // entry ends.
    std::vector<quint32> keyAt;
    // The file mapped read-only, where a mapping leaves the file free to
    // be replaced or changed by others (not on Windows, where it would
    // lock the file): entries are copied out of it without a system call.
    std::unique_ptr<QFile> file;
    const uchar* map = nullptr;
};

#if defined(Q_OS_UNIX)
constexpr bool kMapFile = true;
#else
constexpr bool kMapFile = false;
#endif

std::mutex gMutex;
std::shared_ptr<const Index> gIndex;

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

quint32 hashOf(QByteArrayView bytes) {
    return quint32(qHash(bytes, 0));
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
    const qsizetype from = afterBreak(b, keyEnd);
    qsizetype to = findCr(b, from);
    return {b.first(keyEnd), b.sliced(from, (to < 0 ? b.size() : to) - from)};
}

// Reads and indexes the file; null when it cannot be indexed whole.
std::shared_ptr<const Index> build(const QString& path, const FileIdentity& id) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray all = file.readAll();
    file.close();
    if (all.size() != id.size || !(fileIdentity(path) == id) || all.isEmpty()) {
        return {};
    }
    auto index = std::make_shared<Index>();
    index->path = path;
    index->id = id;
    std::vector<quint64> keyed;
    const QByteArrayView b(all);
    qsizetype pos = 0;
    while (pos < b.size()) {
        const qsizetype keyEnd = findCr(b, pos);
        if (keyEnd < 0 || afterBreak(b, keyEnd) >= b.size()) {
            return {};  // a key line without explanation: left to the linear pass
        }
        const QByteArrayView key = b.sliced(pos, keyEnd - pos);
        keyed.push_back(quint64(hashOf(leftBytes(key, kLeftChars))) << 32 |
                        quint64(index->keyAt.size()));
        index->keyAt.push_back(quint32(pos));
        const qsizetype to = findCr(b, afterBreak(b, keyEnd));
        pos = to < 0 ? b.size() : afterBreak(b, to);
    }
    index->keyAt.push_back(quint32(b.size()));
    if (kMapFile) {
        index->file = std::make_unique<QFile>(path);
        if (index->file->open(QIODevice::ReadOnly)) {
            index->map = index->file->map(0, id.size);
        }
        if (!index->map || !(fileIdentity(path) == id)) {
            return {};
        }
    }
    std::sort(keyed.begin(), keyed.end());
    index->hashes.reserve(keyed.size());
    index->entries.reserve(keyed.size());
    for (const quint64 k : keyed) {
        index->hashes.push_back(quint32(k >> 32));
        index->entries.push_back(quint32(k));
    }
    return index;
}

std::shared_ptr<const Index> indexFor(const QString& path, const FileIdentity& id) {
    std::lock_guard lock(gMutex);
    if (gIndex && gIndex->path == path && gIndex->id == id) {
        return gIndex;
    }
    if (!settledFor(id)) {
        return {};
    }
    gIndex = build(path, id);
    return gIndex;
}

// The entries of the index whose key hashes like the query's first four
// characters (its whole text when shorter), read from the file and handed to
// visit in file order. Null when the index cannot answer (no index, the file
// cut short or written meanwhile).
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
    c.whole = query.toUcs4().size() < kLeftChars;
    c.left = c.whole ? c.exact : encodeText(leftChars(query, kLeftChars));
    return c;
}

// Hands each candidate entry's bytes, and its number, to visit; false when
// the file could not be read as indexed.
bool visitCandidates(const Candidates& c, const QString& dictionaryPath,
                     const std::function<void(QByteArrayView, quint32)>& visit) {
    const Index& index = *c.index;
    const auto [first, last] =
        std::equal_range(index.hashes.begin(), index.hashes.end(), hashOf(c.left));
    const qsizetype begin = first - index.hashes.begin(), end = last - index.hashes.begin();
    if (begin < end && index.map) {
        QList<CopyRange> ranges;
        qsizetype total = 0;
        for (qsizetype i = begin; i < end; ++i) {
            const quint32 e = index.entries[i];
            ranges.append({index.keyAt[e], index.keyAt[e + 1] - index.keyAt[e]});
            total += ranges.back().size;
        }
        QByteArray buf(total, Qt::Uninitialized);
        if (!guardedCopy(buf.data(), index.map, ranges)) {
            return false;  // cut short by another program
        }
        qsizetype at = 0;
        for (qsizetype i = begin; i < end; ++i) {
            const CopyRange& r = ranges[i - begin];
            visit(QByteArrayView(buf).sliced(at, r.size), index.entries[i]);
            at += r.size;
        }
    } else if (begin < end) {
        QFile file(dictionaryPath);
        // Reads go straight to the file: each is one small piece of it.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            return false;
        }
        QByteArray buf;
        for (qsizetype i = begin; i < end;) {
            // Candidates close to each other come in one read.
            const qint64 from = index.keyAt[index.entries[i]];
            qsizetype j = i + 1;
            while (j < end && qint64(index.keyAt[index.entries[j]]) -
                                      qint64(index.keyAt[index.entries[j - 1] + 1]) <
                                  kGap) {
                ++j;
            }
            const qint64 to = index.keyAt[index.entries[j - 1] + 1];
            buf.resize(to - from);
            if (!file.seek(from) || file.read(buf.data(), buf.size()) != buf.size()) {
                return false;
            }
            for (; i < j; ++i) {
                const quint32 e = index.entries[i];
                visit(QByteArrayView(buf).sliced(index.keyAt[e] - from,
                                                 index.keyAt[e + 1] - index.keyAt[e]),
                      e);
            }
        }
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

qint64 keyIndexBytes() {
    std::lock_guard lock(gMutex);
    if (!gIndex) {
        return 0;
    }
    return qint64(gIndex->hashes.capacity() + gIndex->entries.capacity() +
                  gIndex->keyAt.capacity()) *
           qint64(sizeof(quint32));
}

}  // namespace worvel
