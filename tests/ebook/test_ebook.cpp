#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "appcontext.h"
#include "bookloader.h"
#include "dialogs.h"
#include "ebookpanel.h"
#include "filelists.h"
#include "textcodec.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace worvel;

namespace {

const QString kTooLong = QStringLiteral("文件可能太长,很难加载");

QByteArray gb(const QString& s) {
    return encodeText(s);
}

// n lines "L1" .. "Ln", each ended by CR LF.
QByteArray numberedLines(int n) {
    QByteArray out;
    for (int i = 1; i <= n; ++i) {
        out += "L" + QByteArray::number(i) + "\r\n";
    }
    return out;
}

QString joinedNumbers(int n) {
    QString out;
    for (int i = 1; i <= n; ++i) {
        out += QStringLiteral("L%1").arg(i);
    }
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A panel on scripted dialogs, its home in a temporary folder.
struct PanelFixture {
    QTemporaryDir home;
    ScriptedDialogs dialogs;
    AppContext ctx;
    std::unique_ptr<EbookPanel> panel;

    PanelFixture() {
        qputenv("HOME", home.path().toLocal8Bit());
        ctx.dialogs = &dialogs;
        QDir(home.path()).mkdir("books");
        writeFile(home.filePath("books/250.txt"), numberedLines(250));
        writeFile(home.filePath("books/ab.txt"), "ab\r\ncd\r\n");
        writeFile(home.filePath("books/abctxt"), gb(QStringLiteral("没有点\r\n")));
        writeFile(home.filePath("books/NOTES.TXT"), "notes\r\n");
        writeFile(home.filePath("readme"), "r\r\n");
        panel = std::make_unique<EbookPanel>(ctx);
    }
    template <typename T>
    T* find(const char* name) const {
        return panel->findChild<T*>(QString::fromLatin1(name));
    }
    QPlainTextEdit* pane() const { return find<QPlainTextEdit>("Text1"); }
    FolderList* dir1() const { return find<FolderList>("Dir1"); }
    FileList* file1() const { return find<FileList>("File1"); }
    QString status() const { return find<QLabel>("Label2")->text(); }
    int bar() const { return find<QProgressBar>("ProgressBar1")->value(); }
    void openBooksFolder() {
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
        file1()->setSelectedIndex(int(file1()->files().indexOf(name)));
        QCOMPARE(file1()->selectedFile(), name);
    }
};

}  // namespace

class TestEbook : public QObject {
    Q_OBJECT
private slots:
    void linesRunTogether_data();
    void linesRunTogether();
    void stopsAfterLine248_data();
    void stopsAfterLine248();
    void encodings_data();
    void encodings();
    void enormousLineIsBounded();
    void cutNeverSplitsACharacter_data();
    void cutNeverSplitsACharacter();
    void badFiles();
    void separatorBeforeNameStillOpens();
    void txtTest_data();
    void txtTest();
    void fontSizeAnswers_data();
    void fontSizeAnswers();

    void startsInHomeWithListsLinked();
    void openWithoutSelection();
    void openAndBrowseLongFile();
    void browseTxtTest();
    void secondLoadReplacesAndBadFileKeepsPane();
    void vanishedFolderGivesHintAndLeavesList();
    void fontSizeAskedAgainUntilAccepted();
    void backColorOnFolderFileAndPane();
};

void TestEbook::linesRunTogether_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::addRow("ab and cd give abcd") << QByteArray("ab\r\ncd\r\n") << "abcd" << 2;
    QTest::addRow("empty file") << QByteArray() << "" << 0;
    QTest::addRow("lone CR ends a line, last line unterminated")
        << QByteArray("a\rb\r\nc") << "abc" << 3;
    QTest::addRow("LF without CR stays in the line") << QByteArray("a\nb\r\n") << "a\nb" << 1;
    QTest::addRow("blank lines count") << QByteArray("a\r\n\r\n\r\n") << "a" << 3;
}

void TestEbook::linesRunTogether() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, lines);
    QTemporaryDir dir;
    writeFile(dir.filePath("b.txt"), bytes);
    const BookLoad b = loadBook(dir.filePath("b.txt"));
    QCOMPARE(b.outcome, BookLoad::Outcome::Complete);
    QCOMPARE(b.text, text);
    QCOMPARE(b.lines, lines);
}

void TestEbook::stopsAfterLine248_data() {
    QTest::addColumn<int>("fileLines");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("tooLong");
    QTest::addRow("247 lines load whole") << 247 << 247 << false;
    QTest::addRow("248th line ends the load and stays") << 248 << 248 << true;
    QTest::addRow("250 lines: 249 and 250 never read") << 250 << 248 << true;
}

