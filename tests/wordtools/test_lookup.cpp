// The forgiving lookup: its rules on a table of keys, then the whole lookup
// on the shipped dictionary as a learner types (capitals, spaces, forms,
// misspellings), with and without the speller; and the common-sentence
// search, which ignores the case of Latin letters.
#include <QFile>
#include <QtTest>

#include "forgivinglookup.h"
#include "spelling.h"
#include "testsupport.h"
#include "wordanswer.h"
#include "wordlists.h"

using namespace worvel;

// Registers Forgiven with Qt's meta-type system, so forgivingRules_data can add it as a column and
// forgivingRules can read it back with QFETCH.
Q_DECLARE_METATYPE(worvel::Forgiven)

namespace {

// WORVEL_DATA_DIR is a string literal joined at compile time with "/", so shipped("tmai.bat")
// gives that folder followed by "/tmai.bat".
QString shipped(const char* name) {
    return QStringLiteral(WORVEL_DATA_DIR "/") + QString::fromLatin1(name);
}

// A dictionary of these keys, each at its place in the list.
KeyPlace placesOf(const QStringList& keys) {
    // The lambda holds its own copy of the list, so the KeyPlace outlives the caller's list. A
    // key's place is its index, so an earlier key has a smaller place: "Thank you" in the rules
    // table has place 1, and a key not listed gives nullopt.
    return [keys](const QString& key) -> std::optional<qint64> {
        const qsizetype at = keys.indexOf(key);
        return at < 0 ? std::nullopt : std::optional<qint64>(at);
    };
}

// Reads the process's own memory map, which exists on Linux, and reports whether any mapped path
// contains the given name. A map that cannot be opened counts as nothing mapped.
bool mapped(const char* library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

}  // namespace

// QtTest runs the private slots in the order they are declared, each _data slot feeding rows to
// its namesake. wordsFoundLoadNoSpeller therefore runs before any case that looks up a
// misspelling.
class LookupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wordsFoundLoadNoSpeller();
    void forgivingRules_data();
    void forgivingRules();
    void baseForms_data();
    void baseForms();
    void suggestionsKeepToHeldKeys();
    void lookup_data();
    void lookup();
    void withoutSpeller();
    void wordLookupSeam();
    void sentenceSearchIgnoresLatinCase_data();
    void sentenceSearchIgnoresLatinCase();
};

// If the shipped dictionary is missing, every case in the class is skipped. The spelling
// dictionary is set to an empty path here, and withoutSpeller restores that same setting when it
// finishes.
void LookupTest::initTestCase() {
    QVERIFY2(QFile::exists(shipped("tmai.bat")), "the shipped dictionary");
    setSpellingDictionary(QString());
}

// A lookup that finds its word by its key, its case or its spaces never
// loads the speller (a base form asks it whether the query is a word).
void LookupTest::wordsFoundLoadNoSpeller() {
    // The five queries cover the exact key, a capital, outer spaces, capitals with a double space,
    // and a non-Latin query that is not a key at all.
    for (const char* q : {"hello", "Hello", " beautiful ", "THANK  YOU", "你好"}) {
        answerWord(shipped("tmai.bat"), QString::fromUtf8(q));
    }
    // spellerLoaded is the program's own record. On Linux the check of the process map also shows
    // that the Hunspell library was never mapped in.
    QVERIFY(!spellerLoaded());
#ifdef Q_OS_LINUX
    QVERIFY(!mapped("libhunspell"));
#endif
}

