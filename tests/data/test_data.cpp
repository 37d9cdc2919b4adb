// The shipped data files, read with the program's own readers, keep the
// rules the readers rely on.
#include <QSet>
#include <QtTest>

#include "textlinefile.h"
#include "wordlists.h"

using namespace worvel;

namespace {

QString dataFile(const QString& name) {
    return QDir(WORVEL_DATA_DIR).filePath(name);
}

QByteArray rawBytes(const QString& name) {
    QFile f(dataFile(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestData : public QObject {
    Q_OBJECT
private slots:
    void everyLineEndsWithCrLf_data();
    void everyLineEndsWithCrLf();
    void dictionary();
    void phrases();
    void sentences();
    void commonSentences();
    void commands();
};

void TestData::everyLineEndsWithCrLf_data() {
    QTest::addColumn<QString>("name");
    for (const char* n : {"tmai.bat", "rich.bat", "900.bat", "1qian.bat", "book/其它/abc.txt",
                          "英语短语.bat", "maib.bat", "ipcon.bat"}) {
        QTest::addRow("%s", n) << QString::fromUtf8(n);
    }
}

void TestData::everyLineEndsWithCrLf() {
    QFETCH(QString, name);
    const QByteArray bytes = rawBytes(name);
    QVERIFY2(!bytes.isEmpty(), qPrintable(name));
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(!bytes.endsWith("\r\n\r\n"));  // no trailing blank line
    // No lone LF (it would join two lines) and no lone CR.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            QVERIFY2(i > 0 && bytes[i - 1] == '\r', qPrintable(name));
        } else if (bytes[i] == '\r') {
            QVERIFY2(i + 1 < bytes.size() && bytes[i + 1] == '\n', qPrintable(name));
        }
    }
    // Text decodes without a replacement character.
    const auto lines = readAllLines(dataFile(name));
    QVERIFY(lines.has_value());
    for (const QString& line : *lines) {
        QVERIFY2(!line.contains(QChar(0xFFFD)), qPrintable(name + ": " + line));
    }
}

void TestData::dictionary() {
    QSet<QString> keys;
    qsizetype entries = 0;
    bool blank = false, duplicate = false;
    const ReadReport report =
        readPairs(dataFile("tmai.bat"), [&](const QString& k, const QString& x) {
            ++entries;
            blank |= k.isEmpty() || x.isEmpty();
            duplicate |= keys.contains(k);
            keys.insert(k);
        });
    QVERIFY(report.ok());  // an even number of lines: no key without explanation
    QVERIFY(!blank);
    QVERIFY(!duplicate);
    QVERIFY(entries >= 50000);
    // Words a learner looks up first are there, in their natural case.
    for (const char* k :
         {"apple", "good", "computer", "thank you", "go on", "how are you", "English", "Monday"}) {
        QVERIFY2(keys.contains(QString::fromUtf8(k)), k);
    }
}

void TestData::phrases() {
    const ReadLines r = readPhrases(dataFile("rich.bat"));
    QVERIFY(r.report.ok());
    QVERIFY(r.lines.size() >= 400);
    QVERIFY(!r.lines.contains(QString()));
}

void TestData::sentences() {
    const QString path = dataFile("900.bat");
    const ReadLines titles = readCategoryTitles(path);
    QVERIFY(titles.report.ok());
    QVERIFY(titles.lines.size() >= 20);
    QCOMPARE(QSet<QString>(titles.lines.begin(), titles.lines.end()).size(), titles.lines.size());
    qsizetype total = 0;
    for (qsizetype i = 0; i < titles.lines.size(); ++i) {
        const ReadLines c = loadCategory(path, titles.lines[i]);
        QVERIFY2(c.report.ok() && !c.lines.isEmpty(), qPrintable(titles.lines[i]));
        const bool last = i == titles.lines.size() - 1;
        // Only the last sentence of the last category carries the end marker.
        for (qsizetype j = 0; j < c.lines.size(); ++j) {
            const bool marker = c.lines[j].startsWith(QStringLiteral("900"));
            QCOMPARE(marker, last && j == c.lines.size() - 1);
        }
        total += c.lines.size();
    }
    QCOMPARE(total, 900);
}

void TestData::commonSentences() {
    const auto all = readAllLines(dataFile("1qian.bat"));
    QVERIFY(all.has_value());
    QVERIFY(all->size() >= 1000);
    // Searching either language finds sentences.
    for (const char* t : {"weather", "How", "谢谢", "明天"}) {
        QVERIFY2(!findLinesContaining(dataFile("1qian.bat"), QString::fromUtf8(t)).lines.isEmpty(),
                 t);
    }
}

void TestData::commands() {
    const auto lines = readAllLines(dataFile("book/其它/abc.txt"));
    QVERIFY(lines.has_value());
    QStringList nonEmpty;
    for (const QString& l : *lines) {
        if (!l.isEmpty()) {
            nonEmpty << l;
        }
    }
    QVERIFY(nonEmpty.size() >= 3);
    // Started without a shell: no line may need one.
    for (const QString& l : nonEmpty) {
        for (QChar c : QStringLiteral("|&;<>$`\"'*?")) {
            QVERIFY2(!l.contains(c), qPrintable(l));
        }
    }
}

QTEST_MAIN(TestData)
#include "test_data.moc"
