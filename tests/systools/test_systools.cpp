// The system tools: their rules, the panel driven through its controls with
// a recording fake for the system, and file deletion in a temporary folder
// whose Trash is temporary too.
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "commandline.h"
#include "dialogs.h"
#include "fakesystemservices.h"
#include "filedeletion.h"
#include "linuxsystemservices.h"
#include "picturebutton.h"
#include "systemtoolspanel.h"
#include "systoolsrules.h"
#include "testcontext.h"
#include "textcodec.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace worvel;

namespace {

// Each line goes through encodeText and is followed by CR LF, the last line included. An empty
// list gives an empty file.
QByteArray crlfLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) {
        out += encodeText(l) + "\r\n";
    }
    return out;
}

// A program folder with a common-commands file, the fakes and a context.
struct Env : TestContext {
    // The program's data folder, removed together with everything in it when the Env goes away.
    QTemporaryDir folder;
    RecordingHost host;
    FakeSystemServices system;

    // nullopt leaves the commands file unwritten. An empty list writes an empty file. The default
    // has five lines, one of them empty.
    explicit Env(const std::optional<QStringList>& commands = QStringList{"first", "hidden", "",
                                                                          "third", "fourth"}) {
        // Assigned before any panel is built, since a panel reads ctx when it is constructed.
        ctx.host = &host;
        ctx.dataFolder = folder.path();
        if (commands) {
            writeCommands(*commands);
        }
    }
    void writeCommands(const QStringList& lines) const {
        // Creates the subfolder first so the open can succeed. A failed QVERIFY here returns only
        // from this helper, not from the test that called it.
        QDir(folder.path()).mkpath(QStringLiteral("book/其它"));
        QFile f(QDir(folder.path()).filePath(kCommandsFile));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(crlfLines(lines));
    }
    // Each call builds a new panel that loads at construction. Settings on the fake system or on
    // dialogs must therefore be made before this is called.
    std::unique_ptr<SystemToolsPanel> panel() {
        return std::make_unique<SystemToolsPanel>(ctx, system);
    }
};

// Finds a control by its object name. A missing name calls qFatal, which stops the whole run
// rather than failing one row.
template <class T>
T* child(QWidget* panel, const char* name) {
    T* w = panel->findChild<T*>(QString::fromLatin1(name));
    if (!w) {
        qFatal("no control %s", name);
    }
    return w;
}

// Returns the item texts in list order. The editable text is not included.
QStringList items(QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) {
        out << c->itemText(i);
    }
    return out;
}

void click(QWidget* panel, const char* button) {
    child<PictureButton>(panel, button)->click();
}

}  // namespace

class SysToolsTest : public QObject {
    Q_OBJECT

private slots:
    // ---- load ---------------------------------------------------------------
    void commonCommands_data();
    void commonCommands();
    void missingCommandsFileStillLoadsTheRest();
    void loadShowsUserBootModeAndSizeLists_data();
    void loadShowsUserBootModeAndSizeLists();
    void sizeBoxesStartAtTheModeInForce_data();
    void sizeBoxesStartAtTheModeInForce();

    // ---- CD, run box, delete box, navigation ------------------------------
    void cdButtonsMoveTheTray();
    void runBoxStartsWithoutShellAndEmpties_data();
    void runBoxStartsWithoutShellAndEmpties();
    void splitCommandLine_data();
    void splitCommandLine();
    void enterInRunBoxPressesEnter();
    void browseStartsTheChosenFileWhole();
    void deleteBox();
    void navigationGoesThroughTheHub();

    // ---- resolution ---------------------------------------------------------
    void pixelsFromText_data();
    void pixelsFromText();
    void changeResBranches_data();
    void changeResBranches();
    void failedRebootIsReported();
    void undoReturnsToTheSizeBeforeTheLastChange();
    void undoWithoutChangeDoesNothing();
    void panelChangesTheTypedSize();

    // ---- clock --------------------------------------------------------------
    void timeRow_data();
    void timeRow();
    void dateRow_data();
    void dateRow();
    void refusedClockIsReported();
    void oneEnterSetsTheClockOnce();

    // ---- deletion on disk ---------------------------------------------------
    void nameMatches_data();
    void nameMatches();
    void deleteOnDisk_data();
    void deleteOnDisk();
    void fileKinds_data();
    void fileKinds();
    void devicesAreNeverAskedFor();
    void trashIsFoundOnTheFilesSystem();
    void linuxStartReportsFailure();
};

// The rows show the loading rule. Empty lines are dropped. With three or more remaining lines the
// second is left out and the third is shown. With only two lines, both stay and nothing is
// selected. Lines keep their blanks.
void SysToolsTest::commonCommands_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("shown");
    QTest::addRow("A,B,C,D with empty lines: A,C,D showing C")
        << QStringList{"A", "", "B", "", "C", "", "", "D", ""} << QStringList{"A", "C", "D"} << "C";
    QTest::addRow("exactly three: first and third, showing the third")
        << QStringList{"x-terminal-emulator", "true", "xclock -digital"}
        << QStringList{"x-terminal-emulator", "xclock -digital"} << "xclock -digital";
    QTest::addRow("lines are taken whole")
        << QStringList{" a ", "b", "  c d  "} << QStringList{" a ", "  c d  "} << "  c d  ";
    QTest::addRow("two lines: both, nothing selected")
        << QStringList{"A", "B"} << QStringList{"A", "B"} << "";
    QTest::addRow("empty file") << QStringList{} << QStringList{} << "";
}

void SysToolsTest::commonCommands() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, listed);
    QFETCH(QString, shown);
    Env env(lines);
    auto panel = env.panel();
    auto* combo = child<QComboBox>(panel.get(), "Combo1");
    QCOMPARE(items(combo), listed);
    QCOMPARE(combo->currentText(), shown);
    // Loading a valid file, even an empty one, never shows a message box.
    QVERIFY(env.dialogs.shown().isEmpty());
}

void SysToolsTest::missingCommandsFileStillLoadsTheRest() {
    // Without the file, one box names it and the list stays empty. The user and the width box are
    // still filled from what the fake reports when the test sets nothing.
    Env env(std::nullopt);
    auto panel = env.panel();
    QCOMPARE(child<QComboBox>(panel.get(), "Combo1")->count(), 0);
    QCOMPARE(env.dialogs.shown().size(), 1);
    QVERIFY(env.dialogs.shown().first().box.text.contains(QStringLiteral("abc.txt")));
    QCOMPARE(child<QLabel>(panel.get(), "Label2")->text(), QStringLiteral("tester"));
    QCOMPARE(child<QComboBox>(panel.get(), "Combo2")->currentText(), QStringLiteral("1600"));
}

// Any value other than 1 or 2 falls back to the normal-mode text, as the row with 7 shows.
void SysToolsTest::loadShowsUserBootModeAndSizeLists_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addRow("normal") << 0 << "系统运行在普通模式.";
    QTest::addRow("fail-safe") << 1 << "安全模式.";
    QTest::addRow("fail-safe with network") << 2 << "支持网络的安全模式.";
    QTest::addRow("unknown value") << 7 << "系统运行在普通模式.";
}

