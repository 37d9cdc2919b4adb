/*
 * Tests the setup program that copies a program folder into a user's data home. Most tests build a
 * fake source folder, drive a SetupWindow by clicking its buttons with scripted dialogs and a
 * launcher that only records paths, then check the installed files, menu entry, icons, boxes shown
 * and step label. Dictionary merging is checked directly on bytes, and each case is merged a
 * second time to show that a repeat install changes nothing. Failure rows plant files, folders,
 * links, FIFOs, a lock or a read-only folder where the installer writes, and expect it to stop at
 * a known step without writing through links.
 */
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <atomic>

#include "addwords.h"
#include "dialogs.h"
#include "dictionarymerge.h"
#include "dictionarysearch.h"
#include "installer.h"
#include "menuentry.h"
#include "setupwindow.h"
#include "textcodec.h"
#include "twips.h"
#include "wordlists.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace worvel;

namespace {

// Forwards to encodeText, so every expected dictionary byte in these tests comes from the same
// encoder and compares equal to its output.
QByteArray gbk(const QString& text) {
    return encodeText(text);
}

// A dictionary in the shipped form: pairs of GBK lines ending in CR LF.
QByteArray dictionary(const QStringList& lines) {
    QByteArray out;
    // Every line gets CR LF, the last one included, so {"a","b"} gives "a\r\nb\r\n". An empty
    // string gives a bare CR LF, which is how a key without an explanation is written.
    for (const QString& l : lines) {
        out += gbk(l) + "\r\n";
    }
    return out;
}

// Alternating key and explanation, three pairs: the shipped dictionary that the merge rows and the
// install tests build on.
const QStringList kShippedWords = {"apple", "苹果", "book", "书", "cat", "猫"};

bool writeFile(const QString& path, const QByteArray& bytes) {
    // Parent folders come first so names such as plugins/libworvelweb.so can be written. If mkpath
    // fails, the open below fails and the caller's QVERIFY reports it.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // An unreadable file reads as a marker rather than as empty, so a missing installed file never
    // matches an empty source file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Every file below folder, relative to it.
QStringList filesBelow(const QString& folder) {
    QStringList names;
    // Hidden and System are included so dot-files, FIFOs and broken links are listed too. Names
    // are made relative and sorted so they can be compared with a sorted expected list.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        names << QDir(folder).relativeFilePath(it.next());
    }
    names.sort();
    return names;
}

// A program folder as the build assembles it: the table's files, the
// helper program, a plugin, the licence, setup itself, and a playlist, a
// login and a dictionary lock left there by whoever ran the program from it. A file name may
// hold a backslash, spaces and Chinese, and start with a colon (joined by
// hand below: QDir takes such a name for a resource path).
const QStringList kExtras = {"ECDICT-LICENSE.txt", "plugins/libworvelweb.so", "worvel-passwd",
                             "notes\\v1 说明.txt", ":colon first.txt"};

void makeSource(const QString& folder) {
    for (const InstallStep& s : installSteps()) {
        if (s.kind == InstallStep::CopyFile) {
            // Each copied file holds its own name, so a byte compare also catches two files
            // swapped during install.
            QVERIFY(writeFile(QDir(folder).filePath(s.name), s.name.toUtf8()));
        }
    }
    QVERIFY(writeFile(QDir(folder).filePath(kDictionaryFile), dictionary(kShippedWords)));
    for (const QString& name :
         kExtras + QStringList{"setup", "jilu.bat", "worvel.ini", "tmai.bat.lock"}) {
        // The names are joined by hand, unlike the lines above, because of the colon-first name in
        // kExtras.
        QVERIFY(writeFile(folder + "/" + name, "source " + name.toUtf8()));
    }
    for (const QString& exe : {kInstalledProgram, QStringLiteral("worvel-passwd")}) {
        // The program and the helper get execute rights here so the first install test can check
        // that the copies keep them.
        QFile::setPermissions(QDir(folder).filePath(exe), QFile::Permissions(0x7755));
    }
}

// Everything one install leaves behind: the scripted dialogs, each path handed to the launcher,
// and the step label's text after the click.
struct Run {
    ScriptedDialogs dialogs;
    QStringList started;
    QString step;
};

// Presses 安装 in a setup window installing source into dataHome.
void install(Run& run, const QString& source, const QString& dataHome) {
    // The launcher captures run by reference. That is sound only because the window is destroyed
    // before install returns.
    auto* w =
        new SetupWindow(run.dialogs, Installer(source, dataHome, "setup"), [&](const QString& p) {
            run.started << p;
            return true;
        });
    // The QPointer turns null if the window destroyed itself during the click, so it is not
    // deleted a second time.
    QPointer<SetupWindow> guard(w);
    w->findChild<QPushButton*>("Command1")->click();
    // Read right after the click, while the window still exists. The label holds the status of the
    // last step that finished.
    run.step = w->findChild<QLabel*>("Label4")->text();
    if (guard) {
        delete w;
    }
}

}  // namespace

