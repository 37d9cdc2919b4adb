// The system tools: their rules, the panel driven through its controls with
// a recording fake for the system, and file deletion in a temporary folder.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "appcontext.h"
#include "clock.h"
#include "dialogs.h"
#include "fakesystemservices.h"
#include "filedeletion.h"
#include "linuxsystemservices.h"
#include "panelhost.h"
#include "picturebutton.h"
#include "randomsource.h"
#include "systemtoolspanel.h"
#include "systoolsrules.h"
#include "textcodec.h"

using namespace worvel;

namespace {

class FakeHost : public PanelHost {
public:
    QStringList pressed;
    void pressHubButton(const QString& caption) override { pressed << caption; }
    QSizeF panelOuterTwips(const QString&) override { return {}; }
};

QByteArray crlfLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) {
        out += encodeText(l) + "\r\n";
    }
    return out;
}

// A program folder with a common-commands file, the fakes and a context.
struct Env {
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    FixedSeedRandom random;
    SystemClock clock;
    FakeHost host;
    FakeSystemServices system;
    AppContext ctx;

    explicit Env(const std::optional<QStringList>& commands = QStringList{"first", "hidden", "",
                                                                          "third", "fourth"}) {
        ctx.dialogs = &dialogs;
        ctx.random = &random;
        ctx.clock = &clock;
        ctx.host = &host;
        ctx.dataFolder = folder.path();
        if (commands) {
            writeCommands(*commands);
        }
    }
    void writeCommands(const QStringList& lines) const {
        QDir(folder.path()).mkpath(QStringLiteral("book/其它"));
        QFile f(QDir(folder.path()).filePath(kCommandsFile));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(crlfLines(lines));
    }
    std::unique_ptr<SystemToolsPanel> panel() {
        return std::make_unique<SystemToolsPanel>(ctx, system);
    }
};

template <class T>
T* child(QWidget* panel, const char* name) {
    T* w = panel->findChild<T*>(QString::fromLatin1(name));
    if (!w) {
        qFatal("no control %s", name);
    }
    return w;
}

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

    // ---- CD, run box, delete box, navigation ------------------------------
    void cdButtonsMoveTheTray();
    void runBoxStartsWithoutShellAndEmpties_data();
    void runBoxStartsWithoutShellAndEmpties();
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
    void wildcardMatch_data();
    void wildcardMatch();
    void deleteMatchingFiles_data();
    void deleteMatchingFiles();
    void linuxStartReportsFailure();
};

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
    QVERIFY(env.dialogs.shown().isEmpty());
}

void SysToolsTest::missingCommandsFileStillLoadsTheRest() {
    Env env(std::nullopt);
    auto panel = env.panel();
    QCOMPARE(child<QComboBox>(panel.get(), "Combo1")->count(), 0);
    QCOMPARE(env.dialogs.shown().size(), 1);
    QVERIFY(env.dialogs.shown().first().box.text.contains(QStringLiteral("abc.txt")));
    QCOMPARE(child<QLabel>(panel.get(), "Label2")->text(), QStringLiteral("tester"));
    QCOMPARE(child<QComboBox>(panel.get(), "Combo2")->currentText(), QStringLiteral("800"));
}

void SysToolsTest::loadShowsUserBootModeAndSizeLists_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addRow("normal") << 0 << "Windows运行在普通模式.";
    QTest::addRow("fail-safe") << 1 << "安全模式.";
    QTest::addRow("fail-safe with network") << 2 << "支持网络的安全模式.";
    QTest::addRow("unknown value") << 7 << "Windows运行在普通模式.";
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
    QCOMPARE(widths->currentText(), QStringLiteral("800"));
    QCOMPARE(heights->currentText(), QStringLiteral("768"));
    QVERIFY(env.system.log.isEmpty());
}

void SysToolsTest::cdButtonsMoveTheTray() {
    Env env;
    auto panel = env.panel();
    click(panel.get(), "Command1");
    click(panel.get(), "Command2");
    QCOMPARE(env.system.log, (QStringList{"cd open", "cd close"}));
    QVERIFY(env.dialogs.shown().isEmpty());
}

void SysToolsTest::runBoxStartsWithoutShellAndEmpties_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QStringList>("log");
    QTest::addRow("program with arguments")
        << "xclock -digital" << true << QStringList{"start xclock|-digital"};
    QTest::addRow("quotes group, nothing is expanded")
        << R"(echo "a b" $HOME;rm)" << true << QStringList{"start echo|a b|$HOME;rm"};
    QTest::addRow("a start that fails says nothing")
        << "no-such-program" << false << QStringList{"start no-such-program"};
    QTest::addRow("an empty box starts nothing") << "" << true << QStringList{};
}

