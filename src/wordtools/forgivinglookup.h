#pragma once
// What the English–Chinese lookup tries once the query, exactly as typed,
// is no key: the word the learner most likely meant. Outer spaces and runs
// of spaces are folded, then the lower-case and the sentence-case key are
// tried, then the base form of an inflected word (a phrase's first word
// too: "gave up" → "give up"). Plain rules over text: the dictionary
// answers through a callback, so they are tested on a table of keys.
//
// When nothing is found, the spelling suggestions are kept to the keys the
// dictionary holds; one edit away from the query is the fallback where the
// speller has nothing useful to say.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace worvel {

// Where the dictionary holds a key: the place of its entry in the file
// (frequent words come first, so a smaller place is a likelier word), or
// nullopt when it holds no such key (or its explanation is blank).
using KeyPlace = std::function<std::optional<qint64>(const QString& key)>;

enum class Forgiven { Spaces, Case, BaseForm };

struct KeyTry {
    QString key;
    Forgiven how = Forgiven::Spaces;
    bool operator==(const KeyTry&) const = default;
};

// The query with outer white space trimmed and each inner run of white
// space folded to one space.
QString foldSpaces(QStringView query);
// First letter upper case, the rest lower case: "thank YOU" → "Thank you".
QString sentenceCase(QStringView text);

// The words an inflected word may be a form of, likeliest first: a table
// of common irregular forms, then the regular endings (-s, -es, -ies, -ed,
// -ied, -ing, with a doubled last letter or a dropped e restored). Only
// lower-case words of Latin letters have any; none is checked against a
// dictionary here.
QStringList baseForms(QStringView word);

// The keys to try after the query itself, in order and each once: the
// folded query, its lower and sentence case, then base forms.
QList<KeyTry> keysToTry(const QString& query);

// The first key of keysToTry that the dictionary holds. Base forms count
// only when isWord, asked once and only when a base form is held, says the
// query is a real word: "writting" is a misspelling, not a form of "writ".
std::optional<KeyTry> forgive(const QString& query, const KeyPlace& place,
                              const std::function<bool()>& isWord = {});

// What the explanation line tells the learner: "已按 hello 查询".
QString forgivenText(const KeyTry& tried);

// True when the text has a Latin letter: only such queries get spelling
// suggestions.
bool hasLatinLetter(QStringView text);

// The speller's words that the dictionary holds, tried as spelled, in lower
// case and in sentence case; each key once, in the speller's order, at
// most limit of them.
QStringList heldSpellings(const QStringList& words, const KeyPlace& place, qsizetype limit);

// How far typed is from word, case aside: edits as in Damerau–Levenshtein,
// with the slips a learner makes most (a letter doubled or not doubled:
// helo for hello) counted half.
double spellingDistance(QStringView typed, QStringView word);

// keys in the order a learner most likely meant them: the nearest spelling
// first, then the more frequent word (earlier in the dictionary), then the
// order given.
QStringList likeliestFirst(const QString& typed, const QStringList& keys, const KeyPlace& place);

// Every text one edit away from word (a letter left out, put in, changed,
// or two neighbours swapped; letters, space, hyphen and apostrophe), each
// once. Empty for words too long to be worth it.
QStringList oneEditAway(QStringView word);

// The dictionary's keys one edit away from the lower-case query, likeliest
// first, at most limit of them.
QStringList nearbyKeys(const QString& query, const KeyPlace& place, qsizetype limit);

}  // namespace worvel
