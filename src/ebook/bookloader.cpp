#include "bookloader.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "textcodec.h"

namespace worvel {

namespace {

constexpr float kStep = 0.4f;
constexpr qint64 kChunk = 64 * 1024;
// Below this a page could hold no whole character and never move on.
constexpr qint64 kSmallestBudget = 4;
constexpr unsigned kCR = 0x0D, kLF = 0x0A;

// Length of the UTF-8 sequence starting at p (1 to 4), or 0 when none
// valid starts there; *incomplete is set when the bytes end inside a
// sequence that was valid so far.
int utf8Length(const unsigned char* p, qsizetype left, bool* incomplete) {
    *incomplete = false;
    const unsigned char c = p[0];
    if (c < 0x80) {
        return 1;
    }
    int n;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) {
            lo = 0xA0;  // no overlong forms
        } else if (c == 0xED) {
            hi = 0x9F;  // no surrogates
        }
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) {
            lo = 0x90;
        } else if (c == 0xF4) {
            hi = 0x8F;  // nothing above U+10FFFF
        }
    } else {
        return 0;
    }
    for (int i = 1; i < n; ++i) {
        if (i >= left) {
            *incomplete = true;
            return 0;
        }
        const unsigned char b = p[i];
        if (i == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) {
            return 0;
        }
    }
    return n;
}

bool isWide(BookEncoding e) {
    return e == BookEncoding::Utf16LE || e == BookEncoding::Utf16BE;
}

// GBK sequences that GBK text rarely holds: what GBK cannot decode, the
// single byte 0x80, four-byte GB18030 forms and two-byte characters
// outside the GB2312 block (lead A1-F7, trail A1-FE). UTF-8 read as GBK
// lands there most of the time.
qsizetype gbkUnexplained(QByteArrayView b, bool cutEnd) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    qsizetype odd = 0;
    for (qsizetype i = 0; i < b.size();) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int n = gbCharLength(b, i);
        if (n == 2 && p[i] >= 0xA1 && p[i] <= 0xF7 && p[i + 1] >= 0xA1 && p[i + 1] <= 0xFE) {
            i += 2;
            continue;
        }
        if (n == 0 && cutEnd && b.size() - i < 4 && p[i] >= 0x81) {
            break;  // a character cut off by the end of the sample
        }
        ++odd;
        i += qMax(1, n);
    }
    return odd;
}

// Decides between GBK and UTF-8 for bytes without a byte-order mark.
BookEncoding judge(QByteArrayView b, bool cutEnd) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    qsizetype valid = 0, invalid = 0;
    for (qsizetype i = 0; i < b.size();) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        bool incomplete;
        const int n = utf8Length(p + i, b.size() - i, &incomplete);
        if (n > 0) {
            ++valid;
            i += n;
        } else if (incomplete && cutEnd) {
            break;
        } else {
            ++invalid;
            ++i;
        }
    }
    if (valid == 0 && invalid == 0) {
        return BookEncoding::Ascii;
    }
    if (invalid == 0) {
        return BookEncoding::Utf8;
    }
    if (invalid <= valid && invalid <= gbkUnexplained(b, cutEnd)) {
        return BookEncoding::Utf8;
    }
    return BookEncoding::Gbk;
}

// Offset of the last character boundary at or before the end of a line
// cut by the budget, so a cut never leaves half a character behind.
qsizetype lastBoundary(QByteArrayView line, BookEncoding e) {
    const auto* p = reinterpret_cast<const unsigned char*>(line.data());
    if (isWide(e)) {
        qsizetype n = line.size() & ~qsizetype(1);
        if (n >= 2) {
            const unsigned u = e == BookEncoding::Utf16LE ? p[n - 2] | p[n - 1] << 8
                                                          : p[n - 2] << 8 | p[n - 1];
            if (u >= 0xD800 && u <= 0xDBFF) {
                n -= 2;  // the first half of a pair
            }
        }
        return n;
    }
    const bool utf8 = e == BookEncoding::Utf8;
    qsizetype i = 0;
    while (i < line.size()) {
        int n;
        if (utf8) {
            bool incomplete;
            n = utf8Length(p + i, line.size() - i, &incomplete);
            if (incomplete) {
                return i;
            }
        } else {
            n = gbCharLength(line, i);
            if (n > 1 && i + n > line.size()) {
                return i;
            }
            if (n == 0 && line.size() - i < 4 && p[i] >= 0x81) {
                return i;  // a lead byte whose rest was cut off
            }
        }
        i += qMax(1, n);
    }
    return line.size();
}

