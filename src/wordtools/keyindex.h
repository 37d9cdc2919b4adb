#pragma once
// The English–Chinese lookup ahead of a scan: an index of the dictionary's
// keys by their first four characters, built on first use and checked
// against the file's identity (device, inode, size, times) before every
// lookup. A file that changed since is indexed again; one written within the
// last second is not trusted to show its changes in its times, so it is
// answered by the linear pass until it has settled. The index keeps no text:
// the entries it names are read from the file and checked byte for byte, so
// its answers are the linear pass's answers (file order, last equal key
// wins). About twelve bytes per entry.

#include <optional>

#include "dictionarysearch.h"

namespace worvel {

// What findWord's linear pass would give, or nullopt when the index cannot
// answer: no regular file, one of 4 GiB or more, an empty or odd one, one
// not yet settled or changing while it is read. query must be one the byte
// search can spell.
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

// The bytes the index holds now (for the benchmarks).
qint64 keyIndexBytes();

}  // namespace worvel
