// The word book's exchange files: the Anki text format both ways, the
// spreadsheet CSV, and the .apkg package read back by independent readers
// (Python's zipfile and sqlite3).

#include "wordbookexchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace worvel;

// Checks the word book's exchange writers and readers by writing into one temporary folder and
// reading the result back. Text round trips compare the five text fields, foreign text files are
// fed in as raw bytes, and damaged inputs must give a matching error with no entries. The CSV is
// compared byte for byte, and the package is opened by a python3 child process using zipfile and
// sqlite3, which prints a JSON summary for the assertions. The data-driven slots pass
// QList<WordBookEntry> through QFETCH, which needs the metatype declared here.
Q_DECLARE_METATYPE(QList<WordBookEntry>)

namespace {

// Fills the five text fields in declaration order and leaves the last member default-constructed,
// so each test row names only the fields it cares about.
WordBookEntry entry(const QString& word, const QString& phonetic = {}, const QString& explanation = {},
                    const QString& example = {}, const QString& source = {}) {
    return WordBookEntry{word, phonetic, explanation, example, source, {}};
}

// The explanation is cut to 80 characters so that the huge-explanation row keeps its failure
// message readable.
QString describe(const WordBookEntry& e) {
    return QStringLiteral("[%1|%2|%3|%4|%5]").arg(e.word, e.phonetic, e.explanation.left(80), e.example, e.source);
}

// Leaves the last member (the added time) out, so entries read back from text compare equal to
// those written without a time.
bool sameFields(const WordBookEntry& a, const WordBookEntry& b) {
    return a.word == b.word && a.phonetic == b.phonetic && a.explanation == b.explanation &&
           a.example == b.example && a.source == b.source;
}

// A failing QVERIFY here returns only from this helper, not from the calling test, which then goes
// on and fails at its own checks.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that cannot be opened yields an empty array, so a missing output shows up as a byte
// mismatch in the caller.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestWordBookExchange : public QObject {
    Q_OBJECT
private slots:
    void textRoundTrip_data();
    void textRoundTrip();
    void readsOtherTextFiles_data();
    void readsOtherTextFiles();
    void refusesDamagedOrForeignFiles_data();
    void refusesDamagedOrForeignFiles();
    void csvForSpreadsheets();
    void unwritablePathIsAnError();
    void apkgReadsBack();

private:
    // Shared by every test function; rows reuse the same file names, so each row overwrites the
    // previous row's file.
    QTemporaryDir dir_;
};

// Each row gives the entries to write and the entries reading must return; in most rows the two
// lists are the same.
void TestWordBookExchange::textRoundTrip_data() {
    QTest::addColumn<QList<WordBookEntry>>("entries");
    QTest::addColumn<QList<WordBookEntry>>("expected");
    const QList<WordBookEntry> plain{entry("apple", "/ˈæp(ə)l/", "n. 苹果", "An apple a day.", "英汉 · 查词")};
    QTest::addRow("plain entry with IPA and Chinese") << plain << plain;
    const QList<WordBookEntry> tabs{entry("tab", "", "a\tb\t\tc", "\t", "x\ty")};
    QTest::addRow("tabs inside fields stay in their field") << tabs << tabs;
    const QList<WordBookEntry> lines{entry("line", "", "第一行\n第二行\n\n第四行", "one\ntwo", "book.txt\n第 3 页")};
    QTest::addRow("line breaks inside fields") << lines << lines;
    // Both a CR LF pair and a lone CR inside a field come back as a single LF.
    QTest::addRow("CR LF breaks come back as line breaks")
        << QList<WordBookEntry>{entry("crlf", "", "a\r\nb\rc")} << QList<WordBookEntry>{entry("crlf", "", "a\nb\nc")};
    const QList<WordBookEntry> quotes{entry("\"quoted\"", "\"", "\"starts with a quote", "say \"hi\"", "'single'")};
    QTest::addRow("double quotes, also at a field's start") << quotes << quotes;
    const QList<WordBookEntry> html{entry("a<b>&c", "<i>", "x < y && y > z", "&amp; &lt;br&gt; &#9;", "<br>")};
    QTest::addRow("HTML characters and entity-like text come back literally") << html << html;
    const QList<WordBookEntry> empties{entry("only"), entry("second", "", "", "", "src")};
    QTest::addRow("empty fields") << empties << empties;
    const QList<WordBookEntry> spaces{entry("spaced", "  ", "  leading and trailing  ", " ", "")};
    QTest::addRow("spaces inside fields are kept") << spaces << spaces;
    const QList<WordBookEntry> separators{entry("a,b;c|d:e", "#not a header", "#", "", "")};
    QTest::addRow("other separators and a hash in fields") << separators << separators;
    QString huge;
    // Forty thousand lines, each holding a tab, an ampersand, angle brackets and a line break,
    // test escaping at size; the entry after it checks that the row boundary survives.
    for (int i = 0; i < 40000; ++i) huge += QStringLiteral("释义<%1>\t&\n").arg(i);
    const QList<WordBookEntry> big{entry("huge", "", huge, "", ""), entry("after", "", "x")};
    QTest::addRow("a huge explanation and the entry after it") << big << big;
    // The word holding a line break is dropped on reading, so one entry of two returns and
    // skippedLines must be 1.
    QTest::addRow("a word with a line break cannot come back as a word")
        << QList<WordBookEntry>{entry("two\nwords"), entry("kept")} << QList<WordBookEntry>{entry("kept")};
}

