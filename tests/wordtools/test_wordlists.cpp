// The word-list readers, the writer, the two lookups and the add-words guard,
// on byte-exact fixtures.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cstring>
#include <signal.h>
#include <sys/resource.h>
#endif

#include "addwords.h"
#include "dictionarysearch.h"
#include "fileproblems.h"
#include "guardedcopy.h"
#include "keyindex.h"
#include "resultrows.h"
#include "testsupport.h"
#include "wordlists.h"

using namespace worvel;
using wt::crlf;
using wt::gb;

// These registrations let the enum and report types serve as QTest column types in addColumn and
// QFETCH; without them the data tables below would not compile.
Q_DECLARE_METATYPE(worvel::ReadIssue)
Q_DECLARE_METATYPE(worvel::Login)
Q_DECLARE_METATYPE(worvel::AddOutcome)
Q_DECLARE_METATYPE(worvel::ReadReport)

namespace {

// Every ListFile uses this one name, so path(), read() and write() all address the same file
// inside that object's own folder.
const QString kFile = QStringLiteral("list.bat");

// The list under test, alone in a temporary folder: written from the
// case's bytes, or not at all where the case is about a missing file.
class ListFile {
public:
    // With exists false nothing is written, so path() names a file that is absent; the Missing
    // rows rely on this. With exists true and empty bytes, an empty file is written, which the
    // Empty row relies on.
    explicit ListFile(const QByteArray& bytes, bool exists = true) {
        if (exists) {
            write(bytes);
        }
    }
    // This is valid whether or not the file was ever written, so a missing-file case can still
    // hand a path to the reader.
    QString path() const { return folder_.file(kFile); }
    QByteArray read() const { return folder_.read(kFile); }
    void write(const QByteArray& bytes) const { folder_.write(kFile, bytes); }

private:
    // The folder belongs to this object and lasts as long as it does; every member goes through
    // its file, read and write.
    wt::Folder folder_;
};

// Each pair is flattened to "key|explanation", so a whole read compares as one QStringList, and
// blank keys or explanations still show as "|x" or "k|". Only the report's issue is kept, and
// issue must point at a live ReadIssue.
QStringList pairsIn(const QString& path, ReadIssue* issue) {
    QStringList entries;
    *issue =
        readPairs(path, [&](const QString& k, const QString& x) { entries << k + u'|' + x; }).issue;
    return entries;
}

// The sentence-file example: a heading, then categories A and B, the last
// one ended by the end marker.
QByteArray sampleSentences() {
    // Trace: the blank after the heading opens A; the blank after A is A's separator; a1 and a2
    // follow until the next blank, which opens B; B's separator blank follows, then b1, and "900.
    // end" closes B because it begins with 900.
    return crlf({"九百句", "", "A", "", "a1", "a2", "", "B", "", "b1", "900. end"});
}

// Lines of random tokens, some blank, ended by CR LF or a lone CR, with
// lone LFs, euro bytes and broken bytes inside: every kind of line edge,
// and lines that fall across chunk edges.
QByteArray randomDictionary(quint32 seed, int lines) {
    // Seeding makes each seed give the same bytes on every run, so a failing row can be reproduced
    // exactly.
    QRandomGenerator rng(seed);
    // "g", "go" and "good" are prefixes of one another, so prefix lookups have near misses. "\n"
    // puts lone LFs inside lines, "\x80" and "\xff" add the odd bytes, and "\xb0g" puts a 'g'
    // right after a high byte.
    const QList<QByteArray> tokens = {"go",     "good",     "g",        "o",     " ",       "a",
                                      gb("去"), gb("好的"), gb("中文"), "\n",    "\x80",    "\xff",
                                      "more",   "x",        gb("😀"),    "\xb0g", "abcdefgh"};
    QByteArray out;
    for (int i = 0; i < lines; ++i) {
        // One line in twelve is left empty. The others take 1 to 39 tokens, since bounded(1, 40)
        // excludes 40. With tokens up to eight bytes long, a line can reach a few hundred bytes
        // and so cross the 64- and 97-byte chunks used below.
        const int n = rng.bounded(12) == 0 ? 0 : rng.bounded(1, 40);
        for (int t = 0; t < n; ++t) {
            out += tokens[rng.bounded(tokens.size())];
        }
        // One line in four ends with a lone CR and the rest with CR LF. No line ends with a lone
        // LF here, since a "\n" token always stays inside its line.
        out += rng.bounded(4) == 0 ? "\r" : "\r\n";
    }
    return out;
}

#ifdef Q_OS_UNIX
// A lower file-size limit for this process while it lives, as `ulimit -f`
// sets it: a write past it stops short, as on a disk that fills up.
class FileSizeLimit {
public:
    // Only the soft limit rlim_cur is lowered; the hard limit stays as it was, so the destructor
    // can raise it back. set_ records whether setrlimit took, so the test can fail instead of
    // running with no limit.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lower = old_;
        lower.rlim_cur = bytes;
        // The limit applies to the whole process, so any file this process writes while the object
        // lives is held to it.
        set_ = setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    // The old limit comes back when the object goes out of scope. The test relies on this to
    // append again at full size right after the failing append.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    bool set() const { return set_; }

private:
    // Zero-initialised, so a failed getrlimit leaves defined values rather than garbage.
    rlimit old_{};
    bool set_ = false;
};
#endif

}  // namespace

// QtTest runs each private slot as a test. Each name_data slot fills the rows that name then runs
// once per row, and cleanup runs after each of those runs.
class WordListsTest : public QObject {
    Q_OBJECT
    // Dictionaries written by a _data function and left to settle once, so
    // that the index may be built from them.
    std::unique_ptr<wt::Folder> settled_;
    // The wait is just over one second because, per the key-index tests, a dictionary written less
    // than a second ago is answered by the linear pass and not indexed. The _data functions sleep
    // once for all their rows instead of once per row.
    void settle() { QThread::msleep(1100); }

private slots:
    // The scan tuning is process-wide state that the byte-search, killed-writer and long-line
    // tests change. Resetting it to the defaults after every run keeps a kernel or chunk size from
    // leaking into the next test.
    void cleanup() { setScanTuning({}); }

    void pairReader_data();
    void pairReader();
    void lineScannerStopsWhenAsked_data();
    void lineScannerStopsWhenAsked();
    void phraseReader_data();
    void phraseReader();
    void categoryTitles_data();
    void categoryTitles();
    void categorySentences_data();
    void categorySentences();
    void appendWord_data();
    void appendWord();
    void failedAppendLeavesTheFileAsItWas_data();
    void failedAppendLeavesTheFileAsItWas();
    void lineBreaksAreRefused_data();
    void lineBreaksAreRefused();
    void twoProgramsAddingAtOnce();
    void problemTexts_data();
    void problemTexts();
    void oddDictionarySaysWherePairsPart_data();
    void oddDictionarySaysWherePairsPart();

    void byteSearchAgreesWithPairReader_data();
    void byteSearchAgreesWithPairReader();
    void keyIndexAgreesWithPairReader();
    void keyIndexCacheIsCheckedBeforeTrusted_data();
    void keyIndexCacheIsCheckedBeforeTrusted();
    void keyIndexBlocksAreCheckedWhenRead();
    void keyIndexIsExtendedAfterOwnAppend_data();
    void keyIndexIsExtendedAfterOwnAppend();
    void duplicateCheck_data();
    void duplicateCheck();
    void killedWritersLeaveNothingTrustedWrong();
    void deadWritersTemporariesGo();
    void copyFromAFileCutShortFails();
    void wordLookup_data();
    void wordLookup();
    void explanationSearch_data();
    void explanationSearch();
    void longLineIsSearchedInLinearWork();
    void resultRowsAcrossBlocks();
    void searchRowsPointIntoTheFile();

    void login_data();
    void login();
    void passwordToolWritesUsableCredentials();
    void pbkdf2KnownVectors();
    void iterationsAboveTheCapLockTheDoor();
    void credentialsFileIsOwnerOnly_data();
    void credentialsFileIsOwnerOnly();
};

// --- readers -----------------------------------------------------------------

void WordListsTest::pairReader_data() {
    // Columns: whether the file exists, its exact bytes, the flattened pairs expected and the
    // issue the reader must report.
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<ReadIssue>("issue");
    const QStringList two = {"go|去", "good|好的"};
    QTest::addRow("2n lines ended by CR LF give n entries")
        << true << crlf({"go", "去", "good", "好的"}) << two << ReadIssue::None;
    QTest::addRow("the same lines without the last CR LF give the same entries")
        << true << gb("go\r\n去\r\ngood\r\n好的") << two << ReadIssue::None;
    // Lines are "a", "b\nc", "d" and "e", because only CR ends a line. That gives the pairs a|b\nc
    // and d|e.
    QTest::addRow("a lone CR ends a line, a lone LF stays in it")
        << true << QByteArray("a\rb\nc\r\nd\re\r\n") << QStringList{"a|b\nc", "d|e"}
        << ReadIssue::None;
    // The reader pairs lines strictly by position and never resynchronises. One stray blank line
    // turns go into an entry with an empty explanation and shifts every pair after it, with no
    // issue reported.
    QTest::addRow("a blank line after the first key shifts every later line")
        << true << crlf({"go", "", "去", "good", "好的", "x"})
        << QStringList{"go|", "去|good", "好的|x"} << ReadIssue::None;
    // Three lines: the odd third line is dropped from the entries, and OddLines is raised even
    // though the first pair reads normally.
    QTest::addRow("a last key without explanation is left out and reported")
        << true << crlf({"go", "去", "good"}) << QStringList{"go|去"} << ReadIssue::OddLines;
    QTest::addRow("one blank line after the last entry is reported")
        << true << crlf({"go", "去", ""}) << QStringList{"go|去"} << ReadIssue::OddLines;
    // Four lines make an even count, so the two blanks form one entry whose key and explanation
    // are both empty, and nothing is reported.
    QTest::addRow("two blank lines after the last entry read as an empty entry")
        << true << crlf({"go", "去", "", ""}) << QStringList{"go|去", "|"} << ReadIssue::None;
    // The lines are "a" followed by 0x80, and one line that is only 0xff. They pair into a single
    // entry.
    QTest::addRow("0x80 reads as the euro sign, a broken byte as U+FFFD")
        << true << QByteArray("a\x80\r\n\xff\r\n") << QStringList{QString::fromUtf8("a€|\uFFFD")}
        << ReadIssue::None;
    QTest::addRow("an empty file has no entries and is reported")
        << true << QByteArray() << QStringList{} << ReadIssue::Empty;
    QTest::addRow("a missing file is reported")
        << false << QByteArray() << QStringList{} << ReadIssue::Missing;
}