void TestEbook::stopsAfterLine248() {
    QFETCH(int, fileLines);
    QFETCH(int, shown);
    QFETCH(bool, tooLong);
    QTemporaryDir dir;
    writeFile(dir.filePath("b.txt"), numberedLines(fileLines));
    const BookLoad b = loadBook(dir.filePath("b.txt"));
    QCOMPARE(b.outcome == BookLoad::Outcome::TooLong, tooLong);
    QCOMPARE(b.lines, shown);
    QCOMPARE(b.text, joinedNumbers(shown));
    QVERIFY(tooLong ? b.progress > 99.1f : b.progress <= 99.1f);
}

void TestEbook::encodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("utf8");
    const QString zh = QStringLiteral("第一章 开始");
    QTest::addRow("GBK") << gb(zh + "\r\n") << zh << false;
    QTest::addRow("UTF-8") << (zh + "\r\n").toUtf8() << zh << true;
    QTest::addRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + (zh + "\r\n").toUtf8() << zh << true;
    QTest::addRow("plain ASCII") << QByteArray("Chapter 1\r\n") << "Chapter 1" << false;
    QTest::addRow("GBK that is not valid UTF-8 decodes as GBK")
        << gb(QStringLiteral("你好")) << QStringLiteral("你好") << false;
    // Only the file's first bytes are a byte-order mark: GBK text whose
    // lines put EF BB BF at the start of the joined text stays GBK.
    QTest::addRow("GBK after blank lines, starting like a mark")
        << gb(QStringLiteral("\r\n\r\n锘考试\r\n")) << QStringLiteral("锘考试") << false;
    QTest::addRow("mark split by a line end is GBK")
        << QByteArray("\xEF\xBB\r\n\xBF\xBC\r\n") << QStringLiteral("锘考") << false;
}

void TestEbook::encodings() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, utf8);
    QTemporaryDir dir;
    writeFile(dir.filePath("b.txt"), bytes);
    const BookLoad b = loadBook(dir.filePath("b.txt"));
    QCOMPARE(b.text, text);
    QCOMPARE(b.utf8, utf8);
}

void TestEbook::enormousLineIsBounded() {
    // 3 MB with no CR: one line, cut at the budget.
    QTemporaryDir dir;
    QByteArray line(3 * 1024 * 1024, 'x');
    line[10] = '\n';
    writeFile(dir.filePath("big.txt"), line);
    const BookLoad b = loadBook(dir.filePath("big.txt"));
    QCOMPARE(b.outcome, BookLoad::Outcome::TooLong);
    QCOMPARE(b.lines, 1);
    QCOMPARE(b.text.size(), kBookByteBudget);
    QCOMPARE(b.text.left(12), QString("xxxxxxxxxx\nx"));
}

void TestEbook::cutNeverSplitsACharacter_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    const QString zh = QStringLiteral("长长的一行没有换行符").repeated(20);
    QTest::addRow("UTF-8") << zh.toUtf8() << true;
    QTest::addRow("GBK") << gb(zh) << false;
}

void TestEbook::cutNeverSplitsACharacter() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    QTemporaryDir dir;
    writeFile(dir.filePath("b.txt"), bytes);
    // Budgets that fall inside a character and on a boundary.
    for (qint64 budget : {100, 101, 102}) {
        const BookLoad b = loadBook(dir.filePath("b.txt"), budget);
        QCOMPARE(b.outcome, BookLoad::Outcome::TooLong);
        QCOMPARE(b.utf8, utf8);
        QVERIFY2(!b.text.contains(QChar::ReplacementCharacter), qPrintable(b.text));
        QVERIFY(QStringLiteral("长长的一行没有换行符").repeated(20).startsWith(b.text));
        QVERIFY(b.text.size() >= (utf8 ? 33 : 50));
    }
}

void TestEbook::badFiles() {
    QTemporaryDir dir;
    using O = BookLoad::Outcome;
    QCOMPARE(loadBook(dir.filePath("missing.txt")).outcome, O::CannotOpen);
    QCOMPARE(loadBook(dir.path()).outcome, O::CannotOpen);
    writeFile(dir.filePath("bin.txt"), QByteArray("PK\x03\x04\x00\x00text", 10));
    const BookLoad bin = loadBook(dir.filePath("bin.txt"));
    QCOMPARE(bin.outcome, O::NotText);
    QVERIFY(bin.text.isEmpty());
#ifdef Q_OS_UNIX
    // A named pipe with no writer would block the read forever.
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe.txt"));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    QCOMPARE(loadBook(dir.filePath("pipe.txt")).outcome, O::CannotOpen);
    if (::geteuid() != 0) {
        writeFile(dir.filePath("locked.txt"), "x\r\n");
        QFile::setPermissions(dir.filePath("locked.txt"), QFile::WriteOwner);
        QCOMPARE(loadBook(dir.filePath("locked.txt")).outcome, O::CannotOpen);
    }
#endif
}

