// The word book's text formats (Anki's tab text both ways, CSV for
// spreadsheets) and the HTML both they and the .apkg package write; the
// package itself is in apkgwriter.cpp.

#include "wordbookexchange.h"

#include "wordbookfields.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

namespace worvel {

namespace wordbookfields {

namespace {

// The interface's own words.
const char* const kCannotWrite = "无法写入文件 %1：%2";

}  // namespace

const QStringList& names() {
    static const QStringList names{QStringLiteral("word"), QStringLiteral("phonetics"),
                                   QStringLiteral("explanation"), QStringLiteral("example"),
                                   QStringLiteral("source")};
    return names;
}

QString toHtml(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\t': out += QLatin1String("&#9;"); break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
            out += QLatin1String("<br>");
            break;
        case '\n': out += QLatin1String("<br>"); break;
        case 0: break;  // a NUL would make the file look binary to every reader
        default: out += c;
        }
    }
    return out;
}

QString cannotWrite(const QString& path, const QString& why) {
    return QString::fromUtf8(kCannotWrite).arg(QDir::toNativeSeparators(path), why);
}

}  // namespace wordbookfields

namespace {

using wordbookfields::toHtml;

// The interface's own words.
const char* const kCannotOpen = "无法打开文件 %1：%2";
const char* const kNotText = "%1 不是文本文件（里面有二进制内容），无法导入。";
const char* const kTooBig = "文件 %1 太大（超过 %2 MB），不像是生词本导出的文本文件。";
const char* const kNoWords = "文件 %1 里没有找到可以导入的单词。";

// A text import larger than this is not a word book: refusing it keeps a
// mistaken pick (a video, a disk image) from filling memory.
constexpr qint64 kMaxImportBytes = 64LL * 1024 * 1024;

QStringList fieldsOf(const WordBookEntry& e) {
    return {e.word, e.phonetic, e.explanation, e.example, e.source};
}

QString decodeEntities(const QString& s) {
    if (!s.contains(QLatin1Char('&'))) {
        return s;
    }
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},  {QStringLiteral("nbsp"), QString(QChar(0xA0))},
    };
    QString out;
    out.reserve(s.size());
    qsizetype i = 0;
    while (i < s.size()) {
        if (s[i] != QLatin1Char('&')) {
            out += s[i++];
            continue;
        }
        const qsizetype semi = s.indexOf(QLatin1Char(';'), i + 1);
        if (semi < 0 || semi - i > 12) {
            out += s[i++];
            continue;
        }
        const QString name = s.mid(i + 1, semi - i - 1);
        QString replacement;
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = (name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X')))
                                  ? name.mid(2).toUInt(&ok, 16)
                                  : name.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
                const char32_t cp = code;
                replacement = QString::fromUcs4(&cp, 1);
            }
        } else {
            replacement = named.value(name);
        }
        if (replacement.isNull()) {
            out += s[i++];
            continue;
        }
        out += replacement;
        i = semi + 1;
    }
    return out;
}

