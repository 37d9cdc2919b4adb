#pragma once
// The English–Chinese lookup as a learner meets it. The exact key comes
// first and answers as it always has; only where it finds nothing are the
// forgiving tries made (spaces, case, base form: forgivinglookup.h), and
// only where those find nothing are spelling suggestions looked for, kept
// to keys the dictionary holds. The page and the other panels (through
// the WordLookup seam) share these rules.

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "dictionarysearch.h"
#include "wordlookup.h"

namespace worvel {

struct Suggestion {
    QString key;
    QString explanation;
};

struct WordAnswer {
    // The similar words and the explanation: of the query, or of the key
    // that answered in its place. The report is the first read's.
    WordMatches matches;
    // The key that answered; empty when none did.
    QString key;
    // What was done to the query ("已按 hello 查询"); empty when the query
    // was the key itself.
    QString how;
    // When nothing answered: close keys the dictionary holds, best first.
    QList<Suggestion> suggestions;
    bool found() const { return !key.isEmpty(); }
};

// The first line of the similar-words list when it offers suggestions; it
// cannot be chosen.
inline const QString kSuggestionsCaption = QStringLiteral("您要找的是不是：");

// The rows of the similar-words list: with suggestions, the caption, then
// each suggestion (key and explanation, as the similar words are shown),
// then the similar words; otherwise the similar words alone. captionRows
// is set to the number of caption rows (0 or 1). Takes the similar words
// out of answer.
ResultRows similarRows(WordAnswer& answer, int* captionRows);

// Runs the whole lookup; may take a while when the speller is loaded for
// the first time, so the page runs it off the UI thread.
WordAnswer answerWord(const QString& dictionaryPath, const QString& query);

// Keys of the dictionary looked up one at a time through its key index,
// each remembered for the rest of one lookup.
class DictionaryKeys {
public:
    explicit DictionaryKeys(QString dictionaryPath) : path_(std::move(dictionaryPath)) {}
    // The entry's place in the file (smaller: more frequent); nullopt when
    // no key equals key or its explanation is blank.
    std::optional<qint64> place(const QString& key);
    QString explanation(const QString& key);

private:
    struct Known {
        std::optional<qint64> place;
        QString explanation;
    };
    const Known& know(const QString& key);

    QString path_;
    QHash<QString, Known> known_;
};

// The seam other panels look words up through.
class DictionaryWordLookup final : public WordLookup {
public:
    // path: the dictionary; nothing is read before the first lookup.
    explicit DictionaryWordLookup(QString dictionaryPath)
        : path_([p = std::move(dictionaryPath)] { return p; }) {}
    // The dictionary's place asked at each lookup: the user's own copy
    // appears with the first added word.
    explicit DictionaryWordLookup(std::function<QString()> dictionaryPath)
        : path_(std::move(dictionaryPath)) {}
    // Fills LookupAnswer::phonetic for the key that answered; without it
    // the answer carries none.
    void setPhonetic(std::function<QString(const QString& key)> phonetic) {
        phonetic_ = std::move(phonetic);
    }
    LookupAnswer lookUp(const QString& query) override;

private:
    std::function<QString()> path_;
    std::function<QString(const QString&)> phonetic_;
};

}  // namespace worvel