void TestEbook::separatorBeforeNameStillOpens() {
    QTemporaryDir dir;
    writeFile(dir.filePath("b.txt"), "ab\r\n");
    QCOMPARE(loadBook(joinFolderFile(dir.path() + "/", "b.txt")).text, QString("ab"));
    QCOMPARE(loadBook(dir.path() + "//b.txt").text, QString("ab"));
}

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
    QCOMPARE(fx.file1()->files(), QStringList{"readme"});
    QCOMPARE(fx.find<VolumeList>("Drive1")->volume(), QStorageInfo(fx.home.path()).rootPath());
    QCOMPARE(fx.status(), QString("正在加载……"));
    QCOMPARE(fx.bar(), 0);
    QVERIFY(fx.pane()->toPlainText().isEmpty());
    QCOMPARE(fx.pane()->font().pointSizeF(), 12.0);
    fx.openBooksFolder();
    QCOMPARE(fx.file1()->files(), (QStringList{"250.txt", "ab.txt", "abctxt", "NOTES.TXT"}));
}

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

void TestEbook::openAndBrowseLongFile() {
    PanelFixture fx;
    fx.openBooksFolder();
    fx.select("250.txt");
    fx.panel->open();
    QCOMPARE(fx.dialogs.texts(), QStringList{kTooLong});
    QCOMPARE(fx.pane()->toPlainText(), joinedNumbers(248));
    QCOMPARE(fx.bar(), 100);
    QCOMPARE(fx.status(), QString("加载完成"));

    // Browse runs the same load and leaves the status line alone.
    fx.dialogs.clear();
    fx.find<QLabel>("Label2")->setText("before");
    fx.dialogs.queueFile(fx.home.filePath("books/250.txt"));
    fx.panel->browse();
    QCOMPARE(fx.dialogs.texts().count(kTooLong), 1);
    QCOMPARE(fx.pane()->toPlainText(), joinedNumbers(248));
    QCOMPARE(fx.bar(), 100);
    QCOMPARE(fx.status(), QString("before"));
}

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

    fx.dialogs.queueFile(fx.home.filePath("books/abctxt"));
    fx.panel->browse();
    QCOMPARE(fx.pane()->toPlainText(), QString("没有点"));

    // Cancelling the dialog changes nothing and says nothing.
    fx.dialogs.clear();
    fx.dialogs.queueFile(std::nullopt);
    fx.panel->browse();
    QCOMPARE(fx.dialogs.shown().size(), 1);  // only the dialog itself
    QCOMPARE(fx.dialogs.shown().first().kind, QString("openFile"));
    QCOMPARE(fx.pane()->toPlainText(), QString("没有点"));
}

void TestEbook::secondLoadReplacesAndBadFileKeepsPane() {
    PanelFixture fx;
    fx.openBooksFolder();
    fx.select("ab.txt");
    fx.panel->open();
    fx.select("ab.txt");
    fx.panel->open();
    QCOMPARE(fx.pane()->toPlainText(), QString("abcd"));
    QVERIFY(fx.dialogs.texts().isEmpty());

    // A file removed after it was listed.
    fx.select("abctxt");
    QVERIFY(QFile::remove(fx.home.filePath("books/abctxt")));
    fx.panel->open();
    QCOMPARE(fx.dialogs.shown().size(), 1);
    QVERIFY(fx.dialogs.texts().first().startsWith("无法打开这个文件"));
    QCOMPARE(fx.pane()->toPlainText(), QString("abcd"));
    QCOMPARE(fx.status(), QString("加载失败"));
    QCOMPARE(fx.bar(), 0);

    // A binary file chosen with browse.
    fx.dialogs.clear();
    writeFile(fx.home.filePath("books/image.txt"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    fx.dialogs.queueFile(fx.home.filePath("books/image.txt"));
    fx.panel->browse();
    QVERIFY(fx.dialogs.texts().last().startsWith("这不是文本文件"));
    QCOMPARE(fx.pane()->toPlainText(), QString("abcd"));
}

void TestEbook::vanishedFolderGivesHintAndLeavesList() {
    PanelFixture fx;
    const int row = fx.dir1()->openRow() + 1;
    QCOMPARE(fx.dir1()->rowText(row), QString("books"));
    QVERIFY(QDir(fx.home.filePath("books")).removeRecursively());
    fx.dir1()->openRow(row);
    QCOMPARE(fx.dialogs.texts().size(), 1);
    QVERIFY(fx.dialogs.texts().first().startsWith("无法打开这个文件夹"));
    QCOMPARE(fx.dir1()->path(), QDir::cleanPath(fx.home.path()));
    QCOMPARE(fx.dir1()->rowCount(), fx.dir1()->openRow() + 1);
    QCOMPARE(fx.file1()->files(), QStringList{"readme"});
}

void TestEbook::fontSizeAskedAgainUntilAccepted() {
    PanelFixture fx;
    for (const char* a : {"36", "0", "abc", "12.5"}) {
        fx.dialogs.queueInput(QString::fromUtf8(a));
    }
    fx.panel->askFontSize();
    const auto& shown = fx.dialogs.shown();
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

QTEST_MAIN(TestEbook)
#include "test_ebook.moc"
