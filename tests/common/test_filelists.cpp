/*
 * Tests the file, folder and volume list widgets and joinFolderFile against a temporary tree that
 * Fixture builds for each case. FileList cases check pattern filtering, sorting that ignores case,
 * hidden files and resetting the selection. FolderList cases check the rows, which are ancestors
 * first and then sub-folders, and when pathChanged and openFailed are emitted. The VolumeList case
 * works with the machine's own volumes and the home folder.
 */
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "filelists.h"

using namespace worvel;

namespace {

// QVERIFY in a void helper returns from the helper and marks the running test as failed. The file
// is closed and left empty when f goes out of scope.
void touch(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// A folder with files of mixed case, a hidden file and two sub-folders.
struct Fixture {
    QTemporaryDir dir;
    // Each test builds its own tree, which goes away with the QTemporaryDir when the fixture is
    // destroyed.
    Fixture() {
        for (const char* n : {"b.txt", "A.mp3", "c.MP3", "notes", ".hidden"}) {
            touch(dir.filePath(n));
        }
        QDir(dir.path()).mkdir("sub");
        QDir(dir.path()).mkdir("Another");
        QDir(dir.path()).mkdir(".cache");
        touch(dir.filePath("sub/inner.txt"));
    }
};

}  // namespace

class TestFileLists : public QObject {
    Q_OBJECT
private slots:
    void joinFolderFile_data();
    void joinFolderFile();
    void fileListPatterns_data();
    void fileListPatterns();
    void fileListSelection();
    void fileListOfMissingFolderIsEmpty();
    void folderListRowsAndOpening();
    void folderListRefusesWhatItCannotOpen();
    void volumeListRootFirstAndFollowsPath();
};

void TestFileLists::joinFolderFile_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("joined");
    QTest::addRow("plain folder gets a separator") << "/home/u"
                                                   << "a.txt"
                                                   << "/home/u/a.txt";
    QTest::addRow("root keeps its single separator") << "/"
                                                     << "a.txt"
                                                     << "/a.txt";
    QTest::addRow("folder ending in a separator") << "/media/x/"
                                                  << "歌.mp3"
                                                  << "/media/x/歌.mp3";
}

void TestFileLists::joinFolderFile() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, joined);
    QCOMPARE(worvel::joinFolderFile(folder, name), joined);
}

void TestFileLists::fileListPatterns_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QStringList>("files");
    const QStringList all{"A.mp3", "b.txt", "c.MP3", "notes"};
    // Sorted without regard to case, A.mp3 comes before b.txt and c.MP3. The folders sub and
    // Another never appear.
    QTest::addRow("no pattern: every file, sorted without case, no folders") << "" << false << all;
    QTest::addRow("*.* is every file") << "*.*" << false << all;
    QTest::addRow("pattern ignores case") << "*.mp3" << false << QStringList{"A.mp3", "c.MP3"};
    QTest::addRow("several patterns")
        << "*.txt;*.MP3" << false << QStringList{"A.mp3", "b.txt", "c.MP3"};
    // .hidden sorts first because a dot comes before any letter.
    QTest::addRow("hidden files on request")
        << "" << true << QStringList{".hidden", "A.mp3", "b.txt", "c.MP3", "notes"};
}

void TestFileLists::fileListPatterns() {
    QFETCH(QString, pattern);
    QFETCH(bool, hidden);
    QFETCH(QStringList, files);
    Fixture fx;
    // Never shown: a hidden list reads its folder all the same.
    FileList list;
    list.setPattern(pattern);
    list.setShowHidden(hidden);
    QVERIFY(list.setPath(fx.dir.path()));
    QCOMPARE(list.files(), files);
    QCOMPARE(list.count(), files.size());
    QCOMPARE(list.model()->rowCount(), files.size());
}

