// The e-book loading: encoding, line reading, pages, the byte budget, the
// line limit and the pane's paragraphs.
//
// The first two bytes of the input pick the byte budget (4 to 4095 bytes,
// the real one when the first is 0xFF, 64 to 128 KiB over the rest
// repeated past 128 KiB when it is 0xFE); the rest is the book.
//
// Properties: a byte-order mark picks its encoding, plain ASCII decides
// nothing and bytes that are valid UTF-8 beyond ASCII are UTF-8 (judged by
// Qt's own UTF-8 round trip); a NUL in the book (a NUL unit in UTF-16)
// refuses it. Read one after the other, the pages tile the book from the
// end of the mark to its end, each within 248 lines and the budget, and
// every page but the last ends at its 248th line or at most three bytes
// short of the budget; the page starts are those the full count finds.
// Each page's lines are its bytes split by the line rule written plainly
// (CR LF, CR or LF; units of two bytes in UTF-16) and decoded as the page
// says; a page cut inside a line ends on a character boundary, so the two
// halves decode to what the whole line does. The pane's text is the lines,
// one paragraph each, no paragraph longer than the limit, nothing lost.
#include <cstdint>

#include "bookloader.h"
#include "fuzzsupport.h"
#include "textcodec.h"

using namespace worvel;

