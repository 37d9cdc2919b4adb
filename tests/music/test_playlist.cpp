// The playlist rules without a window: random start, clean-up, saving,
// accepted endings, folder entries and the walks of previous, next and the
// automatic advance.
#include <QtTest>

#include "playlist.h"
#include "testsupport.h"

using namespace worvel;

namespace {

const QString kNone = QStringLiteral("<none>");

void fill(Playlist& list, const QStringList& entries, int selected) {
    list.clear();
    list.append(entries);
    list.select(selected);
}

}  // namespace

class TestPlaylist : public QObject {
    Q_OBJECT
private slots:
    void randomStart_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("index");
        QTest::addRow("empty list") << 0.7 << 0 << -1;
        QTest::addRow("r*n below one half") << 0.49 << 1 << -1;
        QTest::addRow("r*n exactly one half: to even 0") << 0.5 << 1 << 0;
        QTest::addRow("three, low") << 0.1 << 3 << -1;
        QTest::addRow("three, middle") << 0.4 << 3 << 0;
        QTest::addRow("three, high") << 0.99 << 3 << 2;
        QTest::addRow("half to even, down") << 0.75 << 2 << 0;
        QTest::addRow("half to even, up") << 0.625 << 4 << 2;
    }
    void randomStart() {
        QFETCH(double, r);
        QFETCH(int, n);
        QFETCH(int, index);
        QCOMPARE(randomStartIndex(r, n), index);
    }

    void cleanUp_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("selected");
        QTest::addRow("no empty entry: last selected")
            << QStringList{"a", "b", "c"} << 1 << QStringList{"a", "b", "c"} << 2;
        QTest::addRow("nothing selected: nothing looked at")
            << QStringList{"", "a", "b"} << -1 << QStringList{"", "a", "b"} << -1;
        QTest::addRow("empty entry removed, then the index runs out")
            << QStringList{"a", "", "b"} << 2 << QStringList{"a", "b"} << -1;
        QTest::addRow("two empty lines in a row keep the second")
            << QStringList{"a", "", "", "b"} << 3 << QStringList{"a", "", "b"} << 2;
        QTest::addRow("the selected empty entry goes first")
            << QStringList{"", "a"} << 0 << QStringList{"a"} << 0;
    }
    void cleanUp() {
        QFETCH(QStringList, entries);
        QFETCH(int, start);
        QFETCH(QStringList, after);
        QFETCH(int, selected);
        Playlist list;
        fill(list, entries, start);
        cleanUpEmptyEntries(list);
        QCOMPARE(list.entries(), after);
        QCOMPARE(list.selected(), selected);
    }

    void saveWritesEveryEntryAndSelectsLast() {
        QTemporaryDir dir;
        const QString path = dir.filePath("jilu.bat");
        Playlist list;
        // A name outside GBK survives through GB18030.
        const QStringList entries = {"/音乐/a.mp3", "/m/ü😀♫.mp3", "c"};
        fill(list, entries, 0);
        QVERIFY(savePlaylist(path, list));
        QCOMPARE(mt::readFile(path), mt::playlistBytes(entries));
        QCOMPARE(list.selected(), 2);
        QCOMPARE(readPlaylistFile(path), entries);

        list.clear();
        QVERIFY(savePlaylist(path, list));
        QCOMPARE(mt::readFile(path), QByteArray());
        QCOMPARE(list.selected(), -1);
    }

    void failedSaveIsReported() {
        QTemporaryDir dir;
        // A missing folder cannot be written, even by root.
        const QString path = dir.filePath("gone/jilu.bat");
        Playlist list;
        fill(list, {"a"}, 0);
        QVERIFY(!savePlaylist(path, list));
        QVERIFY(!QFile::exists(path));
    }

    void readingDamagedFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath("jilu.bat");
        QVERIFY(readPlaylistFile(path).isEmpty());
        // Invalid bytes, a lone CR, a very long line and no final line break.
        const QByteArray longLine(100000, 'x');
        QVERIFY(mt::writeFile(path, "a\xff\xfe\r\rb\r\n" + longLine));
        const QStringList lines = readPlaylistFile(path);
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].startsWith(u'a'));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[2], QStringLiteral("b"));
        QCOMPARE(lines[3].size(), longLine.size());
    }

    void endings_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        for (const char* ok :
             {"/m/a.mp3", "/m/a.wma", "/m/a.rm", "/m/a.Wma", "/m/a.Mp3", "/歌/storm"}) {
            QTest::addRow("%s", ok) << QString::fromUtf8(ok) << true;
        }
        for (const char* no : {"/m/a.MP3", "/m/a.WMA", "/m/a.RM", "/m/a.mP3", "/m/a.ogg", ""}) {
            QTest::addRow("refused %s", no) << QString::fromUtf8(no) << false;
        }
    }
    void endings() {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(hasAcceptedEnding(name), accepted);
    }

    void folderEntriesJoinOnce() {
        const QStringList files = {"x.mp3", "y.txt", "z.Wma"};
        QCOMPARE(folderEntries("/", files), (QStringList{"/x.mp3", "/z.Wma"}));
        QCOMPARE(folderEntries("/歌", files), (QStringList{"/歌/x.mp3", "/歌/z.Wma"}));
        QCOMPARE(folderEntries("/歌/", files), (QStringList{"/歌/x.mp3", "/歌/z.Wma"}));
    }

    void skip_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QString>("plays");
        QTest::addColumn<int>("selectedAfter");
        const QStringList abc = {"a", "b", "c"};
        QTest::addRow("next from the middle") << abc << 1 << "b" << true << "c" << 2;
        QTest::addRow("previous from the middle") << abc << 1 << "b" << false << "a" << 0;
        QTest::addRow("next at the last entry") << abc << 2 << "c" << true << kNone << 2;
        QTest::addRow("previous at the first entry") << abc << 0 << "a" << false << kNone << 0;
        QTest::addRow("search compares every second entry")
            << QStringList{"a", "b", "c", "d", "e"} << 0 << "c" << true << "d" << 3;
        QTest::addRow("not found: previous steps from the selection")
            << abc << 2 << "x" << false << "b" << 1;
        QTest::addRow("not found: next at the last entry") << abc << 2 << "x" << true << kNone << 2;
        QTest::addRow("not found at the first entry: previous never reaches -1")
            << abc << 0 << "x" << false << kNone << 0;
        QTest::addRow("previous over an empty entry")
            << QStringList{"a", "", "c"} << 2 << "c" << false << "a" << 0;
        QTest::addRow("next over an empty entry")
            << QStringList{"a", "", "c"} << 0 << "a" << true << "c" << 1;
        QTest::addRow("nothing playing, nothing selected: next plays the first")
            << abc << -1 << "" << true << "a" << 0;
    }
    void skip() {
        QFETCH(QStringList, entries);
        QFETCH(int, selected);
        QFETCH(QString, url);
        QFETCH(bool, next);
        QFETCH(QString, plays);
        QFETCH(int, selectedAfter);
        Playlist list;
        fill(list, entries, selected);
        const auto got = skipEntry(list, url, next ? Skip::Next : Skip::Previous);
        QCOMPARE(got.value_or(kNone), plays);
        QCOMPARE(list.selected(), selectedAfter);
    }

    void advanceAndPlayEntries() {
        Playlist list;
        fill(list, {"a", "", "c"}, -1);
        QCOMPARE(advanceEntry(list).value_or(kNone), QStringLiteral("a"));
        QCOMPARE(advanceEntry(list).value_or(kNone), QStringLiteral("c"));  // "" removed
        QCOMPARE(list.entries(), (QStringList{"a", "c"}));
        QVERIFY(!advanceEntry(list));
        QCOMPARE(list.selected(), 1);

        fill(list, {"a", ""}, 1);
        QCOMPARE(entryToPlay(list).value_or(kNone), QStringLiteral("a"));
        QCOMPARE(list.entries(), QStringList{"a"});
        fill(list, {"", "b"}, 0);
        QVERIFY(!entryToPlay(list));
        fill(list, {"a"}, -1);
        QVERIFY(!entryToPlay(list));
    }
};

QObject* makePlaylistTest() {
    return new TestPlaylist;
}

#include "test_playlist.moc"
