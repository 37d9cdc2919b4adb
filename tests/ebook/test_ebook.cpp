/*
 * Tests the e-book reader at two levels. Book tests open files through firstPage and allPages,
 * which read the first page and then follow each page's end to the next page's start. They check
 * line ends, encoding detection, cuts at the byte budget, how pages tile the book, and what
 * happens when the file changes. Helper functions are tested on their own: ReadingPlaces,
 * wordToLookUp, endsWithTxt, checkFontSize and paneText. The panel tests drive EbookPanel through
 * PanelFixture, which points HOME at a temporary folder, writes sample books and answers every
 * dialog from a script, so each message shown can be compared.
 */
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include "bookloader.h"
#include "dialogs.h"
#include "ebookpanel.h"
#include "filelists.h"
#include "pronouncer.h"
#include "readingplaces.h"
#include "testcontext.h"
#include "textcodec.h"
#include "wordlookup.h"
#include "wordpopup.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace worvel;

// QTest data columns need a registered type, so BookEncoding can be a column in encodings_data and
// cutNeverSplitsACharacter_data.
Q_DECLARE_METATYPE(worvel::BookEncoding)

namespace {

// The message shown when the first page stops at its line limit. Panel tests count it among the
// dialog texts.
const QString kTooLong = QStringLiteral("文件可能太长,很难加载");

// Produces the bytes these tests treat as GBK; the encodings rows expect them to be detected as
// BookEncoding::Gbk.
QByteArray gb(const QString& s) {
    return encodeText(s);
}

// n lines "L1" .. "Ln", each ended by CR LF.
QByteArray numberedLines(int n, int from = 1) {
    // numberedLines(3, 7) gives "L7\r\nL8\r\nL9\r\n", which is how a rewritten book is made in
    // secondLoadReplacesAndBadFileKeepsPane.
    QByteArray out;
    for (int i = from; i < from + n; ++i) {
        out += "L" + QByteArray::number(i) + "\r\n";
    }
    return out;
}

// Both ends are included: numbers(1, 3) gives L1, L2, L3, which are the lines numberedLines(3)
// should come back as.
QStringList numbers(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i) {
        out << QStringLiteral("L%1").arg(i);
    }
    return out;
}

// UTF-16 bytes of a text, with the byte-order mark first.
QByteArray utf16(const QString& s, bool little) {
    // FF FE marks little-endian and FE FF marks big-endian.
    QByteArray out = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : s) {
        // Each QChar is one UTF-16 unit. A character beyond the BMP is already two surrogate units
        // in the QString, so it is written as two units. 'a' (0x0061) becomes 61 00 little-endian
        // and 00 61 big-endian.
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        out += little ? lo : hi;
        out += little ? hi : lo;
    }
    return out;
}

// If a QVERIFY or QCOMPARE fails here, the failure is recorded and only this helper returns, so
// the calling test carries on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Book::open and the native-path accessors work on the encoded bytes of a path, not on a QString.
QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// Opens a book and reads its first page.
BookPage firstPage(const QString& path, Book* out = nullptr, qint64 budget = kBookByteBudget) {
    // Any open problem gives a default-built BookPage. Callers that need the cause call Book::open
    // themselves, as badFiles does.
    Book book;
    if (book.open(native(path), budget) != Book::Problem::None) {
        return {};
    }
    // The Book is handed out before the first page is read, so the caller can go on reading pages
    // from the same file.
    if (out) {
        *out = book;
    }
    return book.readPage(book.firstPageStart());
}

// Every page of a book, read one after the other.
QList<BookPage> allPages(const Book& book) {
    // Reading stops when a page is at the end, when a page does not move forward (end ≤ start), or
    // after 100000 pages, so the loop ends even if pages stop advancing.
    QList<BookPage> pages;
    qint64 start = book.firstPageStart();
    for (;;) {
        pages << book.readPage(start);
        if (pages.last().atEnd || pages.last().end <= start || pages.size() > 100000) {
            return pages;
        }
        start = pages.last().end;
    }
}

// Only "good" and "went" are found. "went" comes back under the key "go" with a note on how it was
// looked up. Any other query is not found and gets the suggestions gold and goods, which
// ctrlLExplainsTheSelection expects for "It".
class FakeLookup final : public WordLookup {
public:
    QStringList asked;
    LookupAnswer lookUp(const QString& query) override {
        asked << query;
        LookupAnswer a;
        if (query == u"good" || query == u"went") {
            a.found = true;
            a.key = query == u"went" ? QStringLiteral("go") : query;
            a.explanation = query == u"went" ? QStringLiteral("v.去，走") : QStringLiteral("adj.好的");
            a.how = query == u"went" ? QStringLiteral("已按 go 查询") : QString();
            a.phonetic = query == u"went" ? QStringLiteral("/ɡəʊ/") : QStringLiteral("/ɡʊd/");
        } else {
            a.suggestions = {QStringLiteral("gold"), QStringLiteral("goods")};
        }
        return a;
    }
};

// Every speak call succeeds and is recorded; ipa just wraps the text in slashes.
class FakePronouncer final : public Pronouncer {
public:
    QStringList spoken;
    bool speak(const QString& text, QString*) override {
        spoken << text;
        return true;
    }
    QString ipa(const QString& text) override { return u'/' + text + u'/'; }
    QString voice() const override { return kAmerican; }
    void setVoice(const QString&) override {}
};

// A panel on scripted dialogs, its home in a temporary folder.
struct PanelFixture : TestContext {
    // The fixture inherits TestContext, so every box the panel shows goes to the scripted dialogs
    // in ctx.
    QTemporaryDir home;
    FakeLookup lookup;
    FakePronouncer speech;
    std::unique_ptr<EbookPanel> panel;