void SysToolsTest::runBoxStartsWithoutShellAndEmpties() {
    QFETCH(QString, typed);
    QFETCH(bool, starts);
    QFETCH(QStringList, log);
    Env env;
    env.system.startSucceeds = starts;
    auto panel = env.panel();
    child<QLineEdit>(panel.get(), "Text1")->setText(typed);
    click(panel.get(), "Command3");
    QCOMPARE(env.system.log, log);
    QCOMPARE(child<QLineEdit>(panel.get(), "Text1")->text(), QString());
    QVERIFY(env.dialogs.shown().isEmpty());
}

void SysToolsTest::enterInRunBoxPressesEnter() {
    Env env;
    auto panel = env.panel();
    panel->show();
    auto* box = child<QLineEdit>(panel.get(), "Text1");
    box->setText(QStringLiteral("xeyes"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(env.system.log, QStringList{"start xeyes"});
    QCOMPARE(box->text(), QString());
}

void SysToolsTest::browseStartsTheChosenFileWhole() {
    Env env;
    auto panel = env.panel();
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
    auto panel = env.panel();
    panel->show();
    auto* box = child<QLineEdit>(panel.get(), "Text4");

    // A click into the box opens the open dialog and takes the name.
    env.dialogs.queueFile(QStringLiteral("/tmp/x/old.log"));
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(env.dialogs.shown().size(), 1);
    QCOMPARE(env.dialogs.shown().first().kind, QStringLiteral("openFile"));
    QCOMPARE(box->text(), QStringLiteral("/tmp/x/old.log"));
    // The user edits the name into a pattern.
    box->setText(QStringLiteral("/tmp/x/*.log"));
    env.dialogs.clear();

    env.system.deleteAnswer = {2, 0};
    click(panel.get(), "Command9");
    QCOMPARE(env.system.log, QStringList{"delete /tmp/x/*.log"});
    QCOMPARE(env.dialogs.texts(), QStringList{"删除成功"});
    QCOMPARE(env.dialogs.shown().first().box.icon, BoxIcon::Information);
    QCOMPARE(box->text(), QString());

    // Nothing deleted: no message, the box is emptied all the same.
    env.dialogs.clear();
    env.system.deleteAnswer = {0, 1};
    box->setText(QStringLiteral("/tmp/x/missing"));
    click(panel.get(), "Command9");
    QVERIFY(env.dialogs.shown().isEmpty());
    QCOMPARE(box->text(), QString());

    // An empty box asks the system for nothing.
    click(panel.get(), "Command9");
    QCOMPARE(env.system.log.size(), 2);
}

void SysToolsTest::navigationGoesThroughTheHub() {
    Env env;
    auto panel = env.panel();
    QSignalSpy unloaded(panel.get(), &Panel::unloaded);
    for (const char* b :
         {"Command11", "Command12", "Command15", "Command13", "Command16", "Command14"}) {
        click(panel.get(), b);
    }
    QCOMPARE(env.host.pressed, (QStringList{"英汉查询", "汉英查询", "网络资源", "电子书库",
                                            "music尽听", "运行/系统"}));
    QCOMPARE(unloaded.count(), 0);
    click(panel.get(), "Command6");
    QCOMPARE(unloaded.count(), 1);
    panel.release();  // deleted on close
}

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
    QCOMPARE(box.buttons, code == 1 ? BoxButtons::YesNo : BoxButtons::Ok);
    QCOMPARE(env.system.log.contains(QStringLiteral("reboot")), reboots);
    QCOMPARE(env.system.log.first(), QStringLiteral("mode 1024x768x24"));
}

void SysToolsTest::failedRebootIsReported() {
    Env env;
    env.system.changeAnswer = kDisplayNeedsRestart;
    env.system.rebootAnswer = ServiceResult::failed(QStringLiteral("Access denied"));
    env.dialogs.queueAnswer(BoxAnswer::Yes);
    ResolutionChanger changer(env.system, env.dialogs, nullptr);
    changer.changeRes(800, 600, 24);
    QCOMPARE(env.dialogs.shown().size(), 2);
    QVERIFY(env.dialogs.texts().last().contains(QStringLiteral("Access denied")));
}

void SysToolsTest::undoReturnsToTheSizeBeforeTheLastChange() {
    Env env;
    ResolutionChanger changer(env.system, env.dialogs, nullptr);
    changer.apply(QStringLiteral("1024"), QStringLiteral("768"));
    changer.apply(QStringLiteral("800"), QStringLiteral("600"));
    QCOMPARE(env.system.displaysOpen, 1);  // the first connection was released
    changer.undo();
    QCOMPARE(env.system.log,
             (QStringList{"open display", "mode 1024x768x24", "close display", "open display",
                          "mode 800x600x24", "mode 1024x768x24", "close display"}));
    QCOMPARE(env.system.screen, QSize(1024, 768));
    QCOMPARE(env.system.displaysOpen, 0);

    // A second undo in a row: the released connection is not used again.
    env.system.log.clear();
    env.dialogs.clear();
    changer.undo();
    QVERIFY(env.system.log.isEmpty());
    QVERIFY(env.dialogs.shown().isEmpty());

    // A refused change, then undo: asks again for the unchanged size.
    env.system.changeAnswer = 2;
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
    QCOMPARE(panel->resolution().savedSize(), QSize(0, 0));
}

void SysToolsTest::panelChangesTheTypedSize() {
    Env env;
    env.system.screen = QSize(1280, 1024);
    auto panel = env.panel();
    child<QComboBox>(panel.get(), "Combo2")->setEditText(QStringLiteral("1024"));
    click(panel.get(), "Command5");
    QCOMPARE(env.system.log, (QStringList{"open display", "mode 1024x768x24"}));
    QVERIFY(panel->resolution().holdsDisplay());
    QCOMPARE(panel->resolution().savedSize(), QSize(1280, 1024));
    click(panel.get(), "Command10");
    QCOMPARE(env.system.log.mid(2), (QStringList{"mode 1280x1024x24", "close display"}));
    QCOMPARE(env.dialogs.texts(), (QStringList{"Everything's   ok", "Everything's   ok"}));
}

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
    QCOMPARE(box->text(), QString());
}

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
        QTest::keyClick(b, Qt::Key_Return);
    }
    QTest::qWait(50);
    QCoreApplication::processEvents();
    QCOMPARE(env.system.log, (QStringList{"time 10:15:00", "date 2001-06-15"}));
}