QString decodeWide(QByteArrayView b, bool littleEndian) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    const qsizetype units = b.size() / 2;
    QString s(units + (b.size() & 1), Qt::Uninitialized);
    QChar* out = s.data();
    for (qsizetype k = 0; k < units; ++k) {
        const unsigned lo = p[2 * k], hi = p[2 * k + 1];
        out[k] = QChar(char16_t(littleEndian ? lo | hi << 8 : lo << 8 | hi));
    }
    if (b.size() & 1) {
        out[units] = QChar::ReplacementCharacter;  // half a unit at the very end
    }
    // A half of a surrogate pair without its other half is no character.
    for (qsizetype k = 0; k < s.size(); ++k) {
        if (out[k].isHighSurrogate() && k + 1 < s.size() && out[k + 1].isLowSurrogate()) {
            ++k;
        } else if (out[k].isSurrogate()) {
            out[k] = QChar::ReplacementCharacter;
        }
    }
    return s;
}

QString decodeLine(QByteArrayView line, BookEncoding e) {
    QString s;
    switch (e) {
    case BookEncoding::Utf8: s = QString::fromUtf8(line); break;
    case BookEncoding::Utf16LE: s = decodeWide(line, true); break;
    case BookEncoding::Utf16BE: s = decodeWide(line, false); break;
    case BookEncoding::Ascii:
    case BookEncoding::Gbk: s = decodeText(line); break;
    }
    // A NUL past the head that judged the file: shown, not passed on.
    if (s.contains(QChar(0))) {
        s.replace(QChar(0), QChar::ReplacementCharacter);
    }
    return s;
}