    PanelFixture() {
        // HOME is set before restart() builds the panel; startsInHomeWithListsLinked expects the
        // folder list to open there.
        qputenv("HOME", home.path().toLocal8Bit());
        ctx.wordLookup = &lookup;
        ctx.pronouncer = &speech;
        // The books folder holds an upper-case NOTES.TXT and an abctxt with no dot for the .txt
        // test, and 250- and 1000-line books for paging. readme sits outside it, in home.
        QDir(home.path()).mkdir("books");
        writeFile(home.filePath("books/250.txt"), numberedLines(250));
        writeFile(home.filePath("books/1000.txt"), numberedLines(1000));
        writeFile(home.filePath("books/ab.txt"), "ab\r\ncd\r\n");
        writeFile(home.filePath("books/abctxt"), gb(QStringLiteral("没有点\r\n")));
        writeFile(home.filePath("books/NOTES.TXT"), "notes\r\n");
        writeFile(home.filePath("readme"), "r\r\n");
        restart();
    }
    // A new panel, as after closing it or starting the program again.
    void restart() {
        // The old panel is destroyed before the new one is built over the same places file.
        panel.reset();
        panel = std::make_unique<EbookPanel>(ctx, nullptr, placesFile());
    }
    // Under the temporary home; rememberedPlaceSurvivesRestart checks it exists after pages are
    // turned.
    QString placesFile() const { return home.filePath("data/reading-places.txt"); }
    template <typename T>
    T* find(const char* name) const {
        return panel->findChild<T*>(QString::fromLatin1(name));
    }
    QPlainTextEdit* pane() const { return find<QPlainTextEdit>("Text1"); }
    FolderList* dir1() const { return find<FolderList>("Dir1"); }
    FileList* file1() const { return find<FileList>("File1"); }
    QString status() const { return find<QLabel>("Label2")->text(); }
    QString where() const { return find<QLabel>("Label3")->text(); }
    QAbstractButton* previous() const { return find<QAbstractButton>("Command6"); }
    QAbstractButton* next() const { return find<QAbstractButton>("Command7"); }
    int bar() const { return find<QProgressBar>("ProgressBar1")->value(); }
    void openBooksFolder() {
        // Nothing to do if the list already shows books. Otherwise the rows after openRow() are
        // the open folder's subfolders, and the one named books is opened.
        if (dir1()->path() == QDir::cleanPath(home.filePath("books"))) {
            return;
        }
        const FolderList* d = dir1();
        for (int row = d->openRow() + 1; row < d->rowCount(); ++row) {
            if (d->rowText(row) == QStringLiteral("books")) {
                dir1()->openRow(row);
                return;
            }
        }
        QFAIL("no books folder listed");
    }
    void select(const QString& name) {
        // An unlisted name gives index -1, and the QCOMPARE then fails the test.
        file1()->setSelectedIndex(int(file1()->files().indexOf(name)));
        QCOMPARE(file1()->selectedFile(), name);
    }
    // Follows the same steps a user takes: open the books folder, pick the file in the list, press
    // open.
    void openBook(const QString& name) {
        openBooksFolder();
        select(name);
        panel->open();
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(pane(), Qt::Key(k), m); }
};

}  // namespace

class TestEbook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void lineBreaksKept_data();
    void lineBreaksKept();
    void firstPageStopsAtLine248_data();
    void firstPageStopsAtLine248();
    void encodings_data();
    void encodings();
    void enormousLineReadAcrossPages();
    void cutNeverSplitsACharacter_data();
    void cutNeverSplitsACharacter();
    void halfUnitCountsAgainstTheBudget();
    void longParagraphsBrokenForThePane();
    void badFiles();
    void pagesTileTheBook();
    void changedFileIsNoticed();
    void readingPlacesKeptAndBounded();
    void wordToLookUp_data();
    void wordToLookUp();
    void txtTest_data();
    void txtTest();
    void fontSizeAnswers_data();
    void fontSizeAnswers();

    void startsInHomeWithListsLinked();
    void openWithoutSelection();
    void openAndBrowseLongFile();
    void readsThousandLinesToTheEndAndBack();
    void rememberedPlaceSurvivesRestart();
    void largeBookCountedOnAWorker();
    void namesThatAreNotUtf8OpenFromTheLists();
    void browseTxtTest();
    void secondLoadReplacesAndBadFileKeepsPane();
    void vanishedFolderGivesHintAndLeavesList();
    void fontSizeAskedAgainUntilAccepted();
    void backColorOnFolderFileAndPane();
    void doubleClickExplainsTheWord();
    void ctrlLExplainsTheSelection_data();
    void ctrlLExplainsTheSelection();
};

void TestEbook::initTestCase() {
    // Makes Qt's standard locations point at test folders, so the panels do not touch the user's
    // own data.
    QStandardPaths::setTestModeEnabled(true);
}

// CR, LF and CR LF each end one line. LF followed by CR is two ends, with an empty line between
// them. An empty file gives no lines at all.
void TestEbook::lineBreaksKept_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("CR LF: each line its own paragraph")
        << QByteArray("were\r\nstriking thirteen.\r\n") << QStringList{"were", "striking thirteen."};
    QTest::addRow("CR alone") << QByteArray("were\rstriking") << QStringList{"were", "striking"};
    QTest::addRow("LF alone") << QByteArray("were\nstriking\n") << QStringList{"were", "striking"};
    QTest::addRow("mixed ends, blank lines count")
        << QByteArray("a\r\n\r\nb\rc\n\nd") << QStringList{"a", "", "b", "c", "", "d"};
    QTest::addRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::addRow("empty file") << QByteArray() << QStringList{};
    // The CR ends one 64 KiB piece of the read, its LF starts the next.
    QTest::addRow("CR LF across the pieces of the read")
        << QByteArray(65535, 'x') + "\r\ny" << QStringList{QString(65535, u'x'), "y"};
}

void TestEbook::lineBreaksKept() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    writeFile(dir.filePath("b.txt"), bytes);
    const BookPage page = firstPage(dir.filePath("b.txt"));
    QCOMPARE(page.outcome, BookPage::Outcome::Complete);
    QCOMPARE(page.lines, lines);
    // paneText joins the lines with '\n', so the two checks together show the page text is built
    // from exactly these lines.
    QCOMPARE(page.text, paneText(lines));
    // Removing the '\n's gives the joined lines, so paneText adds separators and changes nothing
    // else.
    QCOMPARE(QString(page.text).remove(u'\n'), lines.join(QString()));
    QVERIFY(page.atEnd);
}

// 247 lines fit in one load. At 248 lines the load reports TooLong even though the file ends
// there. At 250 lines the last two lines are left for page 2.
void TestEbook::firstPageStopsAtLine248_data() {
    QTest::addColumn<int>("fileLines");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("tooLong");
    QTest::addColumn<bool>("atEnd");
    QTest::addRow("247 lines load whole") << 247 << 247 << false << true;
    QTest::addRow("248th line ends the load and stays") << 248 << 248 << true << true;
    QTest::addRow("250 lines: 249 and 250 wait for the next page") << 250 << 248 << true << false;
}

void TestEbook::firstPageStopsAtLine248() {
    QFETCH(int, fileLines);
    QFETCH(int, shown);
    QFETCH(bool, tooLong);
    QFETCH(bool, atEnd);
    QTemporaryDir dir;
    writeFile(dir.filePath("b.txt"), numberedLines(fileLines));
    const BookPage page = firstPage(dir.filePath("b.txt"));
    QCOMPARE(page.outcome == BookPage::Outcome::TooLong, tooLong);
    QCOMPARE(page.lines, numbers(1, shown));
    QCOMPARE(page.atEnd, atEnd);
    // A page cut at the line limit reports more than 99.1 percent progress; a page that finishes
    // normally reports at most that.
    QVERIFY(tooLong ? page.progress > 99.1f : page.progress <= 99.1f);
}