void TestWordBookExchange::textRoundTrip() {
    QFETCH(QList<WordBookEntry>, entries);
    QFETCH(QList<WordBookEntry>, expected);
    const QString path = dir_.filePath(QStringLiteral("round.txt"));
    QString error;
    QVERIFY2(writeAnkiText(path, entries, &error), qPrintable(error));
    const QByteArray bytes = readBytes(path);
    QVERIFY(bytes.startsWith("#separator:tab\n#html:true\n#columns:word\tphonetics\texplanation\texample\tsource\n"));
    // One row per entry: nothing in a field may break the row.
    QCOMPARE(bytes.count('\n'), 3 + entries.size());
    // No double quote appears anywhere, so fields are never CSV-quoted; the row with quotes in its
    // fields still round-trips, so they are written in some other form.
    QVERIFY(!bytes.contains('"'));
    const WordBookImport back = readAnkiText(path);
    QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
    QCOMPARE(back.entries.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY2(sameFields(back.entries[i], expected[i]),
                 qPrintable(describe(back.entries[i]) + QStringLiteral(" != ") + describe(expected[i])));
    }
    // Zero for every row but the last, where 2 written minus 1 read gives 1.
    QCOMPARE(back.skippedLines, entries.size() - expected.size());
}

void TestWordBookExchange::readsOtherTextFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<WordBookEntry>>("expected");
    QTest::addColumn<int>("skipped");
    // Columns 1 to 3 and 9 are given by the header as guid, note type, deck and tags, so only
    // columns 4 to 8 fill word to source; the two div blocks become two lines and their tags are
    // dropped.
    QTest::addRow("Anki's own export with guid, note type, deck and tags columns")
        << QByteArray("#separator:tab\n#html:true\n#guid column:1\n#notetype column:2\n#deck column:3\n#tags column:9\n"
                      "Ab1!x\tWorvel\t生词本\tapple\t/ˈæpl/ [sound:a.wav]\t<div>n. 苹果</div><div>苹果树</div>\t\t英汉\ttag1\n")
        << QList<WordBookEntry>{entry("apple", "/ˈæpl/ [sound:a.wav]", "n. 苹果\n苹果树", "", "英汉")} << 0;
    QTest::addRow("no header lines, tab separated, fewer fields")
        << QByteArray("cat\t猫\ndog\n") << QList<WordBookEntry>{entry("cat", "猫"), entry("dog")} << 0;
    // With the comma separator, quoted fields may hold commas and line breaks, and a doubled quote
    // stands for one quote.
    QTest::addRow("comma separator with quoted fields spanning lines")
        << QByteArray("#separator:comma\n#html:false\n\"a, b\",\"x\ny\",\"say \"\"hi\"\"\"\n")
        << QList<WordBookEntry>{entry("a, b", "x\ny", "say \"hi\"")} << 0;
    QTest::addRow("html:false keeps tags and entities as typed")
        << QByteArray("#html:false\nw\t<b>&amp;</b>\n") << QList<WordBookEntry>{entry("w", "<b>&amp;</b>")} << 0;
    // The columns header sets the mapping, so the first column here fills the explanation.
    QTest::addRow("columns named in another order")
        << QByteArray("#columns:explanation\tword\n苹果\tapple\n") << QList<WordBookEntry>{entry("apple", "", "苹果")} << 0;
    // The BOM is removed, CR LF ends a line, and blank lines are neither entries nor counted as
    // skipped.
    QTest::addRow("CR LF lines, BOM, blank lines")
        << QByteArray("\xEF\xBB\xBF#separator:tab\r\n\r\nw1\tp1\r\n\r\nw2\tp2\r\n")
        << QList<WordBookEntry>{entry("w1", "p1"), entry("w2", "p2")} << 0;
    // GB18030 bytes are not valid UTF-8, so this row passes only if the reader decodes them by
    // another encoding.
    QStringEncoder gbk("GB18030");
    QTest::addRow("a GBK list kept by hand")
        << QByteArray(gbk.encode(QStringLiteral("苹果\t名词\n"))) << QList<WordBookEntry>{entry("苹果", "名词")} << 0;
    // The opening quote never closes, yet it stays in the word as typed and reading resumes on the
    // next line, so nothing is lost.
    QTest::addRow("a stray quote costs only its own line")
        << QByteArray("\"broken\tx\nok\ty\n") << QList<WordBookEntry>{entry("\"broken", "x"), entry("ok", "y")} << 0;
    // The first two rows have an empty or whitespace-only word, giving 2 skipped and one entry.
    QTest::addRow("rows without a word are counted as skipped")
        << QByteArray("\tno word\n \t\nw\n") << QList<WordBookEntry>{entry("w")} << 2;
}