void SysToolsTest::loadShowsUserBootModeAndSizeLists() {
    QFETCH(int, mode);
    QFETCH(QString, text);
    Env env;
    env.system.boot = mode;
    env.system.user = QStringLiteral("李雷");
    auto panel = env.panel();
    QCOMPARE(panel->objectName(), QStringLiteral("Form5"));
    QCOMPARE(panel->windowTitle(), QStringLiteral("运行/系统"));
    QCOMPARE(child<QLabel>(panel.get(), "Label2")->text(), QStringLiteral("李雷"));
    QCOMPARE(child<QLabel>(panel.get(), "Label4")->text(), text);
    auto* widths = child<QComboBox>(panel.get(), "Combo2");
    auto* heights = child<QComboBox>(panel.get(), "Combo3");
    QCOMPARE(items(widths), (QStringList{"640", "800", "1024"}));
    QCOMPARE(items(heights), (QStringList{"480", "768", "1204"}));
    // The fake logs only actions, so an empty log shows that loading reads state without changing
    // anything.
    QVERIFY(env.system.log.isEmpty());
}

// A size missing from the lists goes into the edit fields with index -1. 1024x768 is found at
// width index 2 and height index 1. Without a display, the lists keep their own first choice: 800
// and 768.
void SysToolsTest::sizeBoxesStartAtTheModeInForce_data() {
    QTest::addColumn<bool>("display");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("widthIndex");
    QTest::addColumn<int>("heightIndex");
    QTest::addRow("a size the lists lack stands in the fields")
        << true << QSize(1920, 1080) << "1920" << "1080" << -1 << -1;
    QTest::addRow("a listed size is chosen in the list")
        << true << QSize(1024, 768) << "1024" << "768" << 2 << 1;
    QTest::addRow("no display: the lists' own choice") << false << QSize() << "800" << "768" << 1 << 1;
}

void SysToolsTest::sizeBoxesStartAtTheModeInForce() {
    QFETCH(bool, display);
    QFETCH(QSize, screen);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(int, widthIndex);
    QFETCH(int, heightIndex);
    Env env;
    env.system.displayPresent = display;
    env.system.screen = screen;
    auto panel = env.panel();
    auto* widths = child<QComboBox>(panel.get(), "Combo2");
    auto* heights = child<QComboBox>(panel.get(), "Combo3");
    QCOMPARE(widths->currentText(), width);
    QCOMPARE(heights->currentText(), height);
    QCOMPARE(widths->currentIndex(), widthIndex);
    QCOMPARE(heights->currentIndex(), heightIndex);
    QCOMPARE(items(widths), (QStringList{"640", "800", "1024"}));
    QCOMPARE(items(heights), (QStringList{"480", "768", "1204"}));
    // 确定改变 at once asks for the mode in force: nothing changes.
    if (display) {
        // The mode request always asks for a depth of 24, for example "mode 1920x1080x24" for the
        // first row.
        click(panel.get(), "Command5");
        QVERIFY(env.system.log.contains(
            QStringLiteral("mode %1x%2x24").arg(screen.width()).arg(screen.height())));
    }
}

void SysToolsTest::cdButtonsMoveTheTray() {
    Env env;
    auto panel = env.panel();
    // Command1 opens the tray and Command2 closes it, each logged once in that order.
    click(panel.get(), "Command1");
    click(panel.get(), "Command2");
    QCOMPARE(env.system.log, (QStringList{"cd open", "cd close"}));
    QVERIFY(env.dialogs.shown().isEmpty());
}

void SysToolsTest::runBoxStartsWithoutShellAndEmpties_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QStringList>("log");
    // Rows where no box is expected also expect the run box to be emptied.
    QTest::addColumn<QString>("hint");  // empty: no box, and the run box is emptied
    QTest::addRow("program with arguments")
        << "xclock -digital" << true << QStringList{"start xclock|-digital"} << "";
    QTest::addRow("quotes group, nothing is expanded or chained")
        << R"(echo "a b" $HOME;rm)" << true << QStringList{"start echo|a b|$HOME;rm"} << "";
    QTest::addRow("single quotes group too")
        << "touch '/tmp/single q'" << true << QStringList{"start touch|/tmp/single q"} << "";
    // A failed start shows no box, and the run box is emptied just as on success.
    QTest::addRow("a start that fails says nothing")
        << "no-such-program" << false << QStringList{"start no-such-program"} << "";
    QTest::addRow("an empty box starts nothing") << "" << true << QStringList{} << "";
    // An unmatched quote starts nothing. The typed line stays for correction, and a box titled
    // with the hint text appears.
    QTest::addRow("an open quote starts nothing and keeps the line")
        << "touch '/tmp/single q" << true << QStringList{} << "引号没有配对";
}

void SysToolsTest::runBoxStartsWithoutShellAndEmpties() {
    QFETCH(QString, typed);
    QFETCH(bool, starts);
    QFETCH(QStringList, log);
    QFETCH(QString, hint);
    Env env;
    // Must be set before the click, since the fake reads it when the start is asked for.
    env.system.startSucceeds = starts;
    auto panel = env.panel();
    child<QLineEdit>(panel.get(), "Text1")->setText(typed);
    click(panel.get(), "Command3");
    QCOMPARE(env.system.log, log);
    if (hint.isEmpty()) {
        QCOMPARE(child<QLineEdit>(panel.get(), "Text1")->text(), QString());
        QVERIFY(env.dialogs.shown().isEmpty());
    } else {
        QCOMPARE(child<QLineEdit>(panel.get(), "Text1")->text(), typed);
        QCOMPARE(env.dialogs.shown().size(), 1);
        QCOMPARE(env.dialogs.shown().first().box.title, QStringLiteral("提示"));
        QVERIFY(env.dialogs.texts().first().contains(hint));
    }
}

void SysToolsTest::splitCommandLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("parses");
    QTest::addRow("blanks separate") << "  a   b\tc " << QStringList{"a", "b", "c"} << true;
    QTest::addRow("single quotes keep everything")
        << R"('a b' '$HOME' 'x\y' '"')" << QStringList{"a b", "$HOME", "x\\y", "\""} << true;
    // Inside double quotes a backslash escapes only ", \, $ and `. Before any other character it
    // stays, so "x\y" gives x\y.
    QTest::addRow("double quotes, backslash escapes only \" \\ $ `")
        << R"("a b" "\$HOME" "\"" "x\y" "\\")" << QStringList{"a b", "$HOME", "\"", "x\\y", "\\"}
        << true;
    QTest::addRow("backslash outside quotes")
        << R"(a\ b c\'d)" << QStringList{"a b", "c'd"} << true;
    // Quoted and unquoted parts next to each other form one word. A lone '' gives one empty word.
    QTest::addRow("quotes join with the word around them")
        << R"(pre'fix'"post" '')" << QStringList{"prefixpost", ""} << true;
    QTest::addRow("command substitution stays a word")
        << "echo $(rm -rf ~) `id`" << QStringList{"echo", "$(rm", "-rf", "~)", "`id`"} << true;
    QTest::addRow("; | && > * are no operators")
        << "a;b c|d&&e >f *.txt" << QStringList{"a;b", "c|d&&e", ">f", "*.txt"} << true;
    // A # starts a comment only at the beginning of a word, so the # inside the address is kept.
    QTest::addRow("a # starting a word starts a comment")
        << "open http://x/#top # note" << QStringList{"open", "http://x/#top"} << true;
    QTest::addRow("Chinese words") << "词典 \"中 文\"" << QStringList{"词典", "中 文"} << true;
    QTest::addRow("empty") << "" << QStringList{} << true;
    QTest::addRow("blanks only") << " \t " << QStringList{} << true;
    QTest::addRow("open single quote") << "touch 'a b" << QStringList{} << false;
    QTest::addRow("open double quote") << R"(echo "a)" << QStringList{} << false;
    QTest::addRow("backslash at the end") << R"(echo a\)" << QStringList{} << false;
    // A NUL anywhere refuses the whole line rather than cutting it at the NUL.
    QTest::addRow("a NUL would cut the line short")
        << QStringLiteral("true") + QChar(0) + QStringLiteral(" rm x") << QStringList{} << false;
}