// The rows cover whole, odd, empty and missing files, so this checks both what is read and how it
// is reported.
void WordListsTest::pairReader() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(ReadIssue, issue);
    const ListFile list(bytes, exists);
    // Value-initialised so it has a defined value before pairsIn writes it. pairsIn runs inside
    // the first QCOMPARE, before got is compared.
    ReadIssue got{};
    QCOMPARE(pairsIn(list.path(), &got), entries);
    QCOMPARE(got, issue);
}

// stopAt is the line at which the callback returns false; an empty stopAt matches none of a, b and
// c.
void WordListsTest::lineScannerStopsWhenAsked_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("stopAt");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<ReadIssue>("issue");
    // The empty stopAt never equals a line, so the callback returns true throughout and all three
    // lines are seen.
    QTest::addRow("every line in file order")
        << true << QString() << QStringList{"a", "b", "c"} << ReadIssue::None;
    QTest::addRow("no line after the one the caller stops at")
        << true << QString("b") << QStringList{"a", "b"} << ReadIssue::None;
    QTest::addRow("a missing file is reported")
        << false << QString() << QStringList{} << ReadIssue::Missing;
}

void WordListsTest::lineScannerStopsWhenAsked() {
    QFETCH(bool, exists);
    QFETCH(QString, stopAt);
    QFETCH(QStringList, seen);
    QFETCH(ReadIssue, issue);
    const ListFile list(crlf({"a", "b", "c"}), exists);
    QStringList got;
    // The callback records the line before it decides, so the line it stops at still appears in
    // got. It returns false only on that line. The report must carry the caller's path even when
    // the file is missing.
    const ReadReport r = scanLines(list.path(), [&](const QString& line) {
        got << line;
        return line != stopAt;
    });
    QCOMPARE(got, seen);
    QCOMPARE(r.issue, issue);
    QCOMPARE(r.path, list.path());
}

// Phrases are read with blank lines as separators. After each separator the very next line is
// taken as a phrase, even when it is blank itself.
void WordListsTest::phraseReader_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("phrases");
    QTest::addColumn<ReadIssue>("issue");
    QTest::addRow("a blank line is passed over")
        << true << crlf({"a", "", "b"}) << QStringList{"a", "b"} << ReadIssue::None;
    // Trace: "a" is a phrase; the first blank is a separator; the second blank is the line after a
    // separator, so it becomes the empty phrase; then "b".
    QTest::addRow("two blank lines in a row make an empty phrase")
        << true << crlf({"a", "", "", "b"}) << QStringList{"a", "", "b"} << ReadIssue::None;
    QTest::addRow("a leading blank line makes the second line the first phrase")
        << true << crlf({"", "a", "b"}) << QStringList{"a", "b"} << ReadIssue::None;
    // After "b", the blank is a separator with no line after it. That ends the read early with
    // Overran, but "a" and "b" are kept.
    QTest::addRow("a blank last line stops the read, keeping the phrases, and is reported")
        << true << crlf({"a", "b", ""}) << QStringList{"a", "b"} << ReadIssue::Overran;
    QTest::addRow("a missing file is reported")
        << false << QByteArray() << QStringList{} << ReadIssue::Missing;
}

void WordListsTest::phraseReader() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, phrases);
    QFETCH(ReadIssue, issue);
    const ListFile list(bytes, exists);
    const ReadLines got = readPhrases(list.path());
    QCOMPARE(got.lines, phrases);
    QCOMPARE(got.report.issue, issue);
}

// The titles are the lines right after each blank line, and the line after a title is skipped as
// its separator.
void WordListsTest::categoryTitles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<ReadIssue>("issue");
    QTest::addRow("the line after each blank line is a title")
        << sampleSentences() << QStringList{"A", "B"} << ReadIssue::None;
    // A's blank separator opens nothing; the blank line after it opens B,
    // whose separator "x" is passed over like any.
    QTest::addRow("the line after a title is discarded unread, blank or not")
        << crlf({"", "A", "", "", "B", "x", "y"}) << QStringList{"A", "B"} << ReadIssue::None;
    // The blank after "h" opens title A, but the file ends where A's separator should be. A is
    // kept and Overran is reported.
    QTest::addRow("a title with nothing after it is kept and the end reported")
        << crlf({"h", "", "A"}) << QStringList{"A"} << ReadIssue::Overran;
    QTest::addRow("a blank last line after a category is reported")
        << crlf({"h", "", "A", "", "a1", ""}) << QStringList{"A"} << ReadIssue::Overran;
    // The only blank line is the last line and opens no title. Unlike the row above, this is
    // reported as NoEntries, not Overran.
    QTest::addRow("a file without a category is reported")
        << crlf({"h", ""}) << QStringList{} << ReadIssue::NoEntries;
}

void WordListsTest::categoryTitles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, titles);
    QFETCH(ReadIssue, issue);
    const ListFile list(bytes);
    const ReadLines got = readCategoryTitles(list.path());
    QCOMPARE(got.lines, titles);
    QCOMPARE(got.report.issue, issue);
}

// loadCategory finds the first line equal to the title that follows a blank line. It skips the
// separator after it, then collects lines up to the next blank line or through a line beginning
// with 900.
void WordListsTest::categorySentences_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("sentences");
    QTest::addColumn<ReadIssue>("issue");
    QTest::addRow("a category holds the lines up to the next blank line")
        << sampleSentences() << "A" << QStringList{"a1", "a2"} << ReadIssue::None;
    QTest::addRow("the last category runs up to and including the end marker")
        << sampleSentences() << "B" << QStringList{"b1", "900. end"} << ReadIssue::None;
    // "x1" stands where A's separator goes, so it is skipped. The next line is blank and ends A at
    // once, giving an empty list without any issue.
    QTest::addRow("a title followed by a sentence shows nothing")
        << crlf({"", "A", "x1", "", "B", "", "b1", "900"}) << "A" << QStringList{}
        << ReadIssue::None;
    // "900a" begins with 900, so it is the last sentence of A, and "a2" after it is not collected.
    // The match is on the first three characters only.
    QTest::addRow("a line beginning with 900 ends its category after it")
        << crlf({"", "A", "", "a1", "900a", "a2", "", "B", "", "900"}) << "A"
        << QStringList{"a1", "900a"} << ReadIssue::None;
    // Lookup stops at the first title equal to "A". The second A, with its sentence a2, is never
    // reached.
    QTest::addRow("two categories of one title both show the first one's sentences")
        << crlf({"", "A", "", "a1", "", "A", "", "a2", "900"}) << "A" << QStringList{"a1"}
        << ReadIssue::None;
    // A's separator is the file's last line, so no sentence follows. This is None, not Overran,
    // unlike the row where the title itself is the last line.
    QTest::addRow("a separator that is the last line gives nothing")
        << crlf({"", "A", ""}) << "A" << QStringList{} << ReadIssue::None;
    QTest::addRow("a title no longer in the file gives nothing and is reported")
        << sampleSentences() << "C" << QStringList{} << ReadIssue::TitleGone;
    QTest::addRow("sentences running to the end are kept, the missing end marker reported")
        << crlf({"", "A", "", "a1", "a2"}) << "A" << QStringList{"a1", "a2"}
        << ReadIssue::NoEndMarker;
    // B is found, but the file ends before its separator, so nothing is collected and Overran is
    // reported.
    QTest::addRow("a title that is the last line is reported")
        << crlf({"", "A", "", "a1", "900", "", "B"}) << "B" << QStringList{} << ReadIssue::Overran;
}

void WordListsTest::categorySentences() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QStringList, sentences);
    QFETCH(ReadIssue, issue);
    const ListFile list(bytes);
    const ReadLines got = loadCategory(list.path(), title);
    QCOMPARE(got.lines, sentences);
    QCOMPARE(got.report.issue, issue);
}

// before is the file as written and after is its exact bytes after the append. The entry is always
// key CR LF, explanation CR LF.
void WordListsTest::appendWord_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray entry = gb("new\r\n新\r\n");
    QTest::addRow("after a last CR LF the entry follows at once")
        << true << gb("go\r\n去\r\n") << gb("go\r\n去\r\n") + entry;
    QTest::addRow("a last line without line break gets one first")
        << true << gb("go\r\n去") << gb("go\r\n去\r\n") + entry;
    QTest::addRow("a lone CR at the end is a line break already")
        << true << gb("go\r\n去\r") << gb("go\r\n去\r") + entry;
    // A lone LF does not end a line, so the file's last line is "去\n". A CR LF is written first to
    // close it, which keeps the LF inside that explanation.
    QTest::addRow("a lone LF at the end belongs to the line, so a line break is added")
        << true << gb("go\r\n去\n") << gb("go\r\n去\n\r\n") + entry;
    QTest::addRow("a missing dictionary is created") << false << QByteArray() << entry;
}

// Entries are read before and after the append, to show that the append adds exactly one pair and
// keeps every earlier pair. For the missing file, the first read reports Missing, and the second
// read overwrites that issue.
void WordListsTest::appendWord() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const ListFile list(before, exists);
    ReadIssue issue{};
    const QStringList entriesBefore = pairsIn(list.path(), &issue);
    // The qualification is needed because inside this member the slot's own name appendWord would
    // be found first and hide the free function.
    QCOMPARE(worvel::appendWord(list.path(), QString::fromUtf8("new"), QString::fromUtf8("新")),
             AppendResult::Written);
    QCOMPARE(list.read(), after);
    const QStringList entriesAfter = pairsIn(list.path(), &issue);
    // The issue checked is the one from the read after the append, which must pair cleanly
    // whatever the file looked like before.
    QCOMPARE(issue, ReadIssue::None);
    QCOMPARE(entriesAfter, entriesBefore + QStringList{QString::fromUtf8("new|新")});
}

// --- lookups -------------------------------------------------------------------

void WordListsTest::byteSearchAgreesWithPairReader_data() {
    QTest::addColumn<QByteArray>("bytes");
    // A key line beginning with a trail byte 'g', and explanations whose
    // bytes hold "good" and "go" across character edges.
    QTest::addRow("trail bytes that spell ASCII letters")
        << QByteArray("go\r\n\xb0good\r\n\xb0gook\r\nx\r\ngood\r\n\xb0go\xb0g\r\n");
    // The euro byte and the broken byte show up in keys, explanations and a run of 0x80 bytes. The
    // row where one character written as text stands four times tests that the decoded text
    // matches, not the raw bytes.
    QTest::addRow("euro and broken bytes")
        << QByteArray("a\x80\r\n\x80\xff\r\n\x80\r\na\xff\r\n€€€€\r\n\x80\x80\r\n");
    // Lone CRs, lone LFs, empty lines, CR CR LF, LF CR, and a last line with no break all appear
    // in one file.
    QTest::addRow("lone CRs, lone LFs and blank lines")
        << QByteArray("go\rx1\nmore\r\n\r\n\r\ngood\r\n\ngo\r\r\ngo\n\rgo");
    QTest::addRow("a last key without explanation") << crlf({"go", "去", "good", "好的", "go"});
    QTest::addRow("four-byte characters") << crlf({"😀😀ab", "😀 好的", "😀😀abc", "去😀"});
    // A single key line with no explanation and no break: the smallest odd file.
    QTest::addRow("no line break at all") << QByteArray("good");
    QTest::addRow("random lines, seed 1") << randomDictionary(1, 400);
    QTest::addRow("random lines, seed 2") << randomDictionary(2, 400);
}