void SysToolsTest::wildcardMatch_data() {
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
    QTest::addRow("brackets are plain characters") << "[ab]*"
                                                   << "a.txt" << false;
    QTest::addRow("brackets match themselves") << "[ab]*"
                                               << "[ab].txt" << true;
    QTest::addRow("back-tracking") << "*a*b"
                                   << "xaybab" << true;
    QTest::addRow("no match at the end") << "*a*b"
                                         << "xaybc" << false;
}

void SysToolsTest::wildcardMatch() {
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, match);
    QCOMPARE(worvel::wildcardMatch(pattern, name), match);
}

void SysToolsTest::deleteMatchingFiles_data() {
    QTest::addColumn<QString>("pattern");  // relative to the temporary folder
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QStringList>("gone");
    QTest::addRow("wildcard match") << "*.txt" << 3 << QStringList{"a.txt", "b.txt", "[ab].txt"};
    QTest::addRow("question mark") << "?.log" << 1 << QStringList{"c.log"};
    QTest::addRow("one name") << "a.txt" << 1 << QStringList{"a.txt"};
    QTest::addRow("hidden names only on a dot pattern") << ".*" << 1 << QStringList{".hidden.txt"};
    QTest::addRow("no match") << "*.doc" << 0 << QStringList{};
    QTest::addRow("missing name") << "nothing.txt" << 0 << QStringList{};
    QTest::addRow("a folder by name is kept") << "dir.txt" << 0 << QStringList{};
    QTest::addRow("star keeps folders and what is in them")
        << "*" << 4 << QStringList{"a.txt", "b.txt", "[ab].txt", "c.log"};
    QTest::addRow("wildcards in the folder part are plain") << "d*/inner.txt" << 0 << QStringList{};
    QTest::addRow("folder ends the name") << "dir.txt/" << 0 << QStringList{};
}

void SysToolsTest::deleteMatchingFiles() {
    QFETCH(QString, pattern);
    QFETCH(int, deleted);
    QFETCH(QStringList, gone);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    const QStringList files{"a.txt", "b.txt",       "[ab].txt",
                            "c.log", ".hidden.txt", "dir.txt/inner.txt"};
    QVERIFY(dir.mkdir(QStringLiteral("dir.txt")));
    for (const QString& f : files) {
        QFile file(dir.filePath(f));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    const DeleteResult r = worvel::deleteMatchingFiles(dir.filePath(pattern));
    QCOMPARE(r.deleted, deleted);
    QCOMPARE(r.failed, 0);
    for (const QString& f : files) {
        QCOMPARE(QFile::exists(dir.filePath(f)), !gone.contains(f));
    }
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("dir.txt"))).isDir());
}

void SysToolsTest::linuxStartReportsFailure() {
    LinuxSystemServices system;
    QVERIFY(!system.startDetached(QStringLiteral("/nonexistent/worvel-no-such-program"), {}));
    QVERIFY(!startCommandLine(system, QStringLiteral("   ")));
    QVERIFY(system.startDetached(QStringLiteral("true"), {QStringLiteral("a b")}));
}

QTEST_MAIN(SysToolsTest)
#include "test_systools.moc"
