// The English–Chinese and Chinese–English panels, driven through their
// controls, on a temporary program folder.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <atomic>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include "addwords.h"
#include "chineseenglishpanel.h"
#include "clock.h"
#include "dialogs.h"
#include "englishchinesepanel.h"
#include "learner.h"
#include "offthread.h"
#include "picturebutton.h"
#include "testcontext.h"
#include "testsupport.h"
#include "twips.h"

using namespace worvel;
using wt::crlf;
using wt::gb;

namespace {

// Expected dialog texts, compared whole by the tests so that any change of wording in a panel
// shows up as a failure; kNoRight, kInputError and kOneLine are shown with the critical icon,
// kExists and kAdded with the information icon.
const QString kNoRight = QStringLiteral("您无权进行添加单词/词组");
const QString kInputError = QStringLiteral("输入错误");
const QString kExists = QStringLiteral("该单词已经存在");
const QString kAdded = QStringLiteral("添加成功");
const QString kNotFound = QStringLiteral("未查询到，由于本程序收集单词不够或您输入有误");
const QString kOneLine =
    QStringLiteral("单词/词组和解释都只能是一行，不能含有换行符，单词没有添加。");

// Alternating key and explanation lines. 好的 comes both after good and as the key of the "key only"
// pair, so it is in the file as a key line and as an explanation line; the adding and
// Chinese-search rows depend on that.
QByteArray dictionary() {
    return crlf({"go", "去", "good", "好的", "goodbye", "再见", "goods", "货物", "well", "好",
                 "apple", "苹果", "好的", "key only", "zebra", "斑马"});
}

// A program folder with small word lists and a cheap worvel.ini.
struct Env : TestContext {
    // Each Env gets its own folder, so a test that removes, replaces or appends to a file leaves
    // the next test untouched.
    wt::Folder folder;
    // Records the hub buttons a panel asks for; navigation() reads its pressed list.
    RecordingHost host;

    // The panels read everything through ctx, so the host and the data folder must be set on it
    // before a panel is built from env.ctx.
    Env() {
        ctx.host = &host;
        ctx.dataFolder = folder.path();
        folder.write("tmai.bat", dictionary());
        // Three phrases; the blank line is not counted, which is why loadFillsPhrasesAndCategories
        // expects three entries.
        folder.write("rich.bat",
                     crlf({"Hello! 你好！", "Good morning! 早上好！", "", "Thanks. 谢谢。"}));
        // A title line, then category headings each followed by a blank line and its sentences;
        // the line starting "900." ends the last category.
        folder.write("900.bat", crlf({"九百句", "", "问候 Greetings", "", "1. Hi!", "2. Hello!", "",
                                      "介绍 Introductions", "", "3. I am Li.", "", "时间 Time", "",
                                      "4. What time is it?", "900. Bye!"}));
        // Fields are split by two spaces. The last line equals the text searched when Text2 is
        // never touched, so the "untouched box" row finds exactly that line.
        folder.write("1qian.bat", crlf({"Good morning!  早上好！", "Good night.  晚安。", "",
                                        "good luck  祝你好运", "Good evening.  晚上好。",
                                        "Thank you.  谢谢。", "请输入：可直接输入中文或英文"}));
        // The same user and password serve every login in this file. The last argument is small
        // here and 300000 in the test where the login is meant to be slow.
        QVERIFY(saveCredentials(folder.path(), "tutor", "secret", 1000));
    }
};

// Looks a control up by its object name. qFatal stops the run, so a renamed or missing control
// gives a named failure instead of a null-pointer crash later in the test.
template <class T>
T* child(QWidget* panel, const char* name) {
    T* w = panel->findChild<T*>(QString::fromLatin1(name));
    if (!w) {
        qFatal("no control %s", name);
    }
    return w;
}

QString text(QWidget* panel, const char* label) {
    return child<QLabel>(panel, label)->text();
}

// Item texts in list order, so a QCOMPARE against a QStringList checks both the content and the
// order.
QStringList items(QComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        out << list->itemText(i);
    }
    return out;
}

// Tests that click, type or check the focus widget need an active window; qWaitForWindowActive
// returns false when activation does not come within its timeout, and the QVERIFY around the call
// fails then.
bool showActive(QWidget* panel) {
    panel->show();
    panel->activateWindow();
    return QTest::qWaitForWindowActive(panel);
}

// The names of the controls Tab visits from the first one, in order.
QStringList tabChain(QWidget* panel, QWidget* first) {
    // Follows nextInFocusChain all the way round back to first. It keeps only direct children of
    // the panel that accept Tab focus and would be visible, so hidden login-only controls and
    // nested widgets are left out.
    QStringList names;
    QWidget* w = first;
    do {
        if (w->parentWidget() == panel && (w->focusPolicy() & Qt::TabFocus) &&
            w->isVisibleTo(panel)) {
            names << w->objectName();
        }
        w = w->nextInFocusChain();
    } while (w != first);
    return names;
}

}  // namespace

// Each foo_data slot fills a QtTest table, and the slot foo runs once for every row in it.
class PanelsTest : public QObject {
    Q_OBJECT
private slots:
    void loadFillsPhrasesAndCategories();
    void loadWithShortOrDamagedFiles_data();
    void loadWithShortOrDamagedFiles();
    void wordLookup_data();
    void wordLookup();
    void oddDictionaryIsToldOnceAndStillSearched();
    void longCountStaysInsideTheWindow();
    void fourDigitResultCountKeepsClearOfItsCaptions();
    void wheelTurnsOnlyTheFocusedList();
    void queryBoxClickEmptiesItAndEnterLooksUp();
    void suggestionsUnderTheirCaption();
    void historyKeepsWhatWasFound();
    void categorySelection_data();
    void categorySelection();
    void sentenceSearch_data();
    void sentenceSearch();
    void emptySentenceSearchKeepsResults();
    void searchBoxClickEmptiesItAndEnterSearches();

    void adding_data();
    void adding();
    void addedWordIsFoundByTheNextLookups_data();
    void addedWordIsFoundByTheNextLookups();
    void enterLogsInAndAdds();
    void wrongUserWhileOpenKeepsControlsOpen();
    void failedWriteIsToldNotClaimedAsSuccess();
    void fullDiskIsToldAndTheNextAddPairs();
    void loginKeepsTheEventLoopRunning();
    void loginWithAnIniThatIsNoFile_data();
    void loginWithAnIniThatIsNoFile();
    void fileProblemsAreNamed_data();
    void fileProblemsAreNamed();
    void categoryTitleGoneIsNamed();

    void chineseSearch_data();
    void chineseSearch();
    void progressStopsAtTheBarsEnd();
    void resultPositionClearsWhenListLosesFocus();

    void longWorkLeavesTheWindowPaintingAndHoldsInput();

    void navigation_data();
    void navigation();
    void tabOrder();
};

// --- English–Chinese: load, lookup, browsers -----------------------------------