void SysToolsTest::splitCommandLine() {
    QFETCH(QString, line);
    QFETCH(QStringList, words);
    QFETCH(bool, parses);
    // nullopt means refused. The words are compared only for rows that parse.
    const std::optional<QStringList> got = worvel::splitCommandLine(line);
    QCOMPARE(got.has_value(), parses);
    if (parses) {
        QCOMPARE(*got, words);
    }
}

void SysToolsTest::enterInRunBoxPressesEnter() {
    Env env;
    auto panel = env.panel();
    // The panel is shown so the key press reaches the focused line edit.
    panel->show();
    auto* box = child<QLineEdit>(panel.get(), "Text1");
    box->setText(QStringLiteral("xeyes"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    // QTRY_COMPARE keeps checking until the timeout, in case the Return is acted on through the
    // event queue.
    QTRY_COMPARE(env.system.log, QStringList{"start xeyes"});
    QCOMPARE(box->text(), QString());
}

void SysToolsTest::browseStartsTheChosenFileWhole() {
    Env env;
    auto panel = env.panel();
    // A path containing spaces is started as one program with no arguments; no '|' appears in the
    // log entry.
    env.dialogs.queueFile(QStringLiteral("/opt/My Apps/run me"));
    click(panel.get(), "Command4");
    QCOMPARE(env.system.log, QStringList{"start /opt/My Apps/run me"});
    QCOMPARE(child<QLineEdit>(panel.get(), "Text1")->text(), QStringLiteral("/opt/My Apps/run me"));

    // Cancelled: nothing starts, the box keeps its text.
    env.dialogs.queueFile(std::nullopt);
    click(panel.get(), "Command4");
    QCOMPARE(env.system.log.size(), 1);
    QCOMPARE(child<QLineEdit>(panel.get(), "Text1")->text(), QStringLiteral("/opt/My Apps/run me"));
}

void SysToolsTest::deleteBox() {
    Env env;
    QTemporaryDir files;
    // Three empty files, so the pattern below matches exactly two of them.
    for (const char* name : {"old.log", "new.log", "keep.txt"}) {
        QFile f(QDir(files.path()).filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString folder = files.path();
    auto panel = env.panel();
    panel->show();
    auto* box = child<QLineEdit>(panel.get(), "Text4");

    // A click into the box opens the open dialog and takes the name.
    env.dialogs.queueFile(folder + QStringLiteral("/old.log"));
    // A click in the box opens the open-file dialog, and the chosen name is written into the box.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(env.dialogs.shown().size(), 1);
    QCOMPARE(env.dialogs.shown().first().kind, QStringLiteral("openFile"));
    QCOMPARE(box->text(), folder + QStringLiteral("/old.log"));
    env.dialogs.clear();

    // The user edits the name into a pattern: asked first, then moved.
    box->setText(folder + QStringLiteral("/*.log"));
    env.dialogs.queueAnswer(BoxAnswer::Ok);
    // The question lists the count, the folder and the names sorted. Ok then moves new.log before
    // old.log to the Trash, and a success box follows.
    click(panel.get(), "Command9");
    QCOMPARE(env.system.log,
             (QStringList{"trash " + folder + "/new.log", "trash " + folder + "/old.log"}));
    QCOMPARE(env.dialogs.texts(),
             (QStringList{"将 2 个文件移到回收站：\n文件夹：" + folder + "\nnew.log\nold.log",
                          "删除成功"}));
    QCOMPARE(env.dialogs.shown().first().box.buttons, BoxButtons::OkCancel);
    QCOMPARE(env.dialogs.shown().last().box.icon, BoxIcon::Information);
    QCOMPARE(box->text(), QString());

    // A relative name is refused and stays in the box to be corrected.
    env.dialogs.clear();
    env.system.log.clear();
    // A name without a full folder is refused with a hint, and the text stays so it can be
    // corrected.
    box->setText(QStringLiteral("*.log"));
    click(panel.get(), "Command9");
    QVERIFY(env.system.log.isEmpty());
    QCOMPARE(env.dialogs.shown().size(), 1);
    QCOMPARE(env.dialogs.shown().first().box.title, QStringLiteral("提示"));
    QCOMPARE(box->text(), QStringLiteral("*.log"));

    // A file in the program's data folder is never asked for.
    env.dialogs.clear();
    // A name inside the program's data folder is refused before any question, and the box is
    // emptied.
    box->setText(env.folder.path() + QStringLiteral("/book/其它/abc.txt"));
    click(panel.get(), "Command9");
    QVERIFY(env.system.log.isEmpty());
    QVERIFY(env.dialogs.texts().first().contains(QStringLiteral("本程序自己的文件夹")));
    QCOMPARE(box->text(), QString());

    // An empty box asks the system for nothing and says nothing.
    env.dialogs.clear();
    click(panel.get(), "Command9");
    QVERIFY(env.system.log.isEmpty());
    QVERIFY(env.dialogs.shown().isEmpty());
}

void SysToolsTest::navigationGoesThroughTheHub() {
    Env env;
    auto panel = env.panel();
    // Counts emissions of Panel::unloaded, which only the close button should cause.
    QSignalSpy unloaded(panel.get(), &Panel::unloaded);
    for (const char* b :
         {"Command11", "Command12", "Command15", "Command13", "Command16", "Command14"}) {
        click(panel.get(), b);
    }
    // Every button, including the one carrying this panel's own title, goes through the host's
    // press handling and does not switch panels by itself.
    QCOMPARE(env.host.pressed, (QStringList{"英汉查询", "汉英查询", "网络资源", "电子书库",
                                            "music尽听", "运行/系统"}));
    QCOMPARE(unloaded.count(), 0);
    click(panel.get(), "Command6");
    QCOMPARE(unloaded.count(), 1);
    // The panel deletes itself on close, so ownership is given up to avoid a second delete.
    panel.release();  // deleted on close
}

// Leading blanks are skipped and the number at the start is read, ignoring what follows it. Halves
// round to the even neighbour: 1024.5 gives 1024 and 1023.5 gives 1024. No number, or one beyond
// int range, gives 0.
void SysToolsTest::pixelsFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addRow("trailing letters") << "1280abc" << 1280;
    QTest::addRow("leading blanks") << "  800" << 800;
    QTest::addRow("half rounds to even, down") << "1024.5" << 1024;
    QTest::addRow("half rounds to even, up") << "1023.5" << 1024;
    QTest::addRow("no number") << "wide" << 0;
    QTest::addRow("empty") << "" << 0;
    QTest::addRow("beyond 32 bits") << "99999999999" << 0;
}

void SysToolsTest::pixelsFromText() {
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QCOMPARE(worvel::pixelsFromText(text), pixels);
}

// The triple spaces in titles and texts are part of the expected strings and are compared exactly.
void SysToolsTest::changeResBranches_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("answer");  // -1: no question expected
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reboots");
    QTest::addRow("0: done") << 0 << -1 << "It   worked!"
                             << "Everything's   ok" << false;
    QTest::addRow("1, Yes: restart") << 1 << int(BoxAnswer::Yes) << "Info"
                                     << "You've   to   reboot" << true;
    QTest::addRow("1, No: nothing more") << 1 << int(BoxAnswer::No) << "Info"
                                         << "You've   to   reboot" << false;
    QTest::addRow("other: not supported") << 2 << -1 << "Error"
                                          << "Mode   not   supported" << false;
    QTest::addRow("negative: not supported") << -1 << -1 << "Error"
                                             << "Mode   not   supported" << false;
}

void SysToolsTest::changeResBranches() {
    QFETCH(int, code);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, reboots);
    Env env;
    env.system.changeAnswer = code;
    // An answer is queued only for rows that expect a question. The other rows queue nothing.
    if (answer >= 0) {
        env.dialogs.queueAnswer(BoxAnswer(answer));
    }
    ResolutionChanger changer(env.system, env.dialogs, nullptr);
    changer.changeRes(1024, 768, 24);
    QCOMPARE(env.dialogs.shown().size(), 1);
    const MessageBoxSpec box = env.dialogs.shown().first().box;
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, BoxIcon::None);
    QVERIFY(box.systemModal);
    // Only code 1 asks Yes/No. Every other code, 0 and negatives included, shows a single Ok box.
    QCOMPARE(box.buttons, code == 1 ? BoxButtons::YesNo : BoxButtons::Ok);
    QCOMPARE(env.system.log.contains(QStringLiteral("reboot")), reboots);
    // In every branch the mode request comes first, before any reboot.
    QCOMPARE(env.system.log.first(), QStringLiteral("mode 1024x768x24"));
}