// Rows that find nothing still need a value in the "how" column; they carry Forgiven::Spaces,
// which forgivingRules compares only when something is found.
void LookupTest::forgivingRules_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("keys");  // the dictionary
    QTest::addColumn<QString>("found");     // empty: nothing
    QTest::addColumn<Forgiven>("how");
    QTest::addColumn<QString>("told");
    // Both "Thank you" and "thank you" are held, so the "THANK YOU" row shows lower case winning
    // over sentence case. "English" is held only in sentence case.
    const QStringList keys = {"hello",   "Thank you", "thank you", "give up", "look after",
                              "walk",    "study",     "stop",      "make",    "run",
                              "English", "lie",       "watch",     "go"};
    QTest::addRow("outer spaces trimmed")
        << "  hello " << keys << "hello" << Forgiven::Spaces << "已按 hello 查询";
    QTest::addRow("inner runs of spaces and tabs folded")
        << "look \t  after" << keys << "look after" << Forgiven::Spaces << "已按 look after 查询";
    QTest::addRow("capitals: the lower-case key")
        << "HELLO" << keys << "hello" << Forgiven::Case << "已按 hello 查询";
    QTest::addRow("lower case before sentence case")
        << "THANK YOU" << keys << "thank you" << Forgiven::Case << "已按 thank you 查询";
    QTest::addRow("sentence case where only it is held")
        << "english" << keys << "English" << Forgiven::Case << "已按 English 查询";
    QTest::addRow("spaces and case together")
        << " Give  Up " << keys << "give up" << Forgiven::Case << "已按 give up 查询";
    QTest::addRow("an irregular form of a phrase's verb")
        << "gave up" << keys << "give up" << Forgiven::BaseForm << "已按原形 give up 查询";
    QTest::addRow("-s on a phrase's verb") << "Looks after" << keys << "look after"
                                           << Forgiven::BaseForm << "已按原形 look after 查询";
    QTest::addRow("-ied") << "studied" << keys << "study" << Forgiven::BaseForm
                          << "已按原形 study 查询";
    QTest::addRow("-ing with the doubled letter undone")
        << "running" << keys << "run" << Forgiven::BaseForm << "已按原形 run 查询";
    QTest::addRow("-ed with the e restored")
        << "Maked" << keys << "make" << Forgiven::BaseForm << "已按原形 make 查询";
    QTest::addRow("-ying back to -ie")
        << "lying" << keys << "lie" << Forgiven::BaseForm << "已按原形 lie 查询";
    QTest::addRow("-es") << "watches" << keys << "watch" << Forgiven::BaseForm
                         << "已按原形 watch 查询";
    // "jumped" leads to "jump", which is not in the table, so nothing is found.
    QTest::addRow("a base the dictionary lacks counts for nothing")
        << "jumped" << keys << "" << Forgiven::Spaces << "";
    // forgive never tries the query itself, so an exact key gives nothing here; an exact match is
    // found before forgive is asked.
    QTest::addRow("the query itself is never a try")
        << "hello" << keys << "" << Forgiven::Spaces << "";
    QTest::addRow("Chinese: nothing to fold") << "你好" << keys << "" << Forgiven::Spaces << "";
    QTest::addRow("nothing but spaces") << "   " << keys << "" << Forgiven::Spaces << "";
}

void LookupTest::forgivingRules() {
    QFETCH(QString, query);
    QFETCH(QStringList, keys);
    QFETCH(QString, found);
    QFETCH(Forgiven, how);
    QFETCH(QString, told);
    // forgive is first called with no word check at all. With that call, base forms count whenever
    // their key is held.
    const std::optional<KeyTry> tried = forgive(query, placesOf(keys));
    QCOMPARE(tried.has_value(), !found.isEmpty());
    if (tried) {
        QCOMPARE(tried->key, found);
        QCOMPARE(tried->how, how);
        QCOMPARE(forgivenText(*tried), told);
    }
    // A base form counts only for a query the speller takes for a word;
    // nothing else asks it.
    int asked = 0;
    // The second call passes a checker that says the query is not a word and counts how often it
    // is asked. For "gave up", the first call finds "give up" as a BaseForm; this call finds
    // nothing, with asked equal to 1.
    const std::optional<KeyTry> notAWord = forgive(query, placesOf(keys), [&] {
        ++asked;
        return false;
    });
    // Spaces and case matches survive the checker's "no" and never call it, so only BaseForm rows
    // lose their answer.
    QCOMPARE(notAWord.has_value(), tried && how != Forgiven::BaseForm);
    QCOMPARE(asked, tried && how == Forgiven::BaseForm ? 1 : 0);
    // Each key is tried once, never the query itself.
    const QList<KeyTry> all = keysToTry(query);
    QStringList seen;
    for (const KeyTry& t : all) {
        QVERIFY(t.key != query && !seen.contains(t.key));
        seen << t.key;
    }
}

