// The e-book loading: line reading, the byte budget, the line limit and
// the choice between GBK and UTF-8.
//
// The first two bytes of the input pick the byte budget (0 to 4095 bytes,
// the real one when the first is 0xFF, 64 to 128 KiB over the rest
// repeated past 128 KiB when it is 0xFE); the rest is the book.
//
// Properties: the kept lines are the book's first lines by the line rule
// written plainly, at most 248 of them and at most the budget's bytes, the
// line that crossed the budget cut at most one character short of it;
// UTF-8 is chosen exactly when the book starts with a byte-order mark or
// the kept bytes are valid UTF-8 holding a character beyond ASCII (a
// character cut off by the budget allowed), judged by Qt's own UTF-8
// round trip; the text is the decoded kept lines, and a cut never leaves
// half a character: the text is a prefix of the whole lines decoded.
#include <cmath>
#include <cstdint>

#include "bookloader.h"
#include "fuzzsupport.h"
#include "textcodec.h"

using namespace worvel;

namespace {

constexpr int kMaxLines = 248;
const QByteArray kBom("\xEF\xBB\xBF");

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

// A character begun but not finished: some continuation bytes complete it.
bool unfinishedCharacter(const QByteArray& tail) {
    if (validUtf8(tail)) {
        return false;
    }
    for (qsizetype need = 1; tail.size() + need <= 4; ++need) {
        for (int x = 0x80; x <= 0xBF; ++x) {
            if (validUtf8(tail + char(x) + QByteArray(need - 1, char(0x80)))) {
                return true;
            }
        }
    }
    return false;
}

bool plainUtf8(const QByteArray& b, bool cutEnd) {
    if (validUtf8(b)) {
        return beyondAscii(b);
    }
    if (!cutEnd) {
        return false;
    }
    for (qsizetype k = 1; k <= 3 && k <= b.size(); ++k) {
        const QByteArray head = b.chopped(k);
        if (validUtf8(head) && beyondAscii(head) && unfinishedCharacter(b.right(k))) {
            return true;
        }
    }
    return false;
}

QString decode(const QByteArray& line, bool utf8) {
    return utf8 ? QString::fromUtf8(line) : decodeText(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    QByteArray book(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    qint64 budget = qint64(data[0]) << 4 | data[1] >> 4;
    if (data[0] == 0xFF) {
        budget = kBookByteBudget;
    } else if (data[0] == 0xFE && !book.isEmpty()) {
        // A book read in several pieces: the input repeated past 128 KiB,
        // a budget between 64 and 128 KiB.
        budget = 65536 + (qint64(data[1]) << 8);
        book = book.repeated(140 * 1024 / book.size() + 1);
    }
    const QString path = fuzz::write(QStringLiteral("book.txt"), book);

    // The detection on its own, over the whole input.
    for (bool cutEnd : {false, true}) {
        FUZZ_CHECK(looksLikeUtf8(book, cutEnd) == plainUtf8(book, cutEnd));
    }

    const BookLoad got = loadBook(path, budget);
    if (book.contains('\0')) {
        FUZZ_CHECK(got.outcome == BookLoad::Outcome::NotText);
        FUZZ_CHECK(got.text.isEmpty());
        return 0;
    }

    // The lines kept, by the rules written plainly.
    const QList<QByteArray> lines = fuzz::splitLines(book);
    QList<QByteArray> kept;
    qint64 used = 0;
    bool cut = false;
    QByteArray crossing;  // the whole line the budget cut
    for (const QByteArray& line : lines) {
        if (used + line.size() > budget) {
            kept << line.left(qsizetype(budget - used));
            crossing = line;
            cut = true;
            break;
        }
        kept << line;
        used += line.size();
        if (kept.size() == kMaxLines) {
            break;
        }
    }
    const bool tooLong = cut || kept.size() == kMaxLines;
    FUZZ_CHECK(got.outcome == (tooLong ? BookLoad::Outcome::TooLong : BookLoad::Outcome::Complete));
    FUZZ_CHECK(got.lines == kept.size());
    FUZZ_CHECK(std::fabs(got.progress - 0.4 * kept.size()) < 0.01);

    const QByteArray joined = kept.join();
    const bool bom = book.startsWith(kBom) && budget >= kBom.size();
    FUZZ_CHECK(got.utf8 == (bom || plainUtf8(joined, cut)));

    // The whole lines decoded, the byte-order mark dropped.
    QString whole;
    QString text;
    const qsizetype last = kept.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        QByteArray line = cut && i == last ? crossing : kept[i];
        QByteArray keptLine = kept[i];
        if (i == 0 && bom) {
            line = line.mid(kBom.size());
            keptLine = keptLine.mid(kBom.size());
        }
        whole += decode(line, got.utf8);
        if (!(cut && i == last)) {
            text += decode(keptLine, got.utf8);
            continue;
        }
        // The cut line: kept up to a character boundary at most three
        // bytes before the budget, never past it.
        FUZZ_CHECK(got.text.left(text.size()) == text);
        const QString rest = got.text.mid(text.size());
        bool boundary = false;
        for (qsizetype b = keptLine.size(); b >= 0 && b >= keptLine.size() - 3; --b) {
            if (decode(keptLine.left(b), got.utf8) == rest) {
                boundary = true;
                break;
            }
        }
        FUZZ_CHECK(boundary);
        text = got.text;
    }
    FUZZ_CHECK(got.text == text);
    FUZZ_CHECK(whole.left(got.text.size()) == got.text);  // a null string starts with nothing
    return 0;
}
