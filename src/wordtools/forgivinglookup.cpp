/*
 * Works out the other keys to try when a typed query is not a key as it stands, and the keys to
 * suggest when nothing fits. keysToTry lists, in order, the query with whitespace folded, then
 * lower and sentence case, then base forms of its first word from the irregular table and the
 * suffix rules. forgive returns the first of these that the caller's KeyPlace finds. For
 * suggestions, oneEditAway lists every text one deletion, swap, replacement or insertion away,
 * nearbyKeys keeps those the dictionary holds, and likeliestFirst orders them by a weighted edit
 * distance, then by the key's place, then by the order given.
 */
#include "forgivinglookup.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

namespace worvel {

namespace {

// Common irregular forms and the words they come from. The dictionary lists
// most of these forms as keys of their own; the table is for the phrases
// built on them ("went out", "took off") and for what it does not list.
// A form of two words ("left", "found") names both.
struct Irregular {
    const char* form;
    const char* base;
};
// equal_range on the built table returns every base listed for a form, in this table's order, and
// each base goes out ahead of the suffix-rule stems.
constexpr Irregular kIrregular[] = {
    {"am", "be"},
    {"is", "be"},
    {"are", "be"},
    {"was", "be"},
    {"were", "be"},
    {"been", "be"},
    {"being", "be"},
    {"has", "have"},
    {"had", "have"},
    {"having", "have"},
    {"does", "do"},
    {"did", "do"},
    {"done", "do"},
    {"goes", "go"},
    {"went", "go"},
    {"gone", "go"},
    {"came", "come"},
    {"took", "take"},
    {"taken", "take"},
    {"got", "get"},
    {"gotten", "get"},
    {"gave", "give"},
    {"given", "give"},
    {"made", "make"},
    {"brought", "bring"},
    {"broke", "break"},
    {"broken", "break"},
    {"ran", "run"},
    {"fell", "fall"},
    {"fallen", "fall"},
    {"held", "hold"},
    {"kept", "keep"},
    {"left", "leave"},
    {"stood", "stand"},
    {"sat", "sit"},
    {"threw", "throw"},
    {"thrown", "throw"},
    {"wore", "wear"},
    {"worn", "wear"},
    {"woke", "wake"},
    {"woken", "wake"},
    {"wrote", "write"},
    {"written", "write"},
    {"thought", "think"},
    {"told", "tell"},
    {"said", "say"},
    {"saw", "see"},
    {"seen", "see"},
    {"spoke", "speak"},
    {"spoken", "speak"},
    {"found", "find"},
    {"paid", "pay"},
    {"laid", "lay"},
    {"lay", "lie"},
    {"lain", "lie"},
    {"hung", "hang"},
    {"caught", "catch"},
    {"bought", "buy"},
    {"sent", "send"},
    {"spent", "spend"},
    {"built", "build"},
    {"drew", "draw"},
    {"drawn", "draw"},
    {"drove", "drive"},
    {"driven", "drive"},
    {"rode", "ride"},
    {"ridden", "ride"},
    {"shook", "shake"},
    {"shaken", "shake"},
    {"blew", "blow"},
    {"blown", "blow"},
    {"grew", "grow"},
    {"grown", "grow"},
    {"knew", "know"},
    {"known", "know"},
    {"flew", "fly"},
    {"flown", "fly"},
    {"began", "begin"},
    {"begun", "begin"},
    {"ate", "eat"},
    {"eaten", "eat"},
    {"fought", "fight"},
    {"sold", "sell"},
    {"beaten", "beat"},
    {"bit", "bite"},
    {"bitten", "bite"},
    {"hid", "hide"},
    {"hidden", "hide"},
    {"forgot", "forget"},
    {"forgotten", "forget"},
    {"froze", "freeze"},
    {"frozen", "freeze"},
    {"chose", "choose"},
    {"chosen", "choose"},
    {"rose", "rise"},
    {"risen", "rise"},
    {"swore", "swear"},
    {"sworn", "swear"},
    {"tore", "tear"},
    {"torn", "tear"},
    {"stole", "steal"},
    {"stolen", "steal"},
    {"struck", "strike"},
    {"stuck", "stick"},
    {"swung", "swing"},
    {"sang", "sing"},
    {"sung", "sing"},
    {"rang", "ring"},
    {"rung", "ring"},
    {"drank", "drink"},
    {"drunk", "drink"},
    {"swam", "swim"},
    {"swum", "swim"},
    {"sank", "sink"},
    {"sunk", "sink"},
    {"led", "lead"},
    {"fed", "feed"},
    {"met", "meet"},
    {"lent", "lend"},
    {"lost", "lose"},
    {"meant", "mean"},
    {"felt", "feel"},
    {"dealt", "deal"},
    {"slept", "sleep"},
    {"swept", "sweep"},
    {"wept", "weep"},
    {"crept", "creep"},
    {"bent", "bend"},
    {"burnt", "burn"},
    {"dreamt", "dream"},
    {"learnt", "learn"},
    {"spelt", "spell"},
    {"spilt", "spill"},
    {"smelt", "smell"},
    {"knelt", "kneel"},
    {"lit", "light"},
    {"slid", "slide"},
    {"dug", "dig"},
    {"spun", "spin"},
    {"wound", "wind"},
    {"understood", "understand"},
    {"overcame", "overcome"},
    {"undertook", "undertake"},
    {"undertaken", "undertake"},
    {"withdrew", "withdraw"},
    {"withdrawn", "withdraw"},
    {"shone", "shine"},
    {"shot", "shoot"},
    {"fled", "flee"},
    {"sought", "seek"},
    {"taught", "teach"},
    {"heard", "hear"},
    {"bore", "bear"},
    {"borne", "bear"},
    {"born", "bear"},
    {"awoke", "awake"},
    {"awoken", "awake"},
    {"bound", "bind"},
    {"bled", "bleed"},
    {"bred", "breed"},
    {"clung", "cling"},
    {"flung", "fling"},
    {"forbade", "forbid"},
    {"forbidden", "forbid"},
    {"forgave", "forgive"},
    {"forgiven", "forgive"},
    {"mistook", "mistake"},
    {"mistaken", "mistake"},
    {"sprang", "spring"},
    {"sprung", "spring"},
    {"stung", "sting"},
    {"strove", "strive"},
    {"striven", "strive"},
    {"wove", "weave"},
    {"woven", "weave"},
    {"wrung", "wring"},
    {"sewn", "sew"},
    {"shown", "show"},
    {"sawn", "saw"},
    {"men", "man"},
    {"women", "woman"},
    {"children", "child"},
    {"people", "person"},
    {"feet", "foot"},
    {"teeth", "tooth"},
    {"mice", "mouse"},
    {"geese", "goose"},
    {"oxen", "ox"},
    {"lives", "life"},
    {"wives", "wife"},
    {"knives", "knife"},
    {"leaves", "leaf"},
    {"halves", "half"},
    {"wolves", "wolf"},
    {"shelves", "shelf"},
    {"thieves", "thief"},
    {"loaves", "loaf"},
    {"selves", "self"},
    {"calves", "calf"},
    {"better", "good"},
    {"best", "good"},
    {"worse", "bad"},
    {"worst", "bad"},
    {"more", "much"},
    {"most", "much"},
    {"less", "little"},
    {"least", "little"},
    {"further", "far"},
    {"farther", "far"},
    {"furthest", "far"},
    {"farthest", "far"},
    {"these", "this"},
    {"those", "that"},
};

const QMultiHash<QString, QString>& irregularTable() {
    // Built on the first call only; a function-local static is initialised once, even with several
    // threads calling.
    static const QMultiHash<QString, QString> table = [] {
        QMultiHash<QString, QString> t;
        // QMultiHash hands back later insertions first: insert in reverse so
        // that the table's own order holds.
        for (auto it = std::rbegin(kIrregular); it != std::rend(kIrregular); ++it) {
            t.insert(QString::fromLatin1(it->form), QString::fromLatin1(it->base));
        }
        return t;
    }();
    return table;
}

// Only the letters a to z qualify, so a capital, digit, hyphen, space or non-Latin letter makes
// baseForms return nothing. keysToTry lowercases the first word before asking, so "Went" still
// reaches "go".
bool isLowerLatinWord(QStringView w) {
    if (w.isEmpty()) {
        return false;
    }
    for (QChar c : w) {
        if (c < u'a' || c > u'z') {
            return false;
        }
    }
    return true;
}

bool isVowel(QChar c) {
    return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u';
}

// Rejects a candidate shorter than two characters, one equal to the word it came from, and one
// already listed, so every candidate appears once, in the order it was first made.
void addOnce(QStringList& out, const QString& s, QStringView word) {
    if (s.size() >= 2 && s != word && !out.contains(s)) {
        out << s;
    }
}

// stopped → stop, running → run: a doubled consonant before the ending.
bool endsDoubled(QStringView stem) {
    // Two equal consonants at the end of a stem of three or more. "seeing" gives the stem "see",
    // whose last letters are vowels, so it counts as not doubled.
    const qsizetype n = stem.size();
    return n >= 3 && stem[n - 1] == stem[n - 2] && !isVowel(stem[n - 1]);
}

// Words that end doubled of themselves (pass, call, stuff, buzz): their
// stem is likelier than the stem less one letter.
bool doubledOfItself(QStringView stem) {
    // Only reached when endsDoubled held, so the stem has at least three characters and back() has
    // something to read.
    const QChar c = stem.back();
    return c == u's' || c == u'l' || c == u'f' || c == u'z';
}

// The stem before -ed or -ing, with the doubling undone where likelier.
void addStem(QStringList& out, const QString& stem, QStringView word) {
    // The order of adding is the order in which keysToTry tries them. For "stopped" the stem
    // "stopp" gives "stop" first, then "stopp"; for "passed" the stem "pass" ends in s, so "pass"
    // comes before "pas".
    const bool doubled = endsDoubled(stem);
    if (doubled && !doubledOfItself(stem)) {
        addOnce(out, stem.chopped(1), word);  // stopped → stop
    }
    addOnce(out, stem, word);  // walked → walk
    if (doubled && doubledOfItself(stem)) {
        addOnce(out, stem.chopped(1), word);  // travelled → travel
    }
}

}  // namespace

// Leading whitespace is dropped because a space is only noted once something has been written, and
// trailing whitespace because the noted space is only written before a following character. Any
// run of whitespace, tabs and newlines included, becomes one space: "  gave\t up " gives "gave
// up".
QString foldSpaces(QStringView query) {
    QString out;
    out.reserve(query.size());
    bool space = false;
    for (QChar c : query) {
        if (c.isSpace()) {
            space = !out.isEmpty();
            continue;
        }
        if (space) {
            out += u' ';
            space = false;
        }
        out += c;
    }
    return out;
}

// Everything after the first character is lowercased: "HELLO World" gives "Hello world".
QString sentenceCase(QStringView text) {
    QString out = text.toString().toLower();
    if (!out.isEmpty()) {
        // The first character may be a surrogate pair; a Latin letter never is.
        out[0] = out[0].toUpper();
    }
    return out;
}

// Words under three letters and anything not plain lowercase Latin get no base forms. The three
// suffix groups are checked one after another, but no word can end in both "es" and "ed", so in
// practice one group adds stems. "goes" gives "go" from the table, then "go" again (dropped as a
// repeat), then "goe".
QStringList baseForms(QStringView word) {
    QStringList out;
    if (!isLowerLatinWord(word) || word.size() < 3) {
        return out;
    }
    const QString w = word.toString();
    const auto irregular = irregularTable().equal_range(w);
    for (auto it = irregular.first; it != irregular.second; ++it) {
        addOnce(out, *it, word);
    }
    const qsizetype n = w.size();
    auto cut = [&](qsizetype k) { return w.left(n - k); };
    // The n >= 5 guard keeps short words like "ties" out of this branch, so they fall to the "es"
    // branch: "ties" gives "ti" and "tie".
    if (w.endsWith(u"ies") && n >= 5) {
        addOnce(out, cut(3) + u'y', word);  // studies → study
        addOnce(out, cut(1), word);         // ties → tie
    } else if (w.endsWith(u"es") && n >= 4) {
        addOnce(out, cut(2), word);  // watches → watch, goes → go
        addOnce(out, cut(1), word);  // makes → make
    } else if (w.endsWith(u's') && !w.endsWith(u"ss") && !w.endsWith(u"us") && !w.endsWith(u"is")) {
        addOnce(out, cut(1), word);  // walks → walk
    }
    if (w.endsWith(u"ied") && n >= 5) {
        addOnce(out, cut(3) + u'y', word);  // studied → study
        addOnce(out, cut(1), word);         // tied → tie
    } else if (w.endsWith(u"ed") && n >= 4) {
        addStem(out, cut(2), word);  // walked → walk, stopped → stop
        addOnce(out, cut(1), word);  // liked → like
    }
    // "lying" has n = 5: the stem "ly" gives "lie", then "ly" itself (too short to count as
    // doubled), then "lye". Four-letter words like "sing" are left alone.
    if (w.endsWith(u"ing") && n >= 5) {
        const QString stem = cut(3);
        if (w.endsWith(u"ying")) {
            addOnce(out, stem.chopped(1) + QStringLiteral("ie"), word);  // lying → lie
        }
        addStem(out, stem, word);         // walking → walk, running → run
        addOnce(out, stem + u'e', word);  // making → make
    }
    return out;
}

// Trace of "  Gave  Up": folded "Gave Up" (Spaces), lower "gave up" (Case), sentence case "Gave
// up" (Case), then "give up" (BaseForm). A candidate equal to the query or to an earlier candidate
// is dropped, so each entry carries the tag of the first step that produced it.
QList<KeyTry> keysToTry(const QString& query) {
    QList<KeyTry> out;
    auto add = [&](const QString& key, Forgiven how) {
        if (key.isEmpty() || key == query) {
            return;
        }
        for (const KeyTry& t : out) {
            if (t.key == key) {
                return;
            }
        }
        out.append({key, how});
    };
    const QString folded = foldSpaces(query);
    add(folded, Forgiven::Spaces);
    const QString lower = folded.toLower();
    add(lower, Forgiven::Case);
    add(sentenceCase(folded), Forgiven::Case);
    // A phrase's first word carries its inflection: "gave up", "looks after".
    const qsizetype space = lower.indexOf(u' ');
    const QString first = space < 0 ? lower : lower.left(space);
    // rest keeps its leading space, so base + rest rebuilds the phrase with one space between its
    // words.
    const QString rest = space < 0 ? QString() : lower.mid(space);
    for (const QString& base : baseForms(first)) {
        add(base + rest, Forgiven::BaseForm);
    }
    return out;
}

// Keys are tried in keysToTry's order and the first that place finds wins. A base-form hit is
// accepted only if isWord, when given, says true; it is asked at most once and its answer is
// cached. Returning nullopt on a false answer loses nothing, because base forms come last in the
// list and every later base form would meet the same answer.
std::optional<KeyTry> forgive(const QString& query, const KeyPlace& place,
                              const std::function<bool()>& isWord) {
    std::optional<bool> word;
    for (const KeyTry& t : keysToTry(query)) {
        if (!place(t.key)) {
            continue;
        }
        if (t.how == Forgiven::BaseForm && isWord) {
            if (!word) {
                word = isWord();
            }
            if (!*word) {
                return std::nullopt;
            }
        }
        return t;
    }
    return std::nullopt;
}

// A base-form hit gets its own wording, so the user sees the key was reached through the base form
// and not just through case or spacing.
QString forgivenText(const KeyTry& tried) {
    if (tried.how == Forgiven::BaseForm) {
        return QStringLiteral("已按原形 %1 查询").arg(tried.key);
    }
    return QStringLiteral("已按 %1 查询").arg(tried.key);
}

// Any letter in the Latin script counts, accented ones included; digits and punctuation do not.
bool hasLatinLetter(QStringView text) {
    for (QChar c : text) {
        if (c.isLetter() && c.script() == QChar::Script_Latin) {
            return true;
        }
    }
    return false;
}

// For each word the spellings are tried as typed, lowercased and sentence-cased, and the tries
// stop at the first spelling that is already in out or that place finds. Words are taken in the
// given order until limit spellings are kept.
QStringList heldSpellings(const QStringList& words, const KeyPlace& place, qsizetype limit) {
    QStringList out;
    for (const QString& w : words) {
        if (out.size() >= limit) {
            break;
        }
        for (const QString& key : {w, w.toLower(), sentenceCase(w)}) {
            if (out.contains(key)) {
                break;  // the word is listed already in another spelling
            }
            if (!key.isEmpty() && place(key)) {
                out << key;
                break;
            }
        }
    }
    return out;
}

// Candidates are deletions, swaps of neighbours, replacements and insertions, using the 29
// characters in kLetters. Before filtering, n characters give n + (n−1) + 29n + 29(n+1) texts;
// five letters give 328. Results that start or end with a space or hold two spaces side by side
// are dropped, as are the word itself and repeats.
QStringList oneEditAway(QStringView word) {
    // A long query is a phrase or a sentence: one edit away holds thousands
    // of texts and almost never the one meant.
    constexpr qsizetype kLongest = 24;
    static const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz -'");
    QStringList out;
    if (word.isEmpty() || word.size() > kLongest) {
        return out;
    }
    const QString w = word.toString();
    QSet<QString> seen{w};
    auto add = [&](QString s) {
        if (!s.isEmpty() && s.front() != u' ' && s.back() != u' ' && !s.contains(u"  ") &&
            !seen.contains(s)) {
            seen.insert(s);
            out << std::move(s);
        }
    };
    const qsizetype n = w.size();
    for (qsizetype i = 0; i < n; ++i) {
        add(w.left(i) + w.mid(i + 1));
    }
    for (qsizetype i = 0; i + 1 < n; ++i) {
        QString s = w;
        std::swap(s[i], s[i + 1]);
        add(s);
    }
    for (qsizetype i = 0; i < n; ++i) {
        for (QChar c : kLetters) {
            QString s = w;
            s[i] = c;
            add(s);
        }
    }
    for (qsizetype i = 0; i <= n; ++i) {
        for (QChar c : kLetters) {
            add(w.left(i) + c + w.mid(i));
        }
    }
    return out;
}

// A case-insensitive edit distance with swaps of neighbours, where replacing or swapping costs 1
// and putting in or leaving out a letter costs 1, or 0.5 when that letter stands next to the same
// letter in its own string. "adress" against "address" costs 0.5, because the missing d sits
// beside another d.
double spellingDistance(QStringView typed, QStringView word) {
    const QString a = typed.toString().toLower(), b = word.toString().toLower();
    const qsizetype n = a.size(), m = b.size();
    // d[i][j]: a's first i characters against b's first j.
    std::vector<std::vector<double>> d(n + 1, std::vector<double>(m + 1, 0));
    // A letter put in or left out next to the same letter is a doubling.
    auto gap = [](const QString& s, qsizetype at) {
        const bool doubled =
            (at > 0 && s[at] == s[at - 1]) || (at + 1 < s.size() && s[at] == s[at + 1]);
        return doubled ? 0.5 : 1.0;
    };
    for (qsizetype i = 1; i <= n; ++i) {
        d[i][0] = d[i - 1][0] + gap(a, i - 1);
    }
    for (qsizetype j = 1; j <= m; ++j) {
        d[0][j] = d[0][j - 1] + gap(b, j - 1);
    }
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            double best = d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            best = std::min(best, d[i - 1][j] + gap(a, i - 1));
            best = std::min(best, d[i][j - 1] + gap(b, j - 1));
            // Two neighbouring letters in swapped order cost 1 instead of 2 for two replacements:
            // "form" against "from" is 1.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                best = std::min(best, d[i - 2][j - 2] + 1);
            }
            d[i][j] = best;
        }
    }
    return d[n][m];
}

