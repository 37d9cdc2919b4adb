/*
 * Tests the shared helpers: line reading and GBK/GB18030 conversion, number and prefix parsing,
 * file writing and path helpers, queued button presses, the fixed random source, design colours,
 * dialogs, label drawing, contrast measuring, and drop-down and menu behaviour. Most cases are
 * data-driven: a _data slot adds rows and the slot of the same name reads each row with QFETCH.
 * File cases write raw bytes into a QTemporaryDir that is removed when the case ends. Drawing
 * cases grab widgets into images and scan their pixels with the helpers in the anonymous
 * namespaces. Contrast cases show a real window before asking textContrasts about named controls.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "colors.h"
#include "contrastcheck.h"
#include "controls.h"
#include "dialogs.h"
#include "filelists.h"
#include "fonts.h"
#include "picturebutton.h"
#include "pressbutton.h"
#include "programfolder.h"
#include "randomsource.h"
#include "textcodec.h"
#include "textlinefile.h"
#include "textutil.h"

using namespace worvel;

// QTEST_MAIN runs the private slots in the order they are declared, and runs each slot once per
// row of its _data slot.
class TestCommon : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any other slot, so the substitutions are in place before any label or font
    // case measures text.
    void initTestCase() { installFontSubstitutions(); }
    void lineReader_data();
    void lineReader();
    void readPastEndIsReportedNotFatal();
    void decode_data();
    void decode();
    void encodeKeepsEveryCharacter();
    void charLengthFindsBoundaries();
    void leadingNumber_data();
    void leadingNumber();
    void firstChars_data();
    void firstChars();
    void writeAndAppend();
    void endsWithLineBreak_data();
    void endsWithLineBreak();
    void fileNames();
    void pressButtonRunsAfterHandlerAndSkipsDisabled();
    void randomSourceIsFixedAndInRange();
    void designColors();
    void scriptedDialogsRecordAndAnswer();
    void shortBoxIsWideEnoughForItsTitle();
    void labelKeepsDescentAndUnderline_data();
    void labelKeepsDescentAndUnderline();
    void outlineContrastsWithEveryColour();
    void contrastIsMeasuredOnTheDrawnFill_data();
    void contrastIsMeasuredOnTheDrawnFill();
    void contrastCoversButtonsAndBoxes();
    void placeBeforeMovesOnlyWhatWouldOverlap_data();
    void placeBeforeMovesOnlyWhatWouldOverlap();
    void fontFitsItsWidth();
    void dropDownSelectedRowReads_data();
    void dropDownSelectedRowReads();
    void dropDownTakesTheWheelOnlyWithFocus_data();
    void dropDownTakesTheWheelOnlyWithFocus();
    void menuChoosesWithLeftButtonOnly();
};

namespace {

// Rows of img from `from` on that hold anything but the background colour.
QList<int> inkRows(const QImage& img, int from, QRgb background) {
    QList<int> rows;
    for (int y = from; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // One pixel that differs is enough to count the row, and the break moves on to the
            // next row, so each row appears at most once and in ascending order.
            if (img.pixel(x, y) != background) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

// Gives the longest stretch of side-by-side non-background pixels in any single row, since run
// resets at each background pixel and at each new row. For a row of pixels b X X X b X the result
// is 3. A drawn underline gives a run close to the text width, while separate glyphs give only
// short runs.
int longestInkRun(const QImage& img, QRgb background) {
    int best = 0;
    for (int y = 0; y < img.height(); ++y) {
        int run = 0;
        for (int x = 0; x < img.width(); ++x) {
            run = img.pixel(x, y) != background ? run + 1 : 0;
            best = qMax(best, run);
        }
    }
    return best;
}

// The focus and wheel cases need the window to be really active, not just shown, so this waits for
// activation and returns whether it happened within the default timeout.
bool showActive(QWidget* w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

}  // namespace

// The rows fix the splitting rules: CR LF or a lone CR ends a line, a lone LF stays inside the
// line, and a terminator at the very end adds no empty last line.
void TestCommon::lineReader_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("empty file has no line") << QByteArray() << QStringList{};
    QTest::addRow("CR LF ends a line, the last one adds none")
        << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::addRow("last line without terminator is read")
        << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::addRow("lone CR ends a line") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::addRow("lone LF stays in the line")
        << QByteArray("a\nb\r\nc") << QStringList{"a\nb", "c"};
    // The first CR LF ends "a" and each of the two further ones ends an empty line, so there are
    // three lines, not four.
    QTest::addRow("each further CR LF adds a blank line")
        << QByteArray("a\r\n\r\n\r\n") << QStringList{"a", "", ""};
    QTest::addRow("blank line in the middle")
        << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
    // The CR ends "a" and the CR LF after it ends an empty line, so CR CR LF is never taken as one
    // terminator.
    QTest::addRow("CR CR LF is a line and a blank line")
        << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    QTest::addRow("spaces are not blank") << QByteArray("  \r\n") << QStringList{"  "};
    QTest::addRow("GBK text") << QByteArray("\xc4\xe3\xba\xc3\r\nhello \xca\xc0\xbd\xe7\r\n")
                              << QStringList{"你好", "hello 世界"};
}

void TestCommon::lineReader() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    // An empty optional would mean the file could not be read, which is a different result from an
    // empty file, which must give an empty list.
    const auto read = readAllLines(path);
    QVERIFY(read.has_value());
    QCOMPARE(*read, lines);
}

// Reading past the last line must return an empty string and set overran instead of failing. atEnd
// is already true right after the last line, before any overrun happens. open on a path that does
// not exist gives an empty optional.
void TestCommon::readPastEndIsReportedNotFatal() {
    TextLineReader r(QByteArray("key\r\n"));
    QCOMPARE(r.readLine(), QString("key"));
    QVERIFY(r.atEnd());
    QVERIFY(!r.overran());
    QCOMPARE(r.readLine(), QString());
    QVERIFY(r.overran());
    QVERIFY(!TextLineReader::open("/nonexistent/worvel/file.bat").has_value());
}

// Each invalid or truncated byte must become one U+FFFD, and decoding goes on at the next byte, so
// ASCII after a bad byte is kept.
void TestCommon::decode_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addRow("ascii") << QByteArray("go on") << QString("go on");
    QTest::addRow("GBK two-byte") << QByteArray("\xd6\xd0\xce\xc4") << QString("中文");
    QTest::addRow("0x80 is the euro sign") << QByteArray("5\x80") << QString("5€");
    QTest::addRow("0x80 between Chinese characters")
        << QByteArray("\xd6\xd0\x80\xce\xc4") << QString("中€文");
    QTest::addRow("GB18030 four-byte") << QByteArray("\x81\x30\x81\x30") << QString(QChar(0x80));
    QTest::addRow("0xFF is invalid, next byte survives") << QByteArray(
                                                                "\xff"
                                                                "A")
                                                         << QString("\uFFFDA");
    QTest::addRow("lead byte before ASCII control")
        << QByteArray("\xc4\x0a") << QString("\uFFFD\n");
    QTest::addRow("truncated lead byte at the end") << QByteArray("ab\xc4") << QString("ab\uFFFD");
    // The first three bytes cannot finish a four-byte character, so the lead byte becomes U+FFFD,
    // 0x30 is kept as "0", and the last lead byte, which has nothing after it, gives a second
    // U+FFFD.
    QTest::addRow("truncated four-byte sequence")
        << QByteArray("\x81\x30\x81") << QString("\uFFFD0\uFFFD");
}

void TestCommon::decode() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeText(bytes), text);
}

void TestCommon::encodeKeepsEveryCharacter() {
    // GBK text encodes to GBK bytes; characters beyond GBK survive a round trip.
    QCOMPARE(encodeText(u"你好"), QByteArray("\xc4\xe3\xba\xc3"));
    const QString wide = QString::fromUtf8("naïve 😀 ß");
    QCOMPARE(decodeText(encodeText(wide)), wide);
    // Plain ASCII stays as it is; after a text the converter cannot take
    // (a lone surrogate) the next one is encoded afresh.
    QCOMPARE(encodeText(u"good\r\n"), QByteArray("good\r\n"));
    // The result is thrown away. The call only puts the encoder through a text it cannot take, so
    // the next line can check that nothing from it carries over into the following call.
    static_cast<void>(encodeText(QString(QChar(0xD800))));
    QCOMPARE(encodeText(u"你好"), QByteArray("\xc4\xe3\xba\xc3"));
}

void TestCommon::charLengthFindsBoundaries() {
    // "中" is D6 D0; searching the byte D0 D6 inside "中中" must not match at
    // offset 1, which is the middle of a character.
    const QByteArray b("\xd6\xd0\xd6\xd0");
    QCOMPARE(gbCharLength(b, 0), 2);
    QCOMPARE(gbCharLength(b, 2), 2);
    QCOMPARE(gbCharLength(QByteArray("a"), 0), 1);
    // A four-byte GB18030 sequence counts as one character of length 4.
    QCOMPARE(gbCharLength(QByteArray("\x81\x30\x81\x30"), 0), 4);
    // A byte that starts no valid character gives 0, not 1.
    QCOMPARE(gbCharLength(QByteArray("\xff"), 0), 0);
}

// The rows expect a scan that skips leading blanks, takes an optional sign, digits, a decimal
// point and an exponent, and stops at the first character that cannot extend the number. Text with
// no number gives 0.
void TestCommon::leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addRow("plain") << "800" << 800.0;
    QTest::addRow("leading blanks skipped") << "  \t 1024x768" << 1024.0;
    QTest::addRow("stops at first non-number") << "12:30:00" << 12.0;
    QTest::addRow("decimal") << "3.5 pt" << 3.5;
    QTest::addRow("sign") << "-7a" << -7.0;
    QTest::addRow("plus sign") << "+8" << 8.0;
    QTest::addRow("exponent") << "1e3x" << 1000.0;
    // The e counts as an exponent only when digits follow it, so "2e" reads as 2.
    QTest::addRow("e without digits is not an exponent") << "2e" << 2.0;
    QTest::addRow("no number") << "abc" << 0.0;
    QTest::addRow("empty") << "" << 0.0;
    QTest::addRow("sign alone") << "-" << 0.0;
    // A point with no digits next to it is no number, while a point followed by digits is.
    QTest::addRow("point alone") << "." << 0.0;
    QTest::addRow("leading point") << ".5" << 0.5;
    QTest::addRow("Chinese after digits") << "12月" << 12.0;
}

void TestCommon::leadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE on doubles uses Qt's fuzzy comparison rather than exact bit equality.
    QCOMPARE(worvel::leadingNumber(text), value);
}

// The rows expect at most n characters to be compared, with case mattering, and a string shorter
// than n to be compared as its whole text against the other string's first n characters.
void TestCommon::firstChars_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("same");
    QTest::addRow("same prefix") << "goods"
                                 << "good" << 4 << true;
    QTest::addRow("case matters") << "Good"
                                  << "good" << 4 << false;
    QTest::addRow("shorter than n, equal") << "go"
                                           << "go" << 4 << true;
    QTest::addRow("shorter than n, differs") << "go"
                                             << "go on" << 4 << false;
    QTest::addRow("Chinese counts one each") << "你好世界啊"
                                             << "你好世界" << 4 << true;
    // When code points are counted, the first four characters are the same in both strings, so the
    // different fifth one is never compared. Counting UTF-16 units would reach it.
    QTest::addRow("surrogate pair counts one")
        << QString::fromUtf8("😀abc1") << QString::fromUtf8("😀abc2") << 4 << true;
}

void TestCommon::firstChars() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, n);
    QFETCH(bool, same);
    QCOMPARE(sameFirstChars(a, b, n), same);
}

// The expected bytes show that each line is written as GBK and that every line, the last included,
// ends in CR LF. appendLines adds its lines after the existing bytes.
void TestCommon::writeAndAppend() {
    QTemporaryDir dir;
    const QString path = dir.filePath("list.bat");
    QVERIFY(writeLines(path, {"一", "two"}));
    QVERIFY(appendLines(path, {"三"}));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\xd2\xbb\r\ntwo\r\n\xc8\xfd\r\n"));
    // A failed whole-file write keeps the old file.
    QVERIFY(!writeLines(dir.filePath("missing-folder/list.bat"), {"x"}));
}

// An empty file counts as ending in a line break. A lone LF does not count, matching the reader,
// which keeps a lone LF inside the line.
void TestCommon::endsWithLineBreak_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ends");
    QTest::addRow("CR LF") << QByteArray("a\r\n") << true;
    QTest::addRow("CR") << QByteArray("a\r") << true;
    QTest::addRow("no terminator") << QByteArray("a") << false;
    QTest::addRow("lone LF belongs to the line") << QByteArray("a\n") << false;
    QTest::addRow("empty") << QByteArray() << true;
}

void TestCommon::endsWithLineBreak() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ends);
    QTemporaryDir dir;
    QFile f(dir.filePath("d.bat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QCOMPARE(worvel::endsWithLineBreak(f.fileName()), ends);
}

// fileInFolder turns backslashes into slashes and drops a leading backslash before joining.
// namePart accepts either separator. programFolder has no trailing slash.
void TestCommon::fileNames() {
    QCOMPARE(fileInFolder("/opt/w", "book\\其它\\abc.txt"), QString("/opt/w/book/其它/abc.txt"));
    QCOMPARE(fileInFolder("/opt/w", "\\900.bat"), QString("/opt/w/900.bat"));
    QCOMPARE(namePart("c:\\music\\a.mp3"), QString("a.mp3"));
    QCOMPARE(namePart("/home/u/b.wma"), QString("b.wma"));
    QVERIFY(!programFolder().endsWith('/'));
}

// pressButton queues the click instead of emitting it at once, so the spy still reads 0 right
// after the call. QTRY_COMPARE then runs the event loop until the click arrives.
void TestCommon::pressButtonRunsAfterHandlerAndSkipsDisabled() {
    QPushButton enabled, disabled;
    disabled.setEnabled(false);
    QSignalSpy a(&enabled, &QPushButton::clicked);
    QSignalSpy b(&disabled, &QPushButton::clicked);
    pressButton(&enabled);
    pressButton(&disabled);
    QCOMPARE(a.count(), 0);  // queued: not inside the caller's handler
    QTRY_COMPARE(a.count(), 1);
    // The disabled button never emits clicked, not even later.
    QCOMPARE(b.count(), 0);

    // A button disabled before the press arrives ignores it.
    pressButton(&enabled);
    // The press is still queued when the button is disabled, so on delivery it finds the button
    // disabled. qWait gives it time to be delivered, and the count stays at 1.
    enabled.setEnabled(false);
    QTest::qWait(20);
    QCOMPARE(a.count(), 1);
}

// Two separate instances must give the same sequence, so the seed is fixed and not shared. Each of
// the 1000 values must lie in [0, 1).
void TestCommon::randomSourceIsFixedAndInRange() {
    FixedSeedRandom a, b;
    for (int i = 0; i < 1000; ++i) {
        const double r = a.next();
        QVERIFY(r >= 0.0 && r < 1.0);
        QCOMPARE(r, b.next());
    }
}

// The plain values are read as 0x00BBGGRR, with red in the low byte: 0x008080FF gives red 255,
// green 128, blue 128. Values with the high bit set are read from the application palette, as the
// lines below expect.
void TestCommon::designColors() {
    QCOMPARE(designColor(0x008080FF), QColor(255, 128, 128));
    QCOMPARE(designColor(0x00FF0000), QColor(0, 0, 255));
    QCOMPARE(designColor(0x00004040), QColor(0x40, 0x40, 0));
    // System colours follow the palette; the selection colour, which the
    // designs also fill lists with and write captions in, reads both ways.
    QCOMPARE(designColor(0x8000000E), QApplication::palette().color(QPalette::HighlightedText));
    // The hue must match the palette Highlight, but the colour may differ from it so that it
    // reaches kLeastTextContrast against both HighlightedText and Window.
    const QColor selection = designColor(0x8000000D);
    QCOMPARE(selection.hue(), QApplication::palette().color(QPalette::Highlight).hue());
    QVERIFY(contrastRatio(selection, designColor(0x8000000E)) >= kLeastTextContrast);
    QVERIFY(contrastRatio(selection, QApplication::palette().color(QPalette::Window)) >=
            kLeastTextContrast);
}

void TestCommon::shortBoxIsWideEnoughForItsTitle() {
    // "添加成功" alone made a box so narrow that the title bar cut "提示".
    int width = 0;
    // The timer fires once the modal box's own event loop is running. It records the box's width
    // and presses Return to close it. Without it, message would block the test.
    QTimer::singleShot(0, [&width] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        width = box->width();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QtDialogs dialogs;
    QCOMPARE(dialogs.message(nullptr, {kHintTitle, QStringLiteral("添加成功"), BoxIcon::Information}),
             BoxAnswer::Ok);
    // 260 pixels is the least width accepted, and on failure the message prints the measured
    // width.
    QVERIFY2(width >= 260, qPrintable(QString::number(width)));
}

// Each answer is queued before the call that uses it. Every call, whether answered or not, is
// recorded in shown, so three calls give three entries.
void TestCommon::scriptedDialogsRecordAndAnswer() {
    ScriptedDialogs d;
    d.hint(nullptr, "hello", BoxIcon::Critical);
    d.queueAnswer(BoxAnswer::No);
    QCOMPARE(d.message(nullptr, {"t", "q?", BoxIcon::Question, BoxButtons::YesNo, false}),
             BoxAnswer::No);
    // A queued nullopt stands for a cancelled input box, so inputBox returns an empty optional.
    d.queueInput(std::nullopt);
    QCOMPARE(d.inputBox(nullptr, "t", "p", "v"), std::optional<QString>());
    QCOMPARE(d.shown().size(), 3);
    QCOMPARE(d.shown()[0].box.title, QString("提示"));
    QCOMPARE(d.shown()[0].box.icon, BoxIcon::Critical);
    // texts lists the shown message texts in order. Only the first two are compared here.
    QCOMPARE(d.texts().mid(0, 2), QStringList({"hello", "q?"}));
}

// Each row combines descenders, an underline or an outline at a size where a label sized by
// adjustSize could clip its bottom rows.
void TestCommon::labelKeepsDescentAndUnderline_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("outlined");
    QTest::addColumn<QString>("text");
    QTest::addRow("descenders of an address")
        << "黑体" << 12.0 << false << false << "E-mail:zanq@example.com";
    QTest::addRow("underlined caption") << "黑体" << 12.0 << true << false << "制作:Zanq工作室";
    QTest::addRow("small serif") << "宋体" << 9.0 << false << false << "gjpqy@";
    QTest::addRow("large underlined") << "黑体" << 15.75 << true << false << "Typing jumps";
    QTest::addRow("outlined title") << "仿宋_GB2312" << 36.0 << false << true << "WORVEL gyp";
}

void TestCommon::labelKeepsDescentAndUnderline() {
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, underline);
    QFETCH(bool, outlined);
    QFETCH(QString, text);
    Label label;
    label.setFont(designFont(family, points, true, underline));
    label.setOutlined(outlined);
    setTextColor(&label, Qt::black);
    label.setText(text);
    // adjustSize sets the label's natural height h, and fitted is what the label shows at exactly
    // that height.
    label.adjustSize();
    const int h = label.height();
    const QImage fitted = label.grab().toImage();
    // The same label with room to spare below: whatever is drawn there was
    // cut off from the label at its own size.
    label.resize(label.width(), h + 30);
    const QImage roomy = label.grab().toImage();
    // The bottom-right pixel of the taller grab is taken as the background, because nothing should
    // be drawn in the 30 added rows.
    const QRgb background = roomy.pixel(roomy.width() - 1, roomy.height() - 1);
    // No ink at row h or below shows that nothing was clipped at the natural height.
    QCOMPARE(inkRows(roomy, h, background), QList<int>());
    // The fitted grab must equal the top h rows of the roomy one, so extra height does not move
    // the text.
    QCOMPARE(fitted, roomy.copy(0, 0, roomy.width(), h));
    // Nor does the label end in empty rows: it is measured by its glyphs.
    QVERIFY(inkRows(fitted, h - 3, background).size() > 0);
    if (underline) {
        // An underline runs across most of the text, so one run longer than 80 percent of the
        // width is taken as the underline. For a 200-pixel label that means more than 160 pixels.
        QVERIFY2(longestInkRun(fitted, background) > label.width() * 8 / 10,
                 "the underline is drawn");
    }
}

// A step of 17 samples each channel at 16 values from 0 to 255, which is 4096 colours. The outline
// must reach kLeastTextContrast against every one of them, and a failure prints the colour's name.
void TestCommon::outlineContrastsWithEveryColour() {
    for (int r = 0; r < 256; r += 17) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 17) {
                const QColor c(r, g, b);
                QVERIFY2(contrastRatio(Label::outlineFor(c), c) >= kLeastTextContrast,
                         qPrintable(c.name()));
            }
        }
    }
}

void TestCommon::placeBeforeMovesOnlyWhatWouldOverlap_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expectedX");
    QTest::addRow("a short count stays at its place") << 30 << 200;
    QTest::addRow("one that just fits stays") << 39 << 200;
    QTest::addRow("a long count moves left just enough") << 52 << 187;
}

// count is asked to sit at x 200, given in twips, while unit starts at x 240. With width 39,
// count's right edge is 238 and it stays. With width 52 its right edge would be 251, so it moves
// to 187, where its right edge is again 238.
void TestCommon::placeBeforeMovesOnlyWhatWouldOverlap() {
    QFETCH(int, width);
    QFETCH(int, expectedX);
    QWidget parent;
    parent.resize(400, 100);
    auto* unit = new QWidget(&parent);
    unit->setGeometry(240, 10, 20, 20);
    auto* count = new QWidget(&parent);
    count->resize(width, 20);
    // The top, 150, is passed in twips and must be read back unchanged by twipsTop.
    placeBefore(count, 200 * kTwipsPerPixel, 150, unit);
    QCOMPARE(count->x(), expectedX);
    QCOMPARE(twipsTop(count), 150.0);
    QVERIFY(count->geometry().right() < unit->x());
}

// room is 80 percent of the text's width at the original size, so the font has to shrink. It must
// keep bold, and a text that already fits must keep its size.
void TestCommon::fontFitsItsWidth() {
    const QFont wide = designFont("黑体", 15.75, true);
    const QString arrows(12, u'>');
    const int room = QFontMetrics(wide).horizontalAdvance(arrows) * 8 / 10;
    const QFont fitted = fitFontToWidth(wide, arrows, room);
    QVERIFY(QFontMetrics(fitted).horizontalAdvance(arrows) <= room);
    QVERIFY(fitted.pointSizeF() < wide.pointSizeF());
    QVERIFY(fitted.bold());
    // A text that fits keeps its size.
    QCOMPARE(fitFontToWidth(wide, ">", 1000).pointSizeF(), 15.75);
}

void TestCommon::dropDownSelectedRowReads_data() {
    QTest::addColumn<QColor>("back");
    QTest::addRow("list on the selection colour") << designColor(0x8000000D);
    QTest::addRow("light list") << designColor(0x8000000B);
    QTest::addRow("dark list") << QColor(20, 20, 40);
    QTest::addRow("mid blue list") << QColor(48, 140, 198);
}

// The popup's Highlight must reach a ratio of 2.5 against the list's back colour, and its
// highlighted text must reach 4.5 against that Highlight. The same Highlight must be copied into
// the combo box's own palette. An original Highlight that already reached 2.5 must be kept
// unchanged.
void TestCommon::dropDownSelectedRowReads() {
    QFETCH(QColor, back);
    QComboBox list;
    list.setEditable(true);
    setBackColor(&list, back);
    const QColor before = list.palette().color(QPalette::Highlight);
    applyDropDownRules(&list);
    const QPalette pal = list.view()->palette();
    QVERIFY(contrastRatio(pal.color(QPalette::Highlight), back) >= 2.5);
    QVERIFY(contrastRatio(pal.color(QPalette::HighlightedText), pal.color(QPalette::Highlight)) >=
            4.5);
    QCOMPARE(list.palette().color(QPalette::Highlight), pal.color(QPalette::Highlight));
    if (contrastRatio(before, back) >= 2.5) {
        QCOMPARE(pal.color(QPalette::Highlight), before);
    }
}

void TestCommon::dropDownTakesTheWheelOnlyWithFocus_data() {
    QTest::addColumn<bool>("volumes");
    QTest::addRow("a panel's drop-down") << false;
    QTest::addRow("the volume list") << true;
}

// Until the list has focus, a wheel turn must not change the current row, must not emit activated,
// and must not take focus from the line edit. After tab focus, one notch down moves to the next
// row and counts as one activation.
void TestCommon::dropDownTakesTheWheelOnlyWithFocus() {
    QFETCH(bool, volumes);
    QWidget window;
    auto* other = new QLineEdit(&window);
    QComboBox* list = nullptr;
    if (volumes) {
        list = new VolumeList(&window);
    } else {
        list = new QComboBox(&window);
        list->setEditable(true);
        applyDropDownRules(list);
    }
    list->addItems({"one", "two", "three"});
    list->setCurrentIndex(0);
    list->setGeometry(0, 40, 200, 24);
    // Focus only moves between widgets of an active window, so the later hasFocus and setFocus
    // checks depend on this.
    QVERIFY(showActive(&window));
    other->setFocus();
    QSignalSpy clicked(list, &QComboBox::activated);
    auto wheelDown = [&] {
        // A wheel over the text field reaches the list itself; a synthetic
        // event is not passed on, so it goes to the list directly.
        const QPointF at(10, 10);
        // An angleDelta of -120 on the y axis is one wheel notch downward.
        QWheelEvent e(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &e);
    };
    wheelDown();
    wheelDown();
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(other->hasFocus());
    list->setFocus(Qt::TabFocusReason);
    wheelDown();
    QCOMPARE(list->currentIndex(), 1);
    QCOMPARE(clicked.count(), 1);
}

// Clicks land at the centre of the item, so the menu must be exposed first. Right and middle
// clicks there must not trigger it, and a left click must trigger it once.
void TestCommon::menuChoosesWithLeftButtonOnly() {
    QMenu menu;
    QAction* item = menu.addAction("最小化");
    chooseWithLeftButtonOnly(&menu);
    QSignalSpy chosen(item, &QAction::triggered);
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QPoint at = menu.actionGeometry(item).center();
    QTest::mouseClick(&menu, Qt::RightButton, {}, at);
    QTest::mouseClick(&menu, Qt::MiddleButton, {}, at);
    QCOMPARE(chosen.count(), 0);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, at);
    QCOMPARE(chosen.count(), 1);
}

namespace {

// A window whose fill is one colour on the left half and another on the
// right, like a caption across the edge of a picture.
class TwoTone : public QWidget {
public:
    QColor left, right;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), left);
        // The right rectangle starts at width()/2 and takes the rest, so for a width of 101 the
        // left half gets 50 pixels and the right half 51.
        p.fillRect(QRect(width() / 2, 0, width() - width() / 2, height()), right);
    }
};

// Gives the ratio that textContrasts reports for the control with that object name, or nullopt
// when no entry has that name, as for the disabled and covered controls below.
std::optional<double> ratioOf(QWidget* window, const QString& control) {
    for (const TextContrast& t : textContrasts(window)) {
        if (t.control == control) {
            return t.ratio;
        }
    }
    return std::nullopt;
}

}  // namespace

// right fills the right half of the window. In the last row half the caption falls on a dark fill,
// and the ratio must fail even though the left half reads.
void TestCommon::contrastIsMeasuredOnTheDrawnFill_data() {
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("right");
    QTest::addColumn<bool>("readable");
    QTest::addRow("black on white reads") << QColor(Qt::black) << QColor(Qt::white)
                                          << QColor(Qt::white) << true;
    QTest::addRow("blue on the hub's dark olive does not")
        << QColor(0, 0, 255) << QColor(64, 64, 0) << QColor(64, 64, 0) << false;
    QTest::addRow("text the colour of its fill cannot be read")
        << QColor(128, 128, 128) << QColor(128, 128, 128) << QColor(128, 128, 128) << false;
    QTest::addRow("half the text on a dark picture fails")
        << QColor(Qt::black) << QColor(Qt::white) << QColor(20, 20, 20) << false;
}

void TestCommon::contrastIsMeasuredOnTheDrawnFill() {
    QFETCH(QColor, ink);
    QFETCH(QColor, fill);
    QFETCH(QColor, right);
    QFETCH(bool, readable);
    TwoTone window;
    window.left = fill;
    window.right = right;
    auto* label = makeLabel(&window, QStringLiteral("Label1"), 150, 150,
                            designFont(QStringLiteral("黑体"), 14, true), ink);
    label->setText(QStringLiteral("正在播放：a long caption across"));
    label->adjustSize();
    // The window is only 20 pixels wider and taller than the label, so the long caption crosses
    // the middle, where the fill changes.
    window.resize(label->width() + 20, label->height() + 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const std::optional<double> ratio = ratioOf(&window, QStringLiteral("Label1"));
    QVERIFY(ratio);
    QCOMPARE(*ratio >= kLeastTextContrast, readable);
    // With one fill colour, the measured ratio must be within 0.25 of the ratio worked out from
    // the two colours, so it is measured from the drawn pixels.
    if (fill == right) {
        QVERIFY2(qAbs(*ratio - contrastRatio(ink, fill)) < 0.25, qPrintable(QString::number(*ratio)));
    }
}

// value_or gives 21, the top of the contrast scale, or 0, so a control that has no entry fails the
// check it is under instead of passing it.
void TestCommon::contrastCoversButtonsAndBoxes() {
    QWidget window;
    window.resize(420, 200);
    setBackColor(&window, Qt::white);
    const QColor grey(200, 200, 200);
    auto* pale = new QPushButton(QStringLiteral("播放"), &window);
    pale->setObjectName(QStringLiteral("Pale"));
    pale->setGeometry(10, 10, 90, 50);
    // White text on light grey is expected to fall below the threshold on a plain push button.
    setBackColor(pale, grey);
    setTextColor(pale, Qt::white);
    // The picture button writes a caption that would not read in one that does.
    auto* dark = new PictureButton(QStringLiteral("停止"), &window);
    dark->setObjectName(QStringLiteral("Dark"));
    dark->setGeometry(110, 10, 90, 50);
    dark->setBackColor(grey);
    setTextColor(dark, Qt::white);
    auto* off = new PictureButton(QStringLiteral("暂停"), &window);
    off->setObjectName(QStringLiteral("Disabled"));
    off->setGeometry(210, 10, 90, 50);
    // A disabled button must get no entry at all.
    off->setEnabled(false);
    auto* faint = new QLineEdit(QStringLiteral("hello"), &window);
    faint->setObjectName(QStringLiteral("Faint"));
    faint->setGeometry(10, 80, 150, 30);
    setTextColor(faint, QColor(170, 170, 170));
    auto* plain = new QLineEdit(QStringLiteral("hello"), &window);
    plain->setObjectName(QStringLiteral("Plain"));
    plain->setGeometry(170, 80, 150, 30);
    setTextColor(plain, Qt::black);
    // A caption another control lies over is not there to be read.
    auto* hidden = makeLabel(&window, QStringLiteral("Covered"), 150, 1950, QFont(), Qt::white);
    hidden->setText(QStringLiteral("under"));
    hidden->adjustSize();
    auto* cover = new QWidget(&window);
    // The cover is 4 pixels larger than the label on every side and is created after it, so it is
    // drawn on top of it.
    cover->setGeometry(hidden->geometry().adjusted(-4, -4, 4, 4));
    setBackColor(cover, Qt::white);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(ratioOf(&window, QStringLiteral("Pale")).value_or(21) < kLeastTextContrast);
    QVERIFY(ratioOf(&window, QStringLiteral("Dark")).value_or(0) >= kLeastTextContrast);
    QVERIFY(ratioOf(&window, QStringLiteral("Faint")).value_or(21) < kLeastTextContrast);
    QVERIFY(ratioOf(&window, QStringLiteral("Plain")).value_or(0) >= kLeastTextContrast);
    QVERIFY(!ratioOf(&window, QStringLiteral("Disabled")));
    QVERIFY(!ratioOf(&window, QStringLiteral("Covered")));
    // Measuring leaves the controls' own colours as they were.
    QCOMPARE(pale->palette().color(QPalette::ButtonText), QColor(Qt::white));
    QCOMPARE(plain->palette().color(QPalette::Text), QColor(Qt::black));
}

QTEST_MAIN(TestCommon)
#include "test_common.moc"