void SysToolsTest::failedRebootIsReported() {
    Env env;
    // Takes the restart branch. The user agrees, but the reboot then fails.
    env.system.changeAnswer = kDisplayNeedsRestart;
    env.system.rebootAnswer = ServiceResult::failed(QStringLiteral("Access denied"));
    env.dialogs.queueAnswer(BoxAnswer::Yes);
    ResolutionChanger changer(env.system, env.dialogs, nullptr);
    changer.changeRes(800, 600, 24);
    QCOMPARE(env.dialogs.shown().size(), 2);
    // A second box appears after the question and carries the failure reason.
    QVERIFY(env.dialogs.texts().last().contains(QStringLiteral("Access denied")));
}

void SysToolsTest::undoReturnsToTheSizeBeforeTheLastChange() {
    Env env;
    ResolutionChanger changer(env.system, env.dialogs, nullptr);
    changer.apply(QStringLiteral("1024"), QStringLiteral("768"));
    changer.apply(QStringLiteral("800"), QStringLiteral("600"));
    // The second apply closed the first display connection before opening its own, so only one is
    // open.
    QCOMPARE(env.system.displaysOpen, 1);  // the first connection was released
    changer.undo();
    // The undo asks for 1024x768, the size before the last change, on the connection that is still
    // open, and then closes it.
    QCOMPARE(env.system.log,
             (QStringList{"open display", "mode 1024x768x24", "close display", "open display",
                          "mode 800x600x24", "mode 1024x768x24", "close display"}));
    QCOMPARE(env.system.screen, QSize(1024, 768));
    QCOMPARE(env.system.displaysOpen, 0);

    // A second undo in a row: the released connection is not used again.
    env.system.log.clear();
    env.dialogs.clear();
    // After an undo the connection is gone, so a second undo asks nothing and shows nothing.
    changer.undo();
    QVERIFY(env.system.log.isEmpty());
    QVERIFY(env.dialogs.shown().isEmpty());

    // A refused change, then undo: asks again for the unchanged size.
    env.system.changeAnswer = 2;
    // Code 2 refuses the change, and 1280abc is read as 1280. The screen stays at 1024x768, so the
    // following undo asks again for 1024x768.
    changer.apply(QStringLiteral("1280abc"), QStringLiteral("1204"));
    env.system.changeAnswer = kDisplayChanged;
    changer.undo();
    QCOMPARE(env.system.log, (QStringList{"open display", "mode 1280x1204x24", "mode 1024x768x24",
                                          "close display"}));
    QCOMPARE(env.dialogs.texts(), (QStringList{"Mode   not   supported", "Everything's   ok"}));
}

void SysToolsTest::undoWithoutChangeDoesNothing() {
    Env env;
    auto panel = env.panel();
    click(panel.get(), "Command10");
    QVERIFY(env.system.log.isEmpty());
    QVERIFY(env.dialogs.shown().isEmpty());
    // With no change made, there is no saved size: it reads 0x0.
    QCOMPARE(panel->resolution().savedSize(), QSize(0, 0));
}

void SysToolsTest::panelChangesTheTypedSize() {
    Env env;
    env.system.screen = QSize(1280, 1024);
    auto panel = env.panel();
    child<QComboBox>(panel.get(), "Combo2")->setEditText(QStringLiteral("1024"));
    child<QComboBox>(panel.get(), "Combo3")->setEditText(QStringLiteral("768"));
    click(panel.get(), "Command5");
    QCOMPARE(env.system.log, (QStringList{"open display", "mode 1024x768x24"}));
    QVERIFY(panel->resolution().holdsDisplay());
    // The saved size is the screen size read just before the change, not the size that was typed.
    QCOMPARE(panel->resolution().savedSize(), QSize(1280, 1024));
    click(panel.get(), "Command10");
    // mid(2) skips the open and the first mode request. Undo then restores 1280x1024 and closes
    // the display.
    QCOMPARE(env.system.log.mid(2), (QStringList{"mode 1280x1024x24", "close display"}));
    QCOMPARE(env.dialogs.texts(), (QStringList{"Everything's   ok", "Everything's   ok"}));
}

// The third character must be ':'. 25:00 and ab:cd pass that shape check but are not valid times,
// so a different message names the text. Accepted times are logged with seconds, :00 added when
// missing.
void SysToolsTest::timeRow_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("log");
    QTest::addRow("09:30 is set, silently")
        << "09:30" << QStringList{} << QStringList{"time 09:30:00"};
    QTest::addRow("with seconds") << "23:59:58" << QStringList{} << QStringList{"time 23:59:58"};
    QTest::addRow("9:30: third character is a digit")
        << "9:30" << QStringList{"输入错误"} << QStringList{};
    QTest::addRow("empty") << "" << QStringList{"输入错误"} << QStringList{};
    QTest::addRow("25:00 passes the test but is no time")
        << "25:00" << QStringList{"“25:00”不是有效的时间，格式为hh:mm或hh:mm:ss"} << QStringList{};
    QTest::addRow("ab:cd") << "ab:cd" << QStringList{"“ab:cd”不是有效的时间，格式为hh:mm或hh:mm:ss"}
                           << QStringList{};
}