void PanelsTest::loadFillsPhrasesAndCategories() {
    // Built but not shown until showActive, so the checks below see the state as it is once the
    // window is active.
    Env env;
    EnglishChinesePanel panel(env.ctx);
    QVERIFY(showActive(&panel));
    auto* phrases = child<QComboBox>(&panel, "Combo2");
    // Three entries, and the second is selected; Label9 and Label8 show that as "2/" and "3".
    QCOMPARE(phrases->count(), 3);
    QCOMPARE(phrases->currentIndex(), 1);
    QCOMPARE(phrases->currentText(), QString("Good morning! 早上好！"));
    QCOMPARE(text(&panel, "Label9"), QString("2/"));
    QCOMPARE(text(&panel, "Label8"), QString("3"));
    auto* categories = child<QComboBox>(&panel, "Combo3");
    // Only the heading lines become categories. The title line, blank lines and sentence lines are
    // left out.
    QCOMPARE(items(categories), QStringList({"问候 Greetings", "介绍 Introductions", "时间 Time"}));
    QCOMPARE(categories->currentIndex(), 0);
    QCOMPARE(text(&panel, "Label13"), QString("1类"));
    auto* sentences = child<QComboBox>(&panel, "Combo4");
    QCOMPARE(items(sentences), QStringList({"1. Hi!", "2. Hello!"}));
    // Index -1 with empty text: the sentence list is filled but nothing in it is chosen.
    QCOMPARE(sentences->currentIndex(), -1);
    QCOMPARE(sentences->currentText(), QString());
    // The add button stays hidden until a login succeeds.
    QVERIFY(!child<QWidget>(&panel, "Command6")->isVisible());
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(&panel, "Text1"));
    QVERIFY(env.dialogs.shown().isEmpty());
}

void PanelsTest::loadWithShortOrDamagedFiles_data() {
    QTest::addColumn<QByteArray>("phrases");    // empty: no file
    QTest::addColumn<QByteArray>("sentences");  // empty: no file
    QTest::addColumn<int>("phraseIndex");
    QTest::addColumn<int>("categories");
    QTest::addColumn<QStringList>("filesNamed");
    // A single phrase cannot be given index 1, so nothing is selected. Each file is still well
    // formed, so no dialog is shown.
    QTest::addRow("one phrase: nothing selected, nothing told")
        << crlf({"only"}) << crlf({"h", "", "A", "", "a1", "900"}) << -1 << 1 << QStringList{};
    // A sentence file with only its title gives zero categories and a hint naming 900.bat, while
    // the phrases load normally.
    QTest::addRow("no category: the sentence file is told")
        << crlf({"a", "b"}) << crlf({"heading"}) << 1 << 0 << QStringList{"900.bat"};
    // Both files are absent, and one dialog names the two of them instead of two separate dialogs.
    QTest::addRow("both files missing: one hint naming both")
        << QByteArray() << QByteArray() << -1 << 0 << QStringList{"rich.bat", "900.bat"};
    QTest::addRow("a sentence file ending in a blank line: kept and told once")
        << crlf({"a", "b"}) << crlf({"h", "", "A", "", "a1", "", "B", "", "b1", ""}) << 1 << 2
        << QStringList{"900.bat"};
}

void PanelsTest::loadWithShortOrDamagedFiles() {
    QFETCH(QByteArray, phrases);
    QFETCH(QByteArray, sentences);
    QFETCH(int, phraseIndex);
    QFETCH(int, categories);
    QFETCH(QStringList, filesNamed);
    Env env;
    // Both files are removed first, and each is written again only when its column has bytes, so
    // an empty column stands for an absent file.
    QFile::remove(env.folder.file("rich.bat"));
    QFile::remove(env.folder.file("900.bat"));
    if (!phrases.isEmpty()) {
        env.folder.write("rich.bat", phrases);
    }
    if (!sentences.isEmpty()) {
        env.folder.write("900.bat", sentences);
    }
    EnglishChinesePanel panel(env.ctx);
    QCOMPARE(child<QComboBox>(&panel, "Combo2")->currentIndex(), phraseIndex);
    QCOMPARE(child<QComboBox>(&panel, "Combo3")->count(), categories);
    // At most one dialog, whether it names one file or two; the loop below checks that each
    // expected name is in that dialog.
    QCOMPARE(env.dialogs.shown().size(), filesNamed.isEmpty() ? 0 : 1);
    for (const QString& f : filesNamed) {
        QVERIFY2(env.dialogs.texts().first().contains(f), qPrintable(f));
    }
}

// Each row follows a lookup of "go", whose results it must replace.
void PanelsTest::wordLookup_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("listText");
    QTest::addRow("an empty query asks for a word and empties the results")
        << ""
        << "请输入要查询的单词或词组"
        << "" << 0 << "/0个"
        << "1"
        << "单击查看相近词组";
    // good matches good, goodbye and goods, so three similar words are listed and the first, good
    // itself, is selected.
    QTest::addRow("an exact match explains, lists its similar words and selects the first")
        << "good"
        << ""
        << "好的" << 3 << "/3个"
        << "1"
        << "good    好的";
    // "Good" is not a key; the lower-case key good answers, and the explanation starts with a note
    // saying so.
    QTest::addRow("another case finds the lower-case key and says so")
        << "Good"
        << ""
        << "（已按 good 查询）好的" << 3 << "/3个"
        << "1"
        << "good    好的";
    // Label7 still shows "1" from the earlier "go" lookup, while the count drops to "/0个".
    QTest::addRow("no key, no base form, no suggestion; the position keeps its text")
        << "Gxq" << kNotFound << "" << 0 << "/0个"
        << "1"
        << "单击查看相近词组";
    // goodness is not a key, so kNotFound is shown, yet the three good… words are still listed.
    QTest::addRow("four characters without a match list similar words and say not found")
        << "goodness" << kNotFound << "" << 3 << "/3个"
        << "1"
        << "good    好的";
}

void PanelsTest::wordLookup() {
    QFETCH(QString, query);
    QFETCH(QString, hint);
    QFETCH(QString, explanation);
    QFETCH(int, listed);
    QFETCH(QString, count);
    QFETCH(QString, position);
    QFETCH(QString, listText);
    Env env;
    EnglishChinesePanel panel(env.ctx);
    auto* box = child<QLineEdit>(&panel, "Text1");
    auto* go = child<QAbstractButton>(&panel, "Command1");
    // A first lookup of "go" fills every result control, so the second lookup has something to
    // replace.
    box->setText("go");
    go->click();
    QCOMPARE(text(&panel, "Label2"), QString("去"));
    box->setText(query);
    go->click();
    // The whole list of dialog texts is compared, so a row without a hint also proves that no
    // dialog appeared.
    QCOMPARE(env.dialogs.texts(), hint.isEmpty() ? QStringList() : QStringList{hint});
    if (!hint.isEmpty()) {
        QCOMPARE(env.dialogs.shown().first().box.icon, BoxIcon::Critical);
    }
    QCOMPARE(text(&panel, "Label2"), explanation);
    QCOMPARE(child<QComboBox>(&panel, "Combo1")->count(), listed);
    QCOMPARE(text(&panel, "Label6"), count);
    QCOMPARE(text(&panel, "Label7"), position);
    QCOMPARE(child<QComboBox>(&panel, "Combo1")->currentText(), listText);
}

void PanelsTest::oddDictionaryIsToldOnceAndStillSearched() {
    Env env;
    // An odd line count: zebra has no explanation line.
    env.folder.write("tmai.bat", crlf({"go", "去", "good", "好的", "zebra"}));
    EnglishChinesePanel english(env.ctx);
    child<QLineEdit>(&english, "Text1")->setText("good");
    child<QAbstractButton>(&english, "Command1")->click();
    QCOMPARE(text(&english, "Label2"), QString("好的"));
    // The odd file is reported once, and the complete pairs before it can still be searched.
    QCOMPARE(env.dialogs.shown().size(), 1);
    QVERIFY(env.dialogs.texts().first().contains("tmai.bat"));

    env.dialogs.clear();
    // A second panel on the same context reports the odd file again; the dialogs were cleared so
    // that only its dialog is counted.
    ChineseEnglishPanel chinese(env.ctx);
    child<QLineEdit>(&chinese, "Text1")->setText("好");
    chinese.search();
    // Only good's explanation contains 好 in this file, so a single result is listed.
    QCOMPARE(items(child<QComboBox>(&chinese, "Combo1")), QStringList{"good    好的"});
    QCOMPARE(env.dialogs.shown().size(), 1);
    QVERIFY(env.dialogs.texts().first().contains("tmai.bat"));
}