// The expected text has no final '\n', because the last CR LF only ends the last line. The English
// text ends with one, because its rows go on to another line.
void TestEbook::encodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<BookEncoding>("encoding");
    const QString zh = QStringLiteral("第一章 开始\r\n他说：“你好。”\r\n");
    const QString zhShown = QStringLiteral("第一章 开始\n他说：“你好。”");
    const QString en = QStringLiteral("“It’s a naïve café,” she said.\r\nIt’s late.\r\n");
    const QString enShown = QStringLiteral("“It’s a naïve café,” she said.\nIt’s late.\n");
    using E = BookEncoding;
    QTest::addRow("GBK") << gb(zh) << zhShown << E::Gbk;
    QTest::addRow("UTF-8") << zh.toUtf8() << zhShown << E::Utf8;
    QTest::addRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + zh.toUtf8() << zhShown << E::Utf8;
    QTest::addRow("UTF-16 LE with its mark, beyond the BMP too")
        << utf16(zh + QStringLiteral("𝄞\r\n"), true) << zhShown + QStringLiteral("\n𝄞") << E::Utf16LE;
    QTest::addRow("UTF-16 BE with its mark") << utf16(zh, false) << zhShown << E::Utf16BE;
    // The odd byte after "ab" is half a UTF-16 unit and decodes to U+FFFD. The file stays
    // UTF-16LE.
    QTest::addRow("UTF-16 with half a unit at the end")
        << utf16(QStringLiteral("ab"), true) + 'c' << QStringLiteral("ab\uFFFD") << E::Utf16LE;
    // One bad byte does not make the file GBK. It stays UTF-8, and the bad byte becomes U+FFFD.
    QTest::addRow("UTF-8 with one stray byte after two good lines")
        << zh.toUtf8() + "caf\xE9\r\n" << zhShown + QStringLiteral("\ncaf\uFFFD") << E::Utf8;
    QTest::addRow("English UTF-8 with one stray byte")
        << en.toUtf8() + "caf\xE9" << enShown + QStringLiteral("caf\uFFFD") << E::Utf8;
    // A byte that GBK cannot decode becomes U+FFFD on a line of its own, after the text's last
    // line end.
    QTest::addRow("GBK with one byte GBK cannot read")
        << gb(zh) + "\xFF" << zhShown + QStringLiteral("\n\uFFFD") << E::Gbk;
    // Its GBK bytes happen to be valid UTF-8: read as UTF-8, as a file
    // that is valid UTF-8 beyond ASCII always is.
    QTest::addRow("short GBK that is valid UTF-8")
        << gb(QStringLiteral("浣犲ソ")) << QStringLiteral("你好") << E::Utf8;
    // Text with nothing outside ASCII is reported as Ascii, not as UTF-8 or GBK.
    QTest::addRow("plain ASCII") << QByteArray("Chapter 1\r\n") << "Chapter 1" << E::Ascii;
    // Only the file's first bytes are a byte-order mark: GBK text whose
    // lines put EF BB BF at the start of the joined text stays GBK.
    QTest::addRow("GBK after blank lines, starting like a mark")
        << gb(QStringLiteral("\r\n\r\n锘考试\r\n")) << QStringLiteral("\n\n锘考试") << E::Gbk;
    QTest::addRow("mark split by a line end is GBK")
        << QByteArray("\xEF\xBB\r\n\xBF\xBC\r\n") << QStringLiteral("锘\n考") << E::Gbk;
}

void TestEbook::encodings() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(BookEncoding, encoding);
    QTemporaryDir dir;
    writeFile(dir.filePath("b.txt"), bytes);
    const BookPage page = firstPage(dir.filePath("b.txt"));
    QCOMPARE(page.text, text);
    QCOMPARE(page.encoding, encoding);
}

void TestEbook::enormousLineReadAcrossPages() {
    // 3 MB with a LF near the start and no other line end.
    QTemporaryDir dir;
    // 3 MiB of 'x', with the byte at index 10 turned into a LF.
    QByteArray bytes(3 * 1024 * 1024, 'x');
    bytes[10] = '\n';
    writeFile(dir.filePath("big.txt"), bytes);
    Book book;
    const BookPage first = firstPage(dir.filePath("big.txt"), &book);
    QCOMPARE(first.outcome, BookPage::Outcome::TooLong);
    // The first page holds the 10 x's before the LF, and then a second line cut at kBookByteBudget
    // - 10 characters.
    QCOMPARE(first.lines.size(), 2);
    QCOMPARE(first.lines[1].size(), kBookByteBudget - 10);
    QVERIFY(!first.atEnd);
    // The pages go on where the last one was cut, and together give the
    // whole book back.
    const QList<BookPage> pages = allPages(book);
    // Six pages are needed to carry the 3 MiB line in budget-sized cuts.
    QCOMPARE(pages.size(), 6);
    qsizetype chars = 0;
    for (const BookPage& p : pages) {
        for (const QString& l : p.lines) {
            chars += l.size();
        }
    }
    // Every byte except the single LF comes back as a character of some line, so cuts neither lose
    // nor repeat text: 3145728 - 1 characters in all.
    QCOMPARE(chars, bytes.size() - 1);
    QList<qint64> starts;
    for (const BookPage& p : pages) {
        starts << p.start;
    }
    // The Book records the start of every page read from it, in the order read.
    QCOMPARE(book.pageStarts(), starts);
    QVERIFY(pages.last().atEnd);
}

// The GBK row drops the 𝄞, which lies beyond the BMP; the UTF-8 and UTF-16 rows keep it to test
// cutting around four-byte and surrogate-pair characters.
void TestEbook::cutNeverSplitsACharacter_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<BookEncoding>("encoding");
    const QString zh = QStringLiteral("长长的一行没有换行符𝄞").repeated(20);
    QTest::addRow("UTF-8") << zh.toUtf8() << BookEncoding::Utf8;
    QTest::addRow("GBK") << gb(QString(zh).remove(QStringLiteral("𝄞"))) << BookEncoding::Gbk;
    QTest::addRow("UTF-16, surrogate pairs kept whole") << utf16(zh, true) << BookEncoding::Utf16LE;
}

void TestEbook::cutNeverSplitsACharacter() {
    QFETCH(QByteArray, bytes);
    QFETCH(BookEncoding, encoding);
    QTemporaryDir dir;
    writeFile(dir.filePath("b.txt"), bytes);
    Book whole;
    const QString all = firstPage(dir.filePath("b.txt"), &whole).text;
    // Budgets that fall inside a character and on a boundary.
    for (qint64 budget : {100, 101, 102, 103}) {
        Book book;
        const BookPage page = firstPage(dir.filePath("b.txt"), &book, budget);
        QCOMPARE(page.outcome, BookPage::Outcome::TooLong);
        QCOMPARE(page.encoding, encoding);
        QVERIFY2(!page.text.contains(QChar::ReplacementCharacter), qPrintable(page.text));
        // The page is a prefix of the whole text, so the cut stepped back to a character boundary
        // and added nothing.
        QVERIFY(all.startsWith(page.text));
        // Stepping back to a boundary gives up at most 3 bytes of the budget.
        QVERIFY(page.end - page.start >= budget - 3);
        // Page after page, every character arrives whole.
        QString joined;
        for (const BookPage& p : allPages(book)) {
            joined += p.text;
        }
        QCOMPARE(joined, all);
    }
}