void TestFileLists::fileListSelection() {
    Fixture fx;
    FileList list;
    list.setPath(fx.dir.path() + "/");
    // The trailing slash passed in is dropped from path().
    QCOMPARE(list.path(), fx.dir.path());
    QCOMPARE(list.selectedIndex(), -1);
    QCOMPARE(list.selectedFile(), QString());
    list.setSelectedIndex(1);
    QCOMPARE(list.selectedFile(), QString("b.txt"));
    QCOMPARE(list.filePath(list.selectedFile()), fx.dir.filePath("b.txt"));
    // A new folder (or the same one again) starts with no selection.
    list.setPath(fx.dir.filePath("sub"));
    QCOMPARE(list.files(), QStringList{"inner.txt"});
    QCOMPARE(list.selectedFile(), QString());
    // sub holds one file, so index 5 is out of range and leaves no selection.
    list.setSelectedIndex(5);
    QCOMPARE(list.selectedIndex(), -1);
}

void TestFileLists::fileListOfMissingFolderIsEmpty() {
    Fixture fx;
    FileList list;
    QVERIFY(list.setPath(fx.dir.path()));
    // A failed setPath returns false and empties the list instead of keeping the previous folder's
    // files.
    QVERIFY(!list.setPath(fx.dir.filePath("gone")));
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.selectedFile(), QString());
}

void TestFileLists::folderListRowsAndOpening() {
    Fixture fx;
    FolderList list;
    QSignalSpy changed(&list, &FolderList::pathChanged);
    QVERIFY(list.setPath(fx.dir.path()));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(list.path(), QDir::cleanPath(fx.dir.path()));

    // Ancestors from the root down to the open folder, then its
    // sub-folders; hidden ones are left out.
    const int open = list.openRow();
    QCOMPARE(list.rowText(0), QDir::rootPath());
    QCOMPARE(list.rowText(open), QFileInfo(fx.dir.path()).fileName());
    QCOMPARE(list.rowCount(), open + 3);
    QCOMPARE(list.rowText(open + 1), QString("Another"));
    QCOMPARE(list.rowText(open + 2), QString("sub"));
    QCOMPARE(list.currentIndex().row(), open);

    // The same folder again changes nothing; a sub-folder row opens it.
    list.setPath(fx.dir.path() + "/");
    QCOMPARE(changed.count(), 1);
    list.openRow(open + 2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().first().toString(), fx.dir.filePath("sub"));
    // Opening sub puts the fixture folder among the ancestors at row open, and sub becomes the
    // open folder one row lower.
    QCOMPARE(list.openRow(), open + 1);
    // Going up through an ancestor row.
    list.openRow(open);
    QCOMPARE(list.path(), QDir::cleanPath(fx.dir.path()));

    // Showing hidden folders relists at once, and .cache sorts before Another.
    list.setShowHidden(true);
    QCOMPARE(list.rowText(list.openRow() + 1), QString(".cache"));
}

void TestFileLists::folderListRefusesWhatItCannotOpen() {
    Fixture fx;
    FolderList list;
    QVERIFY(list.setPath(fx.dir.path()));
    QSignalSpy changed(&list, &FolderList::pathChanged);
    QSignalSpy failed(&list, &FolderList::openFailed);
    QVERIFY(!list.setPath(fx.dir.filePath("missing")));
    // A path that names a file is refused like a missing one, and the open folder stays as it was.
    QVERIFY(!list.setPath(fx.dir.filePath("notes")));  // a file
    QCOMPARE(list.path(), QDir::cleanPath(fx.dir.path()));

    // A folder that vanished after it was listed.
    const int subRow = list.openRow() + 2;
    QVERIFY(QDir(fx.dir.filePath("sub")).removeRecursively());
    list.openRow(subRow);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), fx.dir.filePath("sub"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(list.path(), QDir::cleanPath(fx.dir.path()));
}

void TestFileLists::volumeListRootFirstAndFollowsPath() {
    VolumeList list;
    QVERIFY(list.count() >= 1);
    // The first volume is always a root folder.
    QVERIFY(QDir(list.volumes().first()).isRoot());
    QSignalSpy changed(&list, &VolumeList::volumeChanged);
    const QString home = QDir::homePath();
    // Any path may be given, and the selected volume becomes the root path that QStorageInfo
    // reports for it.
    list.setVolume(home);
    QCOMPARE(list.volume(), QStorageInfo(home).rootPath());
    QCOMPARE(list.currentData().toString(), list.volume());
    QCOMPARE(changed.count(), 1);
    // Choosing the volume it already shows is no change.
    list.setVolume(list.volume());
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(TestFileLists)
#include "test_filelists.moc"