// Reads until size bytes are in or the file ends.
qint64 readFully(BookFile& f, qint64 offset, char* buffer, qint64 size) {
    qint64 got = 0;
    while (got < size) {
        const qint64 n = f.readAt(offset + got, buffer + got, size - got);
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    return got;
}

// Reads a file forward in chunks; the pages of a count share one, so
// each byte is read once however short the pages are.
class ChunkReader {
public:
    ChunkReader(BookFile& f, qint64 chunk) : f_(f), buffer_(qsizetype(chunk), Qt::Uninitialized) {}

    // The bytes from pos to the end of the buffer, at least `least` of them
    // unless the file ends first (*eof then set). nullptr on a failed read.
    const unsigned char* at(qint64 pos, qint64 least, qint64* n, bool* eof) {
        if (pos < start_ || pos + least > start_ + size_) {
            if (!(end_ && pos >= start_ && pos <= start_ + size_)) {
                const qint64 got = readFully(f_, pos, buffer_.data(), buffer_.size());
                if (got < 0) {
                    *n = -1;
                    return nullptr;
                }
                start_ = pos;
                size_ = got;
                end_ = got < buffer_.size();
            }
        }
        *n = start_ + size_ - pos;
        *eof = end_;
        return reinterpret_cast<const unsigned char*>(buffer_.constData()) + (pos - start_);
    }

private:
    BookFile& f_;
    QByteArray buffer_;
    qint64 start_ = 0, size_ = 0;
    bool end_ = false;  // the buffer reaches the end of the file
};

// One page as bytes: the lines one after the other without their ends.
struct RawPage {
    QByteArray bytes;
    QList<qsizetype> ends;  // where each line ends in bytes
    qint64 end = 0;
    bool cut = false;
    bool full = false;  // the 248th line was reached
    bool readError = false;
    bool atEnd = false;
    BookEncoding encoding = BookEncoding::Ascii;
};

// Splits lines by units of W bytes (1, or 2 for UTF-16), so a CR or LF is
// only a line end where it is a whole unit.
template <int W>
RawPage readRawPage(ChunkReader& reader, qint64 start, qint64 budget, BookEncoding bookEncoding,
                    qint64 fileSize) {
    static_assert(W == 1 || W == 2);
    const bool little = bookEncoding == BookEncoding::Utf16LE;
    auto unitAt = [little](const unsigned char* p) -> unsigned {
        if constexpr (W == 1) {
            return p[0];
        } else {
            return little ? p[0] | p[1] << 8 : p[0] << 8 | p[1];
        }
    };

    RawPage r;
    qint64 pos = start;         // the next byte of the file to look at
    qsizetype lineStart = 0;    // where the open line starts in r.bytes
    bool afterCR = false;       // a LF right after a CR belongs to that CR
    bool done = false;
    int lines = 0;
    auto endLine = [&] {
        r.ends << r.bytes.size();
        lineStart = r.bytes.size();
        ++lines;
    };

    bool eof = false;
    while (!done) {
        qint64 n;
        const unsigned char* p = reader.at(pos, W, &n, &eof);
        if (!p) {
            r.readError = true;
            break;
        }
        if (n == 0) {
            break;
        }
        qint64 i = 0;
        while (i + W <= n) {
            const unsigned u = unitAt(p + i);
            if (afterCR) {
                afterCR = false;
                if (u == kLF) {
                    i += W;
                    pos += W;
                }
                if (lines == kPageLines) {
                    done = true;
                    break;
                }
                continue;
            }
            if (u == kCR || u == kLF) {
                i += W;
                pos += W;
                endLine();
                if (u == kCR) {
                    afterCR = true;  // the page may stop only after its LF
                } else if (lines == kPageLines) {
                    done = true;
                    break;
                }
                continue;
            }
            qint64 j = i + W;
            if constexpr (W == 1) {
                while (j < n && p[j] != kCR && p[j] != kLF) {
                    ++j;
                }
            } else {
                while (j + W <= n) {
                    const unsigned v = unitAt(p + j);
                    if (v == kCR || v == kLF) {
                        break;
                    }
                    j += W;
                }
            }
            qint64 take = j - i;
            if (r.bytes.size() + take > budget) {
                take = (budget - r.bytes.size()) / W * W;
                r.bytes.append(reinterpret_cast<const char*>(p + i), qsizetype(take));
                pos += take;
                r.cut = true;
                done = true;
                break;
            }
            r.bytes.append(reinterpret_cast<const char*>(p + i), qsizetype(take));
            pos += take;
            i = j;
        }
        if (!done && eof && n - i < W) {
            // Half a UTF-16 unit at the very end of the file; it counts
            // against the budget like any other byte.
            if (r.bytes.size() + (n - i) > budget) {
                r.cut = true;
                break;
            }
            r.bytes.append(reinterpret_cast<const char*>(p + i), qsizetype(n - i));
            pos += n - i;
            break;
        }
    }
    if (!r.cut && r.bytes.size() > lineStart) {
        endLine();  // a last line without its end
    }

    r.encoding = bookEncoding;
    if (bookEncoding == BookEncoding::Ascii) {
        r.encoding = judge(r.bytes, r.cut);
    }
    if (r.cut) {
        // The line that crossed the budget stays, cut at a character's end.
        const QByteArrayView line(r.bytes.constData() + lineStart, r.bytes.size() - lineStart);
        const qsizetype keep = lastBoundary(line, r.encoding);
        pos -= line.size() - keep;
        r.bytes.truncate(lineStart + keep);
        // Nothing of it fits after the lines before: it starts the next
        // page instead of leaving an empty line on this one.
        if (keep > 0 || lines == 0) {
            endLine();
        }
    }
    r.full = lines == kPageLines;
    r.end = pos;
    r.atEnd = !r.readError && pos >= fileSize;
    return r;
}

RawPage readRaw(ChunkReader& reader, qint64 start, qint64 budget, BookEncoding e,
               qint64 fileSize) {
    return isWide(e) ? readRawPage<2>(reader, start, budget, e, fileSize)
                     : readRawPage<1>(reader, start, budget, e, fileSize);
}

// The pane's text: one paragraph per line, and a paragraph longer than
// longest broken after its last space within reach, or where it reaches
// the limit when it has none (never inside a surrogate pair).
void appendParagraphs(QString& out, QStringView line, qsizetype longest) {
    while (line.size() > longest) {
        qsizetype cut = longest;
        for (qsizetype k = longest; k > longest / 2; --k) {
            const QChar c = line[k - 1];
            if (c == u' ' || c == u'\t' || c == QChar(0x3000)) {
                cut = k;
                break;
            }
        }
        if (line[cut - 1].isHighSurrogate() && line[cut].isLowSurrogate()) {
            --cut;
        }
        out += line.first(cut);
        out += u'\n';
        line = line.sliced(cut);
    }
    out += line;
}

}  // namespace

