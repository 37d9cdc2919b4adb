#pragma once
// Spelling suggestions from Hunspell and the system's American English
// dictionary (Debian's hunspell-en-us). The library and its dictionary are
// loaded the first time a suggestion is wanted, never at start: a session
// that never mistypes a word pays nothing for them. Without either, there
// are simply no suggestions.

#include <QString>
#include <QStringList>

namespace worvel {

enum class Spelled { Right, Wrong, Unknown };

struct SpellingAdvice {
    // Unknown: no speller (no library, no dictionary, or nothing it can
    // read in the text).
    Spelled spelled = Spelled::Unknown;
    // What the speller offers, best first: words, or for a phrase the
    // phrase with one misspelled word replaced.
    QStringList suggestions;
};

// Safe to call from any thread; the speller's own calls are serialised.
SpellingAdvice adviseSpelling(const QString& text);

// True once the speller has been loaded; false before the first need and
// when it could not be loaded.
bool spellerLoaded();

// For tests: the dictionary's path without .aff/.dic, used instead of the
// system's at the next load; an empty path restores the system's. Also
// forgets a speller already loaded.
void setSpellingDictionary(const QString& basePath);

}  // namespace worvel
