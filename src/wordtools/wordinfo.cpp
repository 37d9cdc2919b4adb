#include "wordinfo.h"

#include <QFile>
#include <cstring>

#include "wordinfofile.h"

namespace worvel {

namespace {

constexpr QByteArrayView kHeader = "#worvel-wordinfo 1\n";
// Lines are a few dozen bytes; a longer one is damage.
constexpr qint64 kMaxLine = 4096;
constexpr qint64 kChunk = 256;

struct Exam {
    QByteArrayView tag;
    const char16_t* name;
};
// In the order a learner meets the exams.
constexpr Exam kExams[] = {{"zk", u"中考"},     {"gk", u"高考"},    {"cet4", u"四级"},
                           {"cet6", u"六级"},   {"ky", u"考研"},    {"toefl", u"托福"},
                           {"ielts", u"雅思"},  {"gre", u"GRE"}};

// Reads whole 4 KiB blocks and answers from the last one: the last steps
// of a binary search, and the line it ends on, fall in one block, so a
// lookup makes about as many reads as the search has far jumps.
class BlockReader {
public:
    BlockReader(const ReadAt& read, qint64 size) : read_(read), size_(size) {}

    QByteArray operator()(qint64 at, qint64 n) {
        const qint64 end = base_ + block_.size();
        if (base_ < 0 || at < base_ || (at + n > end && end < size_)) {
            constexpr qint64 kBlock = 4096;
            base_ = at - at % kBlock;
            const qint64 want = at + n - base_;
            block_ = read_(base_, (want + kBlock - 1) / kBlock * kBlock);
        }
        const qint64 from = at - base_;
        return from < block_.size() ? block_.mid(from, n) : QByteArray();
    }

private:
    const ReadAt& read_;
    qint64 size_;
    qint64 base_ = -1;
    QByteArray block_;
};

class Search {
public:
    Search(const ReadAt& read, qint64 size) : read_(read), size_(size) {}

    // Where the first line at or after pos begins (pos itself when one
    // begins there); size when none does.
    qint64 lineStartFrom(qint64 pos, qint64 bodyStart) const {
        if (pos <= bodyStart) {
            return bodyStart;
        }
        qint64 at = pos - 1;
        while (at < size_) {
            const QByteArray chunk = read_(at, kChunk);
            if (chunk.isEmpty()) {
                return size_;
            }
            const qsizetype nl = chunk.indexOf('\n');
            if (nl >= 0) {
                return at + nl + 1;
            }
            at += chunk.size();
        }
        return size_;
    }

    // The key of the line at s against key, in UTF-8 byte order.
    int compareKey(qint64 s, QByteArrayView key) const {
        const QByteArray b = read_(s, key.size() + 1);
        qsizetype n = 0;
        while (n < b.size() && b[n] != '\t' && b[n] != '\n') {
            ++n;
        }
        const qsizetype common = qMin(n, key.size());
        if (common > 0) {
            if (const int c = std::memcmp(b.constData(), key.data(), size_t(common))) {
                return c;
            }
        }
        return n < key.size() ? -1 : (n > key.size() ? 1 : 0);
    }