void PanelsTest::longCountStaysInsideTheWindow() {
    Env env;
    QByteArray many;
    // 730 entries good0 to good729 make the count text three digits long, "/730个".
    for (int i = 0; i < 730; ++i) {
        many += "good" + QByteArray::number(i) + "\r\n" + gb("好") + "\r\n";
    }
    env.folder.write("tmai.bat", many);
    EnglishChinesePanel panel(env.ctx);
    child<QLineEdit>(&panel, "Text1")->setText("good0");
    panel.lookUp();
    auto* count = child<QLabel>(&panel, "Label6");
    auto* position = child<QLabel>(&panel, "Label7");
    QCOMPARE(count->text(), QString("/730个"));
    // The count label must end inside the window, and the position label must end before the count
    // begins, so the two do not overlap.
    QVERIFY(count->geometry().right() < panel.width());
    QVERIFY(position->geometry().right() < count->x());
}

void PanelsTest::fourDigitResultCountKeepsClearOfItsCaptions() {
    Env env;
    QByteArray many;
    // 1220 sentences all contain "Sentence", so the result count has four digits.
    for (int i = 0; i < 1220; ++i) {
        many += "Sentence " + QByteArray::number(i) + gb("  句子") + "\r\n";
    }
    env.folder.write("1qian.bat", many);
    EnglishChinesePanel panel(env.ctx);
    child<QLineEdit>(&panel, "Text2")->setText("Sentence");
    panel.searchSentences();
    auto* caption = child<QLabel>(&panel, "Label15");
    auto* count = child<QLabel>(&panel, "Label17");
    auto* unit = child<QLabel>(&panel, "Label16");
    QCOMPARE(count->text(), QString("1220"));
    QVERIFY(count->geometry().right() < unit->x());
    // 共查询到： moves along, keeping its design distance to the count.
    QCOMPARE(count->x() - caption->x(), twipsToPx(12360 - 11040));
    QVERIFY(child<QLabel>(&panel, "Label18")->geometry().right() < caption->x());
    // A short count goes back to its own place, and its caption with it.
    env.folder.write("1qian.bat", crlf({"one line"}));
    child<QLineEdit>(&panel, "Text2")->setText("one");
    panel.searchSentences();
    QCOMPARE(count->text(), QString("1"));
    // With a one-digit count both labels are back at their design positions, exactly in twips.
    QCOMPARE(twipsLeft(count), 12360.0);
    QCOMPARE(twipsLeft(caption), 11040.0);
}

void PanelsTest::wheelTurnsOnlyTheFocusedList() {
    Env env;
    EnglishChinesePanel panel(env.ctx);
    QVERIFY(showActive(&panel));
    auto* categories = child<QComboBox>(&panel, "Combo3");
    // angleDelta of -120 is one notch of the wheel turned down, sent straight to the category
    // list.
    auto wheelDown = [&] {
        const QPointF at(20, 10);
        QWheelEvent e(at, categories->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(categories, &e);
    };
    child<QLineEdit>(&panel, "Text1")->setFocus();
    // Text1 has the focus, so both notches must leave the category, its number and its sentences
    // unchanged.
    wheelDown();
    wheelDown();
    QCOMPARE(categories->currentIndex(), 0);
    QCOMPARE(text(&panel, "Label13"), QString("1类"));
    QCOMPARE(items(child<QComboBox>(&panel, "Combo4")), QStringList({"1. Hi!", "2. Hello!"}));
    categories->setFocus(Qt::TabFocusReason);
    wheelDown();
    // Once the list has focus, one notch moves to the second category, and the number label and
    // the sentence list follow it.
    QCOMPARE(categories->currentIndex(), 1);
    QCOMPARE(text(&panel, "Label13"), QString("2类"));
    QCOMPARE(items(child<QComboBox>(&panel, "Combo4")), QStringList({"3. I am Li."}));
}

void PanelsTest::queryBoxClickEmptiesItAndEnterLooksUp() {
    Env env;
    EnglishChinesePanel panel(env.ctx);
    QVERIFY(showActive(&panel));
    auto* query = child<QLineEdit>(&panel, "Text1");
    query->setText("something");
    // A click in the query box clears whatever it held.
    QTest::mouseClick(query, Qt::LeftButton);
    QCOMPARE(query->text(), QString());
    QTest::keyClicks(query, "go");
    QTest::keyClick(query, Qt::Key_Return);
    // QTRY_COMPARE is used because the Return key only triggers the lookup after events are
    // processed.
    QTRY_COMPARE(text(&panel, "Label2"), QString("去"));
    // The box keeps the focus with the word selected: the next word is
    // typed over it at once, and its Enter looks that one up.
    QCOMPARE(QApplication::focusWidget(), query);
    QCOMPARE(query->selectedText(), QString("go"));
    QTest::keyClicks(query, "good");
    QCOMPARE(query->text(), QString("good"));
    QTest::keyClick(query, Qt::Key_Return);
    QTRY_COMPARE(text(&panel, "Label2"), QString("好的"));
    QCOMPARE(QApplication::focusWidget(), query);
    // A word not found: the hint, and still the box to type in.
    QTest::keyClicks(query, "gxq");
    QTest::keyClick(query, Qt::Key_Return);
    // The not-found dialog is the only one shown; the focus and the selected word stay in the box
    // as they do after a successful lookup.
    QTRY_COMPARE(env.dialogs.texts(), QStringList{kNotFound});
    QCOMPARE(QApplication::focusWidget(), query);
    QCOMPARE(query->selectedText(), QString("gxq"));
}

// A misspelled word: the hint as before, then suggestions under a caption
// that cannot be chosen; choosing a suggestion looks it up.
void PanelsTest::suggestionsUnderTheirCaption() {
    Env env;
    // beutiful is not a key; beautiful is the only entry near enough to be suggested.
    env.folder.write("tmai.bat", crlf({"go", "去", "beautiful", "美丽的", "receive", "收到"}));
    EnglishChinesePanel panel(env.ctx);
    QVERIFY(showActive(&panel));
    child<QLineEdit>(&panel, "Text1")->setText("beutiful");
    panel.lookUp();
    QCOMPARE(env.dialogs.texts(), QStringList{kNotFound});
    auto* similar = child<QComboBox>(&panel, "Combo1");
    QCOMPARE(items(similar), QStringList({"您要找的是不是：", "beautiful    美丽的"}));
    // Row 0 is a caption. Its flags lack ItemIsEnabled, so it cannot be chosen.
    QVERIFY(!(similar->model()->flags(similar->model()->index(0, 0)) & Qt::ItemIsEnabled));
    QCOMPARE(similar->currentText(), QString("您要找的是不是："));
    // The count "/1个" covers the suggestion only, not the caption, and no position is shown while
    // the caption is current.
    QCOMPARE(text(&panel, "Label6"), QString("/1个"));
    QCOMPARE(text(&panel, "Label7"), QString());
    // ↑/↓ on the closed list browse it, past the caption, looking nothing up.
    similar->setFocus();
    QTest::keyClick(similar, Qt::Key_Down);
    QCOMPARE(similar->currentIndex(), 1);
    QCOMPARE(text(&panel, "Label7"), QString("1"));
    QTest::keyClick(similar, Qt::Key_Up);
    // Up does not go back to row 0 because that row is disabled. Label2 stays empty because
    // browsing looks nothing up.
    QCOMPARE(similar->currentIndex(), 1);
    QCOMPARE(text(&panel, "Label2"), QString());

    // Only activation looks a word up. The query box takes the chosen key, and the list is rebuilt
    // around the word found.
    emit similar->activated(1);
    QTRY_COMPARE(text(&panel, "Label2"), QString("美丽的"));
    QCOMPARE(child<QLineEdit>(&panel, "Text1")->text(), QString("beautiful"));
    QCOMPARE(items(similar), QStringList{"beautiful    美丽的"});
    QCOMPARE(text(&panel, "Label7"), QString("1"));
    // The only dialog is the not-found hint from the misspelling; the lookup through the
    // suggestion adds none.
    QCOMPARE(env.dialogs.shown().size(), 1);
}

// Found words go into the history by the key that answered; ↓ in the query
// box lists them, newest first, and choosing one looks it up again.
void PanelsTest::historyKeepsWhatWasFound() {
    Env env;
    // A fixed clock makes the times of the stored lookups predictable.
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(8, 0)));
    // The learner keeps its database in the temporary folder, so the history starts empty in every
    // run.
    Learner learner(env.dialogs, clock, env.folder.file("learner.sqlite"));
    env.ctx.learner = &learner;
    EnglishChinesePanel panel(env.ctx);
    QVERIFY(showActive(&panel));
    auto* query = child<QLineEdit>(&panel, "Text1");
    // "Good " is answered by the key good, gxq finds nothing, and good is then looked up again.
    // The history holds good only once, as the newest, with go after it.
    for (const char* word : {"Good ", "gxq", "go", "good"}) {
        query->setText(word);
        panel.lookUp();
    }
    QStringList words;
    for (const LookupRecord& r : learner.recentLookups(&panel)) {
        words << r.word;
    }
    QCOMPARE(words, QStringList({"good", "go"}));

    query->setFocus();
    QTest::keyClick(query, Qt::Key_Down);
    // findChild may return null, so the pointer is checked before its visibility.
    auto* list = panel.findChild<QTreeWidget*>("HistoryList");
    QVERIFY(list && list->isVisible());
    // Row 0 is good and row 1 is go, newest first.
    QCOMPARE(list->topLevelItem(1)->text(0), QString("go"));
    // One Down moves the choice to go, and Return looks it up. That lookup puts go at the front of
    // the history.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_COMPARE(text(&panel, "Label2"), QString("去"));
    QCOMPARE(query->text(), QString("go"));
    QCOMPARE(learner.recentLookups(&panel).first().word, QString("go"));
    // The one dialog in the whole test is the not-found hint from gxq.
    QCOMPARE(env.dialogs.texts(), QStringList{kNotFound});  // gxq
}

