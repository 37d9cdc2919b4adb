#include "wordanswer.h"

#include "forgivinglookup.h"
#include "keyindex.h"
#include "spelling.h"

namespace worvel {

namespace {

constexpr qsizetype kMostSuggestions = 8;
// Keys found by the pass from the top rather than the index have no known
// place: they rank after every placed one.
constexpr qint64 kNoPlace = std::numeric_limits<qint64>::max() / 2;

// What the index can look up: text with one byte spelling per character
// and no line break (the pass from the top takes the rest).
bool indexable(const QString& key) {
    for (QChar c : key) {
        if (c == u'\r' || c == u'\n' || c == u'\0' || c == QChar(0x20AC) ||
            c == QChar::ReplacementCharacter || c.isSurrogate()) {
            return false;
        }
    }
    return !key.isEmpty();
}

}  // namespace

const DictionaryKeys::Known& DictionaryKeys::know(const QString& key) {
    auto it = known_.find(key);
    if (it != known_.end()) {
        return *it;
    }
    Known k;
    std::optional<KeyProbe> probe;
    if (indexable(key)) {
        probe = probeKeyByIndex(path_, key);
    }
    if (probe) {
        if (probe->found && !probe->explanation.isEmpty()) {
            k.place = probe->entry;
            k.explanation = probe->explanation;
        }
    } else {
        WordMatches m = findWord(path_, key);
        if (!m.explanation.isEmpty()) {
            k.place = kNoPlace;
            k.explanation = std::move(m.explanation);
        }
    }
    return *known_.insert(key, std::move(k));
}

std::optional<qint64> DictionaryKeys::place(const QString& key) {
    return know(key).place;
}

QString DictionaryKeys::explanation(const QString& key) {
    return know(key).explanation;
}

WordAnswer answerWord(const QString& dictionaryPath, const QString& query) {
    WordAnswer answer;
    if (query.isEmpty()) {
        return answer;
    }
    answer.matches = findWord(dictionaryPath, query);
    if (!answer.matches.explanation.isEmpty()) {
        answer.key = query;
        return answer;
    }
    // A dictionary that cannot be read has nothing more to offer.
    const ReadIssue issue = answer.matches.report.issue;
    if (issue != ReadIssue::None && issue != ReadIssue::OddLines) {
        return answer;
    }
    DictionaryKeys keys(dictionaryPath);
    const KeyPlace place = [&keys](const QString& key) { return keys.place(key); };
    const QString folded = foldSpaces(query);
    // Asked only when a base form is found: the speller tells a form it
    // knows (emailed) from a misspelling that looks like one (writting).
    std::optional<SpellingAdvice> advice;
    auto spelling = [&]() -> const SpellingAdvice& {
        if (!advice) {
            advice = adviseSpelling(folded);
        }
        return *advice;
    };
    const auto isWord = [&] { return spelling().spelled != Spelled::Wrong; };
    if (const std::optional<KeyTry> tried = forgive(query, place, isWord)) {
        WordMatches matches = findWord(dictionaryPath, tried->key);
        if (!matches.explanation.isEmpty()) {
            matches.report = answer.matches.report;
            answer.matches = std::move(matches);
            answer.key = tried->key;
            answer.how = forgivenText(*tried);
            return answer;
        }
    }
    if (!hasLatinLetter(query)) {
        return answer;
    }
    if (spelling().spelled == Spelled::Right) {
        // A real word the dictionary lacks: nothing to correct.
        return answer;
    }
    const QStringList& offered = spelling().suggestions;
    QStringList found =
        likeliestFirst(folded, heldSpellings(offered, place, offered.size()), place);
    if (found.isEmpty()) {
        // No speller, or none of its words is in the dictionary.
        found = nearbyKeys(folded, place, kMostSuggestions);
    }
    found = found.mid(0, kMostSuggestions);
    for (const QString& key : found) {
        answer.suggestions.append({key, keys.explanation(key)});
    }
    return answer;
}

ResultRows similarRows(WordAnswer& answer, int* captionRows) {
    if (answer.suggestions.isEmpty()) {
        *captionRows = 0;
        return std::move(answer.matches.similar);
    }
    *captionRows = 1;
    ResultRows rows;
    rows.addText(kSuggestionsCaption);
    for (const Suggestion& s : answer.suggestions) {
        rows.addText(s.key + kEntrySeparator + s.explanation);
    }
    const ResultRows& similar = answer.matches.similar;
    for (qsizetype i = 0; i < similar.size(); ++i) {
        rows.addText(similar.text(i));
    }
    answer.matches.similar = ResultRows();
    return rows;
}

LookupAnswer DictionaryWordLookup::lookUp(const QString& query) {
    const WordAnswer a = answerWord(path_(), query);
    LookupAnswer out;
    out.found = a.found();
    out.key = a.key;
    out.explanation = a.matches.explanation;
    out.how = a.how;
    if (out.found && phonetic_) {
        out.phonetic = phonetic_(out.key);
    }
    for (const Suggestion& s : a.suggestions) {
        out.suggestions << s.key;
    }
    return out;
}

}  // namespace worvel
