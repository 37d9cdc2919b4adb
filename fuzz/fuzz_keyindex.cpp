// The key index's cache file, as the next start reads it: whatever the file
// holds, reading it never crashes, and a file that does not name the
// dictionary as it is now is never trusted.
//
// Input: one byte of flags, then bytes. Flag 4: the bytes patch a real cache
// file of the dictionary (two bytes of offset, one of value, in turn) instead of being
// the file. Flag 1: the header is made to name the dictionary (identity,
// path, edges, its own checksum), so the checks behind it are reached; with
// flag 2 every section's checksum is made to add up as well. Properties:
// without flag 1 the file is never taken; with or without, the lookups and
// the duplicate check run to an answer, and without a taken file they are
// the pair reader's.
#include <QFileInfo>
#include <QThread>
#include <cstdint>

#include "dictionarysearch.h"
#include "fuzzsupport.h"
#include "keyindex.h"

using namespace worvel;

namespace {

struct Setup {
    QString dictionary;
    QString cacheFile;
    QByteArray realCache;
};

const Setup& setup() {
    static const Setup s = [] {
        Setup s;
        setKeyIndexCacheFolder(fuzz::file(QStringLiteral("cache")));
        const QByteArray words =
            "go\r\n\xc8\xa5\r\ngood\r\n\xba\xc3\xb5\xc4\r\ngo on\r\ncontinue\r\ngoodbye\r\n"
            "\xd4\xd9\xbc\xfb\r\ngood\r\n\xba\xc3\r\nx\r\n\xb2\xe6\r\n";
        s.dictionary = fuzz::write(QStringLiteral("tmai.bat"), words);
        s.cacheFile = keyIndexCacheFile(s.dictionary);
        // A real cache file to patch: built once the file has settled.
        QThread::msleep(1100);
        lookupWord(s.dictionary, QStringLiteral("go"));
        waitForKeyIndexBuilds();
        QFile f(s.cacheFile);
        if (!f.open(QIODevice::ReadOnly)) {
            fuzz::fail("building a real cache file");
        }
        s.realCache = f.readAll();
        // From now on the dictionary never settles, so nothing is built
        // behind the harness's back.
        QFile d(s.dictionary);
        if (!d.open(QIODevice::ReadWrite) ||
            !d.setFileTime(QDateTime::currentDateTime().addYears(50), QFileDevice::FileModificationTime)) {
            fuzz::fail("keeping the dictionary unsettled");
        }
        return s;
    }();
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const Setup& s = setup();
    const uint8_t flags = data[0];
    const QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size) - 1);
    QByteArray cache;
    if (flags & 4) {
        cache = s.realCache;
        for (qsizetype i = 0; i + 2 < input.size(); i += 3) {
            const int at = quint8(input[i]) | quint8(input[i + 1]) << 8;
            cache[at % cache.size()] = input[i + 2];
        }
    } else {
        cache = input;
    }
    if (flags & 1) {
        cache = forgeKeyIndexCache(cache, s.dictionary, flags & 2);
    }
    {
        QFile f(s.cacheFile);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(cache) != cache.size()) {
            fuzz::fail("writing the cache file");
        }
    }
    forgetKeyIndex();
    const KeyIndexEvents before = keyIndexEvents();
    bool taken = false;
    for (const char* w : {"go", "good", "goodbye", "x", "zz", "\xe5\x86\x8d\xe8\xa7\x81"}) {
        const QString word = QString::fromUtf8(w);
        const WordListing fast = lookupWord(s.dictionary, word);
        taken = keyIndexEvents().loaded > before.loaded;
        if (!(flags & 1)) {
            FUZZ_CHECK(!taken);
        }
        if (!taken) {
            const WordListing plain = lookupWordByPairs(s.dictionary, word);
            FUZZ_CHECK(fast.similar == plain.similar);
            FUZZ_CHECK(fast.explanation == plain.explanation);
        }
        lineExistsByIndex(s.dictionary, word);
    }
    return 0;
}