void LookupTest::baseForms_data() {
    QTest::addColumn<QString>("word");
    // Only the opening entries of the list are compared, which checks the order of the guesses:
    // "makes" strips -es to "mak" before -s gives "make".
    QTest::addColumn<QStringList>("first");  // the list begins with these
    QTest::addRow("irregular past") << "went" << QStringList{"go"};
    QTest::addRow("irregular plural") << "children" << QStringList{"child"};
    QTest::addRow("two words from one form") << "left" << QStringList{"leave"};
    QTest::addRow("-ies") << "studies" << QStringList{"study", "studie"};
    QTest::addRow("-es then -s") << "makes" << QStringList{"mak", "make"};
    QTest::addRow("stopped: the doubling undone first") << "stopped" << QStringList{"stop"};
    QTest::addRow("passed: a stem doubled of itself first") << "passed" << QStringList{"pass"};
    QTest::addRow("-ing with e") << "making" << QStringList{"mak", "make"};
    QTest::addRow("not a form") << "the" << QStringList{};
    // With an empty "first", the compare below is empty against empty. So the "the" and "Went"
    // rows check only that the word itself is not among its forms.
    QTest::addRow("capitals are folded before") << "Went" << QStringList{};
}

void LookupTest::baseForms() {
    QFETCH(QString, word);
    QFETCH(QStringList, first);
    const QStringList forms = worvel::baseForms(word);
    // If baseForms returns fewer entries than expected, mid gives a shorter list and the compare
    // fails.
    QCOMPARE(forms.mid(0, first.size()), first);
    QVERIFY(!forms.contains(word));
}

void LookupTest::suggestionsKeepToHeldKeys() {
    // Places run from beautiful at 0 to hero at 5. They set the order among keys at the same
    // distance.
    const KeyPlace place = placesOf({"beautiful", "Paris", "help", "hello", "hell", "hero"});
    // As spelled, in lower case, in sentence case; each key once.
    QCOMPARE(heldSpellings({"Beautiful", "paris", "beautiful", "Bountiful", "help"}, place, 8),
             QStringList({"beautiful", "Paris", "help"}));
    // The cap cuts the list after two held keys, so "hero" is dropped. In the call above,
    // "Beautiful" becomes "beautiful" and "paris" becomes "Paris". The repeated "beautiful" is
    // dropped, and "Bountiful" is not held.
    QCOMPARE(heldSpellings({"hello", "help", "hero"}, place, 2), QStringList({"hello", "help"}));
    // A letter doubled or not counts half an edit; a swap counts one.
    QCOMPARE(spellingDistance(u"helo", u"hello"), 0.5);
    QCOMPARE(spellingDistance(u"Recieve", u"receive"), 1.0);
    QCOMPARE(spellingDistance(u"beutiful", u"beautiful"), 1.0);
    QCOMPARE(spellingDistance(u"helo", u"hole"), 2.0);
    // One edit away: the nearest first, then the more frequent key (earlier
    // in the file).
    QCOMPARE(nearbyKeys(QStringLiteral(" Helo "), place, 8),
             QStringList({"hello", "help", "hell", "hero"}));
    // Only hello and help are held. At one edit each, help, with place 2, comes before helot,
    // which has no place; hole, two edits away, is last.
    QCOMPARE(likeliestFirst(QStringLiteral("helo"), {"hole", "help", "helot", "hello"}, place),
             QStringList({"hello", "help", "helot", "hole"}));
    // A 30-letter query gets no one-edit candidates, while "ab" gets "a b", the space insertion
    // that lets "lookafter" reach "look after".
    QVERIFY(oneEditAway(QString(30, u'a')).isEmpty());
    QVERIFY(oneEditAway(QStringLiteral("ab")).contains(QStringLiteral("a b")));
}

