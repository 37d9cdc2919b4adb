#include "bookloader.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <cmath>
#include <cstring>

#include "textcodec.h"

namespace worvel {

namespace {

constexpr float kStep = 0.4f;
constexpr float kLimit = 99.1f;
constexpr qsizetype kChunk = 64 * 1024;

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

// Offset of the last character boundary at or before the end of a line
// cut by the budget, so a cut never leaves half a character behind.
qsizetype lastBoundary(QByteArrayView line, bool utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(line.data());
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

QString decodeLine(QByteArrayView line, bool utf8) {
    return utf8 ? QString::fromUtf8(line) : decodeText(line);
}

}  // namespace

bool looksLikeUtf8(QByteArrayView bytes, bool cutEnd) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    bool wide = false;
    for (qsizetype i = 0; i < bytes.size();) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        bool incomplete;
        const int n = utf8Length(p + i, bytes.size() - i, &incomplete);
        if (n == 0) {
            return incomplete && cutEnd && wide;
        }
        wide = true;
        i += n;
    }
    return wide;
}

BookLoad loadBook(const QString& path, qint64 byteBudget) {
    BookLoad r;
    // Only plain files are opened: a pipe or a device could block the
    // window forever, a folder has no text.
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        r.outcome = BookLoad::Outcome::CannotOpen;
        return r;
    }

    QByteArray bytes;       // the lines read, joined, without their ends
    QList<qsizetype> ends;  // where each line ends in bytes
    qsizetype lineStart = 0;
    bool afterCR = false;  // a LF right after a CR belongs to that CR
    bool stop = false;
    bool cut = false;
    auto endLine = [&] {
        ends << bytes.size();
        lineStart = bytes.size();
        ++r.lines;
        r.progress += kStep;
        if (r.progress > kLimit) {
            r.outcome = BookLoad::Outcome::TooLong;
            stop = true;
        }
    };

    QByteArray chunk(kChunk, Qt::Uninitialized);
    while (!stop) {
        const qint64 n = file.read(chunk.data(), kChunk);
        if (n < 0) {
            r.outcome = BookLoad::Outcome::ReadError;
            break;
        }
        if (n == 0) {
            if (bytes.size() > lineStart) {
                endLine();  // a last line without its end
            }
            break;
        }
        if (std::memchr(chunk.constData(), 0, size_t(n))) {
            r.outcome = BookLoad::Outcome::NotText;
            return r;
        }
        const char* p = chunk.constData();
        const char* end = p + n;
        while (p < end && !stop) {
            if (afterCR) {
                afterCR = false;
                if (*p == '\n') {
                    ++p;
                    continue;
                }
            }
            const char* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(end - p)));
            const char* segEnd = cr ? cr : end;
            qsizetype take = segEnd - p;
            if (bytes.size() + take > byteBudget) {
                take = qsizetype(byteBudget - bytes.size());
                cut = true;
            }
            bytes.append(p, take);
            if (cut) {
                endLine();  // the line that crossed the budget stays, cut
                r.outcome = BookLoad::Outcome::TooLong;
                stop = true;
                break;
            }
            p = segEnd;
            if (cr) {
                ++p;
                afterCR = true;
                endLine();
            }
        }
    }
    file.close();

    static const QByteArray bom("\xEF\xBB\xBF");
    // The mark counts only at the very start of the file, not where blank
    // lines or a line end put those bytes at the start of the joined text.
    const bool hasBom = bytes.startsWith(bom) && !ends.isEmpty() && ends.first() >= bom.size();
    r.utf8 = hasBom || looksLikeUtf8(bytes, cut);
    // Decoded line by line, as each line is read from a text line file.
    r.text.reserve(bytes.size());
    qsizetype start = hasBom ? bom.size() : 0;
    for (int i = 0; i < ends.size(); ++i) {
        const qsizetype e = qMax(start, ends[i]);
        QByteArrayView line(bytes.constData() + start, e - start);
        if (cut && i == ends.size() - 1) {
            line = line.first(lastBoundary(line, r.utf8));
        }
        r.text += decodeLine(line, r.utf8);
        start = e;
    }
    return r;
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