// Each slot that has a _data partner runs once per row added there.
class TestSetup : public QObject {
    Q_OBJECT
private slots:
    void firstInstallIntoFreshAccount();
    void secondInstallKeepsTheUsersFiles();
    void mergeDictionary_data();
    void mergeDictionary();
    void failureStopsAtItsStep_data();
    void failureStopsAtItsStep();
    void desktopEntryValidates_data();
    void desktopEntryValidates();
    void pathLabelFits_data();
    void pathLabelFits();
    void cancelTouchesNothing();
    void installWhileWordsAreAdded();
};

void TestSetup::firstInstallIntoFreshAccount() {
    QTemporaryDir src, root;
    makeSource(src.path());
    // A fresh account: not even the parents of the data home exist.
    const QString home = root.filePath("account/.local/share");
    Run run;
    QStringList statuses;
    // A dry run into a separate folder collects every step's status through the callback, giving
    // the step count and the first status without any window.
    QVERIFY(Installer(src.path(), root.filePath("dry"), "setup")
                .run([&](const InstallStep& s) { statuses << s.status; })
                .ok);
    QCOMPARE(statuses.size(), 17);
    QCOMPARE(statuses.first(), QString("english文件夹复制完毕"));

    install(run, src.path(), home);
    const QString target = home + "/english";
    const QString program = target + "/Worvel";
    QCOMPARE(run.step, QString("ipconf.bat复制完毕"));
    // A success shows exactly two boxes, a completion box without an icon and then a reminder,
    // both naming the program path. The launcher is started once with that same path.
    QCOMPARE(run.dialogs.shown().size(), 2);
    QCOMPARE(run.dialogs.shown()[0].box.title, QString("安装"));
    QCOMPARE(run.dialogs.shown()[0].box.text, "安装完毕,源程序在 " + program);
    QCOMPARE(run.dialogs.shown()[0].box.icon, BoxIcon::None);
    QCOMPARE(run.dialogs.shown()[1].box.title, QString("提示"));
    QCOMPARE(run.dialogs.shown()[1].box.text, "请记住,源程序在 " + program);
    QCOMPARE(run.started, QStringList{program});

    // The whole program folder but setup and the files that belong to a
    // user, byte for byte; the programs stay executable.
    QStringList expected = {"1qian.bat"};
    for (const InstallStep& s : installSteps()) {
        if (s.kind == InstallStep::CopyFile) {
            expected << s.name;
        }
    }
    expected += kExtras;
    // A name that is both copied by a step and listed in kExtras would otherwise appear twice and
    // never match filesBelow's single entry.
    expected.removeDuplicates();
    expected.sort();
    QCOMPARE(filesBelow(target), expected);
    for (const QString& name : expected) {
        QCOMPARE(readFile(target + "/" + name), readFile(src.path() + "/" + name));
    }
    QVERIFY(QFileInfo(program).isExecutable());
    QVERIFY(QFileInfo(target + "/worvel-passwd").isExecutable());

    // The menu entry and its icon; nothing else outside the install folder.
    QStringList everything = {
        "applications/worvel.desktop", "icons/hicolor/128x128/apps/worvel.png",
        "icons/hicolor/48x48/apps/worvel.png", "icons/hicolor/scalable/apps/worvel.svg"};
    for (const QString& name : expected) {
        everything << "english/" + name;
    }
    everything.sort();
    QCOMPARE(filesBelow(home), everything);
    // The root holds only the account and the dry-run folder, so nothing was written beside the
    // data home.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({"account", "dry"}));
    const QByteArray entry = readFile(home + "/applications/worvel.desktop");
    // The Exec value must be the quoted program path on a line of its own.
    QVERIFY(entry.contains("\nExec=\"" + program.toUtf8() + "\"\n"));
    QVERIFY(entry.contains("\nIcon=worvel\n"));
    QCOMPARE(QImage(home + "/icons/hicolor/48x48/apps/worvel.png").size(), QSize(48, 48));
}