void SysToolsTest::timeRow() {
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, log);
    Env env;
    auto panel = env.panel();
    auto* box = child<QLineEdit>(panel.get(), "Text2");
    box->setText(typed);
    click(panel.get(), "Command7");
    QCOMPARE(env.dialogs.texts(), messages);
    for (const auto& s : env.dialogs.shown()) {
        QCOMPARE(s.box.title, QStringLiteral("提示"));
        QCOMPARE(s.box.icon, BoxIcon::None);
    }
    QCOMPARE(env.system.log, log);
    // The time box is emptied in every row, whether the time was set or refused.
    QCOMPARE(box->text(), QString());
}

// The shape is mm/dd/yyyy. The year comes from the last four characters, so 01/01/20000 gives 0000
// and the 1980 check rejects it. Month 0 and 02/30 pass the earlier checks but are not valid
// dates.
void SysToolsTest::dateRow_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("log");
    const QString form = QStringLiteral("输入错误,格式为mm/dd/yyyy");
    QTest::addRow("12/31/1999 is set and reported")
        << "12/31/1999"
        << "系统时间已设为:12/31/1999" << QStringList{"date 1999-12-31"};
    QTest::addRow("12-31-1999") << "12-31-1999" << form << QStringList{};
    QTest::addRow("01/01/1979") << "01/01/1979"
                                << "年份不能小于1980" << QStringList{};
    QTest::addRow("1/1/2000") << "1/1/2000" << form << QStringList{};
    QTest::addRow("13/01/2000") << "13/01/2000"
                                << "月份输入错误" << QStringList{};
    QTest::addRow("-1/01/2000") << "-1/01/2000"
                                << "月份输入错误" << QStringList{};
    QTest::addRow("01/01/20000: year 0000") << "01/01/20000"
                                            << "年份不能小于1980" << QStringList{};
    QTest::addRow("empty") << "" << form << QStringList{};
    QTest::addRow("02/30/2000 passes the tests but is no date")
        << "02/30/2000"
        << "“02/30/2000”不是有效的日期，格式为mm/dd/yyyy" << QStringList{};
    QTest::addRow("month 0 passes the tests but is no date")
        << "00/10/2000"
        << "“00/10/2000”不是有效的日期，格式为mm/dd/yyyy" << QStringList{};
}

void SysToolsTest::dateRow() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, log);
    Env env;
    auto panel = env.panel();
    auto* box = child<QLineEdit>(panel.get(), "Text3");
    box->setText(typed);
    click(panel.get(), "Command8");
    // Exactly one box in each row, the success report included.
    QCOMPARE(env.dialogs.texts(), QStringList{message});
    QCOMPARE(env.dialogs.shown().first().box.icon, BoxIcon::None);
    QCOMPARE(env.system.log, log);
    QCOMPARE(box->text(), QString());
}

void SysToolsTest::refusedClockIsReported() {
    Env env;
    env.system.clockAnswer =
        ServiceResult::failed(QStringLiteral("Interactive authentication required."));
    auto panel = env.panel();
    child<QLineEdit>(panel.get(), "Text3")->setText(QStringLiteral("12/31/1999"));
    click(panel.get(), "Command8");
    child<QLineEdit>(panel.get(), "Text2")->setText(QStringLiteral("09:30"));
    click(panel.get(), "Command7");
    const QStringList texts = env.dialogs.texts();
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts[0].contains(QStringLiteral("Interactive authentication required.")));
    // On refusal, the date's success text is replaced by the reason rather than shown as well.
    QVERIFY(!texts[0].contains(QStringLiteral("系统时间已设为")));
    QVERIFY(texts[1].contains(QStringLiteral("Interactive authentication required.")));
    QCOMPARE(child<QLineEdit>(panel.get(), "Text3")->text(), QString());
    QCOMPARE(child<QLineEdit>(panel.get(), "Text2")->text(), QString());
}

void SysToolsTest::oneEnterSetsTheClockOnce() {
    Env env;
    auto panel = env.panel();
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    child<QLineEdit>(panel.get(), "Text2")->setText(QStringLiteral("10:15"));
    child<QLineEdit>(panel.get(), "Text3")->setText(QStringLiteral("06/15/2001"));
    for (const char* name : {"Command7", "Command8"}) {
        auto* b = child<PictureButton>(panel.get(), name);
        b->setFocus();
        // Return on a focused button presses it. The wait and the event processing below let any
        // second activation run before the log is checked.
        QTest::keyClick(b, Qt::Key_Return);
    }
    QTest::qWait(50);
    QCoreApplication::processEvents();
    // Exactly one entry per button shows that a single Return set each field only once.
    QCOMPARE(env.system.log, (QStringList{"time 10:15:00", "date 2001-06-15"}));
}

// The rows follow shell wildcard rules. ? is one character, a Chinese character included. Sets and
// negated sets each match one character. A leading dot must be matched by a dot. Case matters, and
// a star can back-track.
void SysToolsTest::nameMatches_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("match");
    QTest::addRow("star") << "*.txt"
                          << "a.txt" << true;
    QTest::addRow("star matches none") << "a*.txt"
                                       << "a.txt" << true;
    QTest::addRow("question is exactly one") << "?.txt"
                                             << "ab.txt" << false;
    QTest::addRow("question, one Chinese character") << "?.txt"
                                                     << "词.txt" << true;
    QTest::addRow("case counts") << "*.TXT"
                                 << "a.txt" << false;
    QTest::addRow("a set") << "[ab]*"
                           << "b.txt" << true;
    QTest::addRow("a set is one character") << "[ab]*"
                                            << "[ab].txt" << false;
    QTest::addRow("a negated set") << "[!a]*"
                                   << "a.txt" << false;
    QTest::addRow("a backslash makes a bracket plain") << "\\[ab]*"
                                                       << "[ab].txt" << true;
    QTest::addRow("star skips a leading dot") << "*"
                                              << ".profile" << false;
    QTest::addRow("question skips a leading dot") << "?profile"
                                                  << ".profile" << false;
    QTest::addRow("a dot pattern matches a dot name") << ".*"
                                                      << ".profile" << true;
    QTest::addRow("back-tracking") << "*a*b"
                                   << "xaybab" << true;
    QTest::addRow("no match at the end") << "*a*b"
                                         << "xaybc" << false;
}

void SysToolsTest::nameMatches() {
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, match);
    QCOMPARE(worvel::nameMatches(pattern, name), match);
}