void PanelsTest::categorySelection_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("sentences");
    QTest::addRow("a middle category shows only its own sentences")
        << 1 << "2类" << QStringList{"3. I am Li."};
    // The last category runs up to the "900." line, and that line is included in its sentences.
    QTest::addRow("the last category ends with its end marker")
        << 2 << "3类" << QStringList{"4. What time is it?", "900. Bye!"};
}

void PanelsTest::categorySelection() {
    QFETCH(int, index);
    QFETCH(QString, number);
    QFETCH(QStringList, sentences);
    Env env;
    EnglishChinesePanel panel(env.ctx);
    auto* categories = child<QComboBox>(&panel, "Combo3");
    // setCurrentIndex does not emit activated, so the test emits it by hand, as a user's choice
    // would.
    categories->setCurrentIndex(index);
    emit categories->activated(index);
    QCOMPARE(text(&panel, "Label13"), number);
    auto* list = child<QComboBox>(&panel, "Combo4");
    QCOMPARE(items(list), sentences);
    QCOMPARE(list->currentText(), QString());
}

void PanelsTest::sentenceSearch_data() {
    // An empty string means no earlier search. A null search string means Text2 is never set,
    // which is different from setting it to empty.
    QTest::addColumn<QString>("before");  // an earlier search, or none
    QTest::addColumn<QString>("search");  // null: the box never touched
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("selected");
    // "Good" matches four lines whatever their case. Thank you. has no "good" in it. The second
    // hit is selected and shown as "第 2 条".
    QTest::addRow("hits in file order, whatever the case of their letters; the second selected")
        << ""
        << "Good"
        << QStringList{"Good morning!  早上好！", "Good night.  晚安。", "good luck  祝你好运",
                       "Good evening.  晚上好。"}
        << "4"
        << "第 2 条" << 1;
    // Label18 still shows "第 2 条" from the earlier "Good" search because one hit selects nothing.
    QTest::addRow("one hit is listed, not selected")
        << "Good"
        << "luck" << QStringList{"good luck  祝你好运"} << "1"
        << "第 2 条" << -1;
    // No hit empties the list and sets the count to "0", but the position keeps its old text.
    QTest::addRow("no hit empties the list and keeps the position") << "Good"
                                                                    << "bad" << QStringList{} << "0"
                                                                    << "第 2 条" << -1;
    QTest::addRow("capitals find lower case")
        << ""
        << "THANK YOU" << QStringList{"Thank you.  谢谢。"} << "1"
        << "" << -1;
    QTest::addRow("Chinese is found as typed")
        << ""
        << "晚" << QStringList{"Good night.  晚安。", "Good evening.  晚上好。"} << "2"
        << "第 2 条" << 1;
    QTest::addRow("an untouched box searches its placeholder")
        << "" << QString() << QStringList{"请输入：可直接输入中文或英文"} << "1"
        << "" << -1;
}

void PanelsTest::sentenceSearch() {
    QFETCH(QString, before);
    QFETCH(QString, search);
    QFETCH(QStringList, results);
    QFETCH(QString, count);
    QFETCH(QString, position);
    QFETCH(int, selected);
    Env env;
    EnglishChinesePanel panel(env.ctx);
    auto* box = child<QLineEdit>(&panel, "Text2");
    // The earlier search runs only for rows that name one, so the position text is taken over from
    // it.
    if (!before.isEmpty()) {
        box->setText(before);
        panel.searchSentences();
    }
    // isNull and not isEmpty: a null row leaves Text2 with the text it had when the panel was
    // built.
    if (!search.isNull()) {
        box->setText(search);
    }
    panel.searchSentences();
    auto* list = child<QComboBox>(&panel, "Combo5");
    QCOMPARE(items(list), results);
    QCOMPARE(list->currentIndex(), selected);
    QCOMPARE(text(&panel, "Label17"), count);
    QCOMPARE(text(&panel, "Label18"), position);
    // The panel shows no dialog in any of these rows, including the one with no hits.
    QVERIFY(env.dialogs.shown().isEmpty());
}

