// The word book on stores in a temporary folder: the store's rules, review
// sessions, the collecting button, the 生词本 window and its review window,
// and a store killed with SIGKILL while it answers reviews or imports.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "appcontext.h"
#include "clock.h"
#include "dialogs.h"
#include "learner.h"
#include "learnerstore.h"
#include "reviewsession.h"
#include "reviewwindow.h"
#include "sqlite.h"
#include "testcontext.h"
#include "wordbookbutton.h"
#include "wordbookexchange.h"
#include "wordbookpanel.h"

using namespace worvel;

namespace {

// A fixed local noon that records, clocks and due times are all counted from.
const QDateTime kNoon(QDate(2026, 12, 13), QTime(12, 0));

// Every field is filled; the example contains the key, which reviewWindowKeys looks for, and
// buttonCollects checks the fixed source.
WordRecord entry(const QString& key, const QString& explanation = QStringLiteral("解释"),
                 const QDateTime& at = kNoon) {
    WordRecord w;
    w.key = key;
    w.explanation = explanation;
    w.phonetic = QStringLiteral("/x/");
    w.example = QStringLiteral("An example with ") + key + u'.';
    w.source = QStringLiteral("英汉查询");
    w.addedAt = at;
    return w;
}

QStringList keysOf(const QList<WordRecord>& words) {
    QStringList out;
    for (const WordRecord& w : words) {
        out << w.key;
    }
    return out;
}

// The message boxes shown (input boxes aside).
QStringList messages(const ScriptedDialogs& dialogs) {
    QStringList out;
    for (const ScriptedDialogs::Shown& s : dialogs.shown()) {
        // Only boxes of kind "message" are kept; input and file boxes are left out.
        if (s.kind == QStringLiteral("message")) {
            out << s.box.text;
        }
    }
    return out;
}

QString integrity(const QString& path) {
    sql::Database db;
    if (!db.open(path, false)) {
        return db.error();
    }
    return db.scalar("PRAGMA integrity_check");
}

}  // namespace

class WordBookTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void adding_data();
    void adding();
    void orders();
    void deleteAndUndoKeepCardAndLog();
    void undoAfterTheWordCameBack();
    void importSkipsWhatIsThere();
    void dueCountsToTheMoment();
    void historyFileGainsTheWordBook();
    void reviewLogsEachAnswer();
    void sessionCanBeLeftAndContinued();
    void buttonCollects_data();
    void buttonCollects();
    void buttonWithStoreOffSaysWhyOnce();
    void exampleIsTheWordsSentence_data();
    void exampleIsTheWordsSentence();
    void panelSearchSortDeleteEdit();
    void panelExportImportRoundTrip();
    void reviewWindowKeys();
    void killedMidReviewOrImportLosesNothingReported();

private:
    // Stores here lie directly in the temporary folder, not in the data folder.
    QString file(const QString& name) const { return home_.filePath(name); }
    QTemporaryDir home_;
};

void WordBookTest::initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toUtf8());
}

void WordBookTest::adding_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("outcomes");  // WordAddOutcome per key
    QTest::addColumn<QStringList>("stored");
    // Outcomes are kept as plain ints so that the column can be a QList<int>.
    const int added = int(WordAddOutcome::Added), there = int(WordAddOutcome::AlreadyThere),
              failed = int(WordAddOutcome::Failed);
    // "stored" lists the keys newest first, as WordOrder::Added returns them.
    QTest::addRow("new words are added")
        << QStringList{"apple", "pear"} << QList<int>{added, added} << QStringList{"pear", "apple"};
    QTest::addRow("the same key again says it is there")
        << QStringList{"apple", "apple"} << QList<int>{added, there} << QStringList{"apple"};
    QTest::addRow("spaces around a key do not make a second word")
        << QStringList{"apple", "  apple "} << QList<int>{added, there} << QStringList{"apple"};
    QTest::addRow("case is the dictionary's: US and us are two words")
        << QStringList{"US", "us"} << QList<int>{added, added} << QStringList{"us", "US"};
    // A key of only spaces is refused as empty, and the next add on the same store still works.
    QTest::addRow("an empty key is refused and the store stays open")
        << QStringList{" ", "apple"} << QList<int>{failed, added} << QStringList{"apple"};
    QTest::addRow("SQL in a key is only text")
        << QStringList{"x'); DROP TABLE words;--"} << QList<int>{added}
        << QStringList{"x'); DROP TABLE words;--"};
}

