#pragma once
// The key index's cache file: where it lies, reading it with every check
// before it is trusted, writing it whole, and taking our own appends in at
// its end.
//
// The file is the header, then the lookup section (key hashes, entry
// numbers, entry starts), the explanation lines' hashes with their entries,
// the block table (a checksum and the first key hash of each block of the
// lookup section), and the ends of entries appended since it was written
// (the tail). The header names the dictionary (identity, path, a hash of
// its two edges) and holds a checksum of itself, of the block table and of
// the other sections. A start checks the header, the block table and the
// last block; every other block is checked when a lookup first reads it.

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "keyindexparts.h"

namespace worvel::keyindex {

// The cache file of the dictionary at path, in folder (empty: the user's
// cache folder); empty when there is nowhere to keep it.
QString cacheFileFor(const QString& path, QString folder);

// The index in the cache file, its header, block table and last block
// checked; null when it is not the cache of the dictionary as it is now.
std::shared_ptr<Index> loadCache(const QString& path, const FileIdentity& id,
                                 const QString& cachePath);

// The explanation section of the cache file the index came from, checked;
// null when the file no longer holds it.
std::shared_ptr<const std::vector<quint64>> loadExplanations(const Index& index);

// Writes the index whole to its cache file in folder, replacing it
// atomically.
bool save(Index& index, const std::vector<quint64>& expl, const QString& folder);

// Writes the entries index holds beyond old (both of the same sorted
// tables) at the end of old's cache file, then the new header; true when
// the file now describes index.
bool persistAppend(Index& index, const Index& old);

// For the fuzzer (see forgeKeyIndexCache).
QByteArray forgeCache(QByteArray cache, const QString& dictionaryPath, bool fixSections);

}  // namespace worvel::keyindex