void TestEbook::halfUnitCountsAgainstTheBudget() {
    // Two whole UTF-16 units fill a budget of four bytes: the half unit at
    // the end of the file goes to a page of its own.
    QTemporaryDir dir;
    writeFile(dir.filePath("b.txt"), utf16(QStringLiteral("ab"), false) + 'c');
    Book book;
    // The budget of 4 holds the two units 00 61 and 00 62 after the big-endian mark. The trailing
    // 'c' is left over.
    QCOMPARE(firstPage(dir.filePath("b.txt"), &book, 4).text, QString("ab"));
    const QList<BookPage> pages = allPages(book);
    QCOMPARE(pages.size(), 2);
    // The leftover half unit becomes a replacement character on a page of its own.
    QCOMPARE(pages[1].text, QStringLiteral("\uFFFD"));
    QCOMPARE(pages[0].end - pages[0].start, 4);
    QVERIFY(pages[1].atEnd);
}

void TestEbook::longParagraphsBrokenForThePane() {
    const QString run(5000, u'x');
    const QString text = paneText({QStringLiteral("short"), run});
    // "short" stays as one piece, and the 5000-character run is split into three pieces, for four
    // in all.
    QCOMPARE(text.split(u'\n').size(), 4);
    for (const QString& piece : text.split(u'\n')) {
        QVERIFY(piece.size() <= kLongestParagraph);
    }
    QCOMPARE(QString(text).remove(u'\n'), QStringLiteral("short") + run);

    // Words break after a space; a pair of surrogates is never split.
    const QString words = QStringLiteral("word ").repeated(1000);
    for (const QString& piece : paneText({words}).split(u'\n')) {
        // Every piece ends in a space except the last, which is the tail of the words.
        QVERIFY(piece.endsWith(u' ') || piece == words.right(piece.size()));
    }
    // kLongestParagraph - 1 'a's put the first 𝄞's high surrogate at the limit. The break must
    // then move so that the pair stays together.
    const QString pairs = QString(kLongestParagraph - 1, u'a') + QStringLiteral("𝄞𝄞");
    const QStringList pieces = paneText({pairs}).split(u'\n');
    QCOMPARE(pieces.size(), 2);
    QVERIFY(!pieces[0].back().isHighSurrogate());
    QCOMPARE(pieces.join(QString()), pairs);
}

// Missing files and folders cannot be opened. A zip header and a UTF-16 text containing a 0x0000
// unit are refused as not text. A FIFO is refused without blocking. A write-only file is refused
// unless running as root.
void TestEbook::badFiles() {
    QTemporaryDir dir;
    using P = Book::Problem;
    Book book;
    QCOMPARE(book.open(native(dir.filePath("missing.txt"))), P::CannotOpen);
    QCOMPARE(book.open(native(dir.path())), P::CannotOpen);
    // The explicit size keeps the NUL bytes inside the header. The literal alone would stop at the
    // first NUL.
    writeFile(dir.filePath("bin.txt"), QByteArray("PK\x03\x04\x00\x00text", 10));
    QCOMPARE(book.open(native(dir.filePath("bin.txt"))), P::NotText);
    writeFile(dir.filePath("wide.txt"), utf16(QStringLiteral("a"), true) + QByteArray(2, '\0'));
    QCOMPARE(book.open(native(dir.filePath("wide.txt"))), P::NotText);
#ifdef Q_OS_UNIX
    // A named pipe with no writer would block the read forever.
    QCOMPARE(::mkfifo(native(dir.filePath("pipe.txt")).constData(), 0600), 0);
    QCOMPARE(book.open(native(dir.filePath("pipe.txt"))), P::CannotOpen);
    if (::geteuid() != 0) {
        writeFile(dir.filePath("locked.txt"), "x\r\n");
        QFile::setPermissions(dir.filePath("locked.txt"), QFile::WriteOwner);
        QCOMPARE(book.open(native(dir.filePath("locked.txt"))), P::CannotOpen);
    }
#endif
}

void TestEbook::pagesTileTheBook() {
    QTemporaryDir dir;
    writeFile(dir.filePath("b.txt"), numberedLines(1000));
    Book book;
    QCOMPARE(book.open(native(dir.filePath("b.txt"))), Book::Problem::None);
    const QList<BookPage> pages = allPages(book);
    // 4 × 248 + 8: four full pages, then the last 8 lines.
    QCOMPARE(pages.size(), 5);  // 4 × 248 + 8
    QStringList lines;
    for (const BookPage& p : pages) {
        lines += p.lines;
    }
    QCOMPARE(lines, numbers(1, 1000));
    QCOMPARE(pages.last().lines.size(), 8);
    QCOMPARE(pages.last().outcome, BookPage::Outcome::Complete);
    QCOMPARE(book.pageStarts().size(), 5);
    QCOMPARE(book.pageStarts().last(), pages.last().start);
}

// After the first page is read, the file is rewritten shorter. Reading on from the old end reports
// Changed and clears the recorded page starts.
void TestEbook::changedFileIsNoticed() {
    QTemporaryDir dir;
    writeFile(dir.filePath("b.txt"), numberedLines(300));
    Book book;
    QCOMPARE(book.open(native(dir.filePath("b.txt"))), Book::Problem::None);
    const BookPage first = book.readPage(book.firstPageStart());
    writeFile(dir.filePath("b.txt"), numberedLines(10));
    QCOMPARE(book.readPage(first.end).outcome, BookPage::Outcome::Changed);
    QVERIFY(book.pageStarts().isEmpty());
}

void TestEbook::readingPlacesKeptAndBounded() {
    QTemporaryDir dir;
    const QString file = dir.filePath("sub/places.txt");
    // The sub folder does not exist yet. The later reads through fresh ReadingPlaces objects show
    // that remember creates it and writes the file.
    ReadingPlaces places(file);
    QCOMPARE(places.place("/b/x.txt"), std::nullopt);
    QVERIFY(places.remember("/b/x.txt", 1234));
    // The path is raw bytes, so a byte that is not UTF-8 and even a line break in it are kept
    // exactly.
    QVERIFY(places.remember("/b/\xFF\n y.txt", 99));  // any bytes, a line break too
    QCOMPARE(ReadingPlaces(file).place("/b/x.txt"), std::optional<qint64>(1234));
    QCOMPARE(ReadingPlaces(file).place("/b/\xFF\n y.txt"), std::optional<qint64>(99));
    QVERIFY(places.remember("/b/x.txt", 5));
    QCOMPARE(places.place("/b/x.txt"), std::optional<qint64>(5));

    // The newest 200 books are kept.
    for (int i = 0; i < ReadingPlaces::kMostBooks; ++i) {
        // kMostBooks newer books push out every older one: "/b/x.txt" is gone, while the first and
        // last new ones stay.
        QVERIFY(places.remember("/many/" + QByteArray::number(i), i));
    }
    QCOMPARE(places.place("/b/x.txt"), std::nullopt);
    QCOMPARE(places.place("/many/0"), std::optional<qint64>(0));
    QCOMPARE(places.place("/many/199"), std::optional<qint64>(199));
    // A path longer than kLongestPath is refused, not cut short.
    QVERIFY(!places.remember(QByteArray(ReadingPlaces::kLongestPath + 1, 'a'), 1));

    // A damaged line names no book; the others still count.
    writeFile(file, "worvel reading places 1\r\n12 2f7a7\r\nx 2f61\r\n7 2f62\r\n");
    // The same object sees the file as it is now, not as it was when built. The two damaged lines
    // give nothing, while the good line still counts.
    QCOMPARE(places.place("/z"), std::nullopt);
    QCOMPARE(places.place("/a"), std::nullopt);
    QCOMPARE(places.place("/b"), std::optional<qint64>(7));

    // A folder in the file's place: nothing kept, nothing waited on.
    QVERIFY(QFile::remove(file));
    // A folder now sits at the file's path, so nothing can be written or read there, and both
    // calls return without waiting.
    QVERIFY(QDir().mkpath(file));
    QVERIFY(!places.remember("/b", 1));
    QCOMPARE(places.place("/b"), std::nullopt);
}