void PanelsTest::emptySentenceSearchKeepsResults() {
    Env env;
    EnglishChinesePanel panel(env.ctx);
    auto* box = child<QLineEdit>(&panel, "Text2");
    box->setText("Good");
    panel.searchSentences();
    // A cleared box is refused with the critical hint, and the four earlier results and their
    // count of "4" stay.
    box->clear();
    panel.searchSentences();
    QCOMPARE(env.dialogs.texts(), QStringList{"请输入查询的字符或单词"});
    QCOMPARE(env.dialogs.shown().first().box.icon, BoxIcon::Critical);
    QCOMPARE(child<QComboBox>(&panel, "Combo5")->count(), 4);
    QCOMPARE(text(&panel, "Label17"), QString("4"));
}

void PanelsTest::searchBoxClickEmptiesItAndEnterSearches() {
    Env env;
    EnglishChinesePanel panel(env.ctx);
    QVERIFY(showActive(&panel));
    auto* box = child<QLineEdit>(&panel, "Text2");
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->text(), QString());
    QTest::keyClicks(box, "luck");
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(text(&panel, "Label17"), QString("1"));
    // After Enter runs the search, the focus moves to Command2 and does not stay in Text2.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(&panel, "Command2"));
}

// --- adding words ------------------------------------------------------------------

void PanelsTest::adding_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("boxesEmptied");
    QTest::addColumn<QByteArray>("appended");
    // A refused user name clears both credential boxes. The add controls stay hidden.
    QTest::addRow("a wrong user name is told and both boxes emptied")
        << "someone"
        << "secret"
        << ""
        << "" << kNoRight << false << true << QByteArray();
    QTest::addRow("a user name in another case is refused alike")
        << "Tutor"
        << "secret"
        << ""
        << "" << kNoRight << false << true << QByteArray();
    // A known user with a wrong password shows no dialog, clears nothing and opens nothing.
    QTest::addRow("a wrong password does nothing at all") << "tutor"
                                                          << "Secret"
                                                          << ""
                                                          << ""
                                                          << "" << false << false << QByteArray();
    // Login works; the empty field is only refused when 添加 is pressed, and the credentials stay in
    // their boxes.
    QTest::addRow("an empty explanation is an input error and writes nothing")
        << "tutor"
        << "secret"
        << "kiwi"
        << "" << kInputError << true << false << QByteArray();
    QTest::addRow("an empty key is an input error and writes nothing")
        << "tutor"
        << "secret"
        << ""
        << "猕猴桃" << kInputError << true << false << QByteArray();
    // Existence is checked against the dictionary as written, with no change of case: "good" is
    // there.
    QTest::addRow("a key equal to a key line exists already")
        << "tutor"
        << "secret"
        << "good"
        << "好" << kExists << true << false << QByteArray();
    // 好的 occurs in the file after good and also as a key, and a key typed as 好的 is refused as
    // existing.
    QTest::addRow("a key equal to an explanation line exists already")
        << "tutor"
        << "secret"
        << "好的"
        << "good" << kExists << true << false << QByteArray();
    // "Good" differs from the stored "good" only in case, so it is added as a new pair.
    QTest::addRow("a key differing only in case is added")
        << "tutor"
        << "secret"
        << "Good"
        << "好的（大写）" << kAdded << true << true << gb("Good\r\n好的（大写）\r\n");
    // \r\n and a lone \r are both refused. Nothing is written, and the credential boxes keep their
    // text.
    QTest::addRow("line breaks pasted into the key are refused")
        << "tutor"
        << "secret"
        << "key\r\nfake\rthird"
        << "解释" << kOneLine << true << false << QByteArray();
    // The spaces around " kiwi " are kept in the file as they were typed.
    QTest::addRow("a new word is added exactly as typed")
        << "tutor"
        << "secret"
        << " kiwi "
        << "猕猴桃" << kAdded << true << true << gb(" kiwi \r\n猕猴桃\r\n");
}

void PanelsTest::adding() {
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, key);
    QFETCH(QString, explanation);
    QFETCH(QString, hint);
    QFETCH(bool, opened);
    QFETCH(bool, boxesEmptied);
    QFETCH(QByteArray, appended);
    Env env;
    EnglishChinesePanel panel(env.ctx);
    QVERIFY(showActive(&panel));
    auto* userBox = child<QLineEdit>(&panel, "Text3");
    auto* passwordBox = child<QLineEdit>(&panel, "Text4");
    auto* add = child<QWidget>(&panel, "Command6");
    userBox->setText(user);
    passwordBox->setText(password);
    child<QAbstractButton>(&panel, "Command5")->click();
    // The add button and its two labels and two boxes are shown only after a successful login.
    QCOMPARE(add->isVisible(), opened);
    for (const char* name : {"Label21", "Label22", "Text5", "Text6"}) {
        QCOMPARE(child<QWidget>(&panel, name)->isVisible(), opened);
    }
    if (opened) {
        QVERIFY(env.dialogs.shown().isEmpty());
        child<QLineEdit>(&panel, "Text5")->setText(key);
        child<QLineEdit>(&panel, "Text6")->setText(explanation);
        child<QAbstractButton>(&panel, "Command6")->click();
        // The add controls close after every 添加, whether or not a word was written, and the key
        // box keeps its text.
        QVERIFY(!add->isVisible());
        QCOMPARE(child<QLineEdit>(&panel, "Text5")->text(), key);
    }
    QCOMPARE(env.dialogs.texts(), hint.isEmpty() ? QStringList() : QStringList{hint});
    if (!hint.isEmpty()) {
        // Refusals come with the critical icon; the exists and added messages come with the
        // information icon.
        const bool error = hint == kNoRight || hint == kInputError || hint == kOneLine;
        QCOMPARE(env.dialogs.shown().first().box.icon,
                 error ? BoxIcon::Critical : BoxIcon::Information);
    }
    // The credential boxes are cleared only for a refused user or after a word was added.
    QCOMPARE(userBox->text().isEmpty(), boxesEmptied);
    QCOMPARE(passwordBox->text().isEmpty(), boxesEmptied);
    // The file is compared byte for byte: the original dictionary, then the appended pair with
    // CRLF endings, or nothing at all.
    QCOMPARE(env.folder.read("tmai.bat"), dictionary() + appended);
}

void PanelsTest::addedWordIsFoundByTheNextLookups_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addRow("a dictionary ending with a line break")
        << crlf({"zebra", "斑马"}) << crlf({"zebra", "斑马", "kiwi", "猕猴桃"});
    // No line break at the end: one is written before the new pair, so kiwi does not run on into
    // 斑马.
    QTest::addRow("a dictionary whose last line has no line break is mended first")
        << gb("zebra\r\n斑马") << crlf({"zebra", "斑马", "kiwi", "猕猴桃"});
}