void TestWordBookExchange::readsOtherTextFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<WordBookEntry>, expected);
    QFETCH(int, skipped);
    const QString path = dir_.filePath(QStringLiteral("other.txt"));
    writeBytes(path, bytes);
    const WordBookImport got = readAnkiText(path);
    QVERIFY2(got.error.isEmpty(), qPrintable(got.error));
    QCOMPARE(got.entries.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY2(sameFields(got.entries[i], expected[i]),
                 qPrintable(describe(got.entries[i]) + QStringLiteral(" != ") + describe(expected[i])));
    }
    QCOMPARE(got.skippedLines, skipped);
}

void TestWordBookExchange::refusesDamagedOrForeignFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("size");  // > 0: a sparse file of that size
    QTest::addColumn<QString>("inMessage");
    // A size of -1 creates nothing, 0 writes the given bytes, and a positive size makes a sparse
    // file of that length.
    QTest::addRow("missing file") << "missing.txt" << QByteArray() << qint64(-1) << "无法打开";
    // The name "." is mapped below to the temporary folder itself, so the reader is asked to open
    // a directory.
    QTest::addRow("a folder") << "." << QByteArray() << qint64(-1) << "无法打开";
    // The length is given explicitly because the signature holds NUL bytes that would otherwise
    // end the literal early.
    QTest::addRow("binary (a PNG)") << "x.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << qint64(0) << "不是文本文件";
    QTest::addRow("a zip (an .apkg picked by mistake)") << "x.apkg" << QByteArray("PK\x03\x04\x14\0\0\0", 8) << qint64(0) << "不是文本文件";
    QTest::addRow("empty file") << "empty.txt" << QByteArray() << qint64(0) << "没有找到可以导入的单词";
    QTest::addRow("header lines only") << "header.txt" << QByteArray("#separator:tab\n#html:true\n") << qint64(0) << "没有找到可以导入的单词";
    // 65 MiB made by resize, so the test writes no data yet the file reports that size.
    QTest::addRow("far too big") << "big.txt" << QByteArray() << qint64(65) * 1024 * 1024 << "太大";
}