void TestSetup::secondInstallKeepsTheUsersFiles() {
    QTemporaryDir src, home;
    makeSource(src.path());
    const QString target = home.filePath("english");
    Run first;
    install(first, src.path(), home.path());
    QCOMPARE(first.started.size(), 1);

    // The user adds words with the program, sets a password and builds a
    // playlist.
    const QString dict = target + "/tmai.bat";
    // apple is added again with another explanation, so the dictionary holds two apple pairs.
    QCOMPARE(appendWord(dict, "zebra", "斑马"), AppendResult::Written);
    QCOMPARE(appendWord(dict, "apple", "苹果公司"), AppendResult::Written);
    QCOMPARE(appendWord(dict, "aardvark", "土豚"), AppendResult::Written);
    QVERIFY(writeFile(target + "/worvel.ini", "[addwords]\r\nuser=me\r\n"));
    QVERIFY(writeFile(target + "/jilu.bat", gbk("/music/歌.mp3\r\n")));
    const QByteArray ini = readFile(target + "/worvel.ini");
    const QByteArray playlist = readFile(target + "/jilu.bat");

    // A new version ships one word more and other phrases.
    QVERIFY(writeFile(QDir(src.path()).filePath("tmai.bat"),
                      dictionary(kShippedWords + QStringList{"dog", "狗"})));
    QVERIFY(writeFile(QDir(src.path()).filePath("rich.bat"), "new phrases"));

    Run second;
    install(second, src.path(), home.path());
    QCOMPARE(second.step, QString("ipconf.bat复制完毕"));
    QCOMPARE(second.started.size(), 1);
    QCOMPARE(readFile(target + "/worvel.ini"), ini);
    QCOMPARE(readFile(target + "/jilu.bat"), playlist);
    QCOMPARE(readFile(target + "/rich.bat"), QByteArray("new phrases"));
    // Expected order: the new shipped file first, then the user's pairs in the order they were
    // appended, the second apple kept as its own pair.
    QCOMPARE(readFile(dict),
             dictionary(kShippedWords + QStringList{"dog", "狗", "zebra", "斑马", "apple",
                                                    "苹果公司", "aardvark", "土豚"}));
    // The program finds both the new shipped word and the user's.
    QCOMPARE(lookupWord(dict, "dog").explanation, QString("狗"));
    QCOMPARE(lookupWord(dict, "zebra").explanation, QString("斑马"));
    QCOMPARE(lookupWord(dict, "aardvark").explanation, QString("土豚"));
    // The user's apple explanation shows up among the similar entries, written as the key, four
    // spaces and the explanation.
    QVERIFY(lookupWord(dict, "apple").similar.contains("apple    苹果公司"));

    // Installing once more changes nothing: the user's words are not
    // doubled.
    const QByteArray before = readFile(dict);
    // A plain Installer with no status callback; installing an identical source again must leave
    // the dictionary byte-identical.
    QVERIFY(Installer(src.path(), home.path()).run({}).ok);
    QCOMPARE(readFile(dict), before);
}