// The byte searches, with every compare kernel and with chunks small enough
// to split lines and CR LF pairs, give what the pair reader gives.
void WordListsTest::byteSearchAgreesWithPairReader() {
    QFETCH(QByteArray, bytes);
    const ListFile list(bytes);
    const QString path = list.path();
    // The words include a wrong case ("Good"), a three-character prefix ("goo"), emoji keys, the
    // replacement character for broken bytes, and "go\nmore", which only a reader that keeps lone
    // LFs inside lines can match.
    const QStringList words = {"go", "good", "Good", "goo", "x",      "a",        "😀😀ab",
                               "😀😀", "去",   "€",    "a€",  "\uFFFD", "abcdefgh", "go\nmore"};
    const QStringList texts = {"g", "good", "go", "o", "去",     "好的", "more",
                               "a", "€",    "\n", "😀", "\uFFFD", "ab"};
    for (ScanKernel kernel : availableScanKernels()) {
        // 64 and 97 bytes split lines and CR LF pairs, and 97, not a power of two, moves the chunk
        // edges to other offsets. 256 KiB holds each fixture in one chunk.
        for (qsizetype chunk : {qsizetype(64), qsizetype(97), qsizetype(256 * 1024)}) {
            setScanTuning({kernel, chunk});
            // Indexed by the kernel's value, so this list must follow ScanKernel's enumerator
            // order.
            const char* names[] = {"best", "portable", "sse2", "avx2", "avx512"};
            const QByteArray where =
                QStringLiteral("%1 kernel, chunk %2").arg(names[int(kernel)]).arg(chunk).toUtf8();
            for (const QString& w : words) {
                const WordListing fast = lookupWord(path, w);
                const WordListing plain = lookupWordByPairs(path, w);
                const QByteArray what = where + " word " + w.toUtf8();
                // The check covers the listing, the explanation, the issue and the line the report
                // names, so an odd file must be blamed on the same line by both paths.
                QVERIFY2(fast.similar == plain.similar, what);
                QVERIFY2(fast.explanation == plain.explanation, what);
                QVERIFY2(fast.report.issue == plain.report.issue, what);
                QVERIFY2(fast.report.line == plain.report.line, what);
            }
            for (const QString& t : texts) {
                const ExplanationSearch fast = searchExplanations(path, t);
                const ExplanationSearch plain = searchExplanationsByPairs(path, t);
                const QByteArray what = where + " text " + t.toUtf8();
                QVERIFY2(fast.found == plain.found, what);
                QVERIFY2(fast.entries == plain.entries, what);
                QVERIFY2(fast.report.issue == plain.report.issue, what);
            }
        }
    }
}

// Dictionaries written more than a second ago are answered from the key
// index: the same lists, explanations and reports as the pair reader, and
// every change is seen by the very next lookup, however it was made.
void WordListsTest::keyIndexAgreesWithPairReader() {
    // Seven files: a clean one with a duplicate key and a blank key line, the trail-byte and
    // line-edge fixtures, three random ones (the last with 4000 lines), and an odd one.
    wt::Folder folder;
    const QList<QByteArray> files = {
        crlf({"go", "去", "good", "好的", "go on", "继续", "goodbye", "再见", "good", "好", "😀😀ab",
              "😀 好的", "中文字符", "Chinese", "", "blank key"}),
        QByteArray("go\r\n\xb0good\r\n\xb0gook\r\nx\r\ngood\r\n\xb0go\xb0g\r\n"),
        QByteArray("go\rx1\nmore\r\n\r\n\r\ngood\r\n\ngo\r\r\ngo\n\rgo\rgoodbye"),
        randomDictionary(1, 400),
        randomDictionary(2, 400),
        randomDictionary(3, 4000),
        crlf({"go", "去", "good"}),  // odd: left to the linear pass
    };
    // All files are written before the single sleep below, so they settle together.
    for (qsizetype i = 0; i < files.size(); ++i) {
        folder.write(QStringLiteral("d%1.bat").arg(i), files[i]);
    }
    // "" and "go " test the edges of exact matching. "中文字" and "中文字符串" fall one character short of
    // and one past the key "中文字符".
    const QStringList words = {"go",   "good",   "Good",       "goo",    "x",    "a",
                               "😀😀ab", "😀😀",     "去",         "",       "more", "g",
                               "go ",  "中文字", "中文字符串", "goodbye"};
    // A failing QVERIFY2 returns only from this lambda; the failure is still recorded, and the
    // caller's next steps still run.
    auto agree = [&](const QString& path, const QByteArray& where) {
        for (const QString& w : words) {
            const WordListing fast = lookupWord(path, w);
            const WordListing plain = lookupWordByPairs(path, w);
            const QByteArray what = where + " word " + w.toUtf8();
            QVERIFY2(fast.similar == plain.similar, what);
            QVERIFY2(fast.explanation == plain.explanation, what);
            QVERIFY2(fast.report.issue == plain.report.issue, what);
            // One key alone, as the forgiving lookup asks: the same answer
            // where the index can give one.
            if (const std::optional<KeyProbe> probe = probeKeyByIndex(path, w)) {
                QVERIFY2(probe->explanation == plain.explanation, what);
                QVERIFY2(
                    probe->found == plain.similar.contains(w + kEntrySeparator + plain.explanation),
                    what);
            }
        }
    };
    // All files are now over a second old, so the first lookup of each may start an index build.
    QThread::msleep(1100);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = folder.file(QStringLiteral("d%1.bat").arg(i));
        // The first lookup is the linear pass's while the index is built.
        agree(path, "file " + QByteArray::number(i));
        // The build started by the first lookup finishes here, so the second agree is answered
        // through the index wherever the index can answer.
        waitForKeyIndexBuilds();
        agree(path, "file " + QByteArray::number(i) + ", indexed");
        if (i == 0) {
            // Checked only for d0, which is whole and pairs cleanly. A nonzero size shows that an
            // index was really built and is in use.
            QVERIFY(keyIndexBytes() > 0);  // the index answered
        }
    }

    // The rest of the test works on d0 alone. Its index is loaded, so each change below must be
    // seen through the index or make the lookup fall back.
    const QString path = folder.file(QStringLiteral("d0.bat"));
    // Added by us: found at once, and after the file has settled.
    QCOMPARE(worvel::appendWord(path, QStringLiteral("goodness"), QStringLiteral("善良")),
             AppendResult::Written);
    // The append is checked at once, with the index still in memory and the file just written.
    QCOMPARE(lookupWord(path, QStringLiteral("goodness")).explanation, QStringLiteral("善良"));
    agree(path, "appended");
    // After the sleep the grown file is settled again, so the lookups in the next agree may
    // rebuild from it.
    QThread::msleep(1100);
    agree(path, "appended, settled");
    waitForKeyIndexBuilds();
    agree(path, "appended, indexed again");
    QCOMPARE(lookupWord(path, QStringLiteral("goodness")).explanation, QStringLiteral("善良"));
    // Rewritten in place by another program, to the same size.
    QByteArray edited = folder.read(QStringLiteral("d0.bat"));
    // replace changes every "good\r\n", so both good entries become gold. goodbye and goodness do
    // not match. The bytes are swapped one for one, so the file keeps its size and only its
    // contents say it changed.
    edited.replace("good\r\n", "gold\r\n");
    {
        QFile f(path);
        // Opened without Truncate, the write overwrites from offset 0. Since edited is exactly as
        // long as the file, nothing is left over.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QCOMPARE(f.write(edited), edited.size());
    }
    // With both good keys gone, a lookup that served stale index rows would still return an
    // explanation here.
    QVERIFY(lookupWord(path, QStringLiteral("good")).explanation.isEmpty());
    agree(path, "rewritten");
    QThread::msleep(1100);
    agree(path, "rewritten, settled");
    waitForKeyIndexBuilds();
    agree(path, "rewritten, indexed again");
    // Cut short, then gone.
    QVERIFY(QFile::resize(path, 10));
    agree(path, "cut short");
    QVERIFY(QFile::remove(path));
    QCOMPARE(lookupWord(path, QStringLiteral("go")).report.issue, ReadIssue::Missing);
}

namespace {

// goodness and zebra are not in every dictionary, so these words also cover misses and words that
// are added later.
const QStringList kProbeWords = {"go", "good", "goodbye", "goodness", "x", "去", "中文字符", "zebra"};

// The index's answers against the pair reader's, for a few words.
void agreeWithPairReader(const QString& path, const QByteArray& where) {
    for (const QString& w : kProbeWords) {
        const WordListing fast = lookupWord(path, w);
        const WordListing plain = lookupWordByPairs(path, w);
        const QByteArray what = where + " word " + w.toUtf8();
        QVERIFY2(fast.similar == plain.similar, what);
        QVERIFY2(fast.explanation == plain.explanation, what);
        QVERIFY2(fast.report.issue == plain.report.issue, what);
    }
}

// Fourteen lines make seven entries, with good twice. The offsets in the cache-damage rows count
// on these seven.
QByteArray smallDictionary() {
    return crlf({"go", "去", "good", "好的", "go on", "继续", "goodbye", "再见", "good", "好",
                 "中文字符", "Chinese", "x", "叉"});
}

// Builds the index of path and its cache file, as a first run does.
void buildCache(const QString& path) {
    waitForKeyIndexBuilds();  // one build at a time: another may be under way
    // The in-memory index is dropped, so the lookup below must load a cache or build one; it
    // cannot reuse a loaded one.
    forgetKeyIndex();
    lookupWord(path, QStringLiteral("go"));
    waitForKeyIndexBuilds();
    // A build writes the cache file only if the dictionary has settled; callers settle first.
    QVERIFY2(QFileInfo::exists(keyIndexCacheFile(path)), qPrintable(path));
}

// Overwrites bytes in place at offset at. Within the file this never changes its size, so a cache
// stays the same length and is rejected only for its contents.
void patch(const QString& file, qint64 at, QByteArrayView bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(at));
    // A short write fails the test instead of leaving damage only partly applied.
    QCOMPARE(f.write(bytes.data(), bytes.size()), bytes.size());
}

}  // namespace