void TestWordBookExchange::refusesDamagedOrForeignFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(QString, inMessage);
    const QString path = name == QLatin1String(".") ? dir_.path() : dir_.filePath(name);
    if (size == 0) {
        writeBytes(path, bytes);
    } else if (size > 0) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(size));
    }
    const WordBookImport got = readAnkiText(path);
    QVERIFY2(got.error.contains(inMessage), qPrintable(got.error));
    // An error must come with no entries at all, not a partial list.
    QVERIFY(got.entries.isEmpty());
}

void TestWordBookExchange::csvForSpreadsheets() {
    const QString path = dir_.filePath(QStringLiteral("book.csv"));
    WordBookEntry e = entry("résumé", "/ˈrɛzjʊmeɪ/", "n. 简历, 摘要\n第二行", "He said \"hi\".", " 来源 ");
    // A local time that the CSV must print as "2024-05-06 07:08:09".
    e.added = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::LocalTime);
    // Every field of the second entry starts with a character a spreadsheet may read as a formula.
    const QList<WordBookEntry> entries{e, entry("=SUM(A1)", "+1", "-able", "@x", "plain")};
    QString error;
    QVERIFY2(writeCsv(path, entries, &error), qPrintable(error));
    // UTF-8 with a BOM and CR LF row ends; fields holding a comma, a line break, a quote or edge
    // spaces are quoted with inner quotes doubled; cells starting with =, +, - or @ get a leading
    // apostrophe; an entry without a time ends in an empty cell.
    const QByteArray expected =
        QByteArray("\xEF\xBB\xBF") +
        QStringLiteral("单词,音标,释义,例句,来源,加入时间\r\n"
                       "résumé,/ˈrɛzjʊmeɪ/,\"n. 简历, 摘要\n第二行\",\"He said \"\"hi\"\".\",\" 来源 \",2024-05-06 07:08:09\r\n"
                       "'=SUM(A1),'+1,'-able,'@x,plain,\r\n")
            .toUtf8();
    QCOMPARE(readBytes(path), expected);
}

void TestWordBookExchange::unwritablePathIsAnError() {
    QString error;
    // The parent folders do not exist, so opening the file for writing fails.
    QVERIFY(!writeAnkiText(dir_.filePath(QStringLiteral("no/such/folder/x.txt")), {entry("a")}, &error));
    QVERIFY(error.contains(QStringLiteral("无法写入")));
    error.clear();
    // For the package only a non-empty error is required, not a particular wording.
    QVERIFY(!writeApkg(dir_.filePath(QStringLiteral("no/such/folder/x.apkg")), {}, {entry("a")}, {}, &error));
    QVERIFY(!error.isEmpty());
}

