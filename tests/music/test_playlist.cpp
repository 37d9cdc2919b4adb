// The playlist rules without a window: random start, clean-up, reading and
// saving the file (bytes kept, bounded, merged with another copy's
// changes), accepted endings, folder entries and the walks of previous,
// next and the automatic advance.
#include <sys/file.h>
#include <sys/stat.h>
#include <QtTest>

#include "playlist.h"
#include "playlistfile.h"
#include "testsupport.h"
#include "textcodec.h"

using namespace worvel;

namespace {

// Stands in for an empty optional result, so `value_or(kNone)` turns "nothing to play" into a
// string that QCOMPARE can match. No entry in the tables equals it.
const QString kNone = QStringLiteral("<none>");

// The list is cleared first because `advanceAndPlayEntries` reuses one Playlist for several fills.
// `select` comes after `append` so the index refers to the new entries.
void fill(Playlist& list, const QStringList& entries, int selected) {
    list.clear();
    list.append(entries);
    list.select(selected);
}

// Drops each entry's bytes and keeps its text, so a result can be compared with a plain
// QStringList.
QStringList texts(const QList<PlaylistEntry>& entries) {
    QStringList out;
    for (const PlaylistEntry& e : entries) {
        out << e.text;
    }
    return out;
}

// Entries as read from a file: each with its bytes.
QList<PlaylistEntry> entriesOf(const QStringList& lines) {
    QList<PlaylistEntry> out;
    for (const QString& l : lines) {
        // The merge rows give only text, so each line's bytes are produced here with `encodeText`.
        // That gives `mergePlaylists` base lines and entries with byte forms.
        out.append({l, encodeText(l)});
    }
    return out;
}

}  // namespace

// QtTest runs each slot named X once per row that `X_data` adds. QFETCH pulls that row's columns
// by name and type.
class TestPlaylist : public QObject {
    Q_OBJECT
private slots:
    void randomStart_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("index");
        // The expected indices follow r·n − 1 rounded to the nearest integer, ties to even. For
        // example, 0.625·4 − 1 = 1.5 gives 2, 0.75·2 − 1 = 0.5 gives 0, 0.49·1 − 1 = −0.51 gives
        // −1, and an empty list gives 0 − 1 = −1.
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

    // `start` is the selection before `cleanUpEmptyEntries` and `selected` the one expected after
    // it. A start of −1 leaves even a leading empty entry in place.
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
        // Of the two adjacent empty entries only one is removed. The selection moves from 3 to 2,
        // the last index of the shorter list.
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
        PlaylistFile file(path);
        QCOMPARE(file.load(list).issue, UserFileIssue::Missing);
        // The baseline is the empty list left by the missing file. The append below counts as a
        // change against it, which is why the save reports Written.
        file.markUnchanged(list);
        // Names outside GBK survive through GB18030.
        const QStringList entries = {"/音乐/a.mp3", "/m/ü😀♫.mp3", "c"};
        list.append(entries);
        list.select(0);
        QCOMPARE(file.save(list).saved, PlaylistFile::Saved::Written);
        QCOMPARE(mt::readFile(path), mt::playlistBytes(entries));
        // `select(0)` was made before saving, yet afterwards the last of the three entries is
        // selected.
        QCOMPARE(list.selected(), 2);
        // Reading the written file back must yield the same texts, the emoji and the non-GBK
        // letters included.
        QCOMPARE(texts(readPlaylist(path).entries), entries);