// A cache file is taken only when it is whole and names the dictionary as
// it is now; anything else is ignored, the linear pass answers, and a new
// cache file is built that the next start takes.
void WordListsTest::keyIndexCacheIsCheckedBeforeTrusted_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("trusted");
    // A new Folder replaces the previous data function's folder, whose files go with it.
    settled_ = std::make_unique<wt::Folder>();
    settled_->write(QStringLiteral("other.bat"), crlf({"go", "走", "good", "不错"}));
    // Only the intact cache may be loaded. Every other row must be rejected on the first lookup.
    const QList<std::pair<const char*, bool>> rows = {
        {"intact", true},          {"cut short", false},      {"emptied", false},
        {"an entry start", false},   {"the last entry's end", false}, {"a header byte", false},
        {"another dictionary's", false}, {"random bytes", false}, {"dictionary edited", false},
    };
    // Each row gets its own copy of the same dictionary, named after the damage, so each row has
    // its own cache file.
    for (const auto& [damage, trusted] : rows) {
        settled_->write(QString::fromLatin1(damage) + QStringLiteral(".bat"), smallDictionary());
        QTest::addRow("%s", damage) << QString::fromLatin1(damage) << trusted;
    }
    // One settle for every row: the data function runs before any row, so each dictionary is
    // indexable by the time its row runs.
    settle();
}

void WordListsTest::keyIndexCacheIsCheckedBeforeTrusted() {
    QFETCH(QString, damage);
    QFETCH(bool, trusted);
    const QString path = settled_->file(damage + QStringLiteral(".bat"));
    buildCache(path);
    const QString cache = keyIndexCacheFile(path);
    const qint64 size = QFileInfo(cache).size();
    // The patches count on the 120-byte header. With seven entries, the entry-start patch lands at
    // 120 + 56 + 8 + 1 = 185, the second byte of the third entry's 4-byte start, and the
    // last-entry patch lands at size − 92.
    QVERIFY(size > 120);
    if (damage == "cut short") {
        QVERIFY(QFile::resize(cache, size - 7));
    } else if (damage == "emptied") {
        QVERIFY(QFile::resize(cache, 0));
    } else if (damage == "an entry start") {
        // The third of seven, after the header and the rows' hashes and
        // entry numbers: every lookup that finds a key reads it.
        patch(cache, 120 + 8 * 7 + 4 * 2 + 1, "\x01");
    } else if (damage == "the last entry's end") {
        // Seven entries: eight bytes each of explanation hashes and the
        // block table's two lines of 16 bytes follow it.
        patch(cache, size - 4 - 8 * 7 - 2 * 16, "\x7f");
    } else if (damage == "a header byte") {
        // Offset 40 lies inside the 120-byte header, which a load reads before it takes anything.
        patch(cache, 40, "\x01");
    } else if (damage == "another dictionary's") {
        const QString other = settled_->file(QStringLiteral("other.bat"));
        buildCache(other);
        QVERIFY(QFile::remove(cache));
        QVERIFY(QFile::copy(keyIndexCacheFile(other), cache));
    } else if (damage == "random bytes") {
        // A fixed seed keeps the noise the same each run. It fills the cache to its exact size, so
        // only its contents can give it away.
        QRandomGenerator rng(7);
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& c : bytes) {
            c = char(rng.bounded(256));
        }
        patch(cache, 0, bytes);
    } else if (damage == "dictionary edited") {
        // "goodbee" is as long as "goodbye", so the dictionary keeps its size. It is rewritten
        // after its cache was built, so the cache no longer matches it.
        QByteArray edited = smallDictionary();
        edited.replace("goodbye", "goodbee");
        settled_->write(damage + QStringLiteral(".bat"), edited);
    }
    // Dropped again so that the next lookup starts like a new run of the program: from the cache
    // file, not from memory.
    forgetKeyIndex();
    // The first lookup decides; a build it starts may finish before the next.
    const KeyIndexEvents before = keyIndexEvents();
    // This lookup alone decides. keyIndexEvents is read just before and just after it, so a build
    // it starts cannot add to the counts.
    lookupWord(path, QStringLiteral("good"));
    const KeyIndexEvents after = keyIndexEvents();
    // Exactly one load when trusted and one rejection otherwise. A second load or a silent
    // fallback would both fail here.
    QCOMPARE(after.loaded - before.loaded, trusted ? 1 : 0);
    QCOMPARE(after.rejected - before.rejected, trusted ? 0 : 1);
    agreeWithPairReader(path, damage.toUtf8());
    // The edited dictionary was written moments ago and has not settled, so no build runs yet and
    // there is no new cache to check.
    if (damage == "dictionary edited") {
        return;  // not settled yet: built later
    }
    // Built again and written out: the next start takes it.
    waitForKeyIndexBuilds();
    // The rebuilt cache is on disk. Dropping the index again means the next lookup must load it
    // from there.
    forgetKeyIndex();
    const int loaded = keyIndexEvents().loaded;
    agreeWithPairReader(path, damage.toUtf8() + ", rebuilt");
    // One load and no extra build shows that the cache written after the rejection is whole and
    // matches the dictionary.
    QCOMPARE(keyIndexEvents().loaded - loaded, 1);
}

// A start reads a cache file's header and block table, not every block:
// each block is checked the first time a lookup reads it. A damaged block
// in the middle lets the file be taken, is found by the first lookup that
// needs it (which the linear pass answers), and the index is built anew.
void WordListsTest::keyIndexBlocksAreCheckedWhenRead() {
    // Three blocks of rows and a few more; keys of distinct first four
    // letters, so that their rows spread over every block.
    constexpr int kEntries = 3 * 4096 + 100;
    // keys[i] is the key of entry i, so each lookup below knows its expected explanation.
    QByteArray bytes;
    QStringList keys;
    // kEntries is 12,388: three full blocks of 4096 rows and 100 more.
    for (int i = 0; i < kEntries; ++i) {
        QString key;
        // v is i × 7919 modulo 26^5, written as five base-26 letters, lowest digit first. Since
        // 7919 shares no factor with 26^5 = 2^5·13^5, the map is one-to-one and every key is
        // distinct. For example, i = 1 gives 7919 → digits 15, 18, 11, 0, 0 → "pslaa".
        for (quint32 v = quint32(i) * 7919u % 11881376u, k = 0; k < 5; ++k, v /= 26) {
            key += QChar(u'a' + v % 26);
        }
        keys << key;
        // The explanation of entry i ends in i, so "释义" followed by i is its expected answer.
        bytes += key.toLatin1() + "\r\n" + encodeText(QStringLiteral("释义%1").arg(i)) + "\r\n";
    }
    wt::Folder folder;
    folder.write(QStringLiteral("blocks.bat"), bytes);
    const QString path = folder.file(QStringLiteral("blocks.bat"));
    // Settled before the build, which is only made from a dictionary over a second old.
    settle();
    buildCache(path);
    // The patch lands at 120 + 8 × 12,388 + 4 × 6000 + 1 = 123,225, the second byte of entry
    // 6000's start. Rows 4096 to 8191 form the second block, so the damage lies in the middle
    // block only.
    const QString cache = keyIndexCacheFile(path);
    // An entry start in the second block (the header is 120 bytes; the
    // key hashes and the entry numbers, 4 bytes a row each, come first).
    patch(cache, 120 + 8 * kEntries + 4 * 6000 + 1, "\x55");
    // Dropped so that the lookups that follow load the damaged cache anew.
    forgetKeyIndex();
    const KeyIndexEvents start = keyIndexEvents();
    // The first lookup loads the file. Only the header and block table are checked, so the middle
    // block's damage is not found yet.
    QCOMPARE(lookupWord(path, keys[10]).explanation, QStringLiteral("释义10"));
    QCOMPARE(keyIndexEvents().loaded - start.loaded, 1);
    // Counts the lookups made before the damaged block was read, to show it was not found at load.
    int looked = 0;
    // Every 7th key until the first rejection. The lookup that hits the damaged block must still
    // return the right explanation, which comes from the linear pass.
    for (int i = 0; i < kEntries && keyIndexEvents().rejected == start.rejected; i += 7, ++looked) {
        QCOMPARE(lookupWord(path, keys[i]).explanation, QStringLiteral("释义%1").arg(i));
    }
    // Exactly one rejection: once the damage is found, the index is dropped, and later lookups do
    // not reject again.
    QCOMPARE(keyIndexEvents().rejected - start.rejected, 1);
    QVERIFY2(looked > 1, "the first lookup read the damaged block");
    agreeWithPairReader(path, "after the damaged block");
    // Entry 6000, whose start was damaged, is still answered correctly.
    QCOMPARE(lookupWord(path, keys[6000]).explanation, QStringLiteral("释义6000"));
    // The rebuild started by the rejection finishes, and its new cache is loaded from disk.
    waitForKeyIndexBuilds();
    forgetKeyIndex();
    const KeyIndexEvents rebuilt = keyIndexEvents();
    // Every 97th key plus key 6000 through the rebuilt cache: one load, no rejections, so no block
    // in it is damaged.
    for (int i = 0; i < kEntries; i += 97) {
        QCOMPARE(lookupWord(path, keys[i]).explanation, QStringLiteral("释义%1").arg(i));
    }
    QCOMPARE(lookupWord(path, keys[6000]).explanation, QStringLiteral("释义6000"));
    QCOMPARE(keyIndexEvents().loaded - rebuilt.loaded, 1);
    QCOMPARE(keyIndexEvents().rejected - rebuilt.rejected, 0);
}

// Adding a word takes it into the index and its cache file, which the next
// start trusts; the answers stay the linear pass's.
void WordListsTest::keyIndexIsExtendedAfterOwnAppend_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("persistedFirst");
    settled_ = std::make_unique<wt::Folder>();
    // Three files with the same seven entries, differing only in how the last line ends.
    settled_->write(QStringLiteral("crlf.bat"), smallDictionary());
    // Each CR LF becomes a lone CR, which also ends a line, so the entries stay the same.
    settled_->write(QStringLiteral("cr.bat"), QByteArray(smallDictionary()).replace("\r\n", "\r"));
    // chopped(2) drops the final CR LF, leaving the last explanation open, so the append must
    // write a break first.
    settled_->write(QStringLiteral("open.bat"), smallDictionary().chopped(2));
    QTest::addRow("ended by CR LF") << "crlf.bat" << true;
    QTest::addRow("ended by a lone CR") << "cr.bat" << true;
    // The line break written before the entry moves where the last indexed
    // entry ends, which only a new build records on disk.
    QTest::addRow("no line break at the end") << "open.bat" << false;
    // Settled once for all three rows, so buildCache can build each one.
    settle();
}