// Ranks by distance, then by the key's place, then by its position in keys. A key place cannot
// find gets the largest place, so it sorts after every found key at the same distance. The given
// index makes every pair of entries differ, so the order is fixed even though std::sort is not
// stable.
QStringList likeliestFirst(const QString& typed, const QStringList& keys, const KeyPlace& place) {
    struct Ranked {
        double distance;
        qint64 place;
        qsizetype given;
        QString key;
    };
    QList<Ranked> ranked;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const std::optional<qint64> at = place(keys[i]);
        ranked.append({spellingDistance(typed, keys[i]),
                       at.value_or(std::numeric_limits<qint64>::max()), i, keys[i]});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& x, const Ranked& y) {
        return std::tie(x.distance, x.place, x.given) < std::tie(y.distance, y.place, y.given);
    });
    QStringList out;
    for (const Ranked& r : ranked) {
        out << r.key;
    }
    return out;
}

// The query is folded and lowercased before the edits, so only lowercase spellings are tried.
// place is asked for every candidate, the hits are ranked, and the first limit are returned; mid
// returns every hit when there are fewer than limit.
QStringList nearbyKeys(const QString& query, const KeyPlace& place, qsizetype limit) {
    const QString lower = foldSpaces(query).toLower();
    QStringList found;
    for (const QString& key : oneEditAway(lower)) {
        if (place(key)) {
            found << key;
        }
    }
    return likeliestFirst(lower, found, place).mid(0, limit);
}

}  // namespace worvel
