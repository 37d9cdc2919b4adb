#pragma once
// The reading rules of the e-book reader, free of widgets.
//
// A book is read as a text line file and its lines run together with
// nothing between them. Each line adds 0.4 to a single-precision progress
// value; once it passes 99.1 (the 248th line) reading stops, keeping the
// line that crossed. The file is streamed, never read whole: what is kept
// is bounded by those 248 lines and by a byte budget, which also stops a
// single enormous line (a file without CR line ends, a 1 GB file) with the
// same "too long" outcome.
//
// Text is GBK (read as GB18030); a file that is valid UTF-8 and not plain
// ASCII, or starts with a UTF-8 byte-order mark, is read as UTF-8, since
// most text files on Linux are.

#include <QByteArrayView>
#include <QString>

namespace worvel {

struct BookLoad {
    enum class Outcome {
        Complete,    // every line read
        TooLong,     // stopped at the 248th line or at the byte budget
        CannotOpen,  // missing, not a plain file, or no access
        NotText,     // holds NUL bytes: a binary file
        ReadError,   // failed part-way; what was read is kept
    };
    Outcome outcome = Outcome::Complete;
    QString text;        // the lines read, joined
    float progress = 0;  // 0.4 per line read
    int lines = 0;
    bool utf8 = false;
};

// What is kept of one book at most, in bytes of the file.
inline constexpr qint64 kBookByteBudget = 512 * 1024;

BookLoad loadBook(const QString& path, qint64 byteBudget = kBookByteBudget);

// True when bytes hold a character beyond ASCII and are valid UTF-8; a
// sequence cut off at the very end is allowed when cutEnd is set.
bool looksLikeUtf8(QByteArrayView bytes, bool cutEnd = false);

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
