// The learner store on files in a temporary folder (HOME and XDG_DATA_HOME
// point into it): opening every kind of file it may meet, the history's
// rules, schema steps with their copy, and the one box of a store that
// cannot be used.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "clock.h"
#include "dialogs.h"
#include "learner.h"
#include "learnerstore.h"
#include "lookuphistory.h"
#include "sqlite.h"

using namespace worvel;

// Lets StoreProblem be a QTest data column and be fetched with QFETCH in opening().
Q_DECLARE_METATYPE(worvel::StoreProblem)

namespace {

// A local time with no time zone given; makeStore and historyRules space their lookups from it.
const QDateTime kStart(QDate(2026, 12, 13), QTime(9, 30));

// Gives an empty array when the file cannot be read; opening() compares bytes only when this was
// non-empty before the store ran.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed read and an empty history both give an empty list here, so the tests that use it also
// check open() or the problem first.
QStringList wordsIn(LearnerStore& store) {
    QStringList out;
    if (const auto rows = store.recentLookups()) {
        for (const LookupRecord& r : *rows) {
            out << r.word;
        }
    }
    return out;
}

// A store file with the given words, looked up in this order, one minute
// apart; closed again.
void makeStore(const QString& path, const QStringList& words) {
    // The store is closed again when it leaves scope at the end of this function; a failed QVERIFY
    // here ends only this helper, and QTest still records the failure.
    LearnerStore store(path);
    QVERIFY2(store.open(), qPrintable(store.problemText()));
    for (qsizetype i = 0; i < words.size(); ++i) {
        // Word i is looked up i minutes after kStart, so the last word in the list is the newest.
        QVERIFY(store.recordLookup(words[i], kStart.addSecs(60 * i)));
    }
}

// Looks for the library's name anywhere in this process's memory map; /proc/self/maps exists only
// on Linux, hence the skip in the test that uses it.
bool mapped(const char* library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

}  // namespace

class LearnerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingIsLoadedBeforeFirstUse();
    void waitingLookupsAreKept();
    void opening_data();
    void opening();
    void historyRules_data();
    void historyRules();
    void schemaStepKeepsACopy_data();
    void schemaStepKeepsACopy();
    void oneBoxThenOff();
    void defaultPlaceIsTheDataFolder();
    void dropDownAndMenu();

private:
    QTemporaryDir home_;
    // The application's folder under the XDG_DATA_HOME set in initTestCase, so
    // defaultPlaceIsTheDataFolder finds its default path inside it.
    QString folder() const { return home_.filePath(QStringLiteral("data/Worvel")); }
    QString file(const QString& name) const { return QDir(folder()).filePath(name); }
};

void LearnerTest::initTestCase() {
    QVERIFY(home_.isValid());
    // Everything the store writes stays in the temporary folder.
    qputenv("HOME", home_.path().toUtf8());
    // Set before any store or learner exists, so every default path resolves into the temporary
    // folder.
    qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toUtf8());
    // Made up front because file() places every test store inside this folder.
    QVERIFY(QDir().mkpath(folder()));
}

// Making the learner costs nothing: SQLite is loaded with the first use.
void LearnerTest::nothingIsLoadedBeforeFirstUse() {
#ifndef Q_OS_LINUX
    QSKIP("reads /proc/self/maps");
#endif
    ScriptedDialogs dialogs;
    FixedClock clock(kStart);
    Learner learner(dialogs, clock, file(QStringLiteral("first-use.sqlite")));
    // Building a learner alone neither loads libsqlite3 nor creates the file.
    QVERIFY(!mapped("libsqlite3"));
    QVERIFY(!QFile::exists(file(QStringLiteral("first-use.sqlite"))));
    // A lookup is written once the event loop turns, after its answer is
    // painted.
    learner.recordLookup(nullptr, QStringLiteral("hello"));
    QVERIFY(!mapped("libsqlite3"));
    // One turn of the event loop is what writes the waiting lookup; only after it are the library
    // mapped and the file present.
    QCoreApplication::processEvents();
    QVERIFY(mapped("libsqlite3"));
    QVERIFY(QFile::exists(file(QStringLiteral("first-use.sqlite"))));
    QCOMPARE(learner.recentLookups(nullptr).size(), 1);
    QVERIFY(dialogs.shown().isEmpty());
}