void TestSetup::mergeDictionary_data() {
    // Per row: the installed bytes, the newly shipped bytes, the expected merge and how many user
    // pairs were carried after the shipped file.
    QTest::addColumn<QByteArray>("installed");
    QTest::addColumn<QByteArray>("shipped");
    QTest::addColumn<QByteArray>("merged");
    QTest::addColumn<int>("carried");
    const QByteArray shipped = dictionary(kShippedWords);
    QTest::addRow("no installed dictionary") << QByteArray() << shipped << shipped << 0;
    QTest::addRow("the same version, untouched") << shipped << shipped << shipped << 0;
    QTest::addRow("words added keep their order")
        << shipped + dictionary({"zoo", "动物园", "ant", "蚂蚁"}) << shipped
        << shipped + dictionary({"zoo", "动物园", "ant", "蚂蚁"}) << 2;
    // A carried pair is judged by key and explanation together: cat with a new explanation is kept
    // even though cat is shipped.
    QTest::addRow("a shipped word with the user's explanation")
        << shipped + dictionary({"cat", "小猫"}) << shipped << shipped + dictionary({"cat", "小猫"})
        << 1;
    // dog/狗 is now in the shipped file in identical form, so only zoo is carried.
    QTest::addRow("an added word the new version ships is not doubled")
        << shipped + dictionary({"dog", "狗", "zoo", "动物园"})
        << shipped + dictionary({"dog", "狗"})
        << shipped + dictionary({"dog", "狗", "zoo", "动物园"}) << 1;
    // The old apple/苹菓 differs from the shipped apple/苹果, so it is carried after the new file
    // rather than lost.
    QTest::addRow("an entry the new version changed is kept")
        << dictionary({"apple", "苹菓", "book", "书"})
        << dictionary({"apple", "苹果", "book", "书"})
        << dictionary({"apple", "苹果", "book", "书", "apple", "苹菓"}) << 1;
    // The shipped file lacks its final CR LF, yet the expected merge contains it, so the merge
    // adds the break before the carried zoo pair.
    QTest::addRow("shipped file without a last line break")
        << shipped + dictionary({"zoo", "动物园"}) << shipped.chopped(2)
        << shipped + dictionary({"zoo", "动物园"}) << 1;
    // A lone CR also ends a line, and the key lonely at the end gets an empty explanation. Output
    // is normalised to CR LF, giving 2 carried pairs.
    QTest::addRow("CR-only lines and a last key without explanation")
        << shipped + "zoo\r" + gbk("动物园") + "\rlonely" << shipped
        << shipped + dictionary({"zoo", "动物园", "lonely", ""}) << 2;
    QTest::addRow("blank pairs hold nothing") << shipped + "\r\n\r\n\r\n"
                                              << shipped << shipped << 0;
    QTest::addRow("bytes that are no GBK stay as they were")
        << shipped + QByteArray("bad\xff\r\n\x81\x30\r\n") << shipped
        << shipped + QByteArray("bad\xff\r\n\x81\x30\r\n") << 1;
    // A bare LF is not a line break: "a\nb" is a key and "c" its explanation, a pair the shipped
    // file lacks.
    QTest::addRow("a line feed inside a line is part of it")
        << dictionary({"a", "b\nc"}) + QByteArray("a\nb\r\nc\r\n") << dictionary({"a", "b\nc"})
        << dictionary({"a", "b\nc"}) + QByteArray("a\nb\r\nc\r\n") << 1;
    // The user's pairs must stay pairs after a shipped key that lacks its
    // explanation, or every carried line would shift by one.
    QTest::addRow("shipped file ending in a key alone")
        << shipped + dictionary({"zoo", "动物园"}) << shipped + "lonely\r\n"
        << shipped + "lonely\r\n\r\n" + dictionary({"zoo", "动物园"}) << 1;
    QTest::addRow("shipped file ending in a key alone, no line break")
        << shipped + dictionary({"zoo", "动物园"}) << shipped + "lonely"
        << shipped + "lonely\r\n\r\n" + dictionary({"zoo", "动物园"}) << 1;
    // The shipped file ends in a lone CR and the carried key begins with LF. The merge must
    // complete the shipped CR LF itself; appending "\nzoo" right after the CR would form a CR LF
    // and drop the key's LF on the next merge.
    QTest::addRow("shipped file ending in a lone CR, added key starting with LF")
        << shipped + "\nzoo\r\n" + gbk("动物园") + "\r\n"
        << shipped.chopped(1) << shipped + "\nzoo\r\n" + gbk("动物园") + "\r\n"
        << 1;
}

void TestSetup::mergeDictionary() {
    QFETCH(QByteArray, installed);
    QFETCH(QByteArray, shipped);
    QFETCH(QByteArray, merged);
    QFETCH(int, carried);
    const MergedDictionary result = worvel::mergeDictionary(installed, shipped);
    QCOMPARE(result.bytes, merged);
    QCOMPARE(result.carried, carried);
    // Installing the same version again changes nothing.
    const MergedDictionary again = worvel::mergeDictionary(result.bytes, shipped);
    QCOMPARE(again.bytes, merged);
    QCOMPARE(again.carried, carried);
}

