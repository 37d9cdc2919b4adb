#pragma once
// The English–Chinese lookup ahead of a scan: an index of the dictionary's
// keys by their first four characters, checked against the file's identity
// (device, inode, size, times) before every lookup. The index keeps no text:
// the entries it names are read from the file and checked byte for byte, so
// its answers are the linear pass's answers (file order, last equal key
// wins). About twelve bytes per entry in memory.
//
// It outlives the process: a cache file in the user's cache folder, named
// after the dictionary's canonical path, holds the sorted tables behind a
// header that names the dictionary's identity, a hash of the bytes at the
// file's two edges and checksums of every section. Anything that does not
// match (a damaged, cut short, foreign or stale file) is ignored and the
// index is built again, on a worker thread: the linear pass answers
// meanwhile. A file written within the last second is not trusted to show
// its changes in its times, so it is not indexed until it has settled.
//
// Our own append extends the index in place, in memory and at the end of
// the cache file, instead of building it again.

#include <optional>

#include "dictionarysearch.h"
#include "fileidentity.h"

namespace worvel {

// What findWord's linear pass would give, or nullopt when the index cannot
// answer: no regular file, one of 4 GiB or more, an empty or odd one, one
// not yet settled, not indexed yet or changing while it is read. query must
// be one the byte search can spell.
std::optional<WordMatches> lookupWordByIndex(const QString& dictionaryPath, const QString& query);

// One key looked up by the index alone, without the similar entries: for
// the many keys a forgiving lookup or a spelling suggestion tries.
struct KeyProbe {
    bool found = false;
    // The entry's number in the file: frequent words come first.
    quint32 entry = 0;
    // Of the last entry with that key (blank when its line is).
    QString explanation;
};
// nullopt when the index cannot answer (see above); key must be one the
// byte search can spell.
std::optional<KeyProbe> probeKeyByIndex(const QString& dictionaryPath, const QString& key);

// Whether any line of the dictionary, key or explanation, is exactly line:
// the duplicate check of adding a word. nullopt when the index cannot
// answer; line must be one the byte search can spell.
std::optional<bool> lineExistsByIndex(const QString& dictionaryPath, const QString& line);

// Told by the adder, still holding the dictionary's lock, that it appended
// to a file whose identity was `before`: an index of that state takes the
// new entries in, and so does its cache file.
void keyIndexAppended(const QString& dictionaryPath, const FileIdentity& before);

// The bytes the index holds now (for the benchmarks).
qint64 keyIndexBytes();

// For tests and benchmarks: where cache files go (empty: the user's cache
// folder); dropping the index in memory, as a new process starts; waiting
// for a build under way; and what the index did so far.
void setKeyIndexCacheFolder(const QString& folder);
QString keyIndexCacheFile(const QString& dictionaryPath);
void forgetKeyIndex();
void waitForKeyIndexBuilds();
struct KeyIndexEvents {
    int loaded = 0;     // taken from a cache file
    int rejected = 0;   // a cache file that did not pass its checks
    int built = 0;      // built from the dictionary (and written out)
    int extended = 0;   // after our own append
    int persisted = 0;  // an extension written to the cache file too
};
KeyIndexEvents keyIndexEvents();

// For the fuzzer: rewrites what only a real cache of dictionaryPath could
// hold (its identity, path and edges, and with fixSections every checksum)
// so that the checks behind them are reached too.
QByteArray forgeKeyIndexCache(QByteArray cache, const QString& dictionaryPath, bool fixSections);

}  // namespace worvel