void WordBookTest::adding() {
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, outcomes);
    QFETCH(QStringList, stored);
    // One file per row, named by the data tag.
    LearnerStore store(file(QStringLiteral("add-%1.sqlite").arg(QTest::currentDataTag())));
    QVERIFY(store.open());
    for (int i = 0; i < keys.size(); ++i) {
        // Word i gets the explanation "第i次" and is added i seconds after noon.
        WordRecord w = entry(keys[i], QStringLiteral("第%1次").arg(i), kNoon.addSecs(i));
        QCOMPARE(int(store.addWord(w)), outcomes[i]);
        // The store stays open after every outcome, Failed included.
        QVERIFY(store.isOpen());
    }
    const auto words = store.words(WordOrder::Added);
    QVERIFY(words);
    QCOMPARE(keysOf(*words), stored);
    // The first explanation is kept; a new card is due when it was added.
    const auto first = store.word(stored.last());
    QVERIFY(first && first->id != 0);
    QCOMPARE(first->card.state, 0);
    // A new card is in state 0 and due at the moment it was added.
    QCOMPARE(first->card.due, first->addedAt);
    QVERIFY(first->explanation.startsWith(QStringLiteral("第")));
    // indexOf finds the first occurrence of the key, so the explanation from the first add is the
    // one kept: "apple" then "  apple " keeps "第0次".
    QCOMPARE(first->explanation, QStringLiteral("第%1次").arg(keys.indexOf(first->key)));
}

void WordBookTest::orders() {
    // Used without open(): the first addWord opens the store.
    LearnerStore store(file(QStringLiteral("orders.sqlite")));
    QVERIFY(store.addWord(entry("banana", "", kNoon)) == WordAddOutcome::Added);
    QVERIFY(store.addWord(entry("Apple", "", kNoon.addSecs(60))) == WordAddOutcome::Added);
    QVERIFY(store.addWord(entry("cherry", "", kNoon.addSecs(120))) == WordAddOutcome::Added);
    // cherry is put off; banana stays due first.
    const WordRecord cherry = *store.word("cherry");
    CardState later = cherry.card;
    later.due = kNoon.addDays(5);
    // The review's log row is {cherry's id, kNoon, grade 4}, and the stored card is due five days
    // after noon.
    QVERIFY(store.recordReview(cherry.id, later, {cherry.id, kNoon, 4}));
    // Added lists newest first; Due puts cherry last because of its later due time; banana and
    // Apple stay due at noon and noon plus one minute.
    QCOMPARE(keysOf(*store.words(WordOrder::Added)), (QStringList{"cherry", "Apple", "banana"}));
    QCOMPARE(keysOf(*store.words(WordOrder::Due)), (QStringList{"banana", "Apple", "cherry"}));
    QCOMPARE(keysOf(*store.words(WordOrder::Alphabet)), (QStringList{"Apple", "banana", "cherry"}));

    // The window's in-memory orders agree with the store's.
    WordBookModel model;
    // The model gets the words once; setOrder then reorders them in memory, and each order must
    // equal the store's own query.
    model.setWords(*store.words(WordOrder::Added), kNoon);
    for (WordOrder o : {WordOrder::Added, WordOrder::Due, WordOrder::Alphabet}) {
        model.setOrder(o);
        QStringList shown;
        for (int r = 0; r < model.rowCount(); ++r) {
            shown << model.wordAt(r)->key;
        }
        QCOMPARE(shown, keysOf(*store.words(o)));
    }
}