void WordListsTest::keyIndexIsExtendedAfterOwnAppend() {
    QFETCH(QString, name);
    QFETCH(bool, persistedFirst);
    const QString path = settled_->file(name);
    // The cache is built and written, then dropped, so the lookup that follows loads it as a new
    // run would.
    buildCache(path);
    forgetKeyIndex();
    lookupWord(path, QStringLiteral("go"));
    const KeyIndexEvents start = keyIndexEvents();
    // addEntry is called on a loaded index, so the new entry goes straight into the index without
    // a build.
    QCOMPARE(addEntry(path, QStringLiteral("goodness"), QStringLiteral("善良")).outcome,
             AddOutcome::Added);
    KeyIndexEvents now = keyIndexEvents();
    // Each row extends the index exactly once.
    QCOMPARE(now.extended - start.extended, 1);
    // For open.bat the index is extended in memory but not written to disk, since the line break
    // written before the entry moves where the last indexed entry ends.
    QCOMPARE(now.persisted - start.persisted, persistedFirst ? 1 : 0);
    agreeWithPairReader(path, "after the first add");
    // lineExistsByIndex answers from the index. It returns no value when the index cannot answer,
    // so a present true or false here shows the index answered.
    QCOMPARE(lineExistsByIndex(path, QStringLiteral("goodness")), std::optional<bool>(true));
    // Explanation lines count as lines for this check, not only key lines.
    QCOMPARE(lineExistsByIndex(path, QStringLiteral("善良")), std::optional<bool>(true));
    // A prefix of a line is not a line: "goodnes" falls one letter short of "goodness".
    QCOMPARE(lineExistsByIndex(path, QStringLiteral("goodnes")), std::optional<bool>(false));
    // The duplicate check refuses any key that is already a whole line, even one that stands as an
    // explanation, as "善良" does.
    QCOMPARE(addEntry(path, QStringLiteral("善良"), QStringLiteral("kindness")).outcome,
             AddOutcome::Exists);
    // A second add to an index already extended once: both must be in memory, and for the
    // persisted rows, in the cache.
    QCOMPARE(addEntry(path, QStringLiteral("zebra"), QStringLiteral("斑马")).outcome,
             AddOutcome::Added);
    agreeWithPairReader(path, "after the second add");
    // A new start: the cache file is taken as it is, with both entries.
    const KeyIndexEvents beforeRestart = keyIndexEvents();
    // A new start: the cache is loaded from disk without any new build.
    forgetKeyIndex();
    agreeWithPairReader(path, "restarted");
    now = keyIndexEvents();
    // For crlf and cr, the cache written after each append is loaded. For open.bat, the cache from
    // before the appends no longer matches and is rejected once.
    QCOMPARE(now.loaded - beforeRestart.loaded, persistedFirst ? 1 : 0);
    QCOMPARE(now.rejected - beforeRestart.rejected, persistedFirst ? 0 : 1);
    if (persistedFirst) {
        QCOMPARE(lookupWord(path, QStringLiteral("zebra")).explanation, QStringLiteral("斑马"));
        QCOMPARE(lineExistsByIndex(path, QStringLiteral("斑马")), std::optional<bool>(true));
    }
}

// The duplicate check through the index and through the bytes of the whole
// file (a dictionary not indexed yet) gives what the line reader would.
void WordListsTest::duplicateCheck_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("indexed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<AddOutcome>("outcome");
    // A new Folder replaces the one from the earlier data function, which removes that function's
    // files.
    settled_ = std::make_unique<wt::Folder>();
    const QByteArray plain = crlf({"go", "去", "good", "好的", "中文", "Chinese"});
    // Each row holds the fixture bytes, the key to add and the outcome: Exists when the key is a
    // whole line of the file, Added otherwise.
    const QList<std::tuple<const char*, QByteArray, const char*, AddOutcome>> rows = {
        {"a key line", plain, "good", AddOutcome::Exists},
        {"the first line", plain, "go", AddOutcome::Exists},
        {"an explanation line", plain, "好的", AddOutcome::Exists},
        {"a Chinese key line", plain, "中文", AddOutcome::Exists},
        {"a key's beginning only", plain, "goo", AddOutcome::Added},
        {"a line with more after it", plain, "go ", AddOutcome::Added},
        {"text after a lone LF belongs to the line before", QByteArray("a\r\nb\nkiwi\r\n"), "kiwi",
         AddOutcome::Added},
        {"a lone CR ends a line", QByteArray("a\rkiwi\r\n"), "kiwi", AddOutcome::Exists},
        {"the last line without a break", gb("go\r\n去\r\nkiwi\r\n猕猴桃"), "猕猴桃",
         AddOutcome::Exists},
        {"bytes inside a character are no line", QByteArray("a\r\n\xb0go\r\n"), "go",
         AddOutcome::Added},
    };
    // i runs over rows and both modes, so each run gets its own file d0 to d19, and the rows by
    // the bytes never meet a cache from a row by the index.
    int i = 0;
    for (const auto& [what, bytes, key, outcome] : rows) {
        // Each fixture is checked twice: once with a built index, and once with no cache at all.
        for (const bool indexed : {true, false}) {
            const QString name = QStringLiteral("d%1.bat").arg(i++);
            settled_->write(name, bytes);
            QTest::addRow("%s%s", what, indexed ? ", by the index" : ", by the bytes")
                << name << indexed << QString::fromUtf8(key) << outcome;
        }
    }
    settle();
}

void WordListsTest::duplicateCheck() {
    QFETCH(QString, name);
    QFETCH(bool, indexed);
    QFETCH(QString, key);
    QFETCH(AddOutcome, outcome);
    const QString path = settled_->file(name);
    // Each row starts with no index in memory.
    forgetKeyIndex();
    if (indexed) {
        buildCache(path);
        // A present value shows that the index, not the byte path, decides this row's duplicate
        // check.
        QVERIFY(lineExistsByIndex(path, key).has_value());
    } else {
        // These files have never been looked up, so no cache exists and addEntry must search the
        // file's bytes.
        QVERIFY(!QFileInfo::exists(keyIndexCacheFile(path)));
    }
    // The bytes before the add, to show that a refused add changes nothing.
    const QByteArray before = settled_->read(name);
    QCOMPARE(addEntry(path, key, QStringLiteral("解释")).outcome, outcome);
    if (outcome == AddOutcome::Exists) {
        // A refused duplicate leaves the file identical byte for byte.
        QCOMPARE(settled_->read(name), before);
    }
}

// Programs killed while they write the index or append words: the next
// start never takes a half-written index, and its answers stay the linear
// pass's.
void WordListsTest::killedWritersLeaveNothingTrustedWrong() {
#ifndef Q_OS_UNIX
    QSKIP("kill -9 is a POSIX test");
#else
    // 150,000 entries, keys word0 to word149999, so building or copying takes long enough for a
    // kill to land partway through.
    QByteArray bytes;
    // Each explanation ends with the entry's number, so every key has its own explanation.
    for (int i = 0; i < 150000; ++i) {
        bytes += "word" + QByteArray::number(i) + "\r\n" + gb("解释") + QByteArray::number(i) + "\r\n";
    }
    const ListFile list(bytes);
    const QString path = list.path();
    // The cache file's path, used to delete it before each build round.
    const QString cacheFile = keyIndexCacheFile(path);
    // The cache's folder, handed to the adder process so that it writes where this process reads.
    const QString cache = QFileInfo(cacheFile).path();
    // Seed 11 fixes the kill delays, so a failing round can be repeated.
    QRandomGenerator rng(11);
    const KeyIndexEvents start = keyIndexEvents();
    // Even rounds build an index from nothing; odd rounds append 200 words with keys beginning "k"
    // and the round's number.
    for (int round = 0; round < 12; ++round) {
        // adding is true in rounds 1, 3, 5, 7, 9 and 11.
        const bool adding = round % 2 == 1;
        if (!adding) {
            // A build from nothing, on a settled file.
            QFile::remove(cacheFile);
            // The dictionary settles so that the adder may build from it.
            QThread::msleep(1100);
        }
        QProcess p;
        // With --index, the process only builds the index. Otherwise it appends the given number
        // of words under the given tag, with the cache folder as its last argument.
        p.start(QStringLiteral(WORVEL_ADDER),
                adding ? QStringList{path, QStringLiteral("k%1x").arg(round), QStringLiteral("200"), cache}
                       : QStringList{QStringLiteral("--index"), path, cache});
        QVERIFY(p.waitForStarted());
        // The process runs 20 to 299 ms, then is killed with SIGKILL, which it cannot catch or
        // clean up after, so it may die at any point in its writing.
        QThread::msleep(rng.bounded(20, 300));
        ::kill(pid_t(p.processId()), SIGKILL);
        // Reaps the killed process before its files are read.
        p.waitForFinished();
        // Dropped so that each round's lookups start from whatever the killed writer left on disk.
        forgetKeyIndex();
        // word1 and word149999 sit at the file's two ends. "k…x0" is the first key the previous
        // round's adder would write, and in round 0 it never exists.
        for (const QString& w : {QStringLiteral("word1"), QStringLiteral("word149999"),
                                 QStringLiteral("shared3"), QStringLiteral("k%1x0").arg(round - 1)}) {
            const WordMatches fast = findWord(path, w);
            // With the third tuning field false, the same lookup gives the answer called linear
            // here. The tuning is reset before the next word.
            setScanTuning({ScanKernel::Best, 256 * 1024, false});
            const WordMatches linear = findWord(path, w);
            setScanTuning({});
            const QByteArray what = "round " + QByteArray::number(round) + " " + w.toUtf8();
            QVERIFY2(fast.similar.toStringList() == linear.similar.toStringList(), what);
            QVERIFY2(fast.explanation == linear.explanation, what);
            // Checked only when the index answers. A missing value means the index stood aside,
            // which is allowed.
            if (const std::optional<bool> known = lineExistsByIndex(path, w)) {
                QVERIFY2(*known == !linear.explanation.isEmpty(), what);
            }
        }
        // Any build started by this round's lookups finishes before the next round deletes the
        // cache or starts a writer.
        waitForKeyIndexBuilds();
    }
    // The trusted path was taken: some cache files were whole.
    QVERIFY(keyIndexEvents().loaded > start.loaded);
    // After every kill the dictionary must still pair cleanly: a killed append leaves no half
    // entry.
    ReadIssue issue{};
    pairsIn(path, &issue);
    QCOMPARE(issue, ReadIssue::None);
#endif
}