void PanelsTest::addedWordIsFoundByTheNextLookups() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    Env env;
    env.folder.write("tmai.bat", before);
    EnglishChinesePanel english(env.ctx);
    child<QLineEdit>(&english, "Text3")->setText("tutor");
    child<QLineEdit>(&english, "Text4")->setText("secret");
    english.logIn();
    child<QLineEdit>(&english, "Text5")->setText("kiwi");
    child<QLineEdit>(&english, "Text6")->setText("猕猴桃");
    english.addWord();
    QCOMPARE(env.dialogs.texts(), QStringList{kAdded});
    QCOMPARE(env.folder.read("tmai.bat"), after);

    auto* query = child<QLineEdit>(&english, "Text1");
    // Looking up both the new word and zebra, the old last key, shows that every key is still
    // paired with its own explanation after the append.
    for (const auto& [word, meaning] : {std::pair{"kiwi", "猕猴桃"}, std::pair{"zebra", "斑马"}}) {
        query->setText(word);
        english.lookUp();
        QCOMPARE(text(&english, "Label2"), QString(meaning));
    }
    // A Chinese–English panel built after the add finds the new explanation.
    ChineseEnglishPanel chinese(env.ctx);
    child<QLineEdit>(&chinese, "Text1")->setText("猕猴桃");
    chinese.search();
    QCOMPARE(items(child<QComboBox>(&chinese, "Combo1")), QStringList{"kiwi    猕猴桃"});

    // The boxes keep the entry; a new login and 添加 at once meet it again.
    child<QLineEdit>(&english, "Text3")->setText("tutor");
    child<QLineEdit>(&english, "Text4")->setText("secret");
    english.logIn();
    QCOMPARE(child<QLineEdit>(&english, "Text5")->text(), QString("kiwi"));
    english.addWord();
    QCOMPARE(env.dialogs.texts().last(), kExists);
    // Two dialogs in all: the first add and the refusal as existing.
    QCOMPARE(env.dialogs.shown().size(), 2);
}

void PanelsTest::enterLogsInAndAdds() {
    Env env;
    EnglishChinesePanel panel(env.ctx);
    QVERIFY(showActive(&panel));
    child<QLineEdit>(&panel, "Text3")->setText("tutor");
    auto* password = child<QLineEdit>(&panel, "Text4");
    password->setFocus();
    QTest::keyClicks(password, "secret");
    // Return in the password box logs in, like Command5.
    QTest::keyClick(password, Qt::Key_Return);
    QTRY_VERIFY(child<QWidget>(&panel, "Command6")->isVisible());
    child<QLineEdit>(&panel, "Text5")->setText("kiwi");
    auto* explanation = child<QLineEdit>(&panel, "Text6");
    explanation->setFocus();
    QTest::keyClicks(explanation, "fruit");
    // Return in the explanation box adds, like Command6.
    QTest::keyClick(explanation, Qt::Key_Return);
    QTRY_COMPARE(env.dialogs.texts(), QStringList{kAdded});
    // ASCII text, so the expected bytes can be written directly.
    QCOMPARE(env.folder.read("tmai.bat"), dictionary() + "kiwi\r\nfruit\r\n");
}

void PanelsTest::wrongUserWhileOpenKeepsControlsOpen() {
    Env env;
    EnglishChinesePanel panel(env.ctx);
    QVERIFY(showActive(&panel));
    child<QLineEdit>(&panel, "Text3")->setText("tutor");
    child<QLineEdit>(&panel, "Text4")->setText("secret");
    panel.logIn();
    child<QLineEdit>(&panel, "Text3")->setText("nobody");
    // A second, wrong login while the add controls are open shows kNoRight and clears the
    // password, but the controls stay open.
    panel.logIn();
    QCOMPARE(env.dialogs.texts(), QStringList{kNoRight});
    QCOMPARE(child<QLineEdit>(&panel, "Text4")->text(), QString());
    QVERIFY(child<QWidget>(&panel, "Command6")->isVisible());
}

// A dictionary that cannot be written (here a folder stands in its place)
// must not end in "添加成功".
void PanelsTest::failedWriteIsToldNotClaimedAsSuccess() {
    Env env;
    QFile::remove(env.folder.file("tmai.bat"));
    // A folder with the dictionary's name makes the append fail.
    QVERIFY(QDir(env.folder.path()).mkdir("tmai.bat"));
    EnglishChinesePanel panel(env.ctx);
    child<QLineEdit>(&panel, "Text3")->setText("tutor");
    child<QLineEdit>(&panel, "Text4")->setText("secret");
    panel.logIn();
    child<QLineEdit>(&panel, "Text5")->setText("kiwi");
    child<QLineEdit>(&panel, "Text6")->setText("猕猴桃");
    panel.addWord();
    const QStringList told = env.dialogs.texts();
    QVERIFY(!told.contains(kAdded));
    QVERIFY(!told.isEmpty());
    QVERIFY(told.last().contains("tmai.bat"));
    QCOMPARE(env.dialogs.shown().last().box.icon, BoxIcon::Critical);
    // After a failed write the user name stays in its box; only a word that was added clears it.
    QCOMPARE(child<QLineEdit>(&panel, "Text3")->text(), QString("tutor"));
}

// The disk fills up inside the new entry: the user is told, the dictionary
// stays as it was, and once there is room again the next word pairs as it
// should, with no warning about the file.
void PanelsTest::fullDiskIsToldAndTheNextAddPairs() {
#ifdef Q_OS_UNIX
    Env env;
    EnglishChinesePanel panel(env.ctx);
    auto add = [&](const char* key, const char* explanation) {
        child<QLineEdit>(&panel, "Text3")->setText("tutor");
        child<QLineEdit>(&panel, "Text4")->setText("secret");
        panel.logIn();
        child<QLineEdit>(&panel, "Text5")->setText(QString::fromUtf8(key));
        child<QLineEdit>(&panel, "Text6")->setText(QString::fromUtf8(explanation));
        panel.addWord();
    };
    {
        // The file-size limit is lowered only for this one add and restored straight after it, so
        // the rest of the run can write files again.
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit lower = old;
        // Two bytes above the dictionary's size: the append runs out of room two bytes into the
        // new entry.
        lower.rlim_cur = rlim_t(dictionary().size() + 2);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &lower) == 0);
        add("aba", "阿爸");
        setrlimit(RLIMIT_FSIZE, &old);
    }
    QCOMPARE(env.dialogs.shown().size(), 1);
    QVERIFY(env.dialogs.texts().first().contains("文件保持原样"));
    // The byte comparison shows that the two bytes that were written are gone again.
    QCOMPARE(env.folder.read("tmai.bat"), dictionary());

    env.dialogs.clear();
    add("kiwi", "猕猴桃");
    QCOMPARE(env.dialogs.texts(), QStringList{kAdded});
    child<QLineEdit>(&panel, "Text1")->setText("kiwi");
    panel.lookUp();
    QCOMPARE(text(&panel, "Label2"), QString("猕猴桃"));
    // The single dialog is kAdded. kiwi was found with its own explanation, and the file gave no
    // warning.
    QCOMPARE(env.dialogs.shown().size(), 1);
#else
    QSKIP("the file-size limit is a POSIX feature");
#endif
}

// The password hash runs off the UI thread: timers (and painting) go on
// while it is computed, and the answer is the same.
void PanelsTest::loginKeepsTheEventLoopRunning() {
    Env env;
    // A much larger last argument than the Env default makes the login computation long.
    QVERIFY(saveCredentials(env.folder.path(), "tutor", "secret", 300000));
    EnglishChinesePanel panel(env.ctx);
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    // A 1 ms timer counts ticks. Any tick seen after the blocking logIn call below means events
    // were processed while it ran.
    ticker.start(1);
    child<QLineEdit>(&panel, "Text3")->setText("tutor");
    child<QLineEdit>(&panel, "Text4")->setText("secret");
    panel.logIn();
    QVERIFY(ticks > 0);
    // isVisibleTo because the panel is never shown; the login still opened the add controls.
    QVERIFY(child<QWidget>(&panel, "Command6")->isVisibleTo(&panel));
}