void WordBookTest::deleteAndUndoKeepCardAndLog() {
    LearnerStore store(file(QStringLiteral("undo.sqlite")));
    QVERIFY(store.addWord(entry("keep")) == WordAddOutcome::Added);
    QVERIFY(store.addWord(entry("drop")) == WordAddOutcome::Added);
    WordRecord w = *store.word("drop");
    ReviewRecord log;
    // scheduleCard gives the card after a grade-3 answer 30 seconds past noon and fills the log
    // row to store beside it.
    const CardState after = scheduleCard(w.card, 3, kNoon.addSecs(30), &log);
    QVERIFY(store.recordReview(w.id, after, log));
    const WordRecord before = *store.word("drop");
    const QList<ReviewRecord> reviewsBefore = *store.reviews(w.id);
    QCOMPARE(reviewsBefore.size(), 1);

    // deleteWord returns what it removed, the word and its review log, which restoreWord takes
    // back.
    const auto gone = store.deleteWord(w.id);
    QVERIFY(gone);
    QCOMPARE(gone->word, before);
    // A key that is not in the book gives a record with id 0, not an empty optional.
    QCOMPARE(store.word("drop")->id, 0);
    QVERIFY(store.reviews(w.id)->isEmpty());
    // Far in the future every remaining word is due: only "keep" remains, and after the restore
    // "keep", "new" and "drop" give 3.
    QCOMPARE(*store.dueCount(kNoon.addYears(10)), 1);
    // A word added meanwhile never takes the deleted word's id.
    QVERIFY(store.addWord(entry("new")) == WordAddOutcome::Added);
    QVERIFY(store.word("new")->id != w.id);

    QVERIFY(store.restoreWord(*gone));
    QCOMPARE(*store.word("drop"), before);
    // The restored word has its old id, card and review rows unchanged.
    QCOMPARE(*store.reviews(w.id), reviewsBefore);
    QCOMPARE(*store.dueCount(kNoon.addYears(10)), 3);
}

void WordBookTest::undoAfterTheWordCameBack() {
    LearnerStore store(file(QStringLiteral("undo-again.sqlite")));
    QVERIFY(store.addWord(entry("word", "old")) == WordAddOutcome::Added);
    const auto gone = store.deleteWord(store.word("word")->id);
    QVERIFY(gone);
    QVERIFY(store.addWord(entry("word", "new")) == WordAddOutcome::Added);
    // The undo finds the word there again: that one stays, nothing breaks.
    QVERIFY(store.restoreWord(*gone));
    QVERIFY(store.isOpen());
    QCOMPARE(store.words()->size(), 1);
    QCOMPARE(store.word("word")->explanation, QStringLiteral("new"));
}

void WordBookTest::importSkipsWhatIsThere() {
    LearnerStore store(file(QStringLiteral("import.sqlite")));
    QVERIFY(store.addWord(entry("one", "mine")) == WordAddOutcome::Added);
    // "one" is already there, the second "two" repeats the first, and the empty key is refused: 3
    // skipped; "two" and "three" are the 2 added.
    const QList<WordRecord> in{entry("one", "theirs"), entry("two"), entry("two", "twice"),
                               entry(""), entry("three")};
    const auto count = store.importWords(in);
    QVERIFY(count);
    QCOMPARE(count->added, 2);
    QCOMPARE(count->skipped, 3);
    QCOMPARE(store.word("one")->explanation, QStringLiteral("mine"));
    // Within one import the first record with a key wins, so "two" keeps the default explanation,
    // not "twice".
    QCOMPARE(store.word("two")->explanation, QStringLiteral("解释"));
}

void WordBookTest::dueCountsToTheMoment() {
    LearnerStore store(file(QStringLiteral("due.sqlite")));
    QVERIFY(store.addWord(entry("a", "", kNoon)) == WordAddOutcome::Added);
    QVERIFY(store.addWord(entry("b", "", kNoon.addSecs(3600))) == WordAddOutcome::Added);
    // A word counts as due once the moment reaches its due time: 1 second before noon gives 0,
    // noon gives 1 (a), and noon plus an hour gives 2.
    QCOMPARE(*store.dueCount(kNoon.addSecs(-1)), 0);
    QCOMPARE(*store.dueCount(kNoon), 1);
    QCOMPARE(*store.dueCount(kNoon.addSecs(3600)), 2);
    // With nothing due, nextDue gives a record with id 0.
    QCOMPARE(store.nextDue(kNoon.addSecs(-1))->id, 0);
    QCOMPARE(store.nextDue(kNoon.addDays(1))->key, QStringLiteral("a"));

    ScriptedDialogs dialogs;
    FixedClock clock(QDateTime(kNoon.date(), QTime(23, 0)));
    // The learner opens the same file the store above still holds open.
    Learner learner(dialogs, clock, file(QStringLiteral("due.sqlite")));
    QCOMPARE(learner.dueToday(nullptr), std::optional<int>(2));
    clock.set(QDateTime(kNoon.date().addDays(-1), QTime(23, 59, 59)));
    // On the day before, one second before midnight, nothing is due.
    QCOMPARE(learner.dueToday(nullptr), std::optional<int>(0));
}