// Lookups waiting for the loop to turn are not lost: reading the history
// writes them first, in order and at the time they were looked up, and so
// does the end of the learner; clearing drops them with the rest.
void LearnerTest::waitingLookupsAreKept() {
    ScriptedDialogs dialogs;
    FixedClock clock(kStart);
    const QString path = file(QStringLiteral("waiting.sqlite"));
    {
        // The inner scope ends this learner at the closing brace; its end must write the
        // still-waiting "last".
        Learner learner(dialogs, clock, path);
        learner.recordLookup(nullptr, QStringLiteral("one"));
        // The clock moves one minute so that "two" is strictly newer than "one".
        clock.set(kStart.addSecs(60));
        learner.recordLookup(nullptr, QStringLiteral("two"));
        // Reading the history first writes both waiting lookups, and the rows come back newest
        // first.
        const QList<LookupRecord> rows = learner.recentLookups(nullptr);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].word, QStringLiteral("two"));
        QCOMPARE(rows[1].word, QStringLiteral("one"));
        // "one" keeps the clock time at which it was looked up, not the later time at which it was
        // written.
        QCOMPARE(rows[1].at, kStart);
        learner.recordLookup(nullptr, QStringLiteral("three"));
        // "three" is still waiting when the history is cleared, so it is dropped together with the
        // written rows.
        learner.clearLookups(nullptr);
        QVERIFY(learner.recentLookups(nullptr).isEmpty());
        learner.recordLookup(nullptr, QStringLiteral("last"));
    }
    // A new learner on the same file sees only "last", which the end of the first learner wrote.
    Learner again(dialogs, clock, path);
    const QList<LookupRecord> rows = again.recentLookups(nullptr);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].word, QStringLiteral("last"));
    QVERIFY(dialogs.shown().isEmpty());
}

// Each row's "state" picks how opening() prepares the file before the store tries it; "words" is
// the history expected, newest first.
void LearnerTest::opening_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<StoreProblem>("problem");
    QTest::addColumn<QStringList>("words");
    QTest::addRow("no file yet: made, empty")
        << "none" << true << StoreProblem::None << QStringList();
    QTest::addRow("reopened: the history is there, newest first")
        << "store" << true << StoreProblem::None << QStringList{"two", "one"};
    QTest::addRow("garbage where the file should be: damaged, left alone")
        << "garbage" << false << StoreProblem::Damaged << QStringList();
    QTest::addRow("a store with broken pages: damaged, left alone")
        << "broken" << false << StoreProblem::Damaged << QStringList();
    QTest::addRow("another program holds the file: locked, left alone")
        << "locked" << false << StoreProblem::Locked << QStringList();
    QTest::addRow("written by a newer Worvel: left alone")
        << "newer" << false << StoreProblem::Newer << QStringList();
    QTest::addRow("somebody else's database: left alone")
        << "foreign" << false << StoreProblem::Foreign << QStringList();
    QTest::addRow("a folder in the file's place: not opened")
        << "folder" << false << StoreProblem::NotAFile << QStringList();
}