// worvel.ini replaced by something that is no file: the login answers at
// once (a FIFO opened for reading would wait for a writer for good) and the
// door stays shut, never open to the well-known defaults; the password
// tool writes nothing through it.
void PanelsTest::loginWithAnIniThatIsNoFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("told");
    QTest::addRow("a FIFO: the default pair does not open") << "fifo"
                                                            << "quimbly" << QStringList();
    QTest::addRow("a FIFO: a wrong user is told") << "fifo"
                                                  << "someone" << QStringList{kNoRight};
    QTest::addRow("a folder: the default pair does not open") << "folder"
                                                              << "quimbly" << QStringList();
}

void PanelsTest::loginWithAnIniThatIsNoFile() {
    QFETCH(QString, kind);
    QFETCH(QString, user);
    QFETCH(QStringList, told);
    Env env;
    // The credentials file is removed and replaced below by a FIFO or a folder of the same name.
    const QString ini = env.folder.file(kCredentialsFile);
    QVERIFY(QFile::remove(ini));
    if (kind == "fifo") {
#ifdef Q_OS_UNIX
        // Mode 0600: a FIFO that only the owner can read and write.
        QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
#else
        QSKIP("no FIFOs here");
#endif
    } else {
        QVERIFY(QDir(env.folder.path()).mkdir(kCredentialsFile));
    }
    EnglishChinesePanel panel(env.ctx);
    child<QLineEdit>(&panel, "Text3")->setText(user);
    // Together with user "quimbly", this is the pair the rows call the defaults; it must not open
    // the add controls.
    child<QLineEdit>(&panel, "Text4")->setText("morvask");
    panel.logIn();
    QVERIFY(!child<QWidget>(&panel, "Command6")->isVisibleTo(&panel));
    QCOMPARE(env.dialogs.texts(), told);

    // saveCredentials refuses as well, and the FIFO or folder is still there, not replaced by a
    // file.
    QVERIFY(!saveCredentials(env.folder.path(), "tutor", "secret", 1000));
    QVERIFY(QFileInfo::exists(ini) && !QFileInfo(ini).isFile());
}

void PanelsTest::fileProblemsAreNamed_data() {
    QTest::addColumn<QString>("file");
    // Only the folder flag matters when bytes are empty: with folder false, an empty file is
    // written.
    QTest::addColumn<QByteArray>("bytes");  // empty with folder: a folder in its place
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("says");
    QTest::addRow("a folder in place of the dictionary")
        << "tmai.bat" << QByteArray() << true << "lookup" << QStringList{"不是一个文件", kNotFound};
    QTest::addRow("an empty dictionary")
        << "tmai.bat" << QByteArray() << false << "lookup" << QStringList{"是空的", kNotFound};
    QTest::addRow("an odd dictionary names the line")
        << "tmai.bat" << crlf({"go", "去", "aba", "kiwi", "猕猴桃", "zebra", "斑马"}) << false
        << "chinese" << QStringList{"第 3 行"};
    // "load" runs nothing extra: building the panels is enough to report the phrase and sentence
    // files.
    QTest::addRow("a phrase file of blank lines")
        << "rich.bat" << QByteArray("\r\n\r\n\r\n\r\n") << false << "load" << QStringList{"短语"};
    QTest::addRow("a sentence file without its end marker")
        << "900.bat" << crlf({"h", "", "A", "", "a1", "a2"}) << false << "load"
        << QStringList{"结束句"};
    QTest::addRow("an empty common-sentence file")
        << "1qian.bat" << QByteArray() << false << "sentences" << QStringList{"是空的"};
}

void PanelsTest::fileProblemsAreNamed() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(QString, action);
    QFETCH(QStringList, says);
    Env env;
    QFile::remove(env.folder.file(file));
    if (folder) {
        QVERIFY(QDir(env.folder.path()).mkdir(file));
    } else {
        env.folder.write(file, bytes);
    }
    EnglishChinesePanel english(env.ctx);
    ChineseEnglishPanel chinese(env.ctx);
    if (action == "lookup") {
        child<QLineEdit>(&english, "Text1")->setText("go");
        english.lookUp();
    } else if (action == "chinese") {
        child<QLineEdit>(&chinese, "Text1")->setText("去");
        chinese.search();
    } else if (action == "sentences") {
        child<QLineEdit>(&english, "Text2")->setText("good");
        english.searchSentences();
    }
    // All dialog texts are joined into one string, so the file name and every expected part can
    // appear in any dialog.
    const QString told = env.dialogs.texts().join(u'\n');
    QVERIFY2(told.contains(file), qPrintable(told));
    for (const QString& s : says) {
        QVERIFY2(told.contains(s), qPrintable(told));
    }
    // One box for the file, plus the not-found box where the lookup ran.
    QCOMPARE(env.dialogs.shown().size(), says.contains(kNotFound) ? 2 : 1);
    // A sentence file without its end marker is reported, yet its sentences a1 and a2 are still
    // listed.
    if (file == "900.bat") {
        QCOMPARE(items(child<QComboBox>(&english, "Combo4")), QStringList({"a1", "a2"}));
    }
}

// The sentence file changed while the page was open: its category is named.
void PanelsTest::categoryTitleGoneIsNamed() {
    Env env;
    EnglishChinesePanel panel(env.ctx);
    // The file is rewritten after the panel has loaded its three categories, so 介绍 Introductions,
    // which is still in the list, is no longer in the file.
    env.folder.write("900.bat", crlf({"九百句", "", "其它", "", "1. Hi!", "900. Bye!"}));
    auto* categories = child<QComboBox>(&panel, "Combo3");
    categories->setCurrentIndex(1);
    panel.categoryClicked();
    QCOMPARE(env.dialogs.shown().size(), 1);
    QVERIFY(env.dialogs.texts().first().contains("“介绍 Introductions”"));
    // The dialog names the missing category, and the text 提前结束 does not appear in it.
    QVERIFY(!env.dialogs.texts().first().contains("提前结束"));
    QCOMPARE(child<QComboBox>(&panel, "Combo4")->count(), 0);
}

// --- Chinese–English ------------------------------------------------------------

void PanelsTest::chineseSearch_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("hint");
    // 好 occurs in the explanations of good and well. The 好的 line above "key only" is a key, so it
    // is not a hit.
    QTest::addRow("several hits in file order, the first selected")
        << "好" << QStringList{"good    好的", "well    好"} << "共查询到：2 条"
        << "第 1 条"
        << "Combo1"
        << "";
    // zebra occurs only as a key line, so nothing is found and the status still reads zero.
    QTest::addRow("a text only in key lines finds nothing")
        << "zebra" << QStringList{} << "共查询到：0 条"
        << ""
        << "Combo1"
        << "";
    // An empty query shows the hint with the information icon and keeps the focus in Text1.
    QTest::addRow("an empty query asks for Chinese and keeps the focus in the box")
        << "" << QStringList{} << "共查询到：0 条"
        << ""
        << "Text1"
        << "您没有输入查询的汉字，请输入";
}

void PanelsTest::chineseSearch() {
    QFETCH(QString, query);
    QFETCH(QStringList, results);
    QFETCH(QString, status);
    QFETCH(QString, position);
    QFETCH(QString, focus);
    QFETCH(QString, hint);
    Env env;
    ChineseEnglishPanel panel(env.ctx);
    QVERIFY(showActive(&panel));
    child<QLineEdit>(&panel, "Text1")->setText(query);
    child<QAbstractButton>(&panel, "Command1")->click();
    auto* list = child<QComboBox>(&panel, "Combo1");
    QCOMPARE(items(list), results);
    QCOMPARE(text(&panel, "Label4"), status);
    QCOMPARE(text(&panel, "Label5"), position);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // After every search the progress bar is back at 0.
    QCOMPARE(child<QProgressBar>(&panel, "ProgressBar1")->value(), 0);
    QCOMPARE(env.dialogs.texts(), hint.isEmpty() ? QStringList() : QStringList{hint});
    if (!hint.isEmpty()) {
        QCOMPARE(env.dialogs.shown().first().box.icon, BoxIcon::Information);
    }
}