// A store that has only the history is brought up to the word book, after
// a copy, with its history kept.
void WordBookTest::historyFileGainsTheWordBook() {
    const QString path = file(QStringLiteral("upgrade.sqlite"));
    {
        // A store with only the first schema step writes a history-only file.
        LearnerStore old(path, learnerSchema().mid(0, 1));
        QVERIFY(old.recordLookup(QStringLiteral("hello"), kNoon));
    }
    LearnerStore store(path);
    QVERIFY2(store.open(), qPrintable(store.problemText()));
    // Opening with the full schema upgrades the file to version 2 and leaves the copy made before
    // it.
    QCOMPARE(store.schemaVersion(), 2);
    QVERIFY(QFile::exists(store.copyBeforeUpgrade()));
    QCOMPARE(store.recentLookups()->size(), 1);
    QVERIFY(store.addWord(entry("hello")) == WordAddOutcome::Added);
}

void WordBookTest::reviewLogsEachAnswer() {
    LearnerStore store(file(QStringLiteral("log.sqlite")));
    QVERIFY(store.addWord(entry("word")) == WordAddOutcome::Added);
    FixedClock clock(kNoon.addSecs(60));
    // The session covers words due up to a day ahead; the new word, due at noon, is shown at noon
    // plus one minute.
    ReviewSession first(store, clock, kNoon.addDays(1));
    QVERIFY(first.next());
    QVERIFY(first.answer(3));
    const WordRecord once = *store.word("word");
    QCOMPARE(once.card.reps, 1);
    QVERIFY(once.card.lastReview.isValid());
    // After the first answer the card is due later than now, so this session has no more to show.
    QVERIFY(once.card.due > clock.now());

    // Two days later, remembered well.
    clock.set(once.card.lastReview.addDays(2));
    // A far horizon makes sure the card is included wherever its due time fell.
    ReviewSession later(store, clock, clock.now().addDays(1000));
    QVERIFY(later.next());
    QVERIFY(later.answer(4));
    const QList<ReviewRecord> log = *store.reviews(once.id);
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[0].grade, 3);
    QCOMPARE(log[0].stateBefore, 0);
    // The first review comes with no earlier review, and gives 0 elapsed days; the second comes
    // two days after lastReview and gives 2.0.
    QCOMPARE(log[0].elapsedDays, 0.0);
    QCOMPARE(log[1].grade, 4);
    QCOMPARE(log[1].elapsedDays, 2.0);
    // The second log row's "before" values are the card as the first review left it, and its
    // "after" values are the card now stored.
    QCOMPARE(log[1].stabilityBefore, once.card.stability);
    QCOMPARE(log[1].difficultyBefore, once.card.difficulty);
    const WordRecord twice = *store.word("word");
    QCOMPARE(log[1].stabilityAfter, twice.card.stability);
    QCOMPARE(log[1].difficultyAfter, twice.card.difficulty);
    QCOMPARE(log[1].scheduledDays, twice.card.scheduledDays);
}

void WordBookTest::sessionCanBeLeftAndContinued() {
    LearnerStore store(file(QStringLiteral("session.sqlite")));
    for (const char* k : {"a", "b", "c"}) {
        QVERIFY(store.addWord(entry(k)) == WordAddOutcome::Added);
    }
    FixedClock clock(kNoon.addSecs(60));
    const QDateTime until = kNoon.addSecs(120);  // learning steps fall after it
    {
        ReviewSession s(store, clock, until);
        QVERIFY(s.next());
        QCOMPARE(s.current().key, QStringLiteral("a"));
        QVERIFY(s.answer(4));
        // One word is answered; two remain due before until.
        QCOMPARE(*s.remaining(), 2);
    }  // left here
    // A new session on the same store continues with the words left: the first session's answer
    // was already written.
    ReviewSession again(store, clock, until);
    QStringList seen;
    while (again.next()) {
        seen << again.current().key;
        QVERIFY(again.answer(4));
    }
    QVERIFY(!again.failed());
    QCOMPARE(seen, (QStringList{"b", "c"}));
    QCOMPARE(*again.remaining(), 0);

    // A forgotten word comes back after its learning step, not at once;
    // it still counts for today.
    QVERIFY(store.addWord(entry("d")) == WordAddOutcome::Added);
    // A twelve-hour horizon, so the relearning step of the forgotten word still falls inside it.
    ReviewSession lapse(store, clock, kNoon.addSecs(12 * 3600));
    QVERIFY(lapse.next());
    // Grade 1 puts the word onto a learning step later than now, so next() finds nothing due yet;
    // that is not a failure.
    QVERIFY(lapse.answer(1));
    QVERIFY(!lapse.next());
    QVERIFY(!lapse.failed());
    // later() holds the word that waits for its step and counts it in remaining.
    QCOMPARE(lapse.later()->key, QStringLiteral("d"));
    QVERIFY(lapse.later()->card.due > clock.now());
    QCOMPARE(*lapse.remaining(), 1);
    // Once the clock reaches the step's due time, the same session shows the word again.
    clock.set(lapse.later()->card.due);
    QVERIFY(lapse.next());
    QCOMPARE(lapse.current().key, QStringLiteral("d"));
}

