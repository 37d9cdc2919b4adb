#pragma once
// Carrying the user's own words over when a new dictionary is installed.
//
// The program only ever appends to the installed dictionary (a key line and
// its explanation line). An entry of the installed file is the user's when
// its exact pair (key and explanation, byte for byte) appears nowhere in the
// shipped file: a word added, or a shipped word the user gave another
// explanation. Pairs the shipped file holds are dropped, as the new file
// holds them anyway; so installing the same version again changes nothing,
// and an entry an older version shipped but the new one changed is kept
// rather than lost.

#include <QByteArray>

namespace worvel {

struct MergedDictionary {
    QByteArray bytes;  // the shipped file, then the user's entries
    int carried = 0;   // how many entries were carried over
};

// Both files as raw bytes (GBK text, pairs of lines). The shipped file is
// kept byte for byte; the user's entries follow it in their order, each
// line ended by CR LF. A last key without an explanation line is carried
// with an empty one, so the file stays in pairs (a last shipped key alone
// gets its empty line too before the user's entries); a pair of two blank
// lines holds nothing and is dropped.
MergedDictionary mergeDictionary(const QByteArray& installed, const QByteArray& shipped);

}  // namespace worvel