namespace {

// Qt drops a byte-order mark at the very start; the ASCII byte in front
// keeps it, so only invalid bytes change in the round trip.
bool validUtf8(const QByteArray& b) {
    const QByteArray framed = 'a' + b;
    return QString::fromUtf8(framed).toUtf8() == framed;
}

bool beyondAscii(const QByteArray& b) {
    for (char c : b) {
        if (uint8_t(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

bool wide(BookEncoding e) {
    return e == BookEncoding::Utf16LE || e == BookEncoding::Utf16BE;
}

unsigned unitAt(const QByteArray& b, qsizetype i, BookEncoding e) {
    if (!wide(e)) {
        return uint8_t(b[i]);
    }
    const unsigned x = uint8_t(b[i]), y = uint8_t(b[i + 1]);
    return e == BookEncoding::Utf16LE ? x | y << 8 : x << 8 | y;
}

// The lines of some bytes by the rule written plainly: a line ends at
// CR LF, CR or LF; the last line needs no end.
QList<QByteArray> splitLines(const QByteArray& b, BookEncoding e) {
    const qsizetype w = wide(e) ? 2 : 1;
    QList<QByteArray> lines;
    qsizetype from = 0, i = 0;
    while (i + w <= b.size()) {
        const unsigned u = unitAt(b, i, e);
        if (u != '\r' && u != '\n') {
            i += w;
            continue;
        }
        lines << b.mid(from, i - from);
        i += w;
        if (u == '\r' && i + w <= b.size() && unitAt(b, i, e) == '\n') {
            i += w;
        }
        from = i;
    }
    if (from < b.size()) {
        lines << b.mid(from);  // the last line, half a unit at the very end included
    }
    return lines;
}

QString decode(const QByteArray& line, BookEncoding e) {
    QString s;
    if (e == BookEncoding::Utf8) {
        s = QString::fromUtf8(line);
    } else if (wide(e)) {
        for (qsizetype i = 0; i + 1 < line.size(); i += 2) {
            s += QChar(char16_t(unitAt(line, i, e)));
        }
        if (line.size() & 1) {
            s += QChar::ReplacementCharacter;
        }
        for (qsizetype k = 0; k < s.size(); ++k) {
            if (s[k].isHighSurrogate() && k + 1 < s.size() && s[k + 1].isLowSurrogate()) {
                ++k;
            } else if (s[k].isSurrogate()) {
                s[k] = QChar::ReplacementCharacter;
            }
        }
    } else {
        s = decodeText(line);
    }
    s.replace(QChar(0), QChar::ReplacementCharacter);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    QByteArray book(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    qint64 budget = qMax<qint64>(4, qint64(data[0]) << 4 | data[1] >> 4);
    if (data[0] == 0xFF) {
        budget = kBookByteBudget;
    } else if (data[0] == 0xFE && !book.isEmpty()) {
        // A book read in several pieces: the input repeated past 128 KiB,
        // a budget between 64 and 128 KiB.
        budget = 65536 + (qint64(data[1]) << 8);
        book = book.repeated(140 * 1024 / book.size() + 1);
    }
    const QString path = fuzz::write(QStringLiteral("book.txt"), book);

    const EncodingGuess guess = guessEncoding(book, false);
    if (book.startsWith("\xEF\xBB\xBF")) {
        FUZZ_CHECK(guess.encoding == BookEncoding::Utf8 && guess.markLength == 3);
    } else if (book.startsWith("\xFF\xFE")) {
        FUZZ_CHECK(guess.encoding == BookEncoding::Utf16LE && guess.markLength == 2);
    } else if (book.startsWith("\xFE\xFF")) {
        FUZZ_CHECK(guess.encoding == BookEncoding::Utf16BE && guess.markLength == 2);
    } else {
        FUZZ_CHECK(guess.markLength == 0);
        FUZZ_CHECK((guess.encoding == BookEncoding::Ascii) == !beyondAscii(book));
        if (beyondAscii(book) && validUtf8(book)) {
            FUZZ_CHECK(guess.encoding == BookEncoding::Utf8);
        }
        FUZZ_CHECK(!wide(guess.encoding));
    }

    Book b;
    const Book::Problem problem = b.open(QFile::encodeName(path), budget);
    const QByteArray body = book.mid(guess.markLength);
    bool nul = false;
    if (wide(guess.encoding)) {
        for (qsizetype i = 0; i + 1 < body.size(); i += 2) {
            nul |= body[i] == 0 && body[i + 1] == 0;
        }
    } else {
        nul = book.contains('\0');
    }
    FUZZ_CHECK(problem == (nul ? Book::Problem::NotText : Book::Problem::None));
    if (nul) {
        return 0;
    }
    FUZZ_CHECK(b.encoding() == guess.encoding);

    // Every page, one after the other.
    QList<qint64> starts;
    qint64 start = b.firstPageStart();
    QByteArray cutTail;  // the bytes of a line the last page cut
    BookEncoding cutEncoding = BookEncoding::Ascii;
    for (int n = 0;; ++n) {
        FUZZ_CHECK(n <= book.size() + 1);
        const BookPage page = b.readPage(start);
        FUZZ_CHECK(page.outcome != BookPage::Outcome::Changed &&
                   page.outcome != BookPage::Outcome::ReadError);
        FUZZ_CHECK(page.start == start && page.end > start || (page.end == start && page.atEnd));
        starts << start;
        if (guess.encoding != BookEncoding::Ascii) {
            FUZZ_CHECK(page.encoding == guess.encoding);
        }

        const QByteArray bytes = book.mid(page.start, page.end - page.start);
        const QList<QByteArray> lines = splitLines(bytes, page.encoding);
        FUZZ_CHECK(lines.size() <= kPageLines);
        FUZZ_CHECK(page.lines.size() == lines.size());
        qint64 kept = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            FUZZ_CHECK(page.lines[i] == decode(lines[i], page.encoding));
            kept += lines[i].size();
        }
        FUZZ_CHECK(kept <= budget);
        const bool full = lines.size() == kPageLines;
        const bool cut = !full && !page.atEnd;
        FUZZ_CHECK(page.outcome == (full || cut ? BookPage::Outcome::TooLong
                                                : BookPage::Outcome::Complete));
        if (cut) {
            FUZZ_CHECK(kept >= budget - 3);
        }
        // The halves of a line cut between two pages decode as the whole
        // (but for a U+FEFF that starts the second: Qt drops it there as a
        // byte-order mark, which shows the same).
        if (!cutTail.isEmpty() && !lines.isEmpty() && page.encoding == cutEncoding) {
            const QChar mark(0xFEFF);
            QString halves = decode(cutTail, cutEncoding) + decode(lines.first(), cutEncoding);
            QString whole = decode(cutTail + lines.first(), cutEncoding);
            FUZZ_CHECK(halves.remove(mark) == whole.remove(mark));
        }
        // A page cut inside a line ends without a line end; one that ended
        // before a line of which nothing fitted ends with one.
        const qsizetype w = wide(page.encoding) ? 2 : 1;
        const bool endsLine = bytes.size() >= w && (unitAt(bytes, bytes.size() - w, page.encoding) == '\r' ||
                                                    unitAt(bytes, bytes.size() - w, page.encoding) == '\n');
        cutTail = cut && !endsLine && !lines.isEmpty() ? lines.last() : QByteArray();
        cutEncoding = page.encoding;

        // The pane's text: the same characters, paragraphs within the limit.
        FUZZ_CHECK(QString(page.text).remove(u'\n') == page.lines.join(QString()).remove(u'\n'));
        for (const QString& paragraph : page.text.split(u'\n')) {
            FUZZ_CHECK(paragraph.size() <= kLongestParagraph);
        }
        if (page.atEnd) {
            FUZZ_CHECK(page.end == book.size());
            break;
        }
        start = page.end;
    }
    FUZZ_CHECK(b.pageStarts() == starts);
    return 0;
}