void TestSetup::failureStopsAtItsStep_data() {
    // setUp is "<kind> <path>". failedStep is the index the installer reports, 0 meaning the
    // install folder itself.
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<int>("failedStep");
    QTest::addColumn<QString>("named");  // the file the box must name
    // One past the last install step: the menu entry comes after the copy steps.
    const int menu = installSteps().size();
    QTest::addRow("missing source file") << "missing tmai.bat" << 10 << "tmai.bat";
    QTest::addRow("missing program") << "missing Worvel" << 12 << "Worvel";
    QTest::addRow("a file where the install folder goes") << "file english" << 0 << "english";
    QTest::addRow("a file where a folder goes") << "file book" << 1 << "english/book";
    QTest::addRow("a folder where a file goes") << "folder rich.bat" << 7 << "rich.bat";
    QTest::addRow("a folder where a plugin goes")
        << "folder plugins/libworvelweb.so" << 12 << "libworvelweb.so";
    QTest::addRow("a linked folder leading elsewhere") << "link book" << 1 << "english/book";
    QTest::addRow("a linked install folder") << "link english" << 0 << "english";
    QTest::addRow("a linked file leading elsewhere") << "link 900.bat" << 4 << "900.bat";
    QTest::addRow("a link leading nowhere") << "dangling plugins" << 12 << "plugins";
    QTest::addRow("a linked menu folder") << "link applications" << menu << "applications";
    QTest::addRow("a folder that cannot be written") << "read-only english" << 3 << "abc.txt";
    QTest::addRow("a FIFO in place of a source file") << "fifo-source rich.bat" << 7 << "rich.bat";
    QTest::addRow("a FIFO in place of the installed dictionary")
        << "fifo tmai.bat" << 10 << "tmai.bat";
    // A held lock must be reported with the in-use message rather than a file name.
    QTest::addRow("the dictionary locked by a program adding words")
        << "locked tmai.bat" << 10 << "正被 Worvel 使用";
}

void TestSetup::failureStopsAtItsStep() {
    QFETCH(QString, setUp);
    QFETCH(int, failedStep);
    QFETCH(QString, named);
    QTemporaryDir src, home, elsewhere;
    makeSource(src.path());
    const QString target = home.filePath("english");
    // The part after the first space, for example rich.bat from "folder rich.bat".
    const QString what = setUp.section(' ', 1);
    // Declared outside the branches so the lock stays held through the install below.
    std::unique_ptr<QLockFile> held;  // as a running program holds it
    // Links point into elsewhere; this file and the folder listing are compared afterwards to
    // catch writes through a link.
    QVERIFY(writeFile(elsewhere.filePath("900.bat"), "not ours"));
    if (setUp.startsWith("missing")) {
        QVERIFY(QFile::remove(QDir(src.path()).filePath(what)));
    } else if (setUp.startsWith("file")) {
        QVERIFY(writeFile(what == "english" ? target : target + "/" + what, "a file"));
    } else if (setUp.startsWith("folder")) {
        QVERIFY(QDir().mkpath(target + "/" + what));
    } else if (setUp.startsWith("link")) {
        // english and applications sit directly in the data home, so their links go there; every
        // other name is linked inside the install folder.
        const QString at =
            what == "english" || what == "applications" ? home.filePath(what) : target + "/" + what;
        QDir().mkpath(QFileInfo(at).path());
        // The 900.bat row links to a file, every other link row to the elsewhere folder.
        QVERIFY(
            QFile::link(what == "900.bat" ? elsewhere.filePath("900.bat") : elsewhere.path(), at));
    } else if (setUp.startsWith("dangling")) {
        QDir().mkpath(target);
        QVERIFY(QFile::link(home.filePath("gone"), target + "/" + what));
    } else if (setUp.startsWith("fifo")) {
#ifdef Q_OS_UNIX
        // Opened, either would wait for a writer for good.
        const QString at =
            setUp.startsWith("fifo-source") ? QDir(src.path()).filePath(what) : target + "/" + what;
        QDir().mkpath(target);
        // mkfifo fails if the path exists, and for the source row makeSource has already written
        // rich.bat there.
        QFile::remove(at);
        QCOMPARE(::mkfifo(QFile::encodeName(at).constData(), 0600), 0);
#else
        QSKIP("no FIFOs here");
#endif
    } else if (setUp.startsWith("locked")) {
        QDir().mkpath(target);
        held = std::make_unique<QLockFile>(target + "/tmai.bat.lock");
        QVERIFY(held->lock());
    } else if (setUp.startsWith("read-only")) {
#ifdef Q_OS_UNIX
        // Permission bits do not stop root, so the install would not fail on this row.
        if (geteuid() == 0) {
            QSKIP("file rights do not bind root");
        }
#endif
        QVERIFY(QDir().mkpath(target + "/book/其它"));
        // The owner may read and enter the folder but not write into it.
        QFile::setPermissions(target + "/book/其它", QFile::ReadOwner | QFile::ExeOwner);
    }
    const QStringList elsewhereBefore = filesBelow(elsewhere.path());

    Run run;
    install(run, src.path(), home.path());
    QCOMPARE(run.dialogs.shown().size(), 1);
    const MessageBoxSpec box = run.dialogs.shown()[0].box;
    QCOMPARE(box.icon, BoxIcon::Critical);
    QVERIFY2(box.text.startsWith("安装失败：") && box.text.contains(named), qPrintable(box.text));
    QVERIFY(run.started.isEmpty());
    // The label shows the status of the step before the failed one; a failure at step 0 leaves it
    // empty.
    QCOMPARE(run.step, failedStep == 0 ? QString() : installSteps()[failedStep - 1].status);
    // Run without a window, the installer must report the same failing step.
    QCOMPARE(Installer(src.path(), home.path()).run({}).failedStep, failedStep);
    // Nothing was written through a link.
    QCOMPARE(filesBelow(elsewhere.path()), elsewhereBefore);
    QCOMPARE(readFile(elsewhere.filePath("900.bat")), QByteArray("not ours"));
    // Resets the permissions of the read-only row's folder before the temporary folders are
    // removed; rows without this folder have nothing to change.
    QFile::setPermissions(target + "/book/其它", QFile::Permissions(0x7700));
}