void WordBookTest::buttonCollects_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("boxes");
    // "boxes" counts the boxes shown: the first add shows none, a second press shows the "already
    // there" box, and an empty key shows a box asking for a word.
    QTest::addRow("a word is added without a box") << "apple" << 1 << "“apple”已加入生词本" << 0;
    QTest::addRow("pressed again: it says the word is there")
        << "apple" << 2 << "“apple”已在生词本中" << 1;
    QTest::addRow("nothing looked up yet: it asks for a word")
        << "" << 1 << "请先查询一个单词，再加入生词本" << 1;
}

void WordBookTest::buttonCollects() {
    QFETCH(QString, key);
    QFETCH(int, presses);
    QFETCH(QString, message);
    QFETCH(int, boxes);
    TestContext t(QString(), kNoon);
    Learner learner(t.dialogs, t.clock,
                    file(QStringLiteral("button-%1.sqlite").arg(QTest::currentDataTag())));
    t.ctx.learner = &learner;
    QWidget page;
    // The function is called at each press, so it supplies the entry of the word shown at that
    // moment.
    auto* button = new WordBookButton(t.ctx, [&] { return entry(key); }, &page);
    page.show();
    page.activateWindow();
    // The page must be the active window for the Ctrl+D shortcut to reach the button.
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QTest::mouseClick(button, Qt::LeftButton);
    for (int i = 1; i < presses; ++i) {
        // Every press after the first comes from the Ctrl+D shortcut instead of a click.
        QTest::keyClick(&page, Qt::Key_D, Qt::ControlModifier);
    }
    QCOMPARE(button->lastMessage(), message);
    QCOMPARE(t.dialogs.shown().size(), boxes);
    if (!key.isEmpty()) {
        const auto w = learner.store(nullptr)->word(key);
        // The stored word keeps the entry's time and source.
        QCOMPARE(w->addedAt, kNoon);
        QCOMPARE(w->source, QStringLiteral("英汉查询"));
    }
}

void WordBookTest::buttonWithStoreOffSaysWhyOnce() {
    const QString path = file(QStringLiteral("garbage.sqlite"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("not a database\n").repeated(300));
    f.close();
    TestContext t(QString(), kNoon);
    Learner learner(t.dialogs, t.clock, path);
    t.ctx.learner = &learner;
    QWidget page;
    WordBookButton button(t.ctx, [] { return entry("apple"); }, &page);
    // Called directly twice: the first call meets the bad file, the second the store that is now
    // off.
    button.addWord();
    button.addWord();
    const QStringList texts = t.dialogs.texts();
    // Exactly two boxes: the first names the unusable file by its native path, the second only
    // says the word book is off for this run.
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts[0].contains(QDir::toNativeSeparators(path)), qPrintable(texts[0]));
    QCOMPARE(texts[1], QStringLiteral("生词本在本次运行中不可用"));
}

void WordBookTest::exampleIsTheWordsSentence_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("sentence");
    // The example collapses runs of white space: "sat  down" comes back as "sat down", and the
    // sentence keeps its "!".
    QTest::addRow("the middle sentence, its full stop kept")
        << "One. The cat sat  down! Three?" << "cat" << "The cat sat down!";
    QTest::addRow("at the start of the text") << "Hello there. Bye." << "Hello" << "Hello there.";
    // The text before the line break is the sentence, with no newline in it.
    QTest::addRow("a line break ends it and stays out")
        << "Lesson One\nHello, how are you?" << "Lesson" << "Lesson One";
    QTest::addRow("full-width marks end Chinese sentences")
        << "第一课。我说 hello 给你！再见" << "hello" << "我说 hello 给你！";
    QTest::addRow("no mark at all: the whole text") << "just words here" << "words"
                                                    << "just words here";
    // 400 + 8 + 400 = 808 characters with no sentence mark, so the whole text would be the
    // sentence; the result must be cut to at most kLongestExample and still hold the word.
    const QString longText = QString(400, u'a') + QStringLiteral(" needle ") + QString(400, u'b');
    QTest::addRow("a sentence too long is cut around the word")
        << longText << "needle" << QString();
}

