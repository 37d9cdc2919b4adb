// The shipped data files, read with the program's own readers, keep the
// rules the readers rely on.
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>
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

// The dictionary as the English-Chinese lookup sees it: the last entry of a
// key wins.
const QHash<QString, QString>& shippedDictionary() {
    static const QHash<QString, QString> entries = [] {
        QHash<QString, QString> d;
        readPairs(dataFile("tmai.bat"),
                  [&](const QString& k, const QString& x) { d.insert(k, x); });
        return d;
    }();
    return entries;
}

// Simplified Chinese is written with the GB2312 set, except for rare
// characters of names of birds, fish and plants and a few words, and for the
// few traditional ones whose simplified form GBK lacks (鮰, 鮄, 虉); any other
// traditional character falls outside it.
bool isGb2312Hanzi(QChar c) {
    static QHash<char16_t, bool> known;
    const auto it = known.constFind(c.unicode());
    if (it != known.constEnd()) {
        return *it;
    }
    QStringEncoder gb18030("GB18030");
    const QByteArray b = gb18030.encode(QString(c));
    bool in = false;
    if (b.size() == 2) {
        const auto b1 = static_cast<unsigned char>(b[0]), b2 = static_cast<unsigned char>(b[1]);
        in = b1 >= 0xB0 && b1 <= 0xF7 && b2 >= 0xA1 && b2 <= 0xFE;
    }
    known.insert(c.unicode(), in);
    return in;
}

const QString kRareSimplified = QStringLiteral(
    "伣冇凘呎啰嗛囮屌峃廮揢搹撢撴枑梐梿楯橿歜湢潟焗牣獚獴甪睊瞭稨笭箓繧艓艖荙莙萩葎蒾藂藊藨虉螱螲蠵"
    "褯蹚蹽"
    "鮄鮰鲀鲹鳀鳉鳚鸮鸻鹀鹟鹮鹲鼩鼫");

}  // namespace

class TestData : public QObject {
    Q_OBJECT
private slots:
    void everyLineEndsWithCrLf_data();
    void everyLineEndsWithCrLf();
    void dictionary();
    void learnerFindsWord_data();
    void learnerFindsWord();
    void explanationsAreClean();
    void offensiveWordsAreLabelled();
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
    QVERIFY(entries >= 120000);
    for (const QString& k : keys) {
        QVERIFY2(k == k.trimmed(), qPrintable(k));
    }
    // Words a learner looks up first are there, in their natural case.
    for (const char* k :
         {"apple", "good", "computer", "thank you", "go on", "how are you", "English", "Monday"}) {
        QVERIFY2(keys.contains(QString::fromUtf8(k)), k);
    }
}

void TestData::learnerFindsWord_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("sense");
    // A learner's first look-ups: each key must be there, and its explanation
    // must hold the main sense near its start (where the label shows it).
    const char* rows[][2] = {
        // inflected forms
        {"went", "去"},
        {"was", "是"},
        {"were", "是"},
        {"had", "有"},
        {"did", "做"},
        {"told", "告诉"},
        {"took", "拿"},
        {"came", "来"},
        {"women", "女人"},
        {"children", "孩子"},
        {"better", "更好"},
        {"best", "最好"},
        {"goes", "去"},
        {"eyes", "眼睛"},
        {"cities", "城市"},
        {"happier", "快乐"},
        {"studied", "学习"},
        // capitalised words typed in lower case
        {"north", "北"},
        {"monday", "星期一"},
        {"friday", "星期五"},
        {"january", "一月"},
        {"english", "英语"},
        {"chinese", "汉语"},
        {"christmas", "圣诞"},
        {"am", "是"},
        {"pm", "下午"},
        {"tv", "电视"},
        {"ok", "好"},
        // everyday phrases, also as a sentence starts them
        {"thank you", "谢谢"},
        {"Thank you", "谢谢"},
        {"excuse me", "打扰"},
        {"Excuse me", "打扰"},
        {"Good morning", "早上好"},
        {"How are you", "你好"},
        {"by the way", "顺便"},
        {"as well as", "以及"},
        {"look forward to", "盼望"},
        {"sorry", "对不起"},
        {"hello", "你好"},
        {"respect", "尊敬"},
        {"information", "信息"},
        // entries the source had taken over with a rare or technical sense
        {"Er", "呃"},
        {"ST", "圣"},
        {"PM", "下午"},
        {"Robert", "罗伯特"},
        {"greatest", "最伟大"},
    };
    for (const auto& r : rows) {
        QTest::addRow("%s", r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]);
    }
}

void TestData::learnerFindsWord() {
    QFETCH(QString, key);
    QFETCH(QString, sense);
    const auto it = shippedDictionary().constFind(key);
    QVERIFY2(it != shippedDictionary().constEnd(), qPrintable(key));
    const qsizetype at = it->indexOf(sense);
    QVERIFY2(at >= 0 && at < 24, qPrintable(key + " => " + *it));
}

void TestData::explanationsAreClean() {
    const QRegularExpression html(QStringLiteral("<[A-Za-z/!]|&#?[A-Za-z0-9]+;"));
    const QRegularExpression marker(QStringLiteral("(^|[\\s；，])(un|na)\\."));
    const QRegularExpression halfWidth(QStringLiteral("\\p{Han}\\s*[,;]|[,;]\\s*\\p{Han}"));
    const QString tagBrackets = QStringLiteral("[]【】〔〕［］");
    QStringList bad;
    for (auto it = shippedDictionary().cbegin(); it != shippedDictionary().cend(); ++it) {
        const QString& x = it.value();
        bool clean = !x.trimmed().isEmpty() && !html.match(x).hasMatch() &&
                     !marker.match(x).hasMatch() && !halfWidth.match(x).hasMatch();
        for (QChar c : x) {
            clean &= !tagBrackets.contains(c);
            const bool han = (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) ||
                             (c.unicode() >= 0x3400 && c.unicode() <= 0x4DBF);
            clean &= !han || isGb2312Hanzi(c) || kRareSimplified.contains(c);
        }
        if (!clean && bad.size() < 10) {
            bad << it.key() + " => " + x;
        }
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
}

void TestData::offensiveWordsAreLabelled() {
    // A learner can find out what a slur means, and is warned first.
    for (const char* k : {"nigger", "niggers", "fuck", "fucking", "cunt", "wetback", "kike"}) {
        const QString x = shippedDictionary().value(QString::fromUtf8(k));
        QVERIFY2(
            x.startsWith(QStringLiteral("〈侮辱性〉")) || x.startsWith(QStringLiteral("〈冒犯〉")),
            k);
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