// A hundredth of the bar per entry: a dictionary of more than 18,000 entries
// fills it and holds it full, and the bar is empty once the search is done.
void PanelsTest::progressStopsAtTheBarsEnd() {
    Env env;
    QByteArray big;
    for (int i = 0; i < 20000; ++i) {
        // 20000 entries: at a hundredth of the bar each, the 180 steps are full after 18000
        // entries, and the 2000 entries after that must not push the value past 180.
        big += "word" + QByteArray::number(i) + "\r\n" + gb("解释") + "\r\n";
    }
    env.folder.write("tmai.bat", big);
    ChineseEnglishPanel panel(env.ctx);
    auto* bar = child<QProgressBar>(&panel, "ProgressBar1");
    QCOMPARE(bar->maximum(), 180);
    QSignalSpy values(bar, &QProgressBar::valueChanged);
    child<QLineEdit>(&panel, "Text1")->setText("解释");
    panel.search();
    int highest = 0;
    // valueChanged records each value the bar had during the search, so the highest one can be
    // found after the bar has been reset.
    for (const QList<QVariant>& v : values) {
        highest = qMax(highest, v.first().toInt());
    }
    QCOMPARE(highest, 180);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(child<QComboBox>(&panel, "Combo1")->count(), 20000);
}

void PanelsTest::resultPositionClearsWhenListLosesFocus() {
    Env env;
    ChineseEnglishPanel panel(env.ctx);
    QVERIFY(showActive(&panel));
    child<QLineEdit>(&panel, "Text1")->setText("好");
    panel.search();
    QCOMPARE(text(&panel, "Label5"), QString("第 1 条"));
    child<QLineEdit>(&panel, "Text1")->setFocus(Qt::TabFocusReason);
    // Moving the focus to Text1 clears the position label.
    QCOMPARE(text(&panel, "Label5"), QString());
    auto* list = child<QComboBox>(&panel, "Combo1");
    list->setFocus(Qt::TabFocusReason);
    // setCurrentIndex and activated together stand for choosing row 1, which shows "第 2 条".
    list->setCurrentIndex(1);
    emit list->activated(1);
    QCOMPARE(text(&panel, "Label5"), QString("第 2 条"));
}

// Work longer than a frame runs on a worker: the caller's frame ticks come
// meanwhile and its timers fire, and a window closed meanwhile is reported
// gone. (Clicks and keys are held back by the event loop's own flag.)
void PanelsTest::longWorkLeavesTheWindowPaintingAndHoldsInput() {
    QLineEdit box;
    box.show();
    int ticks = 0;
    // Atomic because the work reads it on a worker thread while the timer writes it on the UI
    // thread.
    std::atomic<bool> timerFired = false;
    bool doneFirst = false;
    QTimer::singleShot(20, &box, [&] { timerFired = true; });
    // runWithoutFreezing runs the first lambda, calls the second for each frame tick while it
    // waits, and returns whether the window survived.
    QVERIFY(runWithoutFreezing(
        &box,
        [&] {
            QThread::msleep(150);
            // doneFirst would be true only if the 150 ms of work ended before the 20 ms timer had
            // fired.
            doneFirst = !timerFired;
        },
        [&] { ++ticks; }));
    QVERIFY(ticks >= 2);
    QVERIFY(timerFired);
    QVERIFY(!doneFirst);

    auto* doomed = new QLineEdit;
    doomed->show();
    // The window deletes itself after 30 ms, in the middle of the work, so the call must report it
    // gone.
    QTimer::singleShot(30, doomed, [doomed] { delete doomed; });
    QVERIFY(!runWithoutFreezing(doomed, [] { QThread::msleep(150); }));
}

// --- both --------------------------------------------------------------------------

void PanelsTest::navigation_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("button");
    // The same button name can mean different things on the two pages; for example, Command3
    // closes the English–Chinese page but opens 英汉查询 on the Chinese–English page.
    QTest::addColumn<QString>("hubButton");  // empty: the panel closes itself
    QTest::addRow("立即转换到汉英查询 asks the hub for 汉英查询") << true << "Command4"
                                                                  << "汉英查询";
    QTest::addRow("关闭 on the English–Chinese page unloads it") << true << "Command3"
                                                                 << "";
    QTest::addRow("英汉查询") << false << "Command3"
                              << "英汉查询";
    QTest::addRow("汉英查询") << false << "Command7"
                              << "汉英查询";
    QTest::addRow("网络资源") << false << "Command4"
                              << "网络资源";
    QTest::addRow("电子书库") << false << "Command5"
                              << "电子书库";
    QTest::addRow("运行/系统") << false << "Command6"
                               << "运行/系统";
    QTest::addRow("music尽听") << false << "Command8"
                               << "music尽听";
    QTest::addRow("关闭 on the Chinese–English page unloads it") << false << "Command2"
                                                                 << "";
}

void PanelsTest::navigation() {
    QFETCH(bool, english);
    QFETCH(QString, button);
    QFETCH(QString, hubButton);
    Env env;
    // QPointer turns null when the panel is deleted, so closing can be checked without touching a
    // dangling pointer. The static_cast gives both sides of the ?: the same type.
    QPointer<Panel> panel = english ? static_cast<Panel*>(new EnglishChinesePanel(env.ctx))
                                    : new ChineseEnglishPanel(env.ctx);
    panel->show();
    QSignalSpy unloaded(panel.data(), &Panel::unloaded);
    child<QAbstractButton>(panel, button.toLatin1().constData())->click();
    QCOMPARE(env.host.pressed, hubButton.isEmpty() ? QStringList() : QStringList{hubButton});
    // unloaded is emitted only when the panel closes itself; a request to the hub leaves it open.
    QCOMPARE(unloaded.size(), hubButton.isEmpty() ? 1 : 0);
    if (hubButton.isEmpty()) {
        // Polled, because the deletion may come later from the event loop instead of inside
        // click().
        QTRY_VERIFY(panel.isNull());  // deleted on close
    } else {
        // Panels that stay open are deleted here; the QPointer is still valid at this point.
        delete panel;
    }
}

void PanelsTest::tabOrder() {
    Env env;
    EnglishChinesePanel english(env.ctx);
    // Text5, Text6 and Command6 are hidden until login, so tabChain leaves them out. Command4
    // comes last, after the login controls.
    QCOMPARE(
        tabChain(&english, child<QWidget>(&english, "Text1")),
        QStringList({"Text1", "Command1", "Combo1", "Combo2", "Combo3", "Combo4", "Text2",
                     "Command2", "Combo5", "Command3", "Text3", "Text4", "Command5", "Command4"}));
    ChineseEnglishPanel chinese(env.ctx);
    // The Chinese page's chain runs from the query through the result list to every navigation
    // button in order.
    QCOMPARE(tabChain(&chinese, child<QWidget>(&chinese, "Text1")),
             QStringList({"Text1", "Command1", "Combo1", "Command2", "Command3", "Command4",
                          "Command5", "Command6", "Command7", "Command8"}));
}

// The caller owns the new test object.
QObject* makePanelsTest() {
    return new PanelsTest;
}

#include "test_panels.moc"