void WordBookTest::exampleIsTheWordsSentence() {
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(QString, sentence);
    // The word's first occurrence gives the start index, and start plus its length gives the end
    // passed to sentenceAround.
    const int at = int(text.indexOf(word));
    const QString got = sentenceAround(text, at, at + int(word.size()));
    if (sentence.isEmpty()) {
        QVERIFY(got.size() <= kLongestExample);
        QVERIFY(got.contains(word));
    } else {
        QCOMPARE(got, sentence);
    }
}

void WordBookTest::panelSearchSortDeleteEdit() {
    const QString path = file(QStringLiteral("panel.sqlite"));
    // The clock is ten minutes past noon, so all three words are due and the button reads 3.
    TestContext t(QString(), kNoon.addSecs(600));
    Learner learner(t.dialogs, t.clock, path);
    LearnerStore* store = learner.store(nullptr);
    QVERIFY(store);
    QVERIFY(store->addWord(entry("cat", "猫", kNoon)) == WordAddOutcome::Added);
    QVERIFY(store->addWord(entry("dog", "狗", kNoon.addSecs(1))) == WordAddOutcome::Added);
    QVERIFY(store->addWord(entry("Catalog", "目录", kNoon.addSecs(2))) == WordAddOutcome::Added);
    t.ctx.learner = &learner;
    WordBookPanel panel(t.ctx);
    // The panel is a stack object, so closing it must not delete it.
    panel.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* search = panel.findChild<QLineEdit*>("searchBox");
    auto* list = panel.findChild<QTableView*>("wordList");
    auto* review = panel.findChild<QPushButton*>("reviewButton");
    QCOMPARE(review->text(), QStringLiteral("开始复习（3）"));
    QVERIFY(review->isEnabled());

    search->setText(QStringLiteral("cat"));
    QCOMPARE(panel.model()->rowCount(), 2);  // cat, Catalog: case folded
    search->setText(QStringLiteral("狗"));     // the explanation is searched too
    QCOMPARE(panel.model()->rowCount(), 1);
    search->clear();
    panel.findChild<QComboBox*>("sortBox")->setCurrentIndex(2);
    QCOMPARE(panel.model()->wordAt(0)->key, QStringLiteral("cat"));

    // Delete dog, undo it; nothing selected asks first.
    list->selectRow(panel.model()->rowOf(store->word("dog")->id));
    panel.deleteSelected();
    // The deleted word is gone from the store, its row from the model, and one from the review
    // count.
    QCOMPARE(store->word("dog")->id, 0);
    QCOMPARE(panel.model()->rowCount(), 2);
    QCOMPARE(review->text(), QStringLiteral("开始复习（2）"));
    panel.undoDelete();
    QVERIFY(store->word("dog")->id != 0);
    QCOMPARE(panel.model()->rowCount(), 3);

    list->selectRow(panel.model()->rowOf(store->word("cat")->id));
    // The queued text answers the input box that editExplanation opens.
    t.dialogs.queueInput(QStringLiteral("猫；猫科动物"));
    panel.editExplanation();
    QCOMPARE(store->word("cat")->explanation, QStringLiteral("猫；猫科动物"));
    // The model's row changes with the store; no reload is needed.
    QCOMPARE(panel.model()->wordAt(panel.model()->rowOf(store->word("cat")->id))->explanation,
             QStringLiteral("猫；猫科动物"));
    // An empty optional stands for a cancelled input box.
    t.dialogs.queueInput(std::nullopt);  // cancelled: unchanged
    panel.editExplanation();
    QCOMPARE(store->word("cat")->explanation, QStringLiteral("猫；猫科动物"));
    // Search, sort, delete, undo and edit showed no message box at all.
    QVERIFY2(messages(t.dialogs).isEmpty(), qPrintable(messages(t.dialogs).join(u'|')));
}