EncodingGuess guessEncoding(QByteArrayView head, bool cutEnd) {
    EncodingGuess g;
    if (head.startsWith("\xEF\xBB\xBF")) {
        g = {BookEncoding::Utf8, 3};
    } else if (head.startsWith("\xFF\xFE")) {
        g = {BookEncoding::Utf16LE, 2};
    } else if (head.startsWith("\xFE\xFF")) {
        g = {BookEncoding::Utf16BE, 2};
    } else {
        g.encoding = judge(head, cutEnd);
    }
    return g;
}

QString paneText(const QStringList& lines, qsizetype longest) {
    qsizetype total = 0;
    for (const QString& l : lines) {
        total += l.size() + 1;
    }
    QString out;
    out.reserve(total + total / qMax<qsizetype>(longest, 1));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            out += u'\n';
        }
        appendParagraphs(out, lines[i], qMax<qsizetype>(longest, 2));
    }
    return out;
}

Book::Problem Book::open(const QByteArray& nativePath, qint64 byteBudget) {
    path_ = nativePath;
    budget_ = qMax(byteBudget, kSmallestBudget);
    guess_ = {};
    BookFile f;
    if (!f.open(nativePath)) {
        return Problem::CannotOpen;
    }
    identity_ = f.identity();
    QByteArray head(qsizetype(qMin(kEncodingSample, qMax<qint64>(identity_.size, 0))),
                    Qt::Uninitialized);
    const qint64 n = readFully(f, 0, head.data(), head.size());
    if (n < 0) {
        return Problem::ReadError;
    }
    head.truncate(qsizetype(n));
    guess_ = guessEncoding(head, n < identity_.size);
    if (isWide(guess_.encoding)) {
        for (qsizetype i = guess_.markLength; i + 1 < head.size(); i += 2) {
            if (head[i] == 0 && head[i + 1] == 0) {
                return Problem::NotText;
            }
        }
    } else if (head.contains('\0')) {
        return Problem::NotText;
    }
    return Problem::None;
}

BookPage Book::readPage(qint64 start) const {
    BookPage page;
    page.start = start;
    page.end = start;
    BookFile f;
    if (!f.open(path_) || f.identity() != identity_) {
        page.outcome = BookPage::Outcome::Changed;
        return page;
    }
    // A small budget needs no large reads: its text and 248 line ends.
    ChunkReader reader(f, qMin(kChunk, budget_ + kPageLines * 4 + 4));
    const RawPage raw = readRaw(reader, start, budget_, guess_.encoding, identity_.size);
    page.encoding = raw.encoding;
    page.lines.reserve(raw.ends.size());
    qsizetype from = 0;
    for (qsizetype e : raw.ends) {
        page.lines << decodeLine(QByteArrayView(raw.bytes.constData() + from, e - from),
                                 raw.encoding);
        page.progress += kStep;
        from = e;
    }
    page.text = paneText(page.lines, kLongestParagraph);
    page.end = raw.end;
    page.atEnd = raw.atEnd;
    if (raw.readError) {
        page.outcome = BookPage::Outcome::ReadError;
    } else if (raw.cut || raw.full) {
        page.outcome = BookPage::Outcome::TooLong;
    }
    return page;
}

QList<qint64> Book::pageStarts(const std::atomic_bool* cancel) const {
    QList<qint64> starts;
    BookFile f;
    if (!f.open(path_) || f.identity() != identity_) {
        return starts;
    }
    ChunkReader reader(f, kChunk);
    qint64 start = firstPageStart();
    for (;;) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            return {};
        }
        starts << start;
        const RawPage raw = readRaw(reader, start, budget_, guess_.encoding, identity_.size);
        if (raw.readError || raw.end <= start) {
            if (raw.readError) {
                return {};
            }
            break;
        }
        if (raw.atEnd) {
            break;
        }
        start = raw.end;
    }
    return starts;
}

bool endsWithTxt(const QString& name) {
    return name.endsWith(QStringLiteral("txt"), Qt::CaseSensitive);
}

FontSizeAnswer checkFontSize(const QString& answer, bool cancelled) {
    using V = FontSizeAnswer::Verdict;
    const QString text = answer.normalized(QString::NormalizationForm_KC).trimmed();
    if (cancelled || text.isEmpty()) {
        return {V::Cancelled};
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) {
        return {V::NotANumber};
    }
    const float size = static_cast<float>(value);
    if (value == 0 || value > 35 || !(size > 0)) {
        return {V::OutOfRange};
    }
    return {V::Accept, size};
}

}  // namespace worvel