// Where the system cannot write a file unnamed until it is whole, a writer
// killed mid-write leaves a temporary file as large as the index: the next
// build removes those no writer has touched for a while, and nothing else.
void WordListsTest::deadWritersTemporariesGo() {
    // The dictionary's own cache folder is where the build looks for leftovers.
    wt::Folder folder;
    folder.write(kFile, smallDictionary());
    const QString path = folder.file(kFile);
    // The cache folder may not exist yet on a first run, so it is made to hold the planted files.
    const QDir cache = QFileInfo(keyIndexCacheFile(path)).dir();
    QVERIFY(QDir().mkpath(cache.path()));
    const QString base = QFileInfo(keyIndexCacheFile(path)).fileName();
    // The name looks like an index temporary but matches no dictionary here, and it is aged below,
    // so it counts as a dead writer's.
    const QString dead = cache.filePath(QStringLiteral("0123456789abcdef0123456789abcdef.idx.Ab12Cd"));
    // This dictionary's own cache name with a suffix, left fresh, so it may belong to a writer
    // still at work.
    const QString young = cache.filePath(base + QStringLiteral(".Zz9yX8"));
    // Same suffix, but the base does not look like an index name, so it is not the build's to
    // remove.
    const QString notOurs = cache.filePath(QStringLiteral("notes.idx.Ab12Cd"));
    // A finished index of another dictionary, with no temporary suffix. Even when old, it is kept.
    const QString oldOwn = cache.filePath(QStringLiteral("fedcba9876543210fedcba9876543210.idx"));
    for (const QString& f : {dead, young, notOurs, oldOwn}) {
        QFile file(f);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("half an index");
    }
    // Aged a day, well beyond any time a live writer would leave its file untouched.
    const QDateTime yesterday = QDateTime::currentDateTimeUtc().addDays(-1);
    for (const QString& f : {dead, notOurs, oldOwn}) {
        QFile file(f);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The file is opened so that setFileTime has a handle to set the time through.
        QVERIFY(file.setFileTime(yesterday, QFileDevice::FileModificationTime));
    }
    QThread::msleep(1100);  // the dictionary settles before it is indexed
    // The build that removes leftovers runs here.
    buildCache(path);
    QVERIFY(!QFileInfo::exists(dead));
    QVERIFY(QFileInfo::exists(young));
    QVERIFY(QFileInfo::exists(notOurs));
    QVERIFY(QFileInfo::exists(oldOwn));  // another dictionary's index
    // The build leaves these three, so they are removed here.
    for (const QString& f : {young, notOurs, oldOwn}) {
        QFile::remove(f);
    }
}

// The Chinese–English search keeps where its rows lie in the file: they
// read as found while the file only grows, and a row the file no longer
// holds shows blank rather than ending the program.
void WordListsTest::searchRowsPointIntoTheFile() {
    // The CR after "x" ends a line, and the last line "好" has no break. Key lines containing "好"
    // match nothing; only explanations count.
    const ListFile list(crlf({"go", "去", "good", "好的", "goal", "目标"}) +
                        gb("x\r好\r\nlast\r\n好"));
    const QString path = list.path();
    // Each row keeps where its entry lies in the file and reads its text from there when asked.
    ExplanationMatches found = findInExplanations(path, QStringLiteral("好"));
    const QStringList expected = {"good    好的", "x    好", "last    好"};
    QCOMPARE(found.found.toStringList(), expected);
    // The appended entry also has "好" as explanation, but the rows found before keep their three
    // rows.
    QCOMPARE(worvel::appendWord(path, QStringLiteral("fine"), QStringLiteral("好")),
             AppendResult::Written);
    // Still the same three texts: the file only grew, and the rows' bytes did not move.
    QCOMPARE(found.found.toStringList(), expected);
    ResultRows fewer = found.found;
    // Removing row 1 from a copy takes out "x" there, while found keeps all three rows.
    fewer.removeRows(1, 1);
    QCOMPARE(fewer.toStringList(), QStringList({expected[0], expected[2]}));
    // The file now holds only its first 20 bytes. Row 0's entry still lies inside them; row 2's
    // "last" does not.
    QVERIFY(QFile::resize(path, 20));
    QCOMPARE(found.found.text(0), expected[0]);
    // A row whose bytes are gone reads as an empty string, without ending the program.
    QCOMPARE(found.found.text(2), QString());

    // Rows across the blocks they are kept in, and one taken out at a
    // block's edge.
    QByteArray many;
    // 70,000 rows, more than two blocks, with an edge between rows 32767 and 32768.
    for (int i = 0; i < 70000; ++i) {
        many += "w" + QByteArray::number(i) + "\r\n" + gb("好") + "\r\n";
    }
    // Written through the same ListFile, replacing the small file at the same path.
    list.write(many);
    ResultRows rows = findInExplanations(path, QStringLiteral("好")).found;
    // Every entry's explanation is "好", so each entry is a row.
    QCOMPARE(rows.size(), 70000);
    // The rows on either side of the block edge, and the first and last rows.
    for (const int i : {0, 32767, 32768, 69999}) {
        QCOMPARE(rows.text(i), QStringLiteral("w%1    好").arg(i));
    }
    // Removes rows 32767 and 32768, one from each side of the edge.
    rows.removeRows(32767, 2);
    QCOMPARE(rows.size(), 69998);
    // Rows after the removed pair move down by two: row 32767 is now w32769.
    QCOMPARE(rows.text(32767), QStringLiteral("w32769    好"));
}

// Another program may cut the dictionary short while the index has it
// mapped: a copy from the lost pages fails instead of ending the program.
void WordListsTest::copyFromAFileCutShortFails() {
    // Three 64 KiB pages of 'a', so offset 131,072 lies in the third page.
    const ListFile list(QByteArray(3 * 65536, 'a'));
    QFile file(list.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The map stays in place while the file is cut short, so its later pages point past the file's
    // end.
    const uchar* map = file.map(0, file.size());
    QVERIFY(map);
    char buf[16];
    // Copies 16 bytes from at through guardedRun, whose result says whether the copy completed.
    const auto copyFrom = [&](qsizetype at) {
        return guardedRun([&] { std::memcpy(buf, map + at, sizeof buf); });
    };
    // Before the cut the third page is readable and holds only 'a'.
    QVERIFY(copyFrom(2 * 65536));
    QCOMPARE(QByteArray(buf, sizeof buf), QByteArray(sizeof buf, 'a'));
    // Now only 100 bytes remain, so the mapped third page no longer has a file page behind it.
    QVERIFY(QFile::resize(list.path(), 100));
#if defined(Q_OS_UNIX)
    // On Unix, reading that page raises a fault. guardedRun must report it as false instead of
    // letting it end the process.
    QVERIFY(!copyFrom(2 * 65536));
#endif
    // Offset 0 lies in the first page, which still covers the 100 remaining bytes, so the copy
    // succeeds.
    QVERIFY(copyFrom(0));
}

void WordListsTest::wordLookup_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("similar");
    QTest::addColumn<QString>("explanation");
    // "go" is under four characters, so only the equal key is listed: neither "go on" nor "good".
    QTest::addRow("go lists only the key go") << "go" << QStringList{"go    去"} << "去";
    // Listed in file order: good, goodbye, goods. "go on" does not begin with "good".
    QTest::addRow("good lists the keys beginning with good, in file order")
        << "good" << QStringList{"good    好的", "goodbye    再见", "goods    货物"} << "好的";
    // Matching is case-sensitive, so nothing is listed and no explanation is given.
    QTest::addRow("Good matches no key written in lower case") << "Good" << QStringList{} << "";
    // "goodness" has no entry of its own, so the list falls back to keys beginning with "good",
    // its first four characters, and the explanation stays empty.
    QTest::addRow("a longer query without entry lists those of its first four characters")
        << "goodness" << QStringList{"good    好的", "goodbye    再见", "goods    货物"} << "";
    // Three characters: only the equal key would be listed, and "goo" is not a key.
    QTest::addRow("a three-character query lists only its equal key")
        << "goo" << QStringList{} << "";
    // well appears twice in file order, and the later explanation is the one returned.
    QTest::addRow("both entries of a duplicate key are listed, the last one explains")
        << "well" << QStringList{"well    好", "well    健康地"} << "健康地";
    QTest::addRow("a blank explanation is listed but explains nothing")
        << "blank" << QStringList{"blank    "} << "";
    // Characters are counted, not bytes: the first four of "中文字符串" are "中文字符", so that key is
    // listed.
    QTest::addRow("a Chinese character counts as one character")
        << "中文字符串" << QStringList{"中文字符    Chinese characters"} << "";
}

void WordListsTest::wordLookup() {
    QFETCH(QString, query);
    QFETCH(QStringList, similar);
    QFETCH(QString, explanation);
    // One dictionary for every row, so the rows differ only in their query.
    const ListFile list(
        crlf({"go", "去", "good", "好的", "go on", "继续", "goodbye", "再见", "goods", "货物",
              "well", "好", "well", "健康地", "blank", "", "中文字符", "Chinese characters"}));
    const WordListing got = lookupWord(list.path(), query);
    QCOMPARE(got.similar, similar);
    QCOMPARE(got.explanation, explanation);
    // Every row's report is OK, since the fixture pairs cleanly.
    QVERIFY(got.report.ok());
}

// Rows are kept in blocks of a megabyte: rows that fill several blocks, one
// longer than a block, and removals must all read back as added.
void WordListsTest::resultRowsAcrossBlocks() {
    // Rows are kept in blocks of a megabyte: 30,000 rows with explanations of up to about 110
    // bytes fill several of them.
    ResultRows rows;
    QList<QByteArray> keys, explanations;
    const QByteArray separator("    ");
    // Row i gets i % 97 'x' bytes before "中", so row lengths vary and rows end at different block
    // offsets.
    for (int i = 0; i < 30000; ++i) {
        keys << "key" + QByteArray::number(i);
        // GBK text: 中 is D6 D0.
        explanations << QByteArray(i % 97, 'x') + "\xD6\xD0" + QByteArray::number(i);
        // Row 12345 alone is larger than a block.
        if (i == 12345) {
            // 3 << 20 is 3 MiB, three times the block size.
            explanations.last() = QByteArray(3 << 20, 'y');
        }
        // Each row is key, separator and explanation, given as bytes and decoded only when read.
        rows.addEncoded(keys.last(), separator, explanations.last());
    }
    // squeeze may change how rows are stored, so every check below runs after it.
    rows.squeeze();
    QCOMPARE(rows.size(), keys.size());
    for (int i : {0, 1, 9999, 12344, 12345, 12346, 29999}) {
        QCOMPARE(rows.text(i), decodeText(keys[i] + separator + explanations[i]));
    }
    // Removes rows 1 to 12345, the large row among them, so rows from 12346 on move down to 1.
    rows.removeRows(1, 12345);
    QCOMPARE(rows.size(), keys.size() - 12345);
    // Row 1 is now the old row 12346, showing that the rows after the large one survived.
    QCOMPARE(rows.text(1), decodeText(keys[12346] + separator + explanations[12346]));
    QCOMPARE(rows.toStringList().last(), decodeText(keys.last() + separator + explanations.last()));
    // A blank key or explanation line (an empty view holds no bytes at all)
    // still makes its row.
    ResultRows blank;
    // A default QByteArrayView holds no bytes at all, yet each call must still make one row.
    blank.addEncoded(QByteArrayView(), separator, "x");
    blank.addEncoded("k", separator, QByteArrayView());
    // The separator is always written: a blank key gives "    x" and a blank explanation gives "k
    // ".
    QCOMPARE(blank.toStringList(), QStringList({"    x", "k    "}));
}

