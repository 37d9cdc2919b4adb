#pragma once
// The reading rules of the e-book reader, free of widgets.
//
// A book is read a page at a time: up to 248 lines, and no more than a
// byte budget of them (512 KiB), so neither a long book nor one enormous
// line is ever held whole. A line ends at CR LF, CR or LF alike, and each
// line break stays a break on the page. Each line adds 0.4 to a
// single-precision progress value: the 248th line takes it past 99.1,
// which ends the page (and, for the first page, says "too long"). A line
// that crosses the budget is cut at the last whole character and the next
// page goes on from there.
//
// The encoding is judged once per book from its first MiB:
// - a byte-order mark decides: UTF-8, UTF-16 LE (FF FE) or BE (FE FF);
// - bytes that are valid UTF-8 beyond ASCII are UTF-8;
// - bytes with a few invalid UTF-8 sequences are still UTF-8 (each such
//   byte shows as U+FFFD), unless GBK explains them better: more invalid
//   sequences than valid ones, or more than GBK leaves unexplained (GBK
//   sequences it cannot decode, or characters outside the everyday GB2312
//   block, which UTF-8 read as GBK mostly lands on);
// - anything else is GBK (read as GB18030);
// - a head of plain ASCII decides nothing: each page is then judged by
//   its own bytes the same way.
// A NUL in that head (a NUL unit for UTF-16) marks a binary file.
//
// Paragraphs longer than the pane can lay out at once are broken into
// several before they reach it: Qt lays out a paragraph whole, and one
// run of megabytes froze the window for many seconds.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>

#include "bookfile.h"

namespace worvel {

inline constexpr int kPageLines = 248;
// What one page keeps at most, in bytes of the file (line ends not counted).
inline constexpr qint64 kBookByteBudget = 512 * 1024;
// The head of a book that its encoding and the binary test are judged on.
inline constexpr qint64 kEncodingSample = 1024 * 1024;
// The longest paragraph handed to the pane, in characters.
inline constexpr qsizetype kLongestParagraph = 2000;

enum class BookEncoding { Ascii, Gbk, Utf8, Utf16LE, Utf16BE };

struct EncodingGuess {
    BookEncoding encoding = BookEncoding::Ascii;
    int markLength = 0;  // bytes of the byte-order mark
};
// head: the first bytes of a book; cutEnd: more follow, so a character cut
// off at the end counts for nothing.
EncodingGuess guessEncoding(QByteArrayView head, bool cutEnd);

struct BookPage {
    enum class Outcome {
        Complete,   // the page ended with the book, within both limits
        TooLong,    // ended at the 248th line or at the byte budget
        ReadError,  // the read failed part-way: the lines before stay
        Changed,    // the file is no longer the one opened: nothing read
    };
    Outcome outcome = Outcome::Complete;
    QStringList lines;   // decoded, without their ends
    QString text;        // for the pane: the lines, one per paragraph, long ones broken
    float progress = 0;  // 0.4 per line
    qint64 start = 0;    // byte offsets in the file; end is where the next page starts
    qint64 end = 0;
    bool atEnd = false;  // nothing follows this page
    BookEncoding encoding = BookEncoding::Ascii;  // what the page was decoded as
};

// The pane's text of some lines: one paragraph per line, and a paragraph
// longer than longest broken after its last space within reach, or where
// it reaches the limit when it has none (never inside a surrogate pair).
QString paneText(const QStringList& lines, qsizetype longest = kLongestParagraph);

class Book {
public:
    enum class Problem { None, CannotOpen, NotText, ReadError };

    // Opens the book named by the bytes of its path and judges its head.
    Problem open(const QByteArray& nativePath, qint64 byteBudget = kBookByteBudget);

    const QByteArray& nativePath() const { return path_; }
    BookEncoding encoding() const { return guess_.encoding; }
    const FileIdentity& identity() const { return identity_; }
    qint64 size() const { return identity_.size; }
    // Where the first page starts: after the byte-order mark.
    qint64 firstPageStart() const { return guess_.markLength; }

    // The page starting at start, which must be the first page's start or
    // the end of a page read before.
    BookPage readPage(qint64 start) const;
    // Where every page starts, from the first to the last; empty when
    // cancel was set, the file changed or a read failed.
    QList<qint64> pageStarts(const std::atomic_bool* cancel = nullptr) const;

private:
    QByteArray path_;
    qint64 budget_ = kBookByteBudget;
    EncodingGuess guess_;
    FileIdentity identity_;
};

// The browse test: the last three characters are exactly "txt" (case
// counts; no dot is needed before them).
bool endsWithTxt(const QString& name);

// An answer to the font-size question.
struct FontSizeAnswer {
    enum class Verdict { Accept, OutOfRange, NotANumber, Cancelled };
    Verdict verdict;
    float size = 0;
};
// cancelled: the box was cancelled. An empty answer counts as a cancel;
// full-width digits count as digits. 0, anything above 35 and sizes that
// are not above zero are out of range.
FontSizeAnswer checkFontSize(const QString& answer, bool cancelled);

}  // namespace worvel
