/*
 * Gives spelling advice for a phrase of up to six space-separated words through a Hunspell library
 * loaded at run time. adviseSpelling filters the words, takes gMutex, and asks speller() for the
 * shared gSpeller; the first call after start or after setSpellingDictionary makes the single load
 * attempt. Each word is then checked, and each misspelled one is replaced by its suggestions.
 * gSpeller and gDictionary are shared state, read and changed only under gMutex.
 */
#include "spelling.h"

#include <hunspell/hunspell.h>

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <mutex>

#include "systemlibrary.h"

namespace worvel {

namespace {

// Only the declarations come from the header; nothing is linked.
using CreateFn = decltype(&Hunspell_create);
using DestroyFn = decltype(&Hunspell_destroy);
using SpellFn = decltype(&Hunspell_spell);
using SuggestFn = decltype(&Hunspell_suggest);
using FreeListFn = decltype(&Hunspell_free_list);

// Hunspell reads words as bytes in its dictionary's encoding (UTF-8 for
// en_US); its time limits keep a suggestion under a second, but a very long
// "word" is no word.
constexpr qsizetype kLongestWord = 40;
// A phrase of more than kWordsPerPhrase words gets no advice at all; a phrase keeps kPerWord
// suggestions per misspelled word, and a lone word keeps 15.
constexpr int kWordsPerPhrase = 6;
constexpr int kPerWord = 5;

// Holds the five entry points resolved from the library and the speller handle; tried records that
// a load was attempted, so a failed load is not retried until setSpellingDictionary clears it.
struct Speller {
    CreateFn create = nullptr;
    DestroyFn destroy = nullptr;
    SpellFn spell = nullptr;
    SuggestFn suggest = nullptr;
    FreeListFn freeList = nullptr;
    Hunhandle* handle = nullptr;
    bool tried = false;
};

std::mutex gMutex;
Speller gSpeller;
QString gDictionary;  // guarded by gMutex; empty: the system's

QString systemDictionary() {
    for (const char* base : {"/usr/share/hunspell/en_US", "/usr/share/myspell/en_US",
                             "/usr/share/myspell/dicts/en_US"}) {
        const QString b = QString::fromLatin1(base);
        if (QFileInfo(b + QStringLiteral(".dic")).isReadable() &&
            QFileInfo(b + QStringLiteral(".aff")).isReadable()) {
            return b;
        }
    }
    return {};
}

// Called with gMutex held.
Speller* speller() {
    // After the first attempt the outcome is reused: a failed load keeps returning nullptr without
    // touching the disk again.
    if (gSpeller.tried) {
        return gSpeller.handle ? &gSpeller : nullptr;
    }
    // Set before any check, so every early return below counts as the one attempt.
    gSpeller.tried = true;
    const QString base = gDictionary.isEmpty() ? systemDictionary() : gDictionary;
    const QString aff = base + QStringLiteral(".aff"), dic = base + QStringLiteral(".dic");
    // Hunspell makes an empty speller of files it cannot read: check first.
    if (base.isEmpty() || !QFileInfo(aff).isFile() || !QFileInfo(dic).isFile() ||
        !QFileInfo(aff).isReadable() || !QFileInfo(dic).isReadable()) {
        return nullptr;
    }
    // The library stays loaded for the rest of the program.
    static QLibrary lib;
    if (!lib.isLoaded() && !loadFirstOf(lib, {{"hunspell-1.7", 0}, {"hunspell"}, {"hunspell", 0}})) {
        return nullptr;
    }
    gSpeller.create = reinterpret_cast<CreateFn>(lib.resolve("Hunspell_create"));
    gSpeller.destroy = reinterpret_cast<DestroyFn>(lib.resolve("Hunspell_destroy"));
    gSpeller.spell = reinterpret_cast<SpellFn>(lib.resolve("Hunspell_spell"));
    gSpeller.suggest = reinterpret_cast<SuggestFn>(lib.resolve("Hunspell_suggest"));
    gSpeller.freeList = reinterpret_cast<FreeListFn>(lib.resolve("Hunspell_free_list"));
    // All five entry points must resolve, or handle stays null; a non-null handle therefore also
    // means destroy is set.
    if (!gSpeller.create || !gSpeller.destroy || !gSpeller.spell || !gSpeller.suggest ||
        !gSpeller.freeList) {
        return nullptr;
    }
    gSpeller.handle =
        gSpeller.create(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
    return gSpeller.handle ? &gSpeller : nullptr;
}

bool plainWord(const QString& w) {
    // A word that is empty or longer than 40 UTF-16 units rejects the whole phrase, which then
    // gets Unknown advice.
    if (w.isEmpty() || w.size() > kLongestWord) {
        return false;
    }
    for (QChar c : w) {
        // Hunspell's own input: no controls, no line breaks.
        if (c.category() == QChar::Other_Control || c.isSurrogate()) {
            return false;
        }
    }
    return true;
}

bool spelledRight(Speller& s, const QString& word) {
    return s.spell(s.handle, word.toUtf8().constData()) != 0;
}

QStringList suggestionsFor(Speller& s, const QString& word, int most) {
    char** list = nullptr;
    // The library allocates list with n entries. All n are freed, even though out stops at most.
    const int n = s.suggest(s.handle, &list, word.toUtf8().constData());
    QStringList out;
    for (int i = 0; i < n && out.size() < most; ++i) {
        out << QString::fromUtf8(list[i]);
    }
    if (list) {
        s.freeList(s.handle, &list, n);
    }
    return out;
}

}  // namespace

SpellingAdvice adviseSpelling(const QString& text) {
    // Only spaces split the words; a tab stays inside a word and, being a control character, makes
    // plainWord reject the phrase.
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > kWordsPerPhrase) {
        return {};
    }
    for (const QString& w : words) {
        if (!plainWord(w)) {
            return {};
        }
    }
    // The lock is held across the load and every Hunspell call, which serialises them between
    // threads.
    std::lock_guard lock(gMutex);
    Speller* s = speller();
    if (!s) {
        return {};
    }
    SpellingAdvice advice;
    // The advice stays Right unless a word fails. For "teh cat", each suggestion for "teh" is
    // offered as a whole phrase such as "the cat".
    advice.spelled = Spelled::Right;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (spelledRight(*s, words[i])) {
            continue;
        }
        advice.spelled = Spelled::Wrong;
        // A phrase is offered with this one word replaced.
        for (const QString& better :
             suggestionsFor(*s, words[i], words.size() == 1 ? 15 : kPerWord)) {
            QStringList phrase = words;
            phrase[i] = better;
            advice.suggestions << phrase.join(u' ');
        }
    }
    // Keeps the first of equal phrases, so the best-first order survives.
    advice.suggestions.removeDuplicates();
    return advice;
}

bool spellerLoaded() {
    std::lock_guard lock(gMutex);
    // True only after a successful load; false before it, after a failed one, and after a reset.
    return gSpeller.handle != nullptr;
}

void setSpellingDictionary(const QString& basePath) {
    std::lock_guard lock(gMutex);
    if (gSpeller.handle) {
        gSpeller.destroy(gSpeller.handle);
    }
    gSpeller.handle = nullptr;
    // Clearing tried makes the next adviseSpelling load again from basePath, or from the system
    // paths when basePath is empty.
    gSpeller.tried = false;
    gDictionary = basePath;
}

}  // namespace worvel