namespace {

// A scratch tree for the delete box, with HOME and XDG_DATA_HOME inside it
// (so the Trash is scratch too) and the working folder in its program
// folder, as the installed menu entry sets it:
//   pf/        the named folder: one.tmp two.tmp keep.txt .hidden.tmp
//              sub.tmp/ (a folder), fifo.tmp, sock.tmp, link.tmp -> ../target.txt,
//              dangling.tmp -> nowhere
//   target.txt
//   home/x/    a.tmp b.txt [a].tmp
//   prog/      tmai.bat 900.bat book/其它/abc.txt; proglink -> prog
//   data/      XDG_DATA_HOME
class DeleteScratch {
public:
    // The environment and working folder are saved before they are changed, and the destructor
    // restores them.
    DeleteScratch()
        : oldHome_(qgetenv("HOME")),
          oldData_(qgetenv("XDG_DATA_HOME")),
          oldCwd_(QDir::currentPath()) {
        root = tmp.path();
        for (const char* f :
             {"pf/one.tmp", "pf/two.tmp", "pf/keep.txt", "pf/.hidden.tmp", "pf/sub.tmp/inner.tmp",
              "target.txt", "home/x/a.tmp", "home/x/b.txt", "home/x/[a].tmp", "prog/tmai.bat",
              "prog/900.bat", "prog/book/其它/abc.txt"}) {
            write(QString::fromUtf8(f));
        }
        QDir(root).mkpath(QStringLiteral("data"));
        // ok is true only if all five special entries were made. The && chain stops at the first
        // that fails, and the tests check ok before using the tree.
        ok = ::mkfifo(QFile::encodeName(path("pf/fifo.tmp")).constData(), 0644) == 0 &&
             makeSocket(path("pf/sock.tmp")) &&
             QFile::link(QStringLiteral("../target.txt"), path("pf/link.tmp")) &&
             QFile::link(QStringLiteral("nowhere"), path("pf/dangling.tmp")) &&
             QFile::link(QStringLiteral("prog"), path("proglink"));
        // Pointing HOME here makes ~/x resolve to home/x. XDG_DATA_HOME places the Trash under
        // data/Trash.
        qputenv("HOME", QFile::encodeName(path("home")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
        // The working folder holds .bat files, so a bare pattern would match something if it were
        // resolved there.
        QDir::setCurrent(path("prog"));
    }
    ~DeleteScratch() {
        // The restoring runs in the destructor's body. The members, the temporary folder among
        // them, are destroyed after it.
        QDir::setCurrent(oldCwd_);
        restore("HOME", oldHome_);
        restore("XDG_DATA_HOME", oldData_);
    }

    QString path(const QString& rel) const { return root + u'/' + rel; }
    QString path(const char* rel) const { return path(QString::fromUtf8(rel)); }

    // Every entry outside the Trash, with what it is.
    QMap<QString, QString> snapshot() const {
        // Entries under data are skipped. A link is recorded by its target and anything else by
        // its kind number, so a removal, an addition or a change of kind outside the Trash shows
        // up.
        QMap<QString, QString> out;
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            const QString rel = QDir(root).relativeFilePath(p);
            if (rel == u"data" || rel.startsWith(QStringLiteral("data/"))) {
                continue;
            }
            const QFileInfo info(p);
            out[rel] = info.isSymLink() ? QStringLiteral("link ") + info.symLinkTarget()
                                        : QString::number(int(fileKind(p)));
        }
        return out;
    }
    // The names the Trash holds, and whether each has its information file.
    QStringList trashed() const {
        // Names come back sorted. If any name lacks its .trashinfo, a single message naming it is
        // returned instead, and the comparison then fails on that name.
        const QDir files(path("data/Trash/files"));
        QStringList names = files.entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& n : names) {
            if (!QFile::exists(path("data/Trash/info/") + n + QStringLiteral(".trashinfo"))) {
                return {QStringLiteral("no information file for ") + n};
            }
        }
        return names;
    }

    // Must stay declared first among the data members, since root and the other members are set
    // from it in the constructor body.
    QTemporaryDir tmp;
    QString root;
    // Set by the constructor only after every special entry was made.
    bool ok = false;

private:
    // Each file contains its own relative path. Parent folders are made first.
    void write(const QString& rel) const {
        QDir(root).mkpath(QFileInfo(path(rel)).path());
        QFile f(path(rel));
        if (f.open(QIODevice::WriteOnly)) {
            f.write(rel.toUtf8());
        }
    }
    // The socket file stays on disk after the descriptor is closed. The path must be shorter than
    // sun_path, since the zeroed address supplies the final NUL.
    static bool makeSocket(const QString& at) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray p = QFile::encodeName(at);
        if (fd < 0 || size_t(p.size()) >= sizeof addr.sun_path) {
            return false;
        }
        memcpy(addr.sun_path, p.constData(), p.size());
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);
        return bound;
    }
    // A null value means the variable was unset at the start, so it is unset again rather than set
    // to empty.
    static void restore(const char* name, const QByteArray& value) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    QByteArray oldHome_, oldData_;
    QString oldCwd_;
};

// The real Trash, with refusals put in front of it by file name.
class TrashWithFaults final : public TrashMover {
public:
    explicit TrashWithFaults(TrashMover& real) : real_(real) {}
    // Keyed by file name only, so a fault applies to that name in any folder.
    QHash<QString, TrashResult> faults;

    // A listed name gets its scripted result without touching the disk. Any other name goes to the
    // real Trash.
    TrashResult moveToTrash(const QString& path) override {
        const auto it = faults.constFind(QFileInfo(path).fileName());
        return it != faults.constEnd() ? *it : real_.moveToTrash(path);
    }
    // Permanent removal always reaches the real implementation, so a NoTrash fault followed by Yes
    // really removes the file.
    ServiceResult removeForGood(const QString& path) override { return real_.removeForGood(path); }

private:
    TrashMover& real_;
};

}  // namespace