        list.clear();
        // Saving a cleared list writes an empty file and leaves nothing selected, rather than
        // skipping the write.
        QCOMPARE(file.save(list).saved, PlaylistFile::Saved::Written);
        QCOMPARE(mt::readFile(path), QByteArray());
        QCOMPARE(list.selected(), -1);
    }

    // A list this copy did not change is never written, whatever happened
    // to the file meanwhile; saving again after a save writes nothing.
    void unchangedListIsNotWritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath("jilu.bat");
        QVERIFY(mt::writeFile(path, mt::playlistBytes({"a", "", "b"})));
        Playlist list;
        PlaylistFile file(path);
        file.load(list);
        list.select(1);
        // The empty middle line is removed while index 1 is selected. `markUnchanged` comes after
        // it so that removal does not count as a change of this copy.
        cleanUpEmptyEntries(list);  // the load's own change
        file.markUnchanged(list);
        // Another copy rewrites the file after the baseline was taken.
        QVERIFY(mt::writeFile(path, mt::playlistBytes({"a", "b", "new"})));
        QCOMPARE(file.save(list).saved, PlaylistFile::Saved::Unchanged);
        QCOMPARE(mt::readFile(path), mt::playlistBytes({"a", "b", "new"}));
        QCOMPARE(list.selected(), list.count() - 1);  // a save leaves the last selected

        list.append(QStringLiteral("c"));
        // The file differs from the baseline and the list gained "c". The save therefore merges,
        // putting the other copy's lines first and this copy's addition after them.
        QCOMPARE(file.save(list).saved, PlaylistFile::Saved::Merged);
        QCOMPARE(texts(list.fileEntries()), (QStringList{"a", "b", "new", "c"}));
        const QByteArray written = mt::readFile(path);
        QCOMPARE(written, mt::playlistBytes({"a", "b", "new", "c"}));
        // After the merged save the written state is the new baseline. The list has not changed
        // since, so the hand edit below must survive the next save.
        QVERIFY(mt::writeFile(path, "changed by hand\r\n"));
        QCOMPARE(file.save(list).saved, PlaylistFile::Saved::Unchanged);
        QCOMPARE(mt::readFile(path), QByteArray("changed by hand\r\n"));
    }

    void failedSaveNamesTheCause_data() {
        QTest::addColumn<QString>("file");  // relative to the temporary folder
        QTest::addColumn<bool>("folderInPlace");
        QTest::addColumn<QString>("cause");
        QTest::addRow("folder missing") << "gone/jilu.bat" << false << "不存在";
        QTest::addRow("jilu.bat is a folder") << "jilu.bat" << true << "是一个文件夹";
    }
    void failedSaveNamesTheCause() {
        QFETCH(QString, file);
        QFETCH(bool, folderInPlace);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        if (folderInPlace) {
            // A folder at the playlist's own path makes the save fail. In the other row the parent
            // folder does not exist.
            QVERIFY(QDir(dir.path()).mkdir(file));
        }
        Playlist list;
        PlaylistFile playlist(path);
        playlist.load(list);
        playlist.markUnchanged(list);
        list.append(QStringLiteral("a"));
        const PlaylistFile::SaveResult r = playlist.save(list);
        QCOMPARE(r.saved, PlaylistFile::Saved::Failed);
        // `cause` is a fragment of the message. QVERIFY2 prints the full message when it is
        // missing.
        QVERIFY2(r.cause.contains(cause), qPrintable(r.cause));
        // The folder must still be a folder, so a failed save does not remove what stands at the
        // path.
        QCOMPARE(QFileInfo(path).isDir(), folderInPlace);
    }

    void readingDamagedFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath("jilu.bat");
        // A file that does not exist reads as no entries.
        QVERIFY(readPlaylist(path).entries.isEmpty());
        // Invalid bytes, a lone CR, a very long line and no final line break.
        const QByteArray longLine(100000, 'x');
        // These 100,008 bytes must read whole. The four expected lines show that a lone CR ends a
        // line just as CRLF does, and that the unterminated tail still becomes an entry.
        QVERIFY(mt::writeFile(path, "a\xff\xfe\r\rb\r\n" + longLine));
        const PlaylistRead read = readPlaylist(path);
        QVERIFY(read.whole());
        const QStringList lines = texts(read.entries);
        QCOMPARE(lines.size(), 4);
        // Only the first letter is fixed here; the text for the two invalid bytes is left to the
        // decoder.
        QVERIFY(lines[0].startsWith(u'a'));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[2], QStringLiteral("b"));
        // The long line comes back in one piece: 100,000 one-byte characters give 100,000
        // characters.
        QCOMPARE(lines[3].size(), longLine.size());
    }

    void decodeEntries_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addRow("ASCII") << QByteArray("/m/a.mp3") << "/m/a.mp3";
        // 0xB8 0xE8 is a two-byte GBK sequence, and it decodes to one character.
        QTest::addRow("GBK") << QByteArray("/\xb8\xe8/a.mp3") << "/歌/a.mp3";
        QTest::addRow("UTF-8") << QStringLiteral("/歌曲/月亮代表我的心.mp3").toUtf8()
                               << "/歌曲/月亮代表我的心.mp3";
        // Two 3-byte UTF-8 characters are three valid GBK ones: the UTF-8
        // reading wins, as in the e-book reader.
        QTest::addRow("UTF-8 whose bytes are valid GBK too")
            << QStringLiteral("/音乐/你好.mp3").toUtf8() << "/音乐/你好.mp3";
        // 0x80 is a single byte that CP936 maps to the euro sign, outside plain GBK.
        QTest::addRow("CP936 euro") << QByteArray("\x80") << "€";
        // An undecodable 0xFF becomes U+FFFD, while the "a" before it survives.
        QTest::addRow("lone 0xFF") << QByteArray("a\xff") << "a\uFFFD";
        QTest::addRow("4-byte GB18030") << QByteArray("\x94\x39\xfc\x36") << "😀";
        // These three rows take their expected text from `decodeText` itself. They only check that
        // bytes failing UTF-8 validation go the same way through `decodeEntry`, whatever text that
        // gives.
        QTest::addRow("overlong UTF-8 is no UTF-8")
            << QByteArray("\xc0\xaf") << decodeText(QByteArray("\xc0\xaf"));
        QTest::addRow("UTF-8 surrogate is no UTF-8")
            << QByteArray("\xed\xa0\x80") << decodeText(QByteArray("\xed\xa0\x80"));
        QTest::addRow("cut UTF-8 is no UTF-8")
            << QByteArray("\xe6\xad") << decodeText(QByteArray("\xe6\xad"));
    }
    void decodeEntries() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decodeEntry(bytes), text);
    }

    // Every byte of a list read is written back as it came: UTF-8 lines,
    // CP936's euro, a lone 0xFF, a 4-byte GB18030 character, an empty line
    // and a LF inside a line.
    void untouchedLinesKeepTheirBytes() {
        const QString fixture = QStringLiteral(WORVEL_TEST_FIXTURES "/jilu-mixed.bat");
        const QByteArray original = mt::readFile(fixture);
        QVERIFY(!original.isEmpty());
        const PlaylistRead read = readPlaylist(fixture);
        QVERIFY(read.whole());
        const QStringList shown = texts(read.entries);
        // Eight entries are read, but only the first six texts are checked. The rest are the empty
        // line and the line holding a LF, whose bytes are checked below.
        QCOMPARE(shown.size(), 8);
        QCOMPARE(shown[0], QStringLiteral("/home/用户/音乐/月亮代表我的心.mp3"));
        QCOMPARE(shown[1], QStringLiteral("/音乐/你好.mp3"));
        QCOMPARE(shown[2], QStringLiteral("/歌/你好.mp3"));
        QCOMPARE(shown[3], QStringLiteral("/m/price € 5.mp3"));
        QCOMPARE(shown[4], QStringLiteral("/m/bad\uFFFD.mp3"));
        QCOMPARE(shown[5], QStringLiteral("/m/笑😀.mp3"));

        QTemporaryDir dir;
        const QString path = dir.filePath("jilu.bat");
        QList<QByteArray> lines;
        for (const PlaylistEntry& e : read.entries) {
            lines << e.bytes;
        }
        // An empty string from `writePlaylist` means success. Writing each entry's bytes back must
        // reproduce the fixture byte for byte, so 0xFF is not replaced by the encoding of U+FFFD.
        QCOMPARE(writePlaylist(path, lines), QString());
        QCOMPARE(mt::readFile(path), original);

        // Through the list: a change elsewhere leaves those lines as they were.
        QVERIFY(mt::writeFile(path, original));
        Playlist list;
        PlaylistFile file(path);
        file.load(list);
        file.markUnchanged(list);
        list.append(QStringLiteral("/歌/新.mp3"));
        // The file matches the baseline, so the save is a plain Written, not a merge. The expected
        // bytes are the whole original followed by the new line alone.
        QCOMPARE(file.save(list).saved, PlaylistFile::Saved::Written);
        QCOMPARE(mt::readFile(path), original + mt::playlistBytes({"/歌/新.mp3"}));
    }

    // A list that could not be read whole is never saved over unless the
    // user changes it: a FIFO or folder in its place, a read failing
    // part-way (root reads a mode 0200 file, so the seam stands in), a
    // file beyond the bound. Only lines read to their end are entries.
    void partlyReadListsAreKept_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("issue");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("writtenAfterChange");
        QTest::addRow("FIFO") << "fifo" << int(UserFileIssue::NotAFile) << QStringList{} << false;
        QTest::addRow("folder") << "folder" << int(UserFileIssue::NotAFile) << QStringList{}
                                << false;
        QTest::addRow("read error part-way")
            << "error" << int(UserFileIssue::ReadError) << QStringList{"/m/aa.mp3"} << true;
        QTest::addRow("beyond the bound")
            << "large" << int(UserFileIssue::TooLarge) << QStringList{"/m/aa.mp3"} << true;
    }
    void partlyReadListsAreKept() {
        QFETCH(QString, kind);
        QFETCH(int, issue);
        QFETCH(QStringList, entries);
        QFETCH(bool, writtenAfterChange);
        QTemporaryDir dir;
        const QString path = dir.filePath("jilu.bat");
        // These three lines fill the file for the "error" and "large" rows; the FIFO and folder
        // rows leave no regular file.
        const QByteArray three = mt::playlistBytes({"/m/aa.mp3", "/m/bb.mp3", "/m/cc.mp3"});
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir("jilu.bat"));
        } else {
            QVERIFY(mt::writeFile(path, three));
        }
        // The bound cuts the second line; the failing read gives 15 bytes.
        PlaylistFile file(path, kind == QLatin1String("large") ? 15 : kPlaylistByteBound);
        if (kind == QLatin1String("error")) {
            // The read function is swapped for one that fails after 15 bytes, so the read error
            // appears part-way through the file.
            file.setReadChunk(&mt::failAfter15Bytes);
        }
        Playlist list;
        const PlaylistRead read = file.load(list);
        // The issue column is stored as an int, so the enum is converted before comparing.
        QCOMPARE(int(read.issue), issue);
        QCOMPARE(list.entries(), entries);
        cleanUpEmptyEntries(list);
        file.markUnchanged(list);

        // The file was not read whole, yet the unchanged list must not be saved over it. A partial
        // list would otherwise truncate the file to the lines read.
        QCOMPARE(file.save(list).saved, PlaylistFile::Saved::Unchanged);
        const auto still = [&] {
            // The FIFO row checks only that the path is still no regular file, since reading a
            // FIFO could block.
            return kind == QLatin1String("fifo")     ? QFileInfo(path).isFile() == false
                   : kind == QLatin1String("folder") ? QFileInfo(path).isDir()
                                                     : mt::readFile(path) == three;
        };
        QVERIFY(still());

        // The user changes the list: it is written, except over what is no file.
        list.append(QStringLiteral("/m/new.mp3"));
        const PlaylistFile::SaveResult r = file.save(list);
        // After a change, a partly read file is replaced by the entries read whole plus the new
        // one. For example, aa and new are written while bb and cc are dropped. A FIFO or folder
        // is never replaced.
        QCOMPARE(r.saved == PlaylistFile::Saved::Written, writtenAfterChange);
        if (writtenAfterChange) {
            QCOMPARE(mt::readFile(path), mt::playlistBytes(entries + QStringList{"/m/new.mp3"}));
        } else {
            QVERIFY(still());
            QVERIFY(r.cause.contains(kind == QLatin1String("fifo") ? "不是普通文件" : "文件夹"));
        }
    }

    void merge_data() {
        QTest::addColumn<QStringList>("base");
        QTest::addColumn<QStringList>("ours");
        QTest::addColumn<QStringList>("theirs");
        QTest::addColumn<QStringList>("merged");
        // Each row gives the file at the last baseline (base), this copy's list (ours), the file
        // now (theirs) and the expected result. The rows match the other copy's lines minus what
        // we removed from base, then our additions.
        const QStringList ab = {"a", "b"};
        QTest::addRow("file unchanged: ours")
            << ab << QStringList{"b", "x"} << ab << QStringList{"b", "x"};
        QTest::addRow("both added: theirs, then ours")
            << ab << QStringList{"a", "b", "x"} << QStringList{"a", "b", "y"}
            << QStringList{"a", "b", "y", "x"};
        QTest::addRow("we removed, they added")
            << ab << QStringList{"a"} << QStringList{"a", "b", "c"} << QStringList{"a", "c"};
        QTest::addRow("they removed, we added")
            << ab << QStringList{"a", "b", "x"} << QStringList{"b"} << QStringList{"b", "x"};
        QTest::addRow("we cleared, they added")
            << ab << QStringList{} << QStringList{"a", "b", "c"} << QStringList{"c"};
        // One "a" was removed from the two in base, so one of the three in theirs goes and two are
        // left.
        QTest::addRow("duplicates count one by one")
            << QStringList{"a", "a"} << QStringList{"a"} << QStringList{"a", "a", "a"}
            << QStringList{"a", "a"};
        QTest::addRow("the same entry added by both stays twice")
            << ab << QStringList{"a", "b", "x"} << QStringList{"a", "b", "x"}
            << QStringList{"a", "b", "x", "x"};
    }
    void merge() {
        QFETCH(QStringList, base);
        QFETCH(QStringList, ours);
        QFETCH(QStringList, theirs);
        QFETCH(QStringList, merged);
        QList<QByteArray> baseLines;
        for (const PlaylistEntry& e : entriesOf(base)) {
            baseLines << e.bytes;
        }
        // The base is passed as raw lines, while ours and theirs are passed as entries with text
        // and bytes.
        QCOMPARE(texts(mergePlaylists(baseLines, entriesOf(ours), entriesOf(theirs))), merged);
    }

    // Temporaries of saves killed between write and rename go at the next
    // save; one a running save holds, a fresh one, and names that are not
    // a save temporary of jilu.bat stay.
    void staleTemporariesGo() {
        QTemporaryDir dir;
        const QString path = dir.filePath("jilu.bat");
        // The timestamp is set 60 seconds back, making a temporary look like the leftover of an
        // earlier save. The fresh one keeps the current time.
        const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
        auto make = [&](const char* name, bool aged) {
            const QString p = dir.filePath(QString::fromLatin1(name));
            QVERIFY(mt::writeFile(p, QByteArray(1000, 'x')));
            if (aged) {
                QFile f(p);
                // The file is opened read-write here, and `setFileTime` is called on that open
                // file.
                QVERIFY(f.open(QIODevice::ReadWrite));
                QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
            }
        };
        make("jilu.bat.Ab12Cd", true);
        make("jilu.bat.Zz99zz", true);
        make("jilu.bat.fresh1", false);
        make("jilu.bat.held01", true);
        make("jilu.bat.toolong", true);
        make("other.bat.Ab12Cd", true);
        QFile held(dir.filePath("jilu.bat.held01"));
        QVERIFY(held.open(QIODevice::ReadOnly));
        // An exclusive, non-blocking flock succeeding with 0 makes this file look held by a
        // running save.
        QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

        // The write removes only the two aged, unlocked names of the form `jilu.bat.` plus six
        // characters. The fresh one, the held one, the seven-character suffix and the other file's
        // name stay, and the save's own temporary does not remain.
        QCOMPARE(writePlaylist(path, {"a"}), QString());
        QStringList left = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(left, (QStringList{"jilu.bat", "jilu.bat.fresh1", "jilu.bat.held01",
                                    "jilu.bat.toolong", "other.bat.Ab12Cd"}));
        held.close();
        // With the lock released, `jilu.bat.held01` is the one aged temporary left. The count of 1
        // is that file.
        QCOMPARE(removeStaleTemporaries(path, 10), 1);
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
        // Files with a refused ending are dropped, and a folder that already ends in "/" gets no
        // second slash.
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
        // The url matches the third entry, so "next" plays the fourth and selects index 3.
        QTest::addRow("search compares every second entry")
            << QStringList{"a", "b", "c", "d", "e"} << 0 << "c" << true << "d" << 3;
        // An url missing from the list does not stop the walk: "previous" steps from the selected
        // index, 2 to 1.
        QTest::addRow("not found: previous steps from the selection")
            << abc << 2 << "x" << false << "b" << 1;
        QTest::addRow("not found: next at the last entry") << abc << 2 << "x" << true << kNone << 2;
        QTest::addRow("not found at the first entry: previous never reaches -1")
            << abc << 0 << "x" << false << kNone << 0;
        QTest::addRow("previous over an empty entry")
            << QStringList{"a", "", "c"} << 2 << "c" << false << "a" << 0;
        // c was at index 2 but is expected selected at 1, so the empty entry no longer stands
        // before it.
        QTest::addRow("next over an empty entry")
            << QStringList{"a", "", "c"} << 0 << "a" << true << "c" << 1;
        QTest::addRow("nothing playing, nothing selected: next plays the first")
            << abc << -1 << "" << true << "a" << 0;
        // After loading the last entry is selected while another plays.
        const QStringList abcd = {"a", "b", "c", "d"};
        // The walk starts from the entry whose text equals the url, "b" at index 1, not from the
        // selected last entry.
        QTest::addRow("after loading: previous steps from the playing entry")
            << abcd << 3 << "b" << false << "a" << 0;
        QTest::addRow("after loading: next steps from the playing entry")
            << abcd << 3 << "b" << true << "c" << 2;
        // With an empty url the empty entry at index 1 is not taken as the playing one. "Previous"
        // from selection 2 lands on "a".
        QTest::addRow("nothing playing: an empty entry is not the playing one")
            << QStringList{"a", "", "c"} << 2 << "" << false << "a" << 0;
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
        // Compared through `kNone`, so an empty result and an expected `kNone` match.
        QCOMPARE(got.value_or(kNone), plays);
        QCOMPARE(list.selected(), selectedAfter);
    }

    void advanceAndPlayEntries() {
        Playlist list;
        // With nothing selected the first advance plays the first entry. The second passes the
        // empty entry, which then disappears from the list.
        fill(list, {"a", "", "c"}, -1);
        QCOMPARE(advanceEntry(list).value_or(kNone), QStringLiteral("a"));
        QCOMPARE(advanceEntry(list).value_or(kNone), QStringLiteral("c"));  // "" removed
        QCOMPARE(list.entries(), (QStringList{"a", "c"}));
        // At the end the advance returns nothing, and the selection stays on the last entry.
        QVERIFY(!advanceEntry(list));
        QCOMPARE(list.selected(), 1);

        // The selection rests on a trailing empty entry. `entryToPlay` removes it and returns "a".
        fill(list, {"a", ""}, 1);
        QCOMPARE(entryToPlay(list).value_or(kNone), QStringLiteral("a"));
        QCOMPARE(list.entries(), QStringList{"a"});
        // An empty entry that is selected first gives nothing to play, and so does a list with no
        // selection.
        fill(list, {"", "b"}, 0);
        QVERIFY(!entryToPlay(list));
        fill(list, {"a"}, -1);
        QVERIFY(!entryToPlay(list));
    }
};

QObject* makePlaylistTest() {
    // The object gets no QObject parent, so the caller must delete it or hand it to something that
    // does.
    return new TestPlaylist;
}

#include "test_playlist.moc"