void WordBookTest::panelExportImportRoundTrip() {
    TestContext t(QString(), kNoon);
    Learner from(t.dialogs, t.clock, file(QStringLiteral("export.sqlite")));
    QVERIFY(from.store(nullptr));
    // A tab, HTML tags, an accented letter, and, at 1097, a newline and double quotes: all must
    // come back through the text file unchanged.
    WordRecord odd = entry(QStringLiteral("naïve"), QStringLiteral("天真的\t<b>幼稚</b>"));
    odd.example = QStringLiteral("Line one\nline \"two\"");
    QVERIFY(from.store(nullptr)->addWord(odd) == WordAddOutcome::Added);
    QVERIFY(from.store(nullptr)->addWord(entry("plain", "平常的", kNoon.addSecs(5))) ==
            WordAddOutcome::Added);
    t.ctx.learner = &from;
    const QString text = file(QStringLiteral("book"));  // the suffix is added
    {
        WordBookPanel panel(t.ctx);
        panel.setAttribute(Qt::WA_DeleteOnClose, false);
        // Replaces the save dialog with one that always answers the fixed path.
        panel.chooseSaveFile = [&](const QString&, const QString&, const QString&) {
            return std::optional<QString>(text);
        };
        panel.exportAnkiText();
        QVERIFY2(messages(t.dialogs).isEmpty(), qPrintable(messages(t.dialogs).join(u'|')));
    }
    QVERIFY(QFile::exists(text + ".txt"));

    Learner to(t.dialogs, t.clock, file(QStringLiteral("import-into.sqlite")));
    t.ctx.learner = &to;
    WordBookPanel panel(t.ctx);
    panel.setAttribute(Qt::WA_DeleteOnClose, false);
    t.dialogs.queueFile(text + ".txt");
    panel.importAnkiText();
    // The import shows one box, the one that reports the count.
    QCOMPARE(messages(t.dialogs).size(), 1);  // the count
    const auto back = to.store(nullptr)->words(WordOrder::Alphabet);
    const auto sent = from.store(nullptr)->words(WordOrder::Alphabet);
    QCOMPARE(back->size(), sent->size());
    // Both books are read in alphabetical order, so rows pair up by key.
    for (int i = 0; i < back->size(); ++i) {
        QCOMPARE((*back)[i].key, (*sent)[i].key);
        QCOMPARE((*back)[i].explanation, (*sent)[i].explanation);
        QCOMPARE((*back)[i].phonetic, (*sent)[i].phonetic);
        QCOMPARE((*back)[i].example, (*sent)[i].example);
        QCOMPARE((*back)[i].source, (*sent)[i].source);
    }
    // Imported again: every word is skipped.
    t.dialogs.queueFile(text + ".txt");
    panel.importAnkiText();
    // Each word is already there, so both are skipped.
    QVERIFY(messages(t.dialogs).last().contains(QStringLiteral("导入了 0 个单词，跳过 2 个")));
}

void WordBookTest::reviewWindowKeys() {
    TestContext t(QString(), kNoon.addSecs(60));
    Learner learner(t.dialogs, t.clock, file(QStringLiteral("window.sqlite")));
    QVERIFY(learner.store(nullptr)->addWord(entry("alpha", "阿尔法")) == WordAddOutcome::Added);
    QVERIFY(learner.store(nullptr)->addWord(entry("beta", "贝塔", kNoon.addSecs(1))) ==
            WordAddOutcome::Added);
    t.ctx.learner = &learner;
    ReviewWindow window(t.ctx);
    window.start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* word = window.findChild<QLabel*>("wordLabel");
    auto* answer = window.findChild<QLabel*>("answerLabel");
    QCOMPARE(word->text(), QStringLiteral("alpha"));
    QVERIFY(answer->text().isEmpty());
    QTest::keyClick(&window, Qt::Key_4);  // not before the answer
    QCOMPARE(word->text(), QStringLiteral("alpha"));
    QTest::keyClick(&window, Qt::Key_Space);
    // Space shows the answer: the explanation first, then the example.
    QVERIFY(answer->text().startsWith(QStringLiteral("阿尔法")));
    QVERIFY(answer->text().contains(QStringLiteral("An example with alpha.")));
    QTest::keyClick(&window, Qt::Key_4);
    QCOMPARE(word->text(), QStringLiteral("beta"));
    // Grade 4 for alpha wrote one review row and moved on to beta.
    QCOMPARE(learner.store(nullptr)->reviews(learner.store(nullptr)->word("alpha")->id)->size(), 1);
    QTest::keyClick(&window, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_4);
    // After the last word the window shows the done text and hides the grade buttons.
    QCOMPARE(word->text(), kReviewDone);
    QVERIFY(!window.findChild<QPushButton*>("grade1")->isVisible());
}