void SysToolsTest::deleteOnDisk_data() {
    QTest::addColumn<QString>("typed");        // @ stands for the scratch folder
    QTest::addColumn<QStringList>("faults");   // "name=reason", or "name=" for no Trash
    QTest::addColumn<QList<int>>("answers");   // BoxAnswer values for the questions
    QTest::addColumn<QStringList>("trashed");  // what the Trash holds afterwards
    QTest::addColumn<QStringList>("gone");     // what left the scratch tree
    QTest::addColumn<QStringList>("boxes");    // one text per box, in order (contained)
    QTest::addColumn<bool>("keepsText");

    const int ok = int(BoxAnswer::Ok), cancel = int(BoxAnswer::Cancel);
    const int yes = int(BoxAnswer::Yes), no = int(BoxAnswer::No);
    // *.tmp in pf keeps only plain files and links to files. The hidden file, the folder, the
    // FIFO, the socket and the dangling link stay out of this list.
    const QString ask3 =
        QStringLiteral("将 3 个文件移到回收站：\n文件夹：@/pf\nlink.tmp\none.tmp\ntwo.tmp");

    // Where names are taken from.
    QTest::addRow("pattern: plain files and links to files go, after a question")
        << "@/pf/*.tmp" << QStringList{} << QList<int>{ok}
        << QStringList{"link.tmp", "one.tmp", "two.tmp"}
        << QStringList{"pf/link.tmp", "pf/one.tmp", "pf/two.tmp"} << QStringList{ask3, "删除成功"}
        << false;
    QTest::addRow("a cancelled question changes nothing and keeps the name")
        << "@/pf/*.tmp" << QStringList{} << QList<int>{cancel} << QStringList{} << QStringList{}
        << QStringList{ask3} << true;
    // Both names match *.tmp. '[' sorts before 'a', so [a].tmp comes first in the Trash listing.
    QTest::addRow("~/ is the home folder")
        << "~/x/*.tmp" << QStringList{} << QList<int>{ok} << QStringList{"[a].tmp", "a.tmp"}
        << QStringList{"home/x/[a].tmp", "home/x/a.tmp"}
        << QStringList{"将 2 个文件移到回收站：\n文件夹：@/home/x\n", "删除成功"} << false;
    // Refused even though the working folder, prog, holds matching files.
    QTest::addRow("a bare pattern is refused, never taken from the working folder")
        << "*.bat" << QStringList{} << QList<int>{} << QStringList{} << QStringList{}
        << QStringList{"“*.bat”不是完整的路径。\n请写出文件所在的完整文件夹"} << true;
    QTest::addRow("../* is refused") << "../*" << QStringList{} << QList<int>{} << QStringList{}
                                     << QStringList{} << QStringList{"不是完整的路径"} << true;
    QTest::addRow("a .. inside a full path is refused")
        << "@/pf/../target.txt" << QStringList{} << QList<int>{} << QStringList{} << QStringList{}
        << QStringList{"路径中不能有“..”"} << true;
    QTest::addRow("a .. after ~ is refused")
        << "~/../pf/one.tmp" << QStringList{} << QList<int>{} << QStringList{} << QStringList{}
        << QStringList{"路径中不能有“..”"} << true;
    QTest::addRow("a folder that is not there")
        << "@/nowhere/*.tmp" << QStringList{} << QList<int>{} << QStringList{} << QStringList{}
        << QStringList{"找不到文件夹“@/nowhere”"} << false;

    // The program's own folder.
    QTest::addRow("a data file in the program folder")
        << "@/prog/tmai.bat" << QStringList{} << QList<int>{} << QStringList{} << QStringList{}
        << QStringList{"“@/prog”是本程序自己的文件夹"} << false;
    QTest::addRow("the program folder by pattern")
        << "@/prog/*" << QStringList{} << QList<int>{} << QStringList{} << QStringList{}
        << QStringList{"本程序自己的文件夹"} << false;
    QTest::addRow("a folder below the program folder")
        << "@/prog/book/其它/abc.txt" << QStringList{} << QList<int>{} << QStringList{}
        << QStringList{} << QStringList{"本程序自己的文件夹"} << false;
    // The link resolves to the program folder, so the protection still applies.
    QTest::addRow("the program folder through a link")
        << "@/proglink/*.bat" << QStringList{} << QList<int>{} << QStringList{} << QStringList{}
        << QStringList{"本程序自己的文件夹"} << false;

    // What a name is.
    QTest::addRow("a plain file by its name goes without a question")
        << "@/pf/one.tmp" << QStringList{} << QList<int>{} << QStringList{"one.tmp"}
        << QStringList{"pf/one.tmp"} << QStringList{"删除成功"} << false;
    QTest::addRow("a link to a file: the link goes, its target stays")
        << "@/pf/link.tmp" << QStringList{} << QList<int>{} << QStringList{"link.tmp"}
        << QStringList{"pf/link.tmp"} << QStringList{"删除成功"} << false;
    QTest::addRow("a folder stays")
        << "@/pf/sub.tmp" << QStringList{} << QList<int>{} << QStringList{} << QStringList{}
        << QStringList{"“@/pf/sub.tmp”是文件夹，这里只删除文件"} << false;
    QTest::addRow("a name ending in / is a folder")
        << "@/pf/" << QStringList{} << QList<int>{} << QStringList{} << QStringList{}
        << QStringList{"“@/pf”是文件夹"} << false;
    QTest::addRow("a FIFO stays") << "@/pf/fifo.tmp" << QStringList{} << QList<int>{}
                                  << QStringList{} << QStringList{}
                                  << QStringList{"“@/pf/fifo.tmp”不是普通文件，没有删除"} << false;
    QTest::addRow("a socket stays")
        << "@/pf/sock.tmp" << QStringList{} << QList<int>{} << QStringList{} << QStringList{}
        << QStringList{"“@/pf/sock.tmp”不是普通文件"} << false;
    QTest::addRow("a dangling link stays")
        << "@/pf/dangling.tmp" << QStringList{} << QList<int>{} << QStringList{} << QStringList{}
        << QStringList{"“@/pf/dangling.tmp”不是普通文件"} << false;
    // An existing name is taken literally before its brackets could be read as a set, and a single
    // named file needs no question.
    QTest::addRow("an existing name with wildcard characters is that one file")
        << "~/x/[a].tmp" << QStringList{} << QList<int>{} << QStringList{"[a].tmp"}
        << QStringList{"home/x/[a].tmp"} << QStringList{"删除成功"} << false;
    // A dot pattern matches the hidden file but never . or ..; a pattern still asks first, even
    // for one file.
    QTest::addRow("hidden files only for a dot pattern")
        << "@/pf/.*" << QStringList{} << QList<int>{ok} << QStringList{".hidden.tmp"}
        << QStringList{"pf/.hidden.tmp"} << QStringList{"将 1 个文件移到回收站", "删除成功"}
        << false;
    QTest::addRow("an exact name that is not there")
        << "@/pf/none.tmp" << QStringList{} << QList<int>{} << QStringList{} << QStringList{}
        << QStringList{"找不到文件“@/pf/none.tmp”"} << false;
    // The whole name, NUL included, is looked up and not found. The message shows the text up to
    // the NUL.
    QTest::addRow("a NUL in the name does not cut it short")
        << QStringLiteral("@/pf/one.tmp") + QChar(0) + QStringLiteral("x") << QStringList{}
        << QList<int>{} << QStringList{} << QStringList{} << QStringList{"找不到文件“@/pf/one.tmp"}
        << false;
    QTest::addRow("a pattern that matches no plain file")
        << "@/pf/*.doc" << QStringList{} << QList<int>{} << QStringList{} << QStringList{}
        << QStringList{"文件夹“@/pf”中没有与“*.doc”相符的文件"} << false;

    // When the Trash says no.
    QTest::addRow("one undeletable file among deletable ones is reported")
        << "@/pf/*.tmp" << QStringList{"two.tmp=Operation not permitted"} << QList<int>{ok}
        << QStringList{"link.tmp", "one.tmp"} << QStringList{"pf/link.tmp", "pf/one.tmp"}
        << QStringList{ask3, "删除了 2 个文件，1 个没有删除：\ntwo.tmp：Operation not permitted"}
        << false;
    QTest::addRow("the undeletable file alone is reported")
        << "@/pf/two.tmp" << QStringList{"two.tmp=Operation not permitted"} << QList<int>{}
        << QStringList{} << QStringList{}
        << QStringList{"没有删除“@/pf/two.tmp”：Operation not permitted"} << false;
    // A pattern asks first even when it matches one file. The failure box then names that file
    // with its reason.
    QTest::addRow("a pattern's one match that fails is named with its reason")
        << "@/pf/t*.tmp" << QStringList{"two.tmp=Operation not permitted"} << QList<int>{ok}
        << QStringList{} << QStringList{}
        << QStringList{"将 1 个文件移到回收站", "没有删除“@/pf/two.tmp”：Operation not permitted"}
        << false;
    // No Trash for the file: after Yes it is removed for good, so it is gone from the tree yet
    // absent from the Trash.
    QTest::addRow("no Trash for it: removed for good once the user agrees")
        << "@/pf/one.tmp" << QStringList{"one.tmp="} << QList<int>{yes} << QStringList{}
        << QStringList{"pf/one.tmp"}
        << QStringList{"没有回收站：\n@/pf/one.tmp\n要永久删除吗？", "删除成功"} << false;
    // Ok answers the question for the pattern, and No refuses removing one.tmp for good. The other
    // two are trashed and the summary reports the kept file.
    QTest::addRow("no Trash for it: kept when the user says no")
        << "@/pf/*.tmp" << QStringList{"one.tmp="} << QList<int>{ok, no}
        << QStringList{"link.tmp", "two.tmp"} << QStringList{"pf/link.tmp", "pf/two.tmp"}
        << QStringList{ask3, "要永久删除吗？",
                       "删除了 2 个文件，1 个没有删除：\none.tmp：没有回收站，已保留"}
        << false;
}