// Punctuation and quotes around the word are stripped, and the typographic apostrophe becomes an
// ASCII one. U+2029, which Qt puts in a selection where a line breaks, becomes a space. A
// selection with no letters gives an empty word, and so does an 80-letter run.
void TestEbook::wordToLookUp_data() {
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("word");
    QTest::addRow("plain word") << "good" << "good";
    QTest::addRow("quotes and punctuation around") << "“good,”" << "good";
    QTest::addRow("typographic apostrophe") << "don’t" << "don't";
    QTest::addRow("phrase across a line break") << QStringLiteral("look\u2029 after") << "look after";
    QTest::addRow("nothing but punctuation") << " ... " << "";
    QTest::addRow("too long for a word") << QString(80, u'a') << "";
}

void TestEbook::wordToLookUp() {
    QFETCH(QString, selection);
    QFETCH(QString, word);
    QCOMPARE(worvel::wordToLookUp(selection), word);
}

// Only a lower-case "txt" ending counts, and no dot is needed. Names shorter than three characters
// and empty names are refused.
void TestEbook::txtTest_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addRow("plain .txt") << "/b/book.txt" << true;
    QTest::addRow("upper case refused") << "/b/NOTES.TXT" << false;
    QTest::addRow("no dot needed") << "/b/abctxt" << true;
    QTest::addRow("empty name refused") << "" << false;
    QTest::addRow("shorter than three") << "xt" << false;
}

void TestEbook::txtTest() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(endsWithTxt(name), accepted);
}

// Accepted sizes lie above 0 and up to 35: 0.5 and 35 pass, while 0, 35.5 and 36 are out of range.
// Full-width digits are read as numbers and spaces around are trimmed. Any other text asks again,
// and an empty answer counts as a cancel.
void TestEbook::fontSizeAnswers_data() {
    using V = FontSizeAnswer::Verdict;
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<float>("size");
    QTest::addRow("35 accepted") << "35" << false << int(V::Accept) << 35.0f;
    QTest::addRow("36 refused") << "36" << false << int(V::OutOfRange) << 0.0f;
    QTest::addRow("35.5 refused") << "35.5" << false << int(V::OutOfRange) << 0.0f;
    QTest::addRow("0 refused") << "0" << false << int(V::OutOfRange) << 0.0f;
    QTest::addRow("0.5 accepted") << "0.5" << false << int(V::Accept) << 0.5f;
    QTest::addRow("negative refused") << "-3" << false << int(V::OutOfRange) << 0.0f;
    QTest::addRow("full-width digits") << "１２" << false << int(V::Accept) << 12.0f;
    QTest::addRow("spaces around") << " 9 " << false << int(V::Accept) << 9.0f;
    QTest::addRow("text asks again") << "大" << false << int(V::NotANumber) << 0.0f;
    QTest::addRow("number with text asks again") << "12pt" << false << int(V::NotANumber) << 0.0f;
    QTest::addRow("cancel") << "" << true << int(V::Cancelled) << 0.0f;
    QTest::addRow("empty answer is a cancel") << "" << false << int(V::Cancelled) << 0.0f;
}

void TestEbook::fontSizeAnswers() {
    QFETCH(QString, answer);
    QFETCH(bool, cancelled);
    QFETCH(int, verdict);
    QFETCH(float, size);
    const FontSizeAnswer a = checkFontSize(answer, cancelled);
    QCOMPARE(int(a.verdict), verdict);
    QCOMPARE(a.size, size);
}

void TestEbook::startsInHomeWithListsLinked() {
    PanelFixture fx;
    QCOMPARE(fx.dir1()->path(), QDir::cleanPath(fx.home.path()));
    QCOMPARE(fx.file1()->path(), fx.dir1()->path());
    // Home holds only readme as a file, and it is listed even without a .txt ending, so the file
    // list does not filter by type.
    QCOMPARE(fx.file1()->files(), QStringList{"readme"});
    QCOMPARE(fx.find<VolumeList>("Drive1")->volume(), QStorageInfo(fx.home.path()).rootPath());
    QCOMPARE(fx.status(), QString("正在加载……"));
    QCOMPARE(fx.bar(), 0);
    QVERIFY(fx.pane()->toPlainText().isEmpty());
    QCOMPARE(fx.pane()->font().pointSizeF(), 12.0);
    QVERIFY(!fx.previous()->isEnabled() && !fx.next()->isEnabled());
    QCOMPARE(fx.where(), QString());
    fx.openBooksFolder();
    // NOTES.TXT comes after abctxt, so the sort ignores case: in plain byte order 'N' would sort
    // before 'a'.
    QCOMPARE(fx.file1()->files(),
             (QStringList{"1000.txt", "250.txt", "ab.txt", "abctxt", "NOTES.TXT"}));
}

// With no file selected, open shows a critical box and leaves the pane as it was. The bar and
// status still end as after a finished load.
void TestEbook::openWithoutSelection() {
    PanelFixture fx;
    fx.pane()->setPlainText("kept");
    fx.panel->open();
    QCOMPARE(fx.dialogs.texts(), QStringList{"没有选中任何文本文件"});
    QCOMPARE(fx.dialogs.shown().first().box.icon, BoxIcon::Critical);
    QCOMPARE(fx.dialogs.shown().first().box.title, QString("提示"));
    QCOMPARE(fx.pane()->toPlainText(), QString("kept"));
    QCOMPARE(fx.bar(), 100);
    QCOMPARE(fx.status(), QString("加载完成"));
}

// The first page stops at L248 and shows the too-long box once. Page 2 holds the last two lines,
// and turning to it shows nothing.
void TestEbook::openAndBrowseLongFile() {
    PanelFixture fx;
    fx.openBook("250.txt");
    QCOMPARE(fx.dialogs.texts(), QStringList{kTooLong});
    QCOMPARE(fx.pane()->toPlainText(), numbers(1, 248).join(u'\n'));
    QCOMPARE(fx.bar(), 100);
    QCOMPARE(fx.status(), QString("加载完成"));
    QCOMPARE(fx.where(), QString("第 1 页 / 共 2 页"));
    fx.next()->click();
    QCOMPARE(fx.pane()->toPlainText(), QString("L249\nL250"));
    QCOMPARE(fx.dialogs.texts().size(), 1);  // turning pages says nothing

    // Browse runs the same load and leaves the status line alone.
    fx.dialogs.clear();
    fx.find<QLabel>("Label2")->setText("before");
    // Browse gets its file from the scripted open-file dialog.
    fx.dialogs.queueFile(fx.home.filePath("books/250.txt"));
    fx.dialogs.queueAnswer(BoxAnswer::No);  // the place on page 2 is offered
    fx.panel->browse();
    // The dialogs were cleared before browsing, so this single count belongs to the second load.
    QCOMPARE(fx.dialogs.texts().count(kTooLong), 1);
    QCOMPARE(fx.pane()->toPlainText(), numbers(1, 248).join(u'\n'));
    QCOMPARE(fx.bar(), 100);
    QCOMPARE(fx.status(), QString("before"));
    QCOMPARE(fx.panel->pageIndex(), 0);
}