// A child answers reviews (or imports batches) and reports each one after
// it is committed; it is killed with SIGKILL at random moments. Whatever
// it reported must be in the file, an import is all or nothing, and the
// file stays whole.
void WordBookTest::killedMidReviewOrImportLosesNothingReported() {
    // The helper program is looked for beside the test binary.
    const QString helper = QCoreApplication::applicationDirPath() + QStringLiteral("/wordbook_killee");
    QVERIFY2(QFile::exists(helper), qPrintable(helper));
    const QString path = file(QStringLiteral("killed.sqlite"));
    {
        LearnerStore store(path);
        QList<WordRecord> words;
        // Sixty words are imported before any child runs, so review rounds have words to answer.
        for (int i = 0; i < 60; ++i) {
            words << entry(QStringLiteral("w%1").arg(i), "", kNoon.addSecs(i));
        }
        QVERIFY(store.importWords(words));
    }
    // A fixed seed gives the same kill delays on every run.
    QRandomGenerator random(27);
    QList<QPair<qint64, qint64>> reviewed;  // word id, time in ms
    QStringList batches;
    constexpr int kRounds = 24;
    for (int round = 0; round < kRounds; ++round) {
        // Rounds 2, 5, …, 23 import: 8 import rounds and 16 review rounds.
        const bool importing = round % 3 == 2;
        QProcess child;
        child.start(helper, {path, importing ? QStringLiteral("import") : QStringLiteral("review"),
                             QString::number(round)});
        QVERIFY(child.waitForStarted());
        // Killed at a random moment after the store is open: in a review,
        // in the middle of the import, or between them.
        QVERIFY2(child.waitForReadyRead(30000), "the child never opened the store");
        // Import rounds are killed within 0–39 ms, review rounds within 0–119 ms.
        QTest::qWait(int(random.bounded(0, importing ? 40 : 120)));
        child.kill();
        QVERIFY(child.waitForFinished());
        // Only whole lines with the right field count are taken, "review <id> <ms>" or "import
        // <round>"; a line cut off by the kill fails that count and is skipped.
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() == 3 && f[0] == "review") {
                reviewed.append({f[1].toLongLong(), f[2].toLongLong()});
            } else if (f.size() == 2 && f[0] == "import") {
                batches << QString::fromLatin1(f[1]);
            }
        }
    }
    // After all 24 kills, SQLite must still find the file whole.
    QCOMPARE(integrity(path), QStringLiteral("ok"));
    QVERIFY2(!reviewed.isEmpty(), "the child never got to answer: the kills came too soon");
    LearnerStore store(path);
    QVERIFY2(store.open(), qPrintable(store.problemText()));
    // Each reported review must be in that word's log at exactly the reported millisecond.
    for (const auto& [id, at] : reviewed) {
        bool found = false;
        const QList<ReviewRecord> log = *store.reviews(id);
        for (const ReviewRecord& r : log) {
            found = found || r.at.toMSecsSinceEpoch() == at;
        }
        QVERIFY2(found, qPrintable(QStringLiteral("review of %1 at %2 lost").arg(id).arg(at)));
    }
    // Every card matches its last log row: card and log were written
    // together.
    const QList<WordRecord> words = *store.words();
    for (const WordRecord& w : words) {
        const QList<ReviewRecord> log = *store.reviews(w.id);
        if (!log.isEmpty()) {
            // The card's last review time and stability must equal those of its last log row.
            QCOMPARE(w.card.lastReview, log.last().at);
            QCOMPARE(w.card.stability, log.last().stabilityAfter);
        }
    }
    for (int round = 0; round < kRounds; ++round) {
        if (round % 3 != 2) {
            continue;
        }
        int present = 0;
        // Each import batch holds 200 words; either all of them are there or none, and a batch the
        // child reported must be complete.
        for (int i = 0; i < 200; ++i) {
            present += store.word(QStringLiteral("r%1-%2").arg(round).arg(i))->id != 0 ? 1 : 0;
        }
        QVERIFY2(present == 0 || present == 200, qPrintable(QString::number(present)));
        if (batches.contains(QString::number(round))) {
            QCOMPARE(present, 200);
        }
    }
}

QTEST_MAIN(WordBookTest)
#include "test_wordbook.moc"