void LearnerTest::opening() {
    QFETCH(QString, state);
    QFETCH(bool, opens);
    QFETCH(StoreProblem, problem);
    QFETCH(QStringList, words);
    const QString path = file(QStringLiteral("open-%1.sqlite").arg(state));
    // Declared outside the branches so that the "locked" case keeps its exclusive lock while the
    // store under test tries to open the file.
    sql::Database holder;
    if (state == "store" || state == "broken" || state == "locked") {
        QStringList many{"one", "two"};
        if (state == "broken") {
            // 300 words, each repeated eight times, make the file span more than three 4096-byte
            // pages, as asserted at 361.
            for (int i = 0; i < 300; ++i) {
                many << QStringLiteral("word%1").arg(i).repeated(8);
            }
        }
        makeStore(path, many);
        if (state == "broken") {
            // Pages past the first hold the history's rows and index: a
            // block of noise in them is what a bad disk leaves.
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.size() > 3 * 4096);
            // The first page is skipped, so the header stays valid and the file still opens as a
            // database; the damage lies in the pages after it.
            QVERIFY(f.seek(4096));
            f.write(QByteArray(2 * 4096, '\x5a'));
        }
        if (state == "locked") {
            // Exclusive locking mode plus BEGIN EXCLUSIVE and a DELETE that matches nothing (WHERE
            // 0) takes the write lock without changing any data, and holds it while this test
            // runs.
            QVERIFY(holder.open(path, false));
            QVERIFY(
                holder.exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                            "DELETE FROM lookup_history WHERE 0;"));
        }
    } else if (state == "garbage") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Text repeated 200 times, so the file is several kilobytes of non-database bytes.
        f.write(QByteArray("this is not a database, it is a note\n").repeated(200));
    } else if (state == "newer" || state == "foreign") {
        sql::Database other;
        QVERIFY(other.open(path, true));
        QVERIFY(other.exec(
            state == "newer" ? "CREATE TABLE lookup_history (id INTEGER PRIMARY KEY);"
                               "PRAGMA application_id = 1465013836; PRAGMA user_version = 99;"
                             : "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('x');"));
    } else if (state == "folder") {
        // A directory stands at the store's path.
        QVERIFY(QDir().mkpath(path));
    }
    // Bytes are taken only from a regular file; the "none" and "folder" cases keep an empty
    // snapshot, so no byte comparison is made for them.
    const QByteArray before = QFileInfo(path).isFile() ? bytesOf(path) : QByteArray();

    LearnerStore store(path);
    // 100 ms busy timeout, so the "locked" row fails after a short wait on the held lock.
    store.setBusyTimeout(100);
    QCOMPARE(store.open(), opens);
    QCOMPARE(store.problem(), problem);
    QCOMPARE(store.isOpen(), opens);
    QCOMPARE(wordsIn(store), words);
    if (!opens) {
        // The problem text names the file in native separators, so the user knows which file it
        // means.
        QVERIFY(store.problemText().contains(QDir::toNativeSeparators(path)));
        // Nothing more is tried, nothing written.
        QVERIFY(!store.recordLookup(QStringLiteral("three"), kStart));
        QVERIFY(!store.open());
        if (!before.isEmpty()) {
            QCOMPARE(bytesOf(path), before);
        }
        // No -wal file is left beside a file that was left alone; "locked" is exempt, since that
        // file was made by a working store and is held open by another connection.
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")) || state == "locked");
    } else {
        // A store that opens is at the newest schema version and made no upgrade copy, as there
        // was nothing to upgrade.
        QCOMPARE(store.schemaVersion(), learnerSchema().last().version);
        QVERIFY(store.copyBeforeUpgrade().isEmpty());
    }
}

void LearnerTest::historyRules_data() {
    QTest::addColumn<QStringList>("lookups");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("newest");  // the first rows, newest first
    QStringList many;
    // 201 names, one more than the 200 rows the history keeps.
    for (int i = 1; i <= 201; ++i) {
        many << QStringLiteral("w%1").arg(i);
    }
    QTest::addRow("201 lookups keep the newest 200")
        << many << 200 << QStringList{"w201", "w200", "w199"};
    QTest::addRow("a word looked up again moves to the top, listed once")
        << QStringList{"go", "good", "well", "go"} << 3 << QStringList{"go", "well", "good"};
    QTest::addRow("the key as spelled: Hello and hello are two words")
        << QStringList{"hello", "Hello"} << 2 << QStringList{"Hello", "hello"};
    QTest::addRow("any text is kept as it was: quotes, Chinese, emoji")
        << QStringList{"it's", "你好", "O'Brien \"x\"; DROP TABLE lookup_history;--", "😀"} << 4
        << QStringList{"😀", "O'Brien \"x\"; DROP TABLE lookup_history;--", "你好", "it's"};
}

void LearnerTest::historyRules() {
    QFETCH(QStringList, lookups);
    QFETCH(int, count);
    QFETCH(QStringList, newest);
    // Each row has its own file, and any file left over from an earlier run is removed first.
    const QString path = file(QStringLiteral("history-%1.sqlite").arg(QTest::currentDataTag()));
    QFile::remove(path);
    {
        // open() is never called on these stores: recordLookup and recentLookups must work on a
        // store that was only constructed.
        LearnerStore store(path);
        for (qsizetype i = 0; i < lookups.size(); ++i) {
            // One second apart, so the last lookup's time is kStart plus (count - 1) seconds.
            QVERIFY(store.recordLookup(lookups[i], kStart.addSecs(i)));
        }
    }
    // Kept across runs: a new store on the same file lists the same.
    LearnerStore store(path);
    const auto rows = store.recentLookups();
    QVERIFY(rows.has_value());
    QCOMPARE(rows->size(), count);
    for (qsizetype i = 0; i < newest.size(); ++i) {
        QCOMPARE(rows->at(i).word, newest[i]);
    }
    // Each with the time of its latest lookup.
    QCOMPARE(rows->first().at, kStart.addSecs(lookups.size() - 1));
    QVERIFY(store.clearLookups());
    QVERIFY(store.recentLookups()->isEmpty());
}