void TestEbook::readsThousandLinesToTheEndAndBack() {
    PanelFixture fx;
    // The pane must be shown for PageDown and PageUp to scroll it.
    fx.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(fx.panel.get()));
    fx.openBook("1000.txt");
    QCOMPARE(fx.panel->pageCount(), 5);
    QCOMPARE(fx.where(), QString("第 1 页 / 共 5 页"));
    QVERIFY(!fx.previous()->isEnabled());
    auto firstLine = [&] { return fx.pane()->document()->firstBlock().text(); };
    auto lastLine = [&] { return fx.pane()->document()->lastBlock().text(); };

    // Forward: the button, then PageDown pressed through each page.
    fx.next()->click();
    QCOMPARE(firstLine(), QString("L249"));
    QCOMPARE(fx.where(), QString("第 2 页 / 共 5 页"));
    for (int page = 3; page <= 5; ++page) {
        // Each press scrolls the pane until its bottom; the press after that turns the page. The
        // limit of 200 presses stops the loop if it never turns.
        for (int i = 0; i < 200 && fx.panel->pageIndex() == page - 2; ++i) {
            fx.key(Qt::Key_PageDown);
        }
        QCOMPARE(fx.panel->pageIndex(), page - 1);
        QCOMPARE(firstLine(), QStringLiteral("L%1").arg(248 * (page - 1) + 1));
    }
    QCOMPARE(lastLine(), QString("L1000"));
    QCOMPARE(fx.where(), QString("第 5 页 / 共 5 页"));
    QVERIFY(!fx.next()->isEnabled());
    fx.key(Qt::Key_PageDown);  // at the end of the book: nothing more
    QCOMPARE(fx.panel->pageIndex(), 4);

    // Back: PageUp at the top shows the page before from its end.
    fx.pane()->verticalScrollBar()->setValue(0);
    fx.key(Qt::Key_PageUp);
    QCOMPARE(fx.panel->pageIndex(), 3);
    // Page 4 ends at L992, which is 4 × 248, and it is shown scrolled to its bottom.
    QCOMPARE(lastLine(), QString("L992"));
    QCOMPARE(fx.pane()->verticalScrollBar()->value(), fx.pane()->verticalScrollBar()->maximum());
    fx.key(Qt::Key_PageUp);  // not at the top yet: the pane scrolls
    QCOMPARE(fx.panel->pageIndex(), 3);
    // Two clicks, from index 3 to index 1.
    for (int page = 3; page >= 2; --page) {
        fx.previous()->click();
    }
    QCOMPARE(fx.panel->pageIndex(), 1);
    fx.previous()->click();
    QCOMPARE(fx.panel->pageIndex(), 0);
    QCOMPARE(firstLine(), QString("L1"));
    QVERIFY(!fx.previous()->isEnabled());
    // The whole walk through the book, both ways, showed no box other than the first page's.
    QVERIFY(fx.dialogs.texts() == QStringList{kTooLong});
}

void TestEbook::rememberedPlaceSurvivesRestart() {
    PanelFixture fx;
    fx.openBook("1000.txt");
    fx.next()->click();
    fx.next()->click();
    QCOMPARE(fx.where(), QString("第 3 页 / 共 5 页"));
    QVERIFY(QFile::exists(fx.placesFile()));

    // As after a restart: a new panel over the same data folder.
    fx.restart();
    fx.dialogs.clear();
    fx.dialogs.queueAnswer(BoxAnswer::Yes);
    fx.openBook("1000.txt");
    // The too-long box comes first, then the offer to go on from page 3.
    QCOMPARE(fx.dialogs.shown().size(), 2);
    const MessageBoxSpec& offer = fx.dialogs.shown().last().box;
    QCOMPARE(offer.text, QString("上次读到第 3 页，要从那里接着读吗？"));
    QCOMPARE(offer.buttons, BoxButtons::YesNo);
    QCOMPARE(fx.panel->pageIndex(), 2);
    // Answering Yes opens at index 2, which begins with L497 = 2 × 248 + 1.
    QCOMPARE(fx.pane()->document()->firstBlock().text(), QString("L497"));

    // Declined: the book starts at its first page; back on page 1 nothing
    // is offered any more.
    fx.restart();
    fx.dialogs.clear();
    fx.dialogs.queueAnswer(BoxAnswer::No);
    fx.openBook("1000.txt");
    QCOMPARE(fx.panel->pageIndex(), 0);
    fx.next()->click();
    fx.previous()->click();
    fx.restart();
    fx.dialogs.clear();
    // Going back to page 1 before closing left no place worth offering, so only the too-long box
    // appears.
    fx.openBook("1000.txt");
    QCOMPARE(fx.dialogs.texts(), QStringList{kTooLong});
}

void TestEbook::largeBookCountedOnAWorker() {
    PanelFixture fx;
    QByteArray big;
    const QByteArray line = QByteArray("A line of a long book, read page by page.").append("\r\n");
    // Writing more than kIndexOnThisThread bytes makes the panel count pages on a worker thread
    // rather than while opening.
    while (big.size() <= EbookPanel::kIndexOnThisThread) {
        big += line;
    }
    writeFile(fx.home.filePath("books/big.txt"), big);
    fx.openBook("big.txt");
    // Until the count is in, the status says how far into the book.
    QCOMPARE(fx.where(), QString("第 1 页 · 0%"));
    // The count stays at -1 until the worker finishes.
    QCOMPARE(fx.panel->pageCount(), -1);
    fx.next()->click();  // the next page is known from the first
    QCOMPARE(fx.panel->pageIndex(), 1);
    // big is whole copies of one 43-byte line, so dividing gives the exact line count, and adding
    // kPageLines - 1 rounds the page count up.
    const int pages = int((big.size() / line.size() + kPageLines - 1) / kPageLines);
    QTRY_COMPARE_WITH_TIMEOUT(fx.panel->pageCount(), pages, 20000);
    QCOMPARE(fx.where(), QStringLiteral("第 2 页 / 共 %1 页").arg(pages));
    QVERIFY(!fx.panel->countingPages());

    // Closing the panel while it counts waits for nothing long.
    fx.dialogs.queueAnswer(BoxAnswer::No);
    fx.openBook("big.txt");
    QVERIFY(fx.panel->countingPages());
    QElapsedTimer t;
    t.start();
    // Destroying the panel while it counts must not wait for the count to finish.
    fx.panel.reset();
    QVERIFY(t.elapsed() < 5000);
}