void WordListsTest::explanationSearch_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("found");
    // Hits are listed in file order as key, separator and explanation.
    QTest::addRow("several hits, in file order")
        << "产品" << QStringList{"work    n. 工作, 产品", "product    n. 产品, 结果"};
    // "product" appears only as a key and "Product" is not a match, since case counts.
    QTest::addRow("a text only in key lines finds nothing, and case counts")
        << "product" << QStringList{};
    QTest::addRow("English text is found with its exact case")
        << "Product" << QStringList{"Product    n. Product line"};
    // No explanation contains the query, so nothing is found.
    QTest::addRow("no hits") << "不存在" << QStringList{};
}

void WordListsTest::explanationSearch() {
    QFETCH(QString, query);
    QFETCH(QStringList, found);
    // Four entries. The fifth pair has "产品" as its key and "key only" as explanation, so a text
    // found only in a key line is no hit.
    const ListFile list(crlf({"work", "n. 工作, 产品", "product", "n. 产品, 结果", "产品",
                              "key only", "Product", "n. Product line"}));
    const ExplanationSearch got = searchExplanations(list.path(), query);
    // found compares as a plain list of texts.
    QCOMPARE(got.found, found);
    // entries counts every entry read, whatever the query, so a search must still read the whole
    // file.
    QCOMPARE(got.entries, 4);
}

// --- the add-words guard -------------------------------------------------------

void WordListsTest::login_data() {
    // The columns hold the worvel.ini contents, a user name, a password and the outcome checkLogin
    // must give.
    QTest::addColumn<QByteArray>("ini");  // empty: no worvel.ini
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<Login>("outcome");
    // The historical values, which the program itself holds only as a hash.
    QTest::addRow("without worvel.ini the default pair opens") << QByteArray() << "quimbly"
                                                               << "morvask" << Login::Granted;
    // Differs from the default password only in the case of its first letter, so the check is
    // exact.
    QTest::addRow("without worvel.ini a wrong password does not")
        << QByteArray() << "quimbly"
        << "Morvask" << Login::WrongPassword;
    // User names are compared exactly, so a change of case gives WrongUser, not WrongPassword.
    QTest::addRow("a user name differing in case is a wrong user") << QByteArray() << "Quimbly"
                                                                   << "morvask" << Login::WrongUser;
    // A trailing space is kept and compared, so this too is a wrong user.
    QTest::addRow("a user name with a trailing space is a wrong user")
        << QByteArray() << "quimbly "
        << "morvask" << Login::WrongUser;
    // A worvel.ini with no addwords section falls back to the defaults.
    QTest::addRow("worvel.ini without the section keeps the defaults")
        << QByteArray("[other]\nkey=1\n") << "quimbly"
        << "morvask" << Login::Granted;
    // A hash that cannot be a valid hash matches no password, so even the default password is
    // refused.
    QTest::addRow("a damaged hash opens for no password")
        << QByteArray("[addwords]\nuser=quimbly\nsalt=00\niterations=1\nhash=abc\n") << "quimbly"
        << "morvask" << Login::WrongPassword;
    // The damaged section still sets the user, so a different name gives WrongUser before the
    // password is checked.
    QTest::addRow("a damaged section still names its user")
        << QByteArray("[addwords]\nuser=quimbly\nsalt=00\niterations=1\nhash=abc\n") << "x"
        << "morvask" << Login::WrongUser;
}

void WordListsTest::login() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(Login, outcome);
    wt::Folder folder;
    // An empty ini means no file at all, which is the case without worvel.ini.
    if (!ini.isEmpty()) {
        folder.write(kCredentialsFile, ini);
    }
    // The credentials are read from the folder and checked in one step, the same way the guard
    // does.
    QCOMPARE(checkLogin(loadCredentials(folder.path()), user, password), outcome);
}

// The shipped tool, run as a person would run it, sets a pair that the
// panel's guard accepts; the password is nowhere in clear.
void WordListsTest::passwordToolWritesUsableCredentials() {
    // A folder per test, so credentials written here never reach another test.
    wt::Folder folder;
    // A section the tool must leave as it is while adding its own.
    folder.write(kCredentialsFile, "[other]\nkeep=yes\n");
    QProcess tool;
    // The user name is passed as an argument and the password through stdin, so the password never
    // appears on the command line.
    tool.start(QStringLiteral(WORVEL_PASSWD), {"--folder", folder.path(), QString("张老师")});
    QVERIFY(tool.waitForStarted());
    // The password is sent in the local 8-bit encoding, followed by a newline, with a space inside
    // it to test that the whole line is taken.
    tool.write(QString::fromUtf8("秘密 pass\n").toLocal8Bit());
    tool.closeWriteChannel();
    // Waits up to one minute for the tool to finish.
    QVERIFY(tool.waitForFinished(60000));
    const QByteArray said = tool.readAllStandardOutput() + tool.readAllStandardError();
    QCOMPARE(tool.exitCode(), 0);
    const QByteArray written = folder.read(kCredentialsFile);
    // The password's bytes do not appear anywhere in the written file.
    QVERIFY(!written.contains(QString::fromUtf8("秘密").toUtf8()));
    // The tool's stdout and stderr must not echo the password either.
    QVERIFY(!said.contains(QString::fromUtf8("秘密").toLocal8Bit()));
    // The user name is stored, in UTF-8.
    QVERIFY(written.contains(QString::fromUtf8("张老师").toUtf8()));
    // The unrelated section survives the rewrite.
    QCOMPARE(QSettings(folder.file(kCredentialsFile), QSettings::IniFormat).value("other/keep"),
             QVariant("yes"));

    // The pair the tool wrote is read back and checked by the guard's own code.
    const Credentials stored = loadCredentials(folder.path());
    QCOMPARE(checkLogin(stored, QString::fromUtf8("张老师"), QString::fromUtf8("秘密 pass")),
             Login::Granted);
    // With the new user stored, the default user is now a wrong user.
    QCOMPARE(checkLogin(stored, "quimbly", "morvask"), Login::WrongUser);
}

// Published PBKDF2-HMAC-SHA256 vectors (RFC 7914, section 11).
void WordListsTest::pbkdf2KnownVectors() {
    // Expected outputs for fixed passwords, salts and iteration counts, compared in hex; each asks
    // for 64 bytes of output.
    QCOMPARE(pbkdf2Sha256("passwd", "salt", 1, 64).toHex(),
             QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                        "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"));
    // 80,000 iterations, to test the iteration loop and not only the first round.
    QCOMPARE(pbkdf2Sha256("Password", "NaCl", 80000, 64).toHex(),
             QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                        "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"));
}

// --- what must never corrupt the dictionary ------------------------------------

void WordListsTest::failedAppendLeavesTheFileAsItWas_data() {
    // The columns hold the file before the append and how many bytes past its end the size limit
    // allows.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("room");  // bytes the limit leaves past the old end
    const QByteArray ended = crlf({"go", "去"});
    const QByteArray open = gb("go\r\n去");
    // The size of the entry written below, so room can stop one byte short of the whole entry.
    const int entry = int(gb("aba\r\n阿爸\r\n").size());
    // Room 0: not a single byte of the entry can be written.
    QTest::addRow("no room at all") << ended << 0;
    QTest::addRow("the limit falls inside the key") << ended << 2;
    QTest::addRow("all but the last byte") << ended << entry - 1;
    // The file lacks its final break. Room 2 fits the CR LF written first but nothing of the
    // entry.
    QTest::addRow("only the mended line break fits") << open << 2;
}

// A write that stops short (a full disk; the file-size limit, which would
// otherwise end the program with SIGXFSZ) is cut back, and the next append
// after room is made pairs as it should.
void WordListsTest::failedAppendLeavesTheFileAsItWas() {
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, before);
    QFETCH(int, room);
    const ListFile list(before);
    const QString path = list.path();
    {
        // The limit is the old size plus room, so any write past that stops short.
        FileSizeLimit limit(rlim_t(before.size() + room));
        QVERIFY(limit.set());
        // A short write makes the append report Failed.
        QCOMPARE(worvel::appendWord(path, "aba", QString::fromUtf8("阿爸")), AppendResult::Failed);
    }
    // The partial bytes, the mended line break among them, are cut back: the file is unchanged.
    QCOMPARE(list.read(), before);
    // The limit has been restored, and the next append must still pair, including the line break
    // for the open file.
    QCOMPARE(worvel::appendWord(path, "kiwi", QString::fromUtf8("猕猴桃")), AppendResult::Written);
    ReadIssue issue{};
    QCOMPARE(pairsIn(path, &issue), QStringList({"go|去", "kiwi|猕猴桃"}));
    QCOMPARE(issue, ReadIssue::None);
#else
    QSKIP("the file-size limit is a POSIX feature");
#endif
}

void WordListsTest::lineBreaksAreRefused_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<AddOutcome>("outcome");
    // CR LF and a lone CR both count as line breaks.
    QTest::addRow("a pasted key of three lines") << "key\r\nfake\rthird"
                                                 << "解释" << AddOutcome::LineBreak;
    QTest::addRow("a line feed in the explanation") << "kiwi"
                                                    << "猕猴\n桃" << AddOutcome::LineBreak;
    // The length 5 keeps the NUL inside the key; without it the string would end at the NUL.
    QTest::addRow("a NUL in the key")
        << QString::fromUtf8("ki\0wi", 5) << "猕猴桃" << AddOutcome::LineBreak;
    // The empty key is checked before the break in the explanation, so InputError wins over
    // LineBreak.
    QTest::addRow("an empty key stays an input error") << ""
                                                       << "a\rb" << AddOutcome::InputError;
    // Tabs and leading and trailing spaces are written as they are, with no trimming.
    QTest::addRow("tabs and spaces are kept") << " ki\twi "
                                              << "猕猴桃" << AddOutcome::Added;
}