    QByteArray lineAt(qint64 s) const {
        const QByteArray b = read_(s, kMaxLine + 1);
        const qsizetype nl = b.indexOf('\n');
        if (nl >= 0) {
            return b.left(nl);
        }
        // The last line may lack its line feed; a longer one is damage.
        return b.size() <= kMaxLine ? b : QByteArray();
    }

private:
    const ReadAt& read_;
    qint64 size_;
};

QList<QByteArrayView> split(QByteArrayView text, char sep) {
    QList<QByteArrayView> parts;
    for (;;) {
        const qsizetype at = text.indexOf(sep);
        if (at < 0) {
            parts << text;
            return parts;
        }
        parts << text.first(at);
        text = text.sliced(at + 1);
    }
}

QStringList examNames(QByteArrayView field) {
    QStringList names;
    const QList<QByteArrayView> tags = split(field, ' ');
    for (const Exam& exam : kExams) {
        if (tags.contains(exam.tag)) {
            names << QString::fromUtf16(exam.name);
        }
    }
    return names;
}

std::optional<WordInfo> parseLine(QByteArrayView line) {
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    const QList<QByteArrayView> f = split(line, '\t');
    if (f.size() != 6) {
        return std::nullopt;
    }
    WordInfo info;
    info.british = QString::fromUtf8(f[1]);
    info.american = QString::fromUtf8(f[2]);
    info.exams = examNames(f[3]);
    if (f[4].size() == 1 && f[4][0] >= '1' && f[4][0] <= '5') {
        info.collins = f[4][0] - '0';
    }
    info.oxford3000 = f[5] == "1";
    return info;
}

}  // namespace

std::optional<WordInfo> findWordInfo(const ReadAt& read, qint64 size, QByteArrayView key) {
    if (key.isEmpty() || key.contains('\t') || key.contains('\n') || size < kHeader.size() ||
        read(0, kHeader.size()) != kHeader) {
        return std::nullopt;
    }
    const qint64 body = kHeader.size();
    BlockReader blocks(read, size);
    const ReadAt cached = [&blocks](qint64 at, qint64 n) { return blocks(at, n); };
    const Search s(cached, size);
    // lo is always where a line begins; every line before it sorts below
    // key, the line at hi (when hi < size) at or above it.
    qint64 lo = body, hi = size;
    while (lo < hi) {
        const qint64 mid = lo + (hi - lo) / 2;
        const qint64 at = s.lineStartFrom(mid, body);
        if (at >= hi) {
            break;  // one line spans [mid, hi): walk the lines from lo
        }
        if (s.compareKey(at, key) < 0) {
            lo = s.lineStartFrom(at + 1, body);
        } else {
            hi = at;
        }
    }
    while (lo < size && lo <= hi) {
        const int c = s.compareKey(lo, key);
        if (c == 0) {
            return parseLine(s.lineAt(lo));
        }
        if (c > 0) {
            break;
        }
        lo = s.lineStartFrom(lo + 1, body);
    }
    return std::nullopt;
}

std::optional<WordInfo> findWordInfo(QByteArrayView file, QByteArrayView key) {
    const ReadAt read = [file](qint64 at, qint64 n) {
        if (at < 0 || at >= file.size() || n <= 0) {
            return QByteArray();
        }
        return file.sliced(at, qMin<qint64>(n, file.size() - at)).toByteArray();
    };
    return findWordInfo(read, file.size(), key);
}

std::optional<WordInfo> lookUpWordInfo(const QString& path, const QString& key) {
    QFile file;
    if (key.isEmpty() || !openRegularFile(file, path)) {
        return std::nullopt;
    }
    const ReadAt read = [&file](qint64 at, qint64 n) {
        if (!file.seek(at)) {
            return QByteArray();
        }
        return file.read(n);
    };
    return findWordInfo(read, file.size(), key.toUtf8());
}

QString wordMarks(const WordInfo& info) {
    QStringList parts;
    if (!info.exams.isEmpty()) {
        parts << info.exams.join(u' ');
    }
    if (info.collins > 0) {
        parts << QStringLiteral("柯林斯") + QString(info.collins, u'★') +
                     QString(5 - info.collins, u'☆');
    }
    if (info.oxford3000) {
        parts << QStringLiteral("牛津3000");
    }
    return parts.join(QStringLiteral("  "));
}

QString wordMarksExplained(const WordInfo& info) {
    QStringList lines;
    if (!info.exams.isEmpty()) {
        lines << QStringLiteral("考试词汇：") + info.exams.join(u'、');
    }
    if (info.collins > 0) {
        lines << QStringLiteral("柯林斯词典星级：%1 星（共 5 星，星越多越常用）").arg(info.collins);
    }
    if (info.oxford3000) {
        lines << QStringLiteral("牛津3000：牛津词典为学习者选出的 3000 个核心词之一");
    }
    return lines.join(u'\n');
}

}  // namespace worvel