void TestWordBookExchange::apkgReadsBack() {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Without python3 the package cannot be read by independent tools, so the test is skipped
    // rather than failed.
    if (python.isEmpty()) {
        QSKIP("python3 is needed to read the package with independent readers");
    }
    const QString path = dir_.filePath(QStringLiteral("deck.apkg"));
    // Polish and polish differ only in case and must stay two notes; a/b:c? tests slashes in media
    // names; the second apple is a duplicate; quiet gets no sound.
    const QList<WordBookEntry> entries{
        entry("apple", "/ˈæpl/", "n. 苹果\n苹果树", "An <apple> & a pear.", "英汉"),
        entry("Polish", "", "adj. 波兰的", "", ""),
        entry("polish", "/ˈpɒlɪʃ/", "v. 擦亮", "", "book.txt 第 3 页"),
        entry("a/b:c?", "", "slashes in a word", "", ""),
        entry("apple", "", "a duplicate word", "", ""),
        entry("quiet", "", "", "", ""),
    };
    QStringList asked;
    // Records each word asked for; an empty array for quiet means that word has no sound.
    const auto sound = [&](const QString& word) -> QByteArray {
        asked << word;
        if (word == QLatin1String("quiet")) return {};
        return QByteArray("RIFF----WAVEfmt ") + word.toUtf8();
    };
    QString error;
    QVERIFY2(writeApkg(path, QStringLiteral("我的生词"), entries, sound, &error), qPrintable(error));
    QCOMPARE(asked.size(), 5);  // each word once, the duplicate not again

    // testzip gives the first member with a bad CRC, or None; the media member maps zip member
    // names to file names; the collection is copied to a temporary file because sqlite3 opens a
    // path; everything is printed as one JSON object.
    const char* script = R"PY(
import json, sqlite3, sys, tempfile, zipfile, os
z = zipfile.ZipFile(sys.argv[1])
bad = z.testzip()
media = json.loads(z.read('media'))
out = {'bad': bad, 'names': sorted(z.namelist()), 'media': media, 'sounds': {}}
for k, v in media.items():
    out['sounds'][v] = z.read(k).decode('utf-8', 'replace')
with tempfile.TemporaryDirectory() as d:
    p = os.path.join(d, 'c.anki2')
    open(p, 'wb').write(z.read('collection.anki2'))
    db = sqlite3.connect(p)
    out['check'] = db.execute('pragma integrity_check').fetchone()[0]
    out['tables'] = {t: [c[1] for c in db.execute('pragma table_info(%s)' % t)]
                     for (t,) in db.execute("select name from sqlite_master where type='table' order by name")}
    col = db.execute('select ver, models, decks, conf from col').fetchone()
    out['ver'] = col[0]
    models = json.loads(col[1]); decks = json.loads(col[2]); conf = json.loads(col[3])
    out['models'] = [{'id': m['id'], 'fields': [f['name'] for f in m['flds']], 'did': m['did']} for m in models.values()]
    out['decks'] = {k: d['name'] for k, d in decks.items()}
    out['curModel'] = conf['curModel']
    out['notes'] = [dict(zip(['id', 'guid', 'mid', 'flds', 'sfld', 'csum'], r))
                    for r in db.execute('select id, guid, mid, flds, sfld, csum from notes order by id')]
    out['cards'] = [dict(zip(['nid', 'did', 'ord', 'type', 'queue', 'due'], r))
                    for r in db.execute('select nid, did, ord, type, queue, due from cards order by due')]
print(json.dumps(out))
)PY";
    QProcess p;
    // With -c the script runs inline and the package path becomes sys.argv[1].
    p.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), path});
    QVERIFY(p.waitForFinished(30000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    const QJsonObject got = QJsonDocument::fromJson(p.readAllStandardOutput()).object();

    QVERIFY2(got["bad"].isNull(), "a zip member's CRC does not match");
    QCOMPARE(got["check"].toString(), QStringLiteral("ok"));
    // The collection must report schema version 11 in the col table.
    QCOMPARE(got["ver"].toInt(), 11);
    const QJsonObject tables = got["tables"].toObject();
    // QJsonObject keys come out sorted, matching the sorted table names of the query.
    QCOMPARE(tables.keys(), (QStringList{"cards", "col", "graves", "notes", "revlog"}));
    // Column counts, 11 for notes and 18 for cards, check the table shapes without naming each
    // column.
    QCOMPARE(tables["notes"].toArray().size(), 11);
    QCOMPARE(tables["cards"].toArray().size(), 18);

    const QJsonArray models = got["models"].toArray();
    QCOMPARE(models.size(), 1);
    const QJsonObject model = models[0].toObject();
    QCOMPARE(model["fields"].toVariant().toStringList(),
             (QStringList{"word", "phonetics", "explanation", "example", "source"}));
    // conf stores curModel as a string, so the numeric model id is formatted before comparing.
    QCOMPARE(QString::number(model["id"].toInteger()), got["curModel"].toString());
    const QString deckId = QString::number(model["did"].toInteger());
    QCOMPARE(got["decks"].toObject()[deckId].toString(), QStringLiteral("我的生词"));

    // Four sounds (the silent word has none), each a member of the zip.
    const QJsonObject media = got["media"].toObject();
    QCOMPARE(media.size(), 4);
    QStringList names = got["names"].toVariant().toStringList();
    for (const QString& k : media.keys()) {
        QVERIFY(names.contains(k));
        QVERIFY(media[k].toString().endsWith(QLatin1String(".wav")));
        // Even the word with slashes must give a media name with no slash.
        QVERIFY(!media[k].toString().contains(QLatin1Char('/')));
    }
    QVERIFY(names.contains("collection.anki2") && names.contains("media"));

    const QJsonArray notes = got["notes"].toArray();
    // Notes come out in id order, which must follow the word book's order with the second apple
    // removed.
    QList<WordBookEntry> unique = entries;
    unique.removeAt(4);
    QCOMPARE(notes.size(), unique.size());  // the duplicate word is one note
    QSet<QString> guids;
    const QJsonObject sounds = got["sounds"].toObject();
    for (int i = 0; i < notes.size(); ++i) {
        const QJsonObject n = notes[i].toObject();
        // Note fields are joined by the 0x1F unit separator, five per note.
        const QStringList f = n["flds"].toString().split(QChar(0x1f));
        QCOMPARE(f.size(), 5);
        QCOMPARE(n["sfld"].toString(), unique[i].word);
        QCOMPARE(n["mid"].toInteger(), model["id"].toInteger());
        guids.insert(n["guid"].toString());
        // The phonetics field names its own word's sound.
        const QString phon = f[1];
        if (unique[i].word == QLatin1String("quiet")) {
            QVERIFY(!phon.contains(QLatin1String("[sound:")));
        } else {
            const qsizetype at = phon.indexOf(QLatin1String("[sound:"));
            QVERIFY2(at >= 0, qPrintable(phon));
            // Takes the text between "[sound:" (7 characters) and the next "]", e.g. "/ˈæpl/
            // [sound:a.wav]" gives "a.wav", and that media file must hold this word's bytes.
            const QString file = phon.mid(at + 7, phon.indexOf(QLatin1Char(']'), at) - at - 7);
            QCOMPARE(sounds[file].toString(), QStringLiteral("RIFF----WAVEfmt ") + unique[i].word);
        }
    }
    // Five notes with five distinct guids, so no two words share one.
    QCOMPARE(guids.size(), 5);
    const QStringList first = notes[0].toObject()["flds"].toString().split(QChar(0x1f));
    QCOMPARE(first[0], QStringLiteral("apple"));
    QVERIFY(first[1].startsWith(QStringLiteral("/ˈæpl/ [sound:")));
    // A line break in a field becomes <br>, and the example's <, > and & are written as entities.
    QCOMPARE(first[2], QStringLiteral("n. 苹果<br>苹果树"));
    QCOMPARE(first[3], QStringLiteral("An &lt;apple&gt; &amp; a pear."));
    QCOMPARE(first[4], QStringLiteral("英汉"));

    const QJsonArray cards = got["cards"].toArray();
    QCOMPARE(cards.size(), 5);
    for (int i = 0; i < cards.size(); ++i) {
        const QJsonObject c = cards[i].toObject();
        QCOMPARE(c["nid"].toInteger(), notes[i].toObject()["id"].toInteger());
        QCOMPARE(QString::number(c["did"].toInteger()), deckId);
        // due counts 1, 2, 3 in card order, so cards are new and follow the word book.
        QCOMPARE(c["due"].toInt(), i + 1);  // new cards in the word book's order
        QCOMPARE(c["queue"].toInt(), 0);
    }

    // Exported again, each word keeps its note's guid, so Anki updates
    // instead of duplicating.
    const QString again = dir_.filePath(QStringLiteral("again.apkg"));
    // Exports only the third entry, with an empty deck name and no sound function.
    QVERIFY2(writeApkg(again, QString(), {entries[2]}, {}, &error), qPrintable(error));
    QProcess q;
    q.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), again});
    QVERIFY(q.waitForFinished(30000));
    const QJsonObject got2 = QJsonDocument::fromJson(q.readAllStandardOutput()).object();
    // The same word must produce the same guid across separate exports.
    QCOMPARE(got2["notes"].toArray()[0].toObject()["guid"].toString(), notes[2].toObject()["guid"].toString());
    // With no sound function, the package holds no media.
    QCOMPARE(got2["media"].toObject().size(), 0);
    QCOMPARE(got2["decks"].toObject().size(), 2);
}

// Runs the test without a GUI application object.
QTEST_GUILESS_MAIN(TestWordBookExchange)
#include "test_wordbookexchange.moc"