// Each row's "step" is SQL appended to the schema as the next version; "opens" says whether that
// upgrade should succeed.
void LearnerTest::schemaStepKeepsACopy_data() {
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<bool>("opens");
    QTest::addRow("a step that works: the history is kept, the copy holds the old file")
        << QByteArray("CREATE TABLE word_book (word TEXT PRIMARY KEY);") << true;
    QTest::addRow("a step that fails: rolled back, the file stays at the old version")
        << QByteArray("CREATE TABLE word_book (word TEXT); INSERT INTO nowhere VALUES (1);")
        << false;
}

void LearnerTest::schemaStepKeepsACopy() {
    QFETCH(QByteArray, step);
    QFETCH(bool, opens);
    // The file name differs between the two rows, so neither row upgrades a file the other made.
    const QString path = file(QStringLiteral("upgrade-%1.sqlite").arg(opens));
    makeStore(path, {"one", "two"});
    QList<SchemaStep> schema = learnerSchema();
    const int next = schema.last().version + 1;
    // One more step at version next, on top of a file that makeStore made at version next - 1.
    schema.append({next, step.constData()});

    LearnerStore store(path, schema);
    QCOMPARE(store.open(), opens);
    const QString copy = store.copyBeforeUpgrade();
    // The copy is named path + ".v" + the old version + "-backup", and it is made whether the step
    // then succeeds or fails.
    QCOMPARE(copy, path + QStringLiteral(".v%1-backup").arg(next - 1));
    // The copy is the old store, whole.
    LearnerStore old(copy);
    // The copy opens as an ordinary store at the old version, with the history intact.
    QVERIFY(old.open());
    QCOMPARE(old.schemaVersion(), next - 1);
    QCOMPARE(wordsIn(old), QStringList({"two", "one"}));

    // Uses only this build's own schema, which ends one version below what a successful upgrade
    // leaves in the file.
    LearnerStore again(path, learnerSchema());
    if (opens) {
        QCOMPARE(store.schemaVersion(), next);
        QCOMPARE(wordsIn(store), QStringList({"two", "one"}));
        // This build's schema is older than the file now: it stays away.
        QVERIFY(!again.open());
        QCOMPARE(again.problem(), StoreProblem::Newer);
        // A second upgrade keeps the first copy and makes another.
        schema.append({next + 1, "CREATE TABLE reviews (id INTEGER PRIMARY KEY);"});
        LearnerStore later(path, schema);
        QVERIFY(later.open());
        // The second copy is named after version next, and the first copy still exists beside it.
        QCOMPARE(later.copyBeforeUpgrade(), path + QStringLiteral(".v%1-backup").arg(next));
        QVERIFY(QFile::exists(copy));
    } else {
        // A failed step leaves the problem UpgradeFailed, and its text names the copy, so the user
        // can find the old data.
        QCOMPARE(store.problem(), StoreProblem::UpgradeFailed);
        QVERIFY(store.problemText().contains(QDir::toNativeSeparators(copy)));
        // The file itself was rolled back: with the old schema it opens at version next - 1, with
        // both words.
        QVERIFY(again.open());
        QCOMPARE(again.schemaVersion(), next - 1);
        QCOMPARE(wordsIn(again), QStringList({"two", "one"}));
    }
}

// A store that cannot be used costs one box; the learner features are then
// off for the run and ask nothing more.
void LearnerTest::oneBoxThenOff() {
    // 8192 bytes of one repeated value: not a database, and not something the store may overwrite.
    const QString path = file(QStringLiteral("damaged-for-learner.sqlite"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, '\x01'));
    }
    ScriptedDialogs dialogs;
    FixedClock clock(kStart);
    Learner learner(dialogs, clock, path);
    // The learner counts as available until a first use has failed.
    QVERIFY(learner.available());
    learner.recordLookup(nullptr, QStringLiteral("hello"));
    // The waiting lookup is written on this loop turn; that attempt meets the damaged file and
    // shows the single box.
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(dialogs.shown().first().box.title, kHintTitle);
    // The box's text must carry the wording for a damaged file.
    QVERIFY(dialogs.texts().first().contains(QStringLiteral("已损坏")));
    QVERIFY(!learner.available());
    learner.recordLookup(nullptr, QStringLiteral("world"));
    QCoreApplication::processEvents();
    QVERIFY(learner.recentLookups(nullptr).isEmpty());
    learner.clearLookups(nullptr);
    // Neither the second lookup, the read, nor the clear shows another box.
    QCOMPARE(dialogs.shown().size(), 1);
    // The damaged file is left byte for byte as it was.
    QCOMPARE(bytesOf(path), QByteArray(8192, '\x01'));
}