// HTML back to the text the word book keeps: line-break tags become line
// breaks, other tags (from notes made in Anki) are dropped, entities decoded.
QString fromHtml(const QString& html) {
    static const QRegularExpression br(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression blockEnd(QStringLiteral("</(div|p|li)\\s*>"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("</?[A-Za-z][^<>]*>"));
    static const QRegularExpression lastBlockEnd(QStringLiteral("</(div|p|li)\\s*>\\s*$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    QString s = html;
    if (s.contains(QLatin1Char('<'))) {
        // The break a closing block leaves at the very end is layout, not text.
        const bool blockAtEnd = s.contains(lastBlockEnd);
        s.replace(br, QStringLiteral("\n"));
        s.replace(blockEnd, QStringLiteral("\n"));
        s.replace(tag, QString());
        if (blockAtEnd && s.endsWith(QLatin1Char('\n'))) {
            s.chop(1);
        }
    }
    return decodeEntities(s);
}

bool saveWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error) {
            *error = wordbookfields::cannotWrite(path, f.errorString());
        }
        return false;
    }
    return true;
}

// ---- CSV -----------------------------------------------------------------

QString csvField(QString s) {
    // A spreadsheet runs a cell that starts like a formula; a leading
    // apostrophe makes it plain text there.
    if (!s.isEmpty() && QStringLiteral("=+-@\t\r").contains(s[0])) {
        s.prepend(QLatin1Char('\''));
    }
    if (s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n')) ||
        s.contains(QLatin1Char('\r')) || s.startsWith(QLatin1Char(' ')) || s.endsWith(QLatin1Char(' '))) {
        s.replace(QLatin1String("\""), QLatin1String("\"\""));
        return QLatin1Char('"') + s + QLatin1Char('"');
    }
    return s;
}

// ---- text import -----------------------------------------------------------

struct TextHeader {
    QChar separator = QLatin1Char('\t');
    bool html = true;
    QStringList columns;
    QSet<int> skipColumns;  // 0-based: guid, note type, deck, tags
};

QChar separatorFrom(const QString& v) {
    const QString s = v.trimmed().toLower();
    if (s == QLatin1String("tab")) return QLatin1Char('\t');
    if (s == QLatin1String("comma")) return QLatin1Char(',');
    if (s == QLatin1String("semicolon")) return QLatin1Char(';');
    if (s == QLatin1String("space")) return QLatin1Char(' ');
    if (s == QLatin1String("pipe")) return QLatin1Char('|');
    if (s == QLatin1String("colon")) return QLatin1Char(':');
    if (v.size() == 1) return v[0];
    return {};
}

// Splits rows the way Anki's reader does: a field that starts with a double
// quote runs to the closing quote ("" inside is one quote) and may span
// lines. A quote never closed is taken literally, so one stray quote costs
// one line, not the rest of the file.
QList<QStringList> splitRows(const QString& text, qsizetype pos, QChar sep) {
    QList<QStringList> rows;
    const qsizetype n = text.size();
    while (pos < n) {
        const qsizetype rowStart = pos;
        QStringList fields;
        QString field;
        bool literalQuotes = false;
        bool done = false;
        while (!done) {
            if (!literalQuotes && pos < n && text[pos] == QLatin1Char('"') && field.isEmpty()) {
                qsizetype q = pos + 1;
                QString quoted;
                bool closed = false;
                while (q < n) {
                    if (text[q] == QLatin1Char('"')) {
                        if (q + 1 < n && text[q + 1] == QLatin1Char('"')) {
                            quoted += QLatin1Char('"');
                            q += 2;
                            continue;
                        }
                        closed = true;
                        ++q;
                        break;
                    }
                    quoted += text[q++];
                }
                if (!closed) {
                    // Start the row again, reading quotes as plain text.
                    pos = rowStart;
                    fields.clear();
                    field.clear();
                    literalQuotes = true;
                    continue;
                }
                field = quoted;
                pos = q;
                // Text after the closing quote belongs to the same field.
                while (pos < n && text[pos] != sep && text[pos] != QLatin1Char('\n') && text[pos] != QLatin1Char('\r')) {
                    field += text[pos++];
                }
            }
            while (pos < n && text[pos] != sep && text[pos] != QLatin1Char('\n') && text[pos] != QLatin1Char('\r')) {
                field += text[pos++];
            }
            fields << field;
            field.clear();
            if (pos < n && text[pos] == sep) {
                ++pos;
                continue;
            }
            if (pos < n && text[pos] == QLatin1Char('\r')) ++pos;
            if (pos < n && text[pos] == QLatin1Char('\n')) ++pos;
            done = true;
        }
        // Blank lines separate nothing; they are neither rows nor faults.
        if (!(fields.size() == 1 && fields[0].trimmed().isEmpty())) {
            rows << fields;
        }
    }
    return rows;
}

}  // namespace

bool writeAnkiText(const QString& path, const QList<WordBookEntry>& entries, QString* error) {
    QString text = QStringLiteral("#separator:tab\n#html:true\n#columns:") +
                   wordbookfields::names().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const WordBookEntry& e : entries) {
        QStringList row;
        for (const QString& f : fieldsOf(e)) {
            row << toHtml(f);
        }
        // A line starting with # is a header or a comment to Anki's reader.
        if (row[0].startsWith(QLatin1Char('#'))) {
            row[0].replace(0, 1, QStringLiteral("&#35;"));
        }
        text += row.join(QLatin1Char('\t'));
        text += QLatin1Char('\n');
    }
    return saveWhole(path, text.toUtf8(), error);
}

bool writeCsv(const QString& path, const QList<WordBookEntry>& entries, QString* error) {
    QString text = QStringLiteral("单词,音标,释义,例句,来源,加入时间\r\n");
    for (const WordBookEntry& e : entries) {
        QStringList row;
        for (const QString& f : fieldsOf(e)) {
            row << csvField(f);
        }
        row << (e.added.isValid() ? e.added.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                  : QString());
        text += row.join(QLatin1Char(','));
        text += QLatin1String("\r\n");
    }
    return saveWhole(path, QByteArray("\xEF\xBB\xBF") + text.toUtf8(), error);
}

