#include "ipastyle.h"

#include <QSet>
#include <QStringList>

#include "pronouncer.h"

namespace worvel {

namespace {

constexpr QChar kPrimary = u'ˈ';
constexpr QChar kSecondary = u'ˌ';
constexpr QChar kLength = u'ː';
constexpr QChar kSyllabic = u'\u0329';  // n̩: a consonant that is a syllable

bool isVowel(QChar c) {
    static const QString vowels = QStringLiteral("aeiouæɑɒɔəɚɛɜɝɪʊʌɐᵻɵøyɯɤɘœ");
    return vowels.contains(c);
}

bool isMark(QChar c) {
    return c == kPrimary || c == kSecondary;
}

// Consonant clusters that begin English syllables, besides any single
// consonant but ŋ.
bool legalOnset(const QStringList& units) {
    static const QSet<QString> clusters = {
        "pl", "pr", "bl", "br", "tr", "dr", "kl", "kr", "ɡl", "ɡr", "fl", "fr", "θr", "ʃr",
        "sl", "sp", "st", "sk", "sm", "sn", "sw", "sf", "tw", "dw", "kw", "ɡw", "θw", "pj",
        "bj", "tj", "dj", "kj", "ɡj", "mj", "nj", "fj", "vj", "θj", "sj", "zj", "hj", "lj",
        "spl", "spr", "str", "skr", "skw", "spj", "stj", "skj"};
    if (units.isEmpty()) {
        return true;
    }
    if (units.size() == 1) {
        return units[0] != QStringLiteral("ŋ");
    }
    QString joined;
    for (const QString& u : units) {
        if (u.size() > 1) {
            return false;  // tʃ and dʒ begin a syllable only alone
        }
        joined += u == QStringLiteral("ɹ") ? QStringLiteral("r") : u;
    }
    return clusters.contains(joined);
}

// Moves each stress mark of one word back to where its syllable begins.
QString moveMarks(QString w) {
    for (qsizetype i = 0; i < w.size(); ++i) {
        if (!isMark(w[i])) {
            continue;
        }
        // The consonants between the vowel before and the mark, as units
        // (tʃ and dʒ are one sound) with where each begins.
        QStringList units;
        QList<qsizetype> starts;
        qsizetype j = i;
        while (j > 0) {
            const QChar c = w[j - 1];
            if (isVowel(c) || c == kLength || isMark(c) || c == kSyllabic) {
                break;
            }
            const bool affricate = j >= 2 && ((c == u'ʃ' && w[j - 2] == u't') ||
                                              (c == u'ʒ' && w[j - 2] == u'd'));
            const qsizetype len = affricate ? 2 : 1;
            units.prepend(w.mid(j - len, len));
            starts.prepend(j - len);
            j -= len;
        }
        qsizetype k = 0;
        while (k < units.size() && !legalOnset(units.mid(k))) {
            ++k;
        }
        if (k < units.size()) {
            const QChar mark = w[i];
            w.remove(i, 1);
            w.insert(starts[k], mark);
        }
    }
    return w;
}

int syllables(const QString& w) {
    int n = 0;
    bool inVowel = false;
    for (const QChar c : w) {
        const bool v = isVowel(c) || (inVowel && c == kLength);
        if (v && !inVowel) {
            ++n;
        }
        if (c == kSyllabic) {
            ++n;
        }
        inVowel = v;
    }
    return n;
}

}  // namespace

QString dictionaryStyleIpa(const QString& ipa, const QString& voice) {
    QStringList words = ipa.split(u' ', Qt::SkipEmptyParts);
    for (QString& w : words) {
        w = moveMarks(w);
    }
    // One word of one syllable: dictionaries mark no stress on it.
    if (words.size() == 1 && syllables(words[0]) <= 1) {
        words[0].remove(kPrimary).remove(kSecondary);
    }
    QString s = words.join(u' ');
    s.replace(QStringLiteral("oː"), QStringLiteral("ɔː"));
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        const QChar next = i + 1 < s.size() ? s[i + 1] : QChar();
        if (c == u'ɹ') {
            out += u'r';
        } else if (c == u'ɾ' || c == u'ʔ') {
            out += u't';
        } else if (c == u'ᵻ') {
            out += u'ɪ';
        } else if (c == u'ɐ') {
            out += u'ə';
        } else if (c == u'ɛ') {
            out += u'e';
        } else if (c == u'a' && voice == Pronouncer::kBritish && next != u'ɪ' && next != u'ʊ') {
            out += u'æ';
        } else if (c != kSyllabic) {
            out += c;
        }
    }
    return out;
}

}  // namespace worvel