void TestEbook::namesThatAreNotUtf8OpenFromTheLists() {
#ifdef Q_OS_UNIX
    PanelFixture fx;
    // A folder and a book whose names are Latin-1, as an old disk holds them.
    const QByteArray folder = native(fx.home.filePath("books")) + "/caf\xE9";
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    const QByteArray name = folder + "/bad\xFF\xFEname.txt";
    // QTemporaryDir cannot remove names that are not valid UTF-8.
    const auto cleanUp = qScopeGuard([&] {
        ::unlink(name.constData());
        ::rmdir(folder.constData());
    });
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "Chapter\r\nOne\r\n", 14), ssize_t(14));
    ::close(fd);

    fx.openBooksFolder();
    const FolderList* d = fx.dir1();
    int row = -1;
    for (int r = d->openRow() + 1; r < d->rowCount(); ++r) {
        if (d->rowText(r).startsWith(QStringLiteral("caf"))) {
            row = r;
        }
    }
    // Rows are matched by their shown text, since the shown text is decoded and cannot equal the
    // raw name.
    QVERIFY(row > 0);
    // The row keeps the raw bytes of the name, so the folder opens even though its shown name is
    // lossy.
    QCOMPARE(d->rowNativePath(row), folder);
    fx.dir1()->openRow(row);
    QCOMPARE(fx.dir1()->nativePath(), folder);
    // FF and FE are not UTF-8, so each is shown as U+FFFD.
    QCOMPARE(fx.file1()->files(), QStringList{QStringLiteral("bad\uFFFD\uFFFDname.txt")});
    fx.file1()->setSelectedIndex(0);
    // The selected file keeps the raw bytes, and open loads it with no box.
    QCOMPARE(fx.file1()->selectedNativePath(), name);
    fx.panel->open();
    QVERIFY2(fx.dialogs.texts().isEmpty(), qPrintable(fx.dialogs.texts().join(u'|')));
    QCOMPARE(fx.pane()->toPlainText(), QString("Chapter\nOne"));
    QCOMPARE(fx.status(), QString("加载完成"));
#else
    QSKIP("names are always valid Unicode here");
#endif
}

// NOTES.TXT fails endsWithTxt, so the load is refused and the pane keeps its text. Label1 still
// records the path while staying hidden.
void TestEbook::browseTxtTest() {
    PanelFixture fx;
    fx.pane()->setPlainText("kept");
    fx.dialogs.queueFile(fx.home.filePath("books/NOTES.TXT"));
    fx.panel->browse();
    QCOMPARE(fx.dialogs.texts().last(), QString("文件类型错误"));
    QCOMPARE(fx.pane()->toPlainText(), QString("kept"));
    QCOMPARE(fx.find<QLabel>("Label1")->text(), fx.home.filePath("books/NOTES.TXT"));
    QVERIFY(!fx.find<QLabel>("Label1")->isVisibleTo(fx.panel.get()));
    QCOMPARE(fx.bar(), 100);

    // abctxt passes without a dot, so it loads.
    fx.dialogs.queueFile(fx.home.filePath("books/abctxt"));
    fx.panel->browse();
    QCOMPARE(fx.pane()->toPlainText(), QString("没有点"));

    // Cancelling the dialog changes nothing and says nothing.
    fx.dialogs.clear();
    fx.dialogs.queueFile(std::nullopt);
    fx.panel->browse();
    // Only the open-file dialog itself is recorded: a cancelled browse shows nothing else.
    QCOMPARE(fx.dialogs.shown().size(), 1);  // only the dialog itself
    QCOMPARE(fx.dialogs.shown().first().kind, QString("openFile"));
    QCOMPARE(fx.pane()->toPlainText(), QString("没有点"));
}