void LearnerTest::defaultPlaceIsTheDataFolder() {
    // The application name is the folder name that defaultPath uses under XDG_DATA_HOME.
    QCoreApplication::setApplicationName(QStringLiteral("Worvel"));
    QCOMPARE(LearnerStore::defaultPath(),
             QDir(home_.filePath(QStringLiteral("data/Worvel"))).filePath("learner.sqlite"));
    ScriptedDialogs dialogs;
    FixedClock clock(kStart);
    // No path is given, so the learner uses LearnerStore::defaultPath().
    Learner learner(dialogs, clock);
    learner.recordLookup(nullptr, QStringLiteral("hello"));
    QCoreApplication::processEvents();
    // On failure the texts of any boxes shown are printed, so the reason the default place failed
    // can be seen.
    QVERIFY2(dialogs.shown().isEmpty(), qPrintable(dialogs.texts().join(u'\n')));
    QVERIFY(QFile::exists(LearnerStore::defaultPath()));
}

// ↓ in the box drops the history down; a click chooses; the menu clears it
// after asking.
void LearnerTest::dropDownAndMenu() {
    ScriptedDialogs dialogs;
    // "good" is recorded at 10:30 on kStart's date and "hello" two days later at 09:30, the
    // clock's time for the rest of the test.
    FixedClock clock(kStart.addSecs(3600));
    Learner learner(dialogs, clock, file(QStringLiteral("dropdown.sqlite")));
    learner.recordLookup(nullptr, QStringLiteral("good"));
    clock.set(kStart.addDays(2));
    learner.recordLookup(nullptr, QStringLiteral("hello"));
    QWidget window;
    auto* box = new QLineEdit(&window);
    QStringList chosen;
    LookupHistoryBox history(&learner, dialogs, box, [&](const QString& w) { chosen << w; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QTreeWidget* list = history.list();
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("hello"));
    // The row from the clock's own day shows only its time, "09:30"; the row from an earlier day
    // at 567 shows month, day and time, "12月13日 10:30".
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("09:30"));
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("good"));
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("12月13日 10:30"));
    // Down moves to the second row and Return chooses it; the callback gets "good" and the list
    // closes.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(chosen, QStringList{"good"});
    QVERIFY(!list->isVisible());

    // The caller owns the returned menu; unique_ptr deletes it at the end of the scope.
    std::unique_ptr<QMenu> menu(history.contextMenu());
    QAction* clear = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->text() == kClearHistoryMenuItem) {
            clear = a;
        }
    }
    QVERIFY(clear && clear->isEnabled());
    // The queued No answers the confirmation box, so the first trigger keeps both rows.
    dialogs.queueAnswer(BoxAnswer::No);
    clear->trigger();
    QCOMPARE(learner.recentLookups(nullptr).size(), 2);
    dialogs.queueAnswer(BoxAnswer::Yes);
    clear->trigger();
    // Both triggers asked, one box each, and each box was a Yes/No question.
    QCOMPARE(dialogs.shown().size(), 2);
    QCOMPARE(dialogs.shown().last().box.buttons, BoxButtons::YesNo);
    QVERIFY(learner.recentLookups(nullptr).isEmpty());
    // Dropping down an empty history shows a single row that cannot be chosen.
    history.dropDown();
    QCOMPARE(list->topLevelItemCount(), 1);
    QVERIFY(!(list->topLevelItem(0)->flags() & Qt::ItemIsEnabled));

    // Without a learner the box has no memory and the items are greyed.
    LookupHistoryBox none(nullptr, dialogs, box, [&](const QString& w) { chosen << w; });
    std::unique_ptr<QMenu> greyed(none.contextMenu());
    for (QAction* a : greyed->actions()) {
        if (a->text() == kClearHistoryMenuItem || a->text() == kHistoryMenuItem) {
            QVERIFY(!a->isEnabled());
        }
    }
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setStyle(QStringLiteral("Fusion"));
    LearnerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_learner.moc"