void WordListsTest::lineBreaksAreRefused() {
    QFETCH(QString, key);
    QFETCH(QString, explanation);
    QFETCH(AddOutcome, outcome);
    const QByteArray before = crlf({"go", "去"});
    const ListFile list(before);
    // addEntry checks the input, takes the lock, checks for duplicates and writes; a refused entry
    // writes nothing.
    QCOMPARE(addEntry(list.path(), key, explanation).outcome, outcome);
    if (outcome == AddOutcome::Added) {
        // The only accepted row: the entry is written with its spaces and tab as given.
        QCOMPARE(list.read(), before + gb(" ki\twi \r\n猕猴桃\r\n"));
    } else {
        QCOMPARE(list.read(), before);
    }
    // The lock file is gone after every outcome, the refused ones included.
    QVERIFY(!QFileInfo::exists(dictionaryLockPath(list.path())));
}

// Two programs adding at once, each the same words and words of its own:
// every word ends up exactly once and every entry stays paired.
void WordListsTest::twoProgramsAddingAtOnce() {
    // The file starts with go alone, so exactly 1 + 120 entries are expected at the end.
    const ListFile list(crlf({"go", "去"}));
    constexpr int kWords = 40;
    QList<QProcess*> adders;
    for (const char* tag : {"left", "right"}) {
        // Parented to the test object, and deleted explicitly once finished.
        auto* p = new QProcess(this);
        p->start(QStringLiteral(WORVEL_ADDER), {list.path(), tag, QString::number(kWords)});
        adders << p;
    }
    for (QProcess* p : adders) {
        // Up to two minutes for each process to finish.
        QVERIFY(p->waitForFinished(120000));
        // A nonzero exit code fails the test, with the process's stderr as the message.
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
        delete p;
    }
    ReadIssue issue{};
    const QStringList entries = pairsIn(list.path(), &issue);
    QCOMPARE(issue, ReadIssue::None);
    // Each adder writes shared0 to shared39 and its own 40 tagged words; a shared word must appear
    // once, not twice.
    QCOMPARE(entries.size(), 1 + 3 * kWords);
    QSet<QString> keys;
    for (const QString& e : entries) {
        // The key is the text before the first '|'.
        const QString key = e.section(u'|', 0, 0);
        QVERIFY2(!keys.contains(key), qPrintable(key));
        keys.insert(key);
        // Besides go, every entry must pair its key with "explanation of key"; an entry split by
        // the other writer breaks this.
        QVERIFY(key == "go" || e == key + "|explanation of " + key);
    }
    // Every expected key is present.
    for (int i = 0; i < kWords; ++i) {
        for (const char* tag : {"shared", "left", "right"}) {
            QVERIFY(keys.contains(tag + QString::number(i)));
        }
    }
}

void WordListsTest::problemTexts_data() {
    QTest::addColumn<ReadReport>("report");
    QTest::addColumn<QStringList>("says");
    // The file name each report names, checked to appear in the text.
    const QString f = QStringLiteral("/p/tmai.bat");
    QTest::addRow("missing") << ReadReport(f, ReadIssue::Missing) << QStringList{"找不到"};
    QTest::addRow("a folder") << ReadReport(f, ReadIssue::NotAFile) << QStringList{"不是一个文件"};
    QTest::addRow("unreadable") << ReadReport(f, ReadIssue::Unreadable) << QStringList{"无法读取"};
    QTest::addRow("empty") << ReadReport(f, ReadIssue::Empty) << QStringList{"是空的"};
    // The third argument, 0, is the line, and the fourth is the name the text uses.
    QTest::addRow("no phrases") << ReadReport(f, ReadIssue::NoEntries, 0, "短语")
                                << QStringList{"找不到任何短语"};
    // For OddLines the text gives the line number from the report.
    QTest::addRow("an odd line count names the line")
        << ReadReport(f, ReadIssue::OddLines, 1234) << QStringList{"奇数", "第 1234 行"};
    QTest::addRow("a title gone names the title")
        << ReadReport(f, ReadIssue::TitleGone, 0, "问候") << QStringList{"没有类别“问候”"};
    QTest::addRow("no end marker says the sentences are all there")
        << ReadReport(f, ReadIssue::NoEndMarker) << QStringList{"900", "都已列出"};
    QTest::addRow("ended early") << ReadReport(f, ReadIssue::Overran) << QStringList{"提前结束"};
}

void WordListsTest::problemTexts() {
    QFETCH(ReadReport, report);
    QFETCH(QStringList, says);
    // Two identical reports plus one carrying only a path. The text must name the path and come
    // out as one line.
    const QString text = readProblemText({report, report, ReadReport("/p/other.bat")});
    // The path is shown with the platform's own separators.
    QVERIFY(text.contains(QDir::toNativeSeparators(report.path)));
    // No newline: the repeated report is told once, and the third adds no line.
    QVERIFY2(!text.contains(u'\n'), "told once");
    for (const QString& s : says) {
        QVERIFY2(text.contains(s), qPrintable(text));
    }
}

void WordListsTest::oddDictionarySaysWherePairsPart_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addRow("half an entry from a failed append, then a whole one")
        << crlf({"go", "去", "aba", "kiwi", "猕猴桃"}) << 3;
    QTest::addRow("half an entry, then more entries")
        << crlf({"go", "去", "aba", "kiwi", "猕猴桃", "zebra", "斑马"}) << 3;
    QTest::addRow("a blank line inserted after a key")
        << crlf({"go", "", "去", "good", "好的"}) << 2;
    QTest::addRow("a blank key line") << crlf({"go", "去", "", "good", "好的"}) << 3;
    // With nothing else to go by, the report names the last line, 3.
    QTest::addRow("nothing to tell by: the last line") << crlf({"go", "去", "good"}) << 3;
}

void WordListsTest::oddDictionarySaysWherePairsPart() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    const ListFile list(bytes);
    // All three report the same odd file in the same way: the pair check, a word lookup and an
    // explanation search.
    for (const ReadReport& r :
         {checkDictionaryPairs(list.path()), lookupWord(list.path(), "go").report,
          searchExplanations(list.path(), "去").report}) {
        QCOMPARE(r.issue, ReadIssue::OddLines);
        QCOMPARE(r.line, line);
    }
}

// An explanation line of 400 KiB whose every character holds a byte that
// spells "A": each line is walked a few times at most, not once per match.
void WordListsTest::longLineIsSearchedInLinearWork() {
    // Grown to just over 400 KiB of repeated text, so one explanation line is larger than either
    // chunk size.
    QByteArray line;
    while (line.size() < 400 * 1024) {
        line += gb("中文圓");  // 圓 is 0x88 0x41
    }
    // The real "A" comes at the line's end, after every false "A" inside a character.
    const ListFile list("key\r\n" + line + "A\r\n");
    // size counts the whole file and bounds the work.
    const qint64 size = list.read().size();
    // 4 KiB splits the line into about a hundred chunks, while 256 KiB covers it in two.
    for (qsizetype chunk : {qsizetype(4096), qsizetype(256 * 1024)}) {
        setScanTuning({ScanKernel::Best, chunk});
        const ExplanationSearch found = searchExplanations(list.path(), "A");
        QCOMPARE(found.found.size(), 1);
        QVERIFY(found.found.first().startsWith("key    中文圓"));
        const ScanWork work = lastScanWork();
        // The bytes scanned for regions stay within four times the file plus two chunks, not one
        // pass per false "A".
        QVERIFY2(work.regionBytes <= 4 * size + 2 * chunk, QByteArray::number(work.regionBytes));
        // The bytes the line checks walk stay within four times the region bytes.
        QVERIFY2(work.lineBytes <= 4 * work.regionBytes, QByteArray::number(work.lineBytes));
        // "B" occurs nowhere, so the same walk finds nothing.
        QCOMPARE(searchExplanations(list.path(), "B").found, QStringList());
    }
    // A query the byte search leaves to the pair reader reports no work, not
    // the last search's.
    searchExplanations(list.path(), "€");
    // A query handed to the pair reader reports 0 region bytes, not the previous search's count.
    QCOMPARE(lastScanWork().regionBytes, 0);
}

void WordListsTest::iterationsAboveTheCapLockTheDoor() {
    // 64 'a' characters stand as the hash, so loadCredentials has a non-empty value to keep or
    // clear.
    const QByteArray hash(64, 'a');
    // Exactly the cap, one over it, and far over it.
    for (const int iterations : {kMaxIterations, kMaxIterations + 1, 10000000}) {
        wt::Folder folder;
        // The iteration count is the only thing that changes between the files.
        folder.write(kCredentialsFile, "[addwords]\nuser=quimbly\nsalt=00ff\niterations=" +
                                           QByteArray::number(iterations) + "\nhash=" + hash +
                                           "\n");
        const Credentials c = loadCredentials(folder.path());
        // A hash is kept up to the cap. Above it, the hash is cleared at load.
        QVERIFY2(c.hash.isEmpty() == (iterations > kMaxIterations), QByteArray::number(iterations));
        // With no hash, login is refused before any hashing, so it costs no time.
        if (iterations > kMaxIterations) {
            // Refused before any hashing: no wait at all.
            QCOMPARE(checkLogin(c, "quimbly", "morvask"), Login::WrongPassword);
        }
    }
}

void WordListsTest::credentialsFileIsOwnerOnly_data() {
    QTest::addColumn<bool>("existing");
    QTest::addRow("a new worvel.ini") << false;
    QTest::addRow("one readable by all before") << true;
}

void WordListsTest::credentialsFileIsOwnerOnly() {
    QFETCH(bool, existing);
    wt::Folder folder;
    const QString path = folder.file(kCredentialsFile);
    // The existing file is made readable to group and others, so saving must take those rights
    // away.
    if (existing) {
        folder.write(kCredentialsFile, "[other]\nkeep=yes\n");
        // Owner read and write plus group and other read: rw-r--r--.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    // Saves the user, password and iteration count into worvel.ini in the folder.
    QVERIFY(saveCredentials(folder.path(), "tutor", "secret", 1000));
    const QFileDevice::Permissions p = QFileInfo(path).permissions();
    // No group or other read or write rights remain after the save.
    QCOMPARE(p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                  QFileDevice::WriteOther),
             QFileDevice::Permissions());
    // The owner can still read the file, so the guard can load it.
    QVERIFY(p & QFileDevice::ReadOwner);
    QCOMPARE(checkLogin(loadCredentials(folder.path()), "tutor", "secret"), Login::Granted);
    if (existing) {
        // An existing file keeps its other sections after the save.
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("other/keep"), QVariant("yes"));
    }
}

// Returns a new test object without a parent, so whoever calls this must delete it.
QObject* makeWordListsTest() {
    return new WordListsTest;
}

#include "test_wordlists.moc"