// The lookup on the shipped dictionary, row by row as a learner types.
void LookupTest::lookup_data() {
    // "how" is the message shown for a forgiven match; an exact key shows none.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("key");  // the key that answered; empty: none
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("suggested");  // among the first three suggestions
    QTest::addRow("exact: the key itself, nothing said") << "hello"
                                                         << "hello"
                                                         << ""
                                                         << "";
    QTest::addRow("outer spaces") << "  hello "
                                  << "hello"
                                  << "已按 hello 查询"
                                  << "";
    QTest::addRow("capitalised") << "Hello"
                                 << "hello"
                                 << "已按 hello 查询"
                                 << "";
    QTest::addRow("capitalised phrase, double space") << "Look  After"
                                                      << "look after"
                                                      << "已按 look after 查询"
                                                      << "";
    QTest::addRow("inflected word the dictionary lacks") << "emailed"
                                                         << "email"
                                                         << "已按原形 email 查询"
                                                         << "";
    QTest::addRow("inflected phrase") << "gave up"
                                      << "give up"
                                      << "已按原形 give up 查询"
                                      << "";
    QTest::addRow("misspelled: beutiful") << "beutiful"
                                          << ""
                                          << ""
                                          << "beautiful";
    QTest::addRow("misspelled: recieve") << "recieve"
                                         << ""
                                         << ""
                                         << "receive";
    QTest::addRow("misspelled: helo") << "helo"
                                      << ""
                                      << ""
                                      << "hello";
    // Undoing the doubled t and the -ing would give "writ". The row expects no base form to answer
    // and "writing" among the first three suggestions.
    QTest::addRow("a misspelling that looks like a form: writting is not writ") << "writting"
                                                                                << ""
                                                                                << ""
                                                                                << "writing";
    QTest::addRow("misspelled, capitalised: Beutiful") << "Beutiful"
                                                       << ""
                                                       << ""
                                                       << "beautiful";
    QTest::addRow("misspelled phrase") << "thnak you"
                                       << ""
                                       << ""
                                       << "thank you";
    QTest::addRow("a phrase typed without its space") << "lookafter"
                                                      << ""
                                                      << ""
                                                      << "look after";
    QTest::addRow("Chinese: not a key, no suggestions") << "你好"
                                                        << ""
                                                        << ""
                                                        << "";
    // Even an empty query must leave the report ok and give no suggestions.
    QTest::addRow("empty") << ""
                           << ""
                           << ""
                           << "";
}

void LookupTest::lookup() {
    QFETCH(QString, query);
    QFETCH(QString, key);
    QFETCH(QString, how);
    QFETCH(QString, suggested);
    // Each answer is checked against direct lookups of the key that answered or of the suggested
    // keys. So explanations are compared against the same dictionary file, not against fixed text.
    WordAnswer a = answerWord(shipped("tmai.bat"), query);
    QCOMPARE(a.found(), !key.isEmpty());
    QCOMPARE(a.key, key);
    QCOMPARE(a.how, how);
    QVERIFY(a.matches.report.ok());
    // A found answer carries the key's own explanation and no suggestions; a missed one carries no
    // explanation.
    if (a.found()) {
        // The explanation and the similar words are the answering key's.
        QCOMPARE(a.matches.explanation, answerWord(shipped("tmai.bat"), key).matches.explanation);
        QVERIFY(!a.matches.explanation.isEmpty());
        QVERIFY(a.suggestions.isEmpty());
        return;
    }
    QVERIFY(a.matches.explanation.isEmpty());
    QStringList keys;
    for (const Suggestion& s : a.suggestions) {
        keys << s.key;
        // Every suggestion is a key with its explanation.
        QCOMPARE(s.explanation, answerWord(shipped("tmai.bat"), s.key).matches.explanation);
    }
    if (suggested.isEmpty()) {
        QVERIFY2(keys.isEmpty(), qPrintable(keys.join(u',')));
    } else {
        // A misspelling only has to rank its intended word in the first three, since the order
        // among near keys can vary with the speller's list.
        QVERIFY2(keys.mid(0, 3).contains(suggested), qPrintable(keys.join(u',')));
    }
    // The list shows them under its caption, which cannot be chosen.
    int captions = -1;
    // captions starts at -1, so a similarRows that never writes it fails the compare. Then 0
    // captions are expected with no suggestions, and 1 otherwise.
    const ResultRows rows = similarRows(a, &captions);
    QCOMPARE(captions, keys.isEmpty() ? 0 : 1);
    if (!keys.isEmpty()) {
        // Row 0 is the caption. Row 1 starts with the first suggested key followed by
        // kEntrySeparator.
        QCOMPARE(rows.text(0), kSuggestionsCaption);
        QVERIFY(rows.text(1).startsWith(keys.first() + kEntrySeparator));
    }
}