WordBookImport readAnkiText(const QString& path) {
    WordBookImport result;
    const QString shown = QDir::toNativeSeparators(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        result.error = QString::fromUtf8(kCannotOpen).arg(shown, f.errorString());
        return result;
    }
    if (f.size() > kMaxImportBytes) {
        result.error = QString::fromUtf8(kTooBig).arg(shown).arg(kMaxImportBytes / (1024 * 1024));
        return result;
    }
    // Sized by the file, not by the limit: a buffer of the limit's size
    // for every small list would be wasted.
    QByteArray bytes = f.read(f.size() + 1);
    while (bytes.size() <= kMaxImportBytes) {  // a file still growing, or a pipe
        const QByteArray more = f.read(1 << 16);
        if (more.isEmpty()) break;
        bytes += more;
    }
    if (bytes.size() > kMaxImportBytes) {
        result.error = QString::fromUtf8(kTooBig).arg(shown).arg(kMaxImportBytes / (1024 * 1024));
        return result;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    if (bytes.contains('\0')) {
        result.error = QString::fromUtf8(kNotText).arg(shown);
        return result;
    }
    // Anki writes UTF-8; a list kept by hand on a Chinese system may be GBK.
    QString text;
    {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(bytes);
        if (utf8.hasError()) {
            QStringDecoder gb("GB18030", QStringDecoder::Flag::Stateless);
            text = gb.isValid() ? QString(gb.decode(bytes)) : text;
        }
    }

    TextHeader header;
    QString columnsLine;
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == QLatin1Char('#')) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), pos);
        if (end < 0) end = text.size();
        QString line = text.mid(pos + 1, end - pos - 1);
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        pos = end + 1;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            continue;  // a comment
        }
        const QString key = line.left(colon).trimmed().toLower();
        const QString value = line.mid(colon + 1);
        if (key == QLatin1String("separator")) {
            const QChar sep = separatorFrom(value);
            if (!sep.isNull()) {
                header.separator = sep;
            }
        } else if (key == QLatin1String("html")) {
            header.html = value.trimmed().toLower() != QLatin1String("false");
        } else if (key == QLatin1String("columns")) {
            columnsLine = value;
        } else if (key.endsWith(QLatin1String(" column"))) {
            // Anki's own export: guid, notetype, deck and tags columns.
            bool ok = false;
            const int column = value.trimmed().toInt(&ok);
            if (ok && column >= 1) header.skipColumns.insert(column - 1);
        }
    }

    if (!columnsLine.isNull()) {
        // #columns may come before #separator: split it with the final one.
        header.columns = columnsLine.split(header.separator);
    }
    const QList<QStringList> rows = splitRows(text, std::min(pos, text.size()), header.separator);
    // Which column holds which field: by name when #columns names ours,
    // otherwise in order once Anki's bookkeeping columns are set aside.
    QList<int> source(5, -1);
    bool byName = false;
    for (int c = 0; c < header.columns.size(); ++c) {
        QString name = header.columns[c].trimmed().toLower();
        if (name == QLatin1String("phonetic")) name = QStringLiteral("phonetics");
        const int k = static_cast<int>(wordbookfields::names().indexOf(name));
        if (k >= 0 && source[k] < 0) {
            source[k] = c;
            byName = true;
        }
    }
    auto fieldAt = [&](const QStringList& row, int k) -> QString {
        int column = -1;
        if (byName) {
            column = source[k];
        } else {
            int seen = -1;
            for (int c = 0; c < row.size(); ++c) {
                if (header.skipColumns.contains(c)) continue;
                if (++seen == k) {
                    column = c;
                    break;
                }
            }
        }
        if (column < 0 || column >= row.size()) return {};
        // Line breaks inside quoted fields are kept, as LF like the rest.
        QString value = row[column];
        if (value.contains(QLatin1Char('\r'))) {
            value.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            value.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        }
        return header.html ? fromHtml(value) : value;
    };
    for (const QStringList& row : rows) {
        WordBookEntry e;
        e.word = fieldAt(row, 0).trimmed();
        if (e.word.isEmpty() || e.word.contains(QLatin1Char('\n'))) {
            ++result.skippedLines;
            continue;
        }
        e.phonetic = fieldAt(row, 1);
        e.explanation = fieldAt(row, 2);
        e.example = fieldAt(row, 3);
        e.source = fieldAt(row, 4);
        result.entries << e;
    }
    if (result.entries.isEmpty()) {
        result.error = QString::fromUtf8(kNoWords).arg(shown);
    }
    return result;
}

}  // namespace worvel