void TestEbook::secondLoadReplacesAndBadFileKeepsPane() {
    PanelFixture fx;
    fx.openBook("ab.txt");
    // Opening the same book a second time replaces the text without showing a box.
    fx.select("ab.txt");
    fx.panel->open();
    QCOMPARE(fx.pane()->toPlainText(), QString("ab\ncd"));
    QVERIFY(fx.dialogs.texts().isEmpty());

    // A file removed after it was listed.
    fx.select("abctxt");
    // The file is removed after the list was made, so it is still selectable.
    QVERIFY(QFile::remove(fx.home.filePath("books/abctxt")));
    fx.panel->open();
    QCOMPARE(fx.dialogs.shown().size(), 1);
    QVERIFY(fx.dialogs.texts().first().startsWith("无法打开这个文件"));
    QCOMPARE(fx.pane()->toPlainText(), QString("ab\ncd"));
    QCOMPARE(fx.status(), QString("加载失败"));
    // A failed open leaves the pane alone, but the status and bar report failure.
    QCOMPARE(fx.bar(), 0);

    // A binary file chosen with browse.
    fx.dialogs.clear();
    // The size of 10 keeps the two NUL bytes, which mark the file as binary.
    writeFile(fx.home.filePath("books/image.txt"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    fx.dialogs.queueFile(fx.home.filePath("books/image.txt"));
    fx.panel->browse();
    QVERIFY(fx.dialogs.texts().last().startsWith("这不是文本文件"));
    QCOMPARE(fx.pane()->toPlainText(), QString("ab\ncd"));

    // A book changed on the disk while it is read opens again from the top.
    fx.dialogs.clear();
    fx.select("250.txt");
    fx.panel->open();
    // The file changes after page 1 was read. Turning the page reopens it from the top and finds
    // the three new lines on a single page.
    writeFile(fx.home.filePath("books/250.txt"), numberedLines(3, 7));
    fx.next()->click();
    // The first text is the too-long box from opening 250.txt, so mid(1) leaves only what the page
    // turn showed.
    QCOMPARE(fx.dialogs.texts().mid(1), QStringList{"这本书在打开后被改动过，已从头重新打开"});
    QCOMPARE(fx.pane()->toPlainText(), QString("L7\nL8\nL9"));
    QCOMPARE(fx.where(), QString("第 1 页 / 共 1 页"));
}

void TestEbook::vanishedFolderGivesHintAndLeavesList() {
    PanelFixture fx;
    // The first row after the open folder is its first subfolder, which is books.
    const int row = fx.dir1()->openRow() + 1;
    QCOMPARE(fx.dir1()->rowText(row), QString("books"));
    QVERIFY(QDir(fx.home.filePath("books")).removeRecursively());
    fx.dir1()->openRow(row);
    QCOMPARE(fx.dialogs.texts().size(), 1);
    QVERIFY(fx.dialogs.texts().first().startsWith("无法打开这个文件夹"));
    QCOMPARE(fx.dir1()->path(), QDir::cleanPath(fx.home.path()));
    // Only the rows up to the open folder remain: the missing folder's row is gone and no
    // subfolders are listed.
    QCOMPARE(fx.dir1()->rowCount(), fx.dir1()->openRow() + 1);
    QCOMPARE(fx.file1()->files(), QStringList{"readme"});
}

void TestEbook::fontSizeAskedAgainUntilAccepted() {
    PanelFixture fx;
    // Each answer is taken by one input box, in order.
    for (const char* a : {"36", "0", "abc", "12.5"}) {
        fx.dialogs.queueInput(QString::fromUtf8(a));
    }
    fx.panel->askFontSize();
    const auto& shown = fx.dialogs.shown();
    // Seven boxes: four input boxes, each of the first three followed by a message, then the input
    // box whose 12.5 is accepted.
    QCOMPARE(shown.size(), 7);
    QCOMPARE(shown[0].box.title, QString("输入字体大小"));
    QCOMPARE(shown[0].box.text, QString("字体大小:  (9号字与五号字相差不大)"));
    QCOMPARE(shown[1].box.text, QString("输入的字体大小过大或者过小"));
    QCOMPARE(shown[3].box.text, QString("输入的字体大小过大或者过小"));
    QCOMPARE(shown[5].kind, QString("message"));
    QCOMPARE(fx.pane()->font().pointSizeF(), 12.5);
    QCOMPARE(fx.pane()->font().family(), QString("宋体"));

    fx.dialogs.clear();
    fx.dialogs.queueInput(std::nullopt);
    fx.panel->askFontSize();
    QCOMPARE(fx.dialogs.shown().size(), 1);
    QCOMPARE(fx.pane()->font().pointSizeF(), 12.5);
}

void TestEbook::backColorOnFolderFileAndPane() {
    PanelFixture fx;
    const QColor before = fx.find<QWidget>("Drive1")->palette().color(QPalette::Base);
    // Drive1 starts with this colour and keeps it: chooseBackColor paints only Dir1, File1 and
    // Text1.
    QCOMPARE(before, QColor(0xFF, 0xE0, 0xC0));
    const QColor chosen(0x20, 0x40, 0x60);
    fx.dialogs.queueColor(chosen);
    fx.panel->chooseBackColor();
    for (const char* name : {"Dir1", "File1", "Text1"}) {
        QCOMPARE(fx.find<QWidget>(name)->palette().color(QPalette::Base), chosen);
    }
    QCOMPARE(fx.find<QWidget>("Drive1")->palette().color(QPalette::Base), before);
    // Cancelled: the colours stay.
    fx.dialogs.queueColor(std::nullopt);
    fx.panel->chooseBackColor();
    QCOMPARE(fx.pane()->palette().color(QPalette::Base), chosen);
}

void TestEbook::doubleClickExplainsTheWord() {
    PanelFixture fx;
    writeFile(fx.home.filePath("books/story.txt"), "It was a good day.\r\nThey went home.\r\n");
    fx.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(fx.panel.get()));
    fx.openBook("story.txt");

    // The middle of "went" on the second line.
    QTextCursor c(fx.pane()->document()->lastBlock());
    // The last block is "They went home.". Six characters from its start falls inside "went".
    c.setPosition(c.position() + 6);
    const QPoint at = fx.pane()->cursorRect(c).center();
    QTest::mouseDClick(fx.pane()->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(fx.panel->wordPopup() && fx.panel->wordPopup()->isVisible());
    WordPopup* popup = fx.panel->wordPopup();
    // The clicked word is looked up as typed. The popup then shows the key the lookup answered
    // with.
    QCOMPARE(fx.lookup.asked, QStringList{"went"});
    auto text = [&](const char* name) {
        auto* l = popup->findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("<none>");
    };
    QCOMPARE(text("wordLabel"), QString("go"));
    QCOMPARE(text("phoneticLabel"), QString("/ɡəʊ/"));
    QCOMPARE(text("howLabel"), QString("已按 go 查询"));
    QCOMPARE(text("explanationLabel"), QString("v.去，走"));
    // Beside the word: just below its line, from where it starts.
    const QPoint word = fx.pane()->viewport()->mapToGlobal(at);
    // The popup's top lies just below the clicked point and its left side stays close to it, so it
    // opens beside the word.
    QVERIFY(popup->geometry().top() > word.y());
    QVERIFY(popup->geometry().top() < word.y() + 40);
    QVERIFY(qAbs(popup->geometry().left() - word.x()) < 60);

    auto* speak = popup->findChild<QAbstractButton*>("pronounceButton");
    QVERIFY(speak);
    QCOMPARE(speak->text(), QString("发音"));
    speak->click();
    // The pronounce button speaks the answered key, "go", not the clicked "went".
    QCOMPARE(fx.speech.spoken, QStringList{"go"});

    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!fx.panel->wordPopup());

    // A click elsewhere closes it too (through the window, where Qt
    // routes clicks while a pop-up is open).
    QTest::mouseDClick(fx.pane()->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(fx.panel->wordPopup() && fx.panel->wordPopup()->isVisible());
    QTest::mouseClick(fx.panel->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(!fx.panel->wordPopup());
}

// The pane holds "It was a good day.": positions 9 to 12 are "good", 11 with no selection lies
// inside it, and 0 to 1 is "It", which FakeLookup does not know.
void TestEbook::ctrlLExplainsTheSelection_data() {
    QTest::addColumn<bool>("dictionary");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("explanation");
    QTest::addRow("selected word found") << true << 9 << 4 << "good" << "adj.好的";
    QTest::addRow("no selection: the word at the cursor") << true << 11 << 0 << "good"
                                                          << "adj.好的";
    QTest::addRow("not in the dictionary: close words offered")
        << true << 0 << 2 << "It" << "未查询到，由于本程序收集单词不够或您输入有误\n相近的词：gold、goods";
    QTest::addRow("no dictionary wired") << false << 9 << 4 << "good" << "词典不可用，无法查询单词";
}

void TestEbook::ctrlLExplainsTheSelection() {
    QFETCH(bool, dictionary);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, word);
    QFETCH(QString, explanation);
    PanelFixture fx;
    if (!dictionary) {
        // The panel already exists. Clearing the lookup here only changes what happens when Ctrl+L
        // is pressed later.
        fx.ctx.wordLookup = nullptr;
    }
    fx.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(fx.panel.get()));
    fx.pane()->setPlainText("It was a good day.");
    QTextCursor c(fx.pane()->document());
    c.setPosition(from);
    c.setPosition(from + length, QTextCursor::KeepAnchor);
    fx.pane()->setTextCursor(c);
    fx.pane()->setFocus();
    fx.key(Qt::Key_L, Qt::ControlModifier);
    // The popup exists as soon as the key is handled, but it may become visible only later, hence
    // the QTRY.
    QVERIFY(fx.panel->wordPopup());
    QTRY_VERIFY(fx.panel->wordPopup()->isVisible());
    WordPopup* popup = fx.panel->wordPopup();
    QCOMPARE(popup->findChild<QLabel*>("wordLabel")->text(), word);
    QCOMPARE(popup->findChild<QLabel*>("explanationLabel")->text(), explanation);
    // Without a dictionary, nothing is asked and the popup still opens with its message.
    QCOMPARE(fx.lookup.asked, dictionary ? QStringList{word} : QStringList{});
    QVERIFY(popup->findChild<QAbstractButton*>("pronounceButton"));
    popup->close();
}

QTEST_MAIN(TestEbook)
#include "test_ebook.moc"