// Without Hunspell or its dictionary the lookup still answers; keys one
// edit away stand in for the suggestions.
void LookupTest::withoutSpeller() {
    wt::Folder folder;
    // The speller is pointed at a path named no_such_dictionary. The case expects lookups to keep
    // working, and the speller to stay unloaded to the end.
    setSpellingDictionary(folder.file(QStringLiteral("no_such_dictionary")));
    const WordAnswer found = answerWord(shipped("tmai.bat"), QStringLiteral("Hello"));
    QCOMPARE(found.key, QStringLiteral("hello"));
    const WordAnswer helo = answerWord(shipped("tmai.bat"), QStringLiteral("helo"));
    QVERIFY(!helo.found());
    QStringList keys;
    for (const Suggestion& s : helo.suggestions) {
        keys << s.key;
    }
    QVERIFY2(keys.contains(QStringLiteral("hello")), qPrintable(keys.join(u',')));
    // With no speller to ask, a base form counts.
    QCOMPARE(answerWord(shipped("tmai.bat"), QStringLiteral("emailed")).key,
             QStringLiteral("email"));
    QVERIFY(!spellerLoaded());
    // Restores the setting from initTestCase, so the cases that follow see the same state as
    // before.
    setSpellingDictionary(QString());
}

void LookupTest::wordLookupSeam() {
    // The seam returns a LookupAnswer: a flag, key, message, explanation and phonetic, plus
    // suggestions as plain key strings.
    DictionaryWordLookup seam(shipped("tmai.bat"));
    const LookupAnswer hello = seam.lookUp(QStringLiteral("Hello "));
    QVERIFY(hello.found);
    QCOMPARE(hello.key, QStringLiteral("hello"));
    QCOMPARE(hello.how, QStringLiteral("已按 hello 查询"));
    QVERIFY(!hello.explanation.isEmpty());
    // The shipped dictionary gives no phonetic, so the field stays empty even for a found word.
    QVERIFY(hello.phonetic.isEmpty());
    const LookupAnswer misspelled = seam.lookUp(QStringLiteral("recieve"));
    QVERIFY(!misspelled.found);
    QVERIFY(misspelled.explanation.isEmpty());
    QVERIFY(misspelled.suggestions.mid(0, 3).contains(QStringLiteral("receive")));
    // No dictionary: nothing found, nothing thrown.
    wt::Folder folder;
    // A dictionary path with no file behind it must give not found, and the call must not throw.
    DictionaryWordLookup missing(folder.file(QStringLiteral("tmai.bat")));
    QVERIFY(!missing.lookUp(QStringLiteral("hello")).found);
}

void LookupTest::sentenceSearchIgnoresLatinCase_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("atLeast");
    // atLeast is the fewest lines each search must return. It keeps the check of equal lists from
    // passing when both are empty.
    QTest::addRow("how much finds every How much") << "how much" << 10;
    QTest::addRow("capitals find lower case") << "THANK YOU" << 5;
    QTest::addRow("Chinese as before") << "多少" << 5;
}

void LookupTest::sentenceSearchIgnoresLatinCase() {
    QFETCH(QString, text);
    QFETCH(int, atLeast);
    const QString path = shipped("1qian.bat");
    const ReadLines found = findLinesContaining(path, text, LatinCase::Ignored);
    QVERIFY(found.report.ok());
    // Written plainly: ASCII letters folded, every other character as it is.
    QStringList expected;
    // The expected lines come from a plain scan that lower-cases each line and the query. The
    // callback returns true so the scan goes on through the whole file.
    scanLines(path, [&](const QString& line) {
        if (line.toLower().contains(text.toLower())) {
            expected << line;
        }
        return true;
    });
    // Equal lists mean the same lines in file order, not just the same count.
    QCOMPARE(found.lines, expected);
    QVERIFY2(found.lines.size() >= atLeast, qPrintable(QString::number(found.lines.size())));
    // Every line found by the exact "How much" search must also be among the case-ignoring
    // results.
    if (text == QStringLiteral("how much")) {
        const ReadLines exact = findLinesContaining(path, QStringLiteral("How much"));
        for (const QString& line : exact.lines) {
            QVERIFY(found.lines.contains(line));
        }
    }
    // The exact search is left as it was.
    if (text == QStringLiteral("多少")) {
        // For text with no Latin letters, the exact search and the case-ignoring search return the
        // same lines.
        QCOMPARE(findLinesContaining(path, text).lines, found.lines);
    }
}

QObject* makeLookupTest() {
    // main.cpp sees only this factory, not the class. It runs the test with QTest::qExec and then
    // deletes it.
    return new LookupTest;
}

#include "test_lookup.moc"