void TestSetup::desktopEntryValidates_data() {
    QTest::addColumn<QString>("folder");
    QTest::addRow("plain") << "/home/li/.local/share/english";
    // Each row is a folder path with characters the desktop entry has to quote or escape in Exec
    // and Path.
    QTest::addRow("spaces, quotes, shell and field characters")
        << R"(/home/Li Ming/it's "my" $HOME `x` 100%/a\b;c&d/english)";
    QTest::addRow("Chinese and a leading space") << "/home/李明/ 数据/english";
}

void TestSetup::desktopEntryValidates() {
    QFETCH(QString, folder);
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty()) {
        QSKIP("desktop-file-validate (desktop-file-utils) is not installed");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("worvel.desktop");
    QVERIFY(writeFile(path, desktopEntry(folder + "/Worvel", folder)));
    QProcess p;
    p.start(validator, {path});
    QVERIFY(p.waitForFinished());
    const QString out = p.readAllStandardOutput() + p.readAllStandardError();
    // Exit code and output are both checked, so a warning fails the row as well.
    QVERIFY2(p.exitCode() == 0 && !out.contains("error") && !out.contains("warning"),
             qPrintable(out));
    QVERIFY(readFile(path).contains("Categories=Education;Languages;Dictionary;\n"));
}

void TestSetup::pathLabelFits_data() {
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("shown");
    // "/home/" plus 194 characters makes a 200-character home.
    const QString longHome = "/home/" + QString(194, u'x');
    // A data home under home is shortened with ~ and then fits whole.
    QTest::addRow("a 200-character home") << longHome << longHome + "/.local/share"
                                          << "安装路径:~/.local/share/english";
    // "/srv/" plus 195 characters, outside home, cannot use ~. An empty expected text means only
    // the label's shape is checked: start, end and an ellipsis.
    QTest::addRow("a 200-character data home outside home")
        << longHome << "/srv/" + QString(195, u'长') << QString();
}