void SysToolsTest::deleteOnDisk() {
    QFETCH(QString, typed);
    QFETCH(QStringList, faults);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, trashed);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, boxes);
    QFETCH(bool, keepsText);
    DeleteScratch scratch;
    QVERIFY(scratch.tmp.isValid());
    QVERIFY(scratch.ok);
    // Replaces every @ in a row's text with the scratch root.
    const auto at = [&scratch](QString s) { return s.replace(u'@', scratch.root); };

    LinuxSystemServices system;
    // Wraps the real Trash under the scratch data folder, with the row's faults in front of it.
    TrashWithFaults trash(system);
    for (const QString& f : faults) {
        // "two.tmp=Operation not permitted" gives the name two.tmp and that reason. "one.tmp="
        // gives an empty reason, which means no Trash.
        const QString name = f.section(u'=', 0, 0), reason = f.section(u'=', 1);
        trash.faults[name] = reason.isEmpty() ? TrashResult{TrashResult::NoTrash, {}}
                                              : TrashResult{TrashResult::Failed, reason};
    }
    ScriptedDialogs dialogs;
    for (int a : answers) {
        dialogs.queueAnswer(BoxAnswer(a));
    }

    // Taken before the call. The expected entries are then removed from it, and everything else
    // must be left exactly as it was.
    QMap<QString, QString> expected = scratch.snapshot();
    const bool emptied =
        deleteFromBox(trash, dialogs, nullptr, at(typed), QDir::homePath(), {scratch.path("prog")});

    QCOMPARE(scratch.trashed(), trashed);
    for (const QString& g : gone) {
        QVERIFY2(expected.remove(g) == 1, qPrintable(g));
    }
    QCOMPARE(scratch.snapshot(), expected);
    if (trashed.contains(QStringLiteral("link.tmp"))) {
        // A trashed link stays a link in the Trash; it is not replaced by its target.
        QVERIFY(QFileInfo(scratch.path("data/Trash/files/link.tmp")).isSymLink());
    }
    const QStringList texts = dialogs.texts();
    QCOMPARE(texts.size(), boxes.size());
    for (int i = 0; i < boxes.size(); ++i) {
        QVERIFY2(texts[i].contains(at(boxes[i])), qPrintable(texts[i]));
        QCOMPARE(dialogs.shown()[i].box.title, QStringLiteral("提示"));
        // Enter must not remove a file for good.
        QCOMPARE(dialogs.shown()[i].box.safeDefault, texts[i].contains(u"永久删除"));
    }
    // deleteFromBox returns true when the box should be emptied.
    QCOMPARE(emptied, !keepsText);
}

void SysToolsTest::fileKinds_data() {
    QTest::addColumn<QString>("rel");  // in the scratch tree, or an absolute path
    QTest::addColumn<int>("kind");
    QTest::addRow("plain file") << "pf/one.tmp" << int(FileKind::PlainFile);
    QTest::addRow("link to a file") << "pf/link.tmp" << int(FileKind::LinkToFile);
    QTest::addRow("dangling link") << "pf/dangling.tmp" << int(FileKind::DanglingLink);
    QTest::addRow("folder") << "pf/sub.tmp" << int(FileKind::Folder);
    // A link to a folder counts as a folder, like the folder itself.
    QTest::addRow("link to a folder") << "proglink" << int(FileKind::Folder);
    QTest::addRow("FIFO") << "pf/fifo.tmp" << int(FileKind::Special);
    QTest::addRow("socket") << "pf/sock.tmp" << int(FileKind::Special);
    // An absolute path is used as it is, outside the scratch tree.
    QTest::addRow("character device") << "/dev/null" << int(FileKind::Special);
    QTest::addRow("missing") << "pf/none" << int(FileKind::Missing);
}

void SysToolsTest::fileKinds() {
    QFETCH(QString, rel);
    QFETCH(int, kind);
    DeleteScratch scratch;
    QVERIFY(scratch.ok);
    QCOMPARE(int(fileKind(rel.startsWith(u'/') ? rel : scratch.path(rel))), kind);
}

void SysToolsTest::devicesAreNeverAskedFor() {
    // Only a dry check: the recording fake stands where the Trash would be.
    FakeSystemServices system;
    ScriptedDialogs dialogs;
    QVERIFY(deleteFromBox(system, dialogs, nullptr, QStringLiteral("/dev/null"), {}, {}));
    QVERIFY(deleteFromBox(system, dialogs, nullptr, QStringLiteral("/dev/nul?"), {}, {}));
    QVERIFY(system.log.isEmpty());
    QCOMPARE(dialogs.texts(), (QStringList{"“/dev/null”不是普通文件，没有删除。",
                                           "文件夹“/dev”中没有与“nul?”相符的文件。"}));
    // planDelete leaves device files out of a pattern's matches, shown here with /dev/null.
    QCOMPARE(planDelete(QStringLiteral("/dev/*"), {}, {}).files.contains("/dev/null"), false);
}

void SysToolsTest::trashIsFoundOnTheFilesSystem() {
    DeleteScratch scratch;
    QVERIFY(scratch.ok);
    const QString file = scratch.path("pf/one.tmp");
    // The root of the filesystem that holds the scratch tree.
    const QString top = QStorageInfo(scratch.root).rootPath();
    const QString uid = QString::number(::getuid());
    // The negative case is checked only if that filesystem has no top-level Trash of this user's,
    // since an existing one would make the answer true.
    if (!QFileInfo::exists(top + "/.Trash-" + uid) && !QFileInfo::exists(top + "/.Trash/" + uid)) {
        QVERIFY(!trashOnSameFilesystem(file));  // no Trash made yet
    }
    QVERIFY(QDir(scratch.root).mkpath(QStringLiteral("data/Trash/files")));
    // The home Trash, under XDG_DATA_HOME, lies on the same filesystem as the file, so the answer
    // turns true once it exists.
    QVERIFY(trashOnSameFilesystem(file));
    // A file on another filesystem with no Trash of its own: only looked at.
    QVERIFY(!trashOnSameFilesystem(QStringLiteral("/proc/version")));
}

void SysToolsTest::linuxStartReportsFailure() {
    LinuxSystemServices system;
    // A missing program makes startDetached return false rather than start anything.
    QVERIFY(!system.startDetached(QStringLiteral("/nonexistent/worvel-no-such-program"), {}));
    // startCommandLine tells apart blanks only, a start that failed, a line that cannot be split,
    // and a start that worked.
    QCOMPARE(startCommandLine(system, QStringLiteral("   ")), RunResult::NothingToRun);
    QCOMPARE(startCommandLine(system, QStringLiteral("/nonexistent/worvel-no-such-program")),
             RunResult::NotStarted);
    QCOMPARE(startCommandLine(system, QStringLiteral("true 'a b")), RunResult::CannotParse);
    QCOMPARE(startCommandLine(system, QStringLiteral("true 'a b'")), RunResult::Started);
}

// The panel tests create widgets, so a full application object is needed.
QTEST_MAIN(SysToolsTest)
#include "test_systools.moc"