void TestSetup::pathLabelFits() {
    QFETCH(QString, home);
    QFETCH(QString, dataHome);
    QFETCH(QString, shown);
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.toUtf8());
    // The guard restores HOME even when a QCOMPARE below returns early.
    const auto restore = qScopeGuard([&] { qputenv("HOME", oldHome); });
    ScriptedDialogs dialogs;
    // The source folder does not exist, which does not matter here: nothing is clicked and only
    // the layout is checked.
    SetupWindow w(dialogs, Installer("/nonexistent", dataHome), {});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* label = w.findChild<QLabel*>("Label2");
    const QString full = dataHome + "/english";
    QCOMPARE(label->toolTip(), full);
    if (!shown.isEmpty()) {
        QCOMPARE(label->text(), shown);
    } else {
        QVERIFY(label->text().startsWith("安装路径:/srv/"));
        QVERIFY(label->text().endsWith("/english"));
        QVERIFY(label->text().contains(u'…'));
    }
    // The label's right edge stays inside a 120-twip margin, with one pixel allowed for rounding.
    QVERIFY(label->x() + label->width() <= w.width() - twipsToPx(120) + 1);
    // The window keeps its designed size.
    QCOMPARE(w.size(), QSize(twipsToPx(5745), twipsToPx(2805)));
}

void TestSetup::cancelTouchesNothing() {
    QTemporaryDir src, home;
    makeSource(src.path());
    ScriptedDialogs dialogs;
    auto* w = new SetupWindow(dialogs, Installer(src.path(), home.path()),
                              [](const QString&) { return true; });
    QPointer<SetupWindow> guard(w);
    w->findChild<QPushButton*>("Command2")->click();
    // The window schedules its own deletion on cancel; sending deferred deletes lets the guard
    // show whether it did.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    QVERIFY(QDir(home.path()).isEmpty());
    QVERIFY(dialogs.shown().isEmpty());
}

// A running program adds words while setup installs over it again and
// again: every word the program reported as added is in the dictionary
// afterwards, with its explanation.
void TestSetup::installWhileWordsAreAdded() {
    QTemporaryDir src, home;
    makeSource(src.path());
    // The first install runs before the thread starts so the dictionary already exists when
    // appends begin.
    QVERIFY(Installer(src.path(), home.path()).run({}).ok);
    const QString dict = home.filePath("english/tmai.bat");

    // Only the two atomics are shared while the thread runs; added and refused are read only after
    // wait.
    std::atomic<bool> stop{false};
    std::atomic<int> attempts{0};
    QStringList added;
    QList<AddOutcome> refused;
    std::unique_ptr<QThread> adder(QThread::create([&] {
        for (int i = 0; !stop.load(); ++i) {
            const QString key = QStringLiteral("word%1").arg(i);
            const AddOutcome outcome = addEntry(dict, key, QStringLiteral("释义%1").arg(i)).outcome;
            // Busy is expected while an install holds the dictionary; any other refusal fails the
            // test.
            if (outcome == AddOutcome::Added) {
                added << key;
            } else if (outcome != AddOutcome::Busy) {
                refused << outcome;
            }
            ++attempts;
        }
    }));
    adder->start();
    QStringList failures;
    for (int run = 0; run < 20; ++run) {
        const InstallResult r = Installer(src.path(), home.path()).run({});
        if (!r.ok) {
            failures << r.error;
        }
        // Each install meets appends, not an idle dictionary.
        const int seen = attempts.load();
        // Waits for three more append attempts between installs so each install overlaps appends.
        // The isFinished check ends the wait if the thread has stopped.
        while (attempts.load() < seen + 3 && !adder->isFinished()) {
            QThread::usleep(200);
        }
    }
    stop = true;
    adder->wait();

    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QVERIFY(refused.isEmpty());
    QVERIFY(!added.isEmpty());
    const QByteArray bytes = readFile(dict);
    // The shipped pairs must still lead the file after twenty merges.
    QVERIFY(bytes.startsWith(dictionary(kShippedWords)));
    QStringList lost;
    for (const QString& key : added) {
        // The number after "word", so word17 is checked against 释义17.
        const QString n = key.mid(4);
        // Requiring CR LF on both sides keeps word1 from matching inside word12.
        if (!bytes.contains("\r\n" + gbk(key) + "\r\n" + gbk("释义" + n) + "\r\n")) {
            lost << key;
        }
    }
    // The message names at most the first ten lost keys.
    QVERIFY2(lost.isEmpty(), qPrintable(QString("%1 of %2 added words lost: %3")
                                            .arg(lost.size())
                                            .arg(added.size())
                                            .arg(lost.mid(0, 10).join(' '))));
}

QTEST_MAIN(TestSetup)
#include "test_setup.moc"
