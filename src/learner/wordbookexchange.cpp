#include "wordbookexchange.h"

#include "sqlite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <array>

namespace worvel {

namespace {

// The interface's own words.
const char* const kCannotWrite = "无法写入文件 %1：%2";
const char* const kCannotOpen = "无法打开文件 %1：%2";
const char* const kNotText = "%1 不是文本文件（里面有二进制内容），无法导入。";
const char* const kTooBig = "文件 %1 太大（超过 %2 MB），不像是生词本导出的文本文件。";
const char* const kNoWords = "文件 %1 里没有找到可以导入的单词。";
const char* const kNoSqlite = "无法使用 SQLite，不能生成 Anki 卡组：%1";
const char* const kDeckFailed = "生成 Anki 卡组失败：%1";
const char* const kDefaultDeck = "生词本";
const char* const kModelName = "Worvel 生词本";

// A text import larger than this is not a word book: refusing it keeps a
// mistaken pick (a video, a disk image) from filling memory.
constexpr qint64 kMaxImportBytes = 64LL * 1024 * 1024;

const QStringList& fieldNames() {
    static const QStringList names{QStringLiteral("word"), QStringLiteral("phonetics"),
                                   QStringLiteral("explanation"), QStringLiteral("example"),
                                   QStringLiteral("source")};
    return names;
}

QStringList fieldsOf(const WordBookEntry& e) {
    return {e.word, e.phonetic, e.explanation, e.example, e.source};
}

// Field text as HTML: entities for the characters HTML and the text
// format's quoting give meaning to, <br> for line breaks. No tab, line
// break or double quote is left, so a row never needs quoting.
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
        default: out += c;
        }
    }
    return out;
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
            *error = QString::fromUtf8(kCannotWrite).arg(QDir::toNativeSeparators(path), f.errorString());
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
                   fieldNames().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const WordBookEntry& e : entries) {
        QStringList row;
        for (const QString& f : fieldsOf(e)) {
            row << toHtml(f);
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
    QByteArray bytes = f.read(kMaxImportBytes + 1);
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
        const int k = static_cast<int>(fieldNames().indexOf(name));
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
        return header.html ? fromHtml(row[column]) : row[column];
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

// ---- .apkg -------------------------------------------------------------------

namespace {

quint32 crc32(const QByteArray& data) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : data) c = table[(c ^ static_cast<quint8>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void put16(QByteArray& b, quint16 v) {
    b += char(v & 0xFF);
    b += char(v >> 8);
}
void put32(QByteArray& b, quint32 v) {
    put16(b, quint16(v & 0xFFFF));
    put16(b, quint16(v >> 16));
}

// A zip of stored (uncompressed) members, written as it goes so that sounds
// for thousands of words are never all in memory at once.
class ZipWriter {
public:
    explicit ZipWriter(QIODevice& out, const QDateTime& when) : out_(out) {
        const QDateTime t = when.toLocalTime();
        const QDate d = t.date();
        const int year = std::clamp(d.year(), 1980, 2107);
        time_ = quint16((t.time().hour() << 11) | (t.time().minute() << 5) | (t.time().second() / 2));
        date_ = quint16(((year - 1980) << 9) | (d.month() << 5) | d.day());
    }
    bool add(const QString& name, const QByteArray& data) {
        // Members and offsets must fit the classic (non-64) format.
        if (data.size() >= 0xFFFFFFFFLL || offset_ + data.size() + 1024 >= 0xFFFFFFFFLL) {
            tooBig_ = true;
            return false;
        }
        const QByteArray n = name.toUtf8();
        const quint32 crc = crc32(data);
        QByteArray h;
        put32(h, 0x04034b50);
        put16(h, 20);         // version needed
        put16(h, 1u << 11);   // names are UTF-8
        put16(h, 0);          // stored
        put16(h, time_);
        put16(h, date_);
        put32(h, crc);
        put32(h, quint32(data.size()));
        put32(h, quint32(data.size()));
        put16(h, quint16(n.size()));
        put16(h, 0);
        h += n;
        if (out_.write(h) != h.size() || out_.write(data) != data.size()) return false;

        QByteArray c;
        put32(c, 0x02014b50);
        put16(c, 20);  // made by
        put16(c, 20);
        put16(c, 1u << 11);
        put16(c, 0);
        put16(c, time_);
        put16(c, date_);
        put32(c, crc);
        put32(c, quint32(data.size()));
        put32(c, quint32(data.size()));
        put16(c, quint16(n.size()));
        put16(c, 0);
        put16(c, 0);
        put16(c, 0);
        put16(c, 0);
        put32(c, 0);
        put32(c, quint32(offset_));
        c += n;
        central_ += c;
        offset_ += h.size() + data.size();
        ++count_;
        return true;
    }
    bool finish() {
        if (count_ > 0xFFFF) {
            tooBig_ = true;
            return false;
        }
        QByteArray e;
        put32(e, 0x06054b50);
        put16(e, 0);
        put16(e, 0);
        put16(e, quint16(count_));
        put16(e, quint16(count_));
        put32(e, quint32(central_.size()));
        put32(e, quint32(offset_));
        put16(e, 0);
        return out_.write(central_) == central_.size() && out_.write(e) == e.size();
    }
    bool tooBig() const { return tooBig_; }

private:
    QIODevice& out_;
    quint16 time_ = 0, date_ = 0;
    QByteArray central_;
    qint64 offset_ = 0;
    int count_ = 0;
    bool tooBig_ = false;
};

// Anki's guid alphabet (base 91); the guid comes from the word, so the same
// word exported twice updates the note instead of duplicating it.
QString noteGuid(const QString& word) {
    static const char table[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&()*+,-./:;<=>?@[]^_`{|}~";
    const QByteArray h = QCryptographicHash::hash("worvel word book\x1f" + word.toUtf8(), QCryptographicHash::Sha1);
    quint64 v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | static_cast<quint8>(h[i]);
    QString out;
    while (v) {
        out.prepend(QLatin1Char(table[v % 91]));
        v /= 91;
    }
    return out.isEmpty() ? QStringLiteral("a") : out;
}

qint64 fieldChecksum(const QString& plain) {
    const QByteArray h = QCryptographicHash::hash(plain.toUtf8(), QCryptographicHash::Sha1).toHex();
    return h.left(8).toLongLong(nullptr, 16);
}

// A media file name safe on every system Anki runs on, distinct for words
// that differ only in case or in characters the name cannot hold.
QString soundName(const QString& word) {
    QString slug;
    for (const QChar c : word) {
        if (c.isLetterOrNumber() && c.unicode() < 128) slug += c.toLower();
        else if (!slug.endsWith(QLatin1Char('-'))) slug += QLatin1Char('-');
        if (slug.size() >= 40) break;
    }
    while (slug.startsWith(QLatin1Char('-'))) slug.remove(0, 1);
    while (slug.endsWith(QLatin1Char('-'))) slug.chop(1);
    const QByteArray h = QCryptographicHash::hash(word.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    return QStringLiteral("worvel-") + (slug.isEmpty() ? QString() : slug + QLatin1Char('-')) +
           QString::fromLatin1(h) + QStringLiteral(".wav");
}

const char* const kSchema = R"SQL(
CREATE TABLE col (
    id              integer primary key,
    crt             integer not null,
    mod             integer not null,
    scm             integer not null,
    ver             integer not null,
    dty             integer not null,
    usn             integer not null,
    ls              integer not null,
    conf            text not null,
    models          text not null,
    decks           text not null,
    dconf           text not null,
    tags            text not null
);
CREATE TABLE notes (
    id              integer primary key,
    guid            text not null,
    mid             integer not null,
    mod             integer not null,
    usn             integer not null,
    tags            text not null,
    flds            text not null,
    sfld            integer not null,
    csum            integer not null,
    flags           integer not null,
    data            text not null
);
CREATE TABLE cards (
    id              integer primary key,
    nid             integer not null,
    did             integer not null,
    ord             integer not null,
    mod             integer not null,
    usn             integer not null,
    type            integer not null,
    queue           integer not null,
    due             integer not null,
    ivl             integer not null,
    factor          integer not null,
    reps            integer not null,
    lapses          integer not null,
    left            integer not null,
    odue            integer not null,
    odid            integer not null,
    flags           integer not null,
    data            text not null
);
CREATE TABLE revlog (
    id              integer primary key,
    cid             integer not null,
    usn             integer not null,
    ease            integer not null,
    ivl             integer not null,
    lastIvl         integer not null,
    factor          integer not null,
    time            integer not null,
    type            integer not null
);
CREATE TABLE graves (
    usn             integer not null,
    oid             integer not null,
    type            integer not null
);
CREATE INDEX ix_notes_usn on notes (usn);
CREATE INDEX ix_cards_usn on cards (usn);
CREATE INDEX ix_revlog_usn on revlog (usn);
CREATE INDEX ix_cards_nid on cards (nid);
CREATE INDEX ix_cards_sched on cards (did, queue, due);
CREATE INDEX ix_revlog_cid on revlog (cid);
CREATE INDEX ix_notes_csum on notes (csum);
)SQL";

QJsonObject deckJson(qint64 id, const QString& name, qint64 modSecs) {
    return QJsonObject{
        {"id", id},           {"name", name},         {"desc", ""},          {"mod", modSecs},
        {"usn", -1},          {"collapsed", false},   {"dyn", 0},            {"conf", 1},
        {"extendNew", 10},    {"extendRev", 50},      {"newToday", QJsonArray{0, 0}},
        {"revToday", QJsonArray{0, 0}},               {"lrnToday", QJsonArray{0, 0}},
        {"timeToday", QJsonArray{0, 0}},
    };
}

QJsonObject modelJson(qint64 id, qint64 deckId, qint64 modSecs) {
    QJsonArray flds;
    for (int i = 0; i < fieldNames().size(); ++i) {
        flds << QJsonObject{{"name", fieldNames()[i]}, {"ord", i},     {"sticky", false}, {"rtl", false},
                            {"font", "Arial"},          {"size", 20},   {"media", QJsonArray{}}};
    }
    const QJsonObject tmpl{
        {"name", "Card 1"},
        {"ord", 0},
        {"qfmt", "<div class=word>{{word}}</div>\n<div class=phonetics>{{phonetics}}</div>"},
        {"afmt", "{{FrontSide}}\n\n<hr id=answer>\n\n<div class=explanation>{{explanation}}</div>\n"
                 "<div class=example>{{example}}</div>\n<div class=source>{{source}}</div>"},
        {"did", QJsonValue::Null},
        {"bqfmt", ""},
        {"bafmt", ""},
    };
    return QJsonObject{
        {"id", id},
        {"name", QString::fromUtf8(kModelName)},
        {"type", 0},
        {"mod", modSecs},
        {"usn", -1},
        {"sortf", 0},
        {"did", deckId},
        {"tmpls", QJsonArray{tmpl}},
        {"flds", flds},
        {"css", ".card {\n font-family: arial;\n font-size: 20px;\n text-align: center;\n color: black;\n"
                " background-color: white;\n}\n.word { font-size: 28px; }\n.source { color: gray; font-size: 14px; }\n"},
        {"latexPre", "\\documentclass[12pt]{article}\n\\special{papersize=3in,5in}\n\\usepackage[utf8]{inputenc}\n"
                     "\\usepackage{amssymb,amsmath}\n\\pagestyle{empty}\n\\setlength{\\parindent}{0in}\n"
                     "\\begin{document}\n"},
        {"latexPost", "\\end{document}"},
        {"tags", QJsonArray{}},
        {"vers", QJsonArray{}},
        {"req", QJsonArray{QJsonArray{0, "any", QJsonArray{0, 1}}}},
    };
}

QJsonObject dconfJson() {
    return QJsonObject{
        {"1", QJsonObject{
                  {"id", 1}, {"name", "Default"}, {"mod", 0}, {"usn", 0}, {"maxTaken", 60},
                  {"autoplay", true}, {"replayq", true}, {"timer", 0},
                  {"new", QJsonObject{{"perDay", 20}, {"delays", QJsonArray{1, 10}}, {"separate", true},
                                      {"ints", QJsonArray{1, 4, 7}}, {"initialFactor", 2500},
                                      {"bury", true}, {"order", 1}}},
                  {"rev", QJsonObject{{"perDay", 100}, {"fuzz", 0.05}, {"ivlFct", 1}, {"maxIvl", 36500},
                                      {"ease4", 1.3}, {"bury", true}, {"minSpace", 1}}},
                  {"lapse", QJsonObject{{"leechFails", 8}, {"minInt", 1}, {"delays", QJsonArray{10}},
                                        {"leechAction", 0}, {"mult", 0}}},
              }},
    };
}

QByteArray compact(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

}  // namespace

bool writeApkg(const QString& path, const QString& deckName, const QList<WordBookEntry>& entries,
               const std::function<QByteArray(const QString& word)>& sound, QString* error) {
    auto failed = [&](const QString& why) {
        if (error) *error = QString::fromUtf8(kDeckFailed).arg(why);
        return false;
    };
    QString why;
    if (!sql::load(&why)) {
        if (error) *error = QString::fromUtf8(kNoSqlite).arg(why);
        return false;
    }
    QTemporaryDir work;
    if (!work.isValid()) {
        return failed(work.errorString());
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error) *error = QString::fromUtf8(kCannotWrite).arg(QDir::toNativeSeparators(path), out.errorString());
        return false;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    ZipWriter zip(out, now);
    auto writeFailed = [&]() {
        out.cancelWriting();
        if (zip.tooBig()) return failed(QStringLiteral("卡组超过 4 GB 或文件太多"));
        if (error) *error = QString::fromUtf8(kCannotWrite).arg(QDir::toNativeSeparators(path), out.errorString());
        return false;
    };

    // Sounds first, one at a time, straight into the zip.
    QJsonObject media;
    QHash<QString, QString> soundOf;  // word -> media file name
    if (sound) {
        for (const WordBookEntry& e : entries) {
            if (soundOf.contains(e.word)) continue;
            const QByteArray wav = sound(e.word);
            soundOf.insert(e.word, QString());
            if (wav.isEmpty()) continue;
            const QString member = QString::number(media.size());
            const QString name = soundName(e.word);
            if (!zip.add(member, wav)) return writeFailed();
            media.insert(member, name);
            soundOf[e.word] = name;
        }
    }

    const QString dbPath = work.filePath(QStringLiteral("collection.anki2"));
    {
        sql::Database db;
        if (!db.open(dbPath, true)) return failed(db.error());
        const qint64 ms = now.toMSecsSinceEpoch();
        const qint64 secs = ms / 1000;
        const qint64 deckId = ms;
        const qint64 modelId = ms + 1;
        const QString deck = deckName.trimmed().isEmpty() ? QString::fromUtf8(kDefaultDeck) : deckName.trimmed();
        const QJsonObject conf{{"nextPos", entries.size() + 1}, {"estTimes", true}, {"activeDecks", QJsonArray{1}},
                               {"sortType", "noteFld"}, {"timeLim", 0}, {"sortBackwards", false},
                               {"addToCur", true}, {"curDeck", 1}, {"newBury", true}, {"newSpread", 0},
                               {"dueCounts", true}, {"curModel", QString::number(modelId)},
                               {"collapseTime", 1200}};
        QJsonObject decks{{"1", deckJson(1, QStringLiteral("Default"), secs)},
                          {QString::number(deckId), deckJson(deckId, deck, secs)}};
        const QJsonObject models{{QString::number(modelId), modelJson(modelId, deckId, secs)}};
        // The day the collection starts, for Anki's day counting.
        const qint64 crt = QDateTime(now.toLocalTime().date(), QTime(0, 0)).toSecsSinceEpoch();

        if (!db.exec("PRAGMA journal_mode=DELETE; BEGIN;") || !db.exec(kSchema)) return failed(db.error());
        {
            sql::Statement col(db, "INSERT INTO col VALUES(1,?,?,?,11,0,0,0,?,?,?,?,'{}')");
            col.bind(1, crt).bind(2, ms).bind(3, ms)
                .bind(4, QString::fromUtf8(compact(conf))).bind(5, QString::fromUtf8(compact(models)))
                .bind(6, QString::fromUtf8(compact(decks))).bind(7, QString::fromUtf8(compact(dconfJson())));
            if (!col.run()) return failed(db.error());
        }
        qint64 position = 0;
        QSet<QString> guids;
        for (const WordBookEntry& e : entries) {
            const QString guid = noteGuid(e.word);
            if (guids.contains(guid)) continue;  // one note per word, as Anki would keep it
            guids.insert(guid);
            ++position;
            QString phonetics = toHtml(e.phonetic);
            const QString file = soundOf.value(e.word);
            if (!file.isEmpty()) {
                phonetics += (phonetics.isEmpty() ? QString() : QStringLiteral(" ")) +
                             QStringLiteral("[sound:%1]").arg(file);
            }
            const QStringList fields{toHtml(e.word), phonetics, toHtml(e.explanation), toHtml(e.example),
                                     toHtml(e.source)};
            const qint64 noteId = ms + position;
            sql::Statement note(db, "INSERT INTO notes VALUES(?,?,?,?,-1,'',?,?,?,0,'')");
            note.bind(1, noteId).bind(2, guid).bind(3, modelId).bind(4, secs)
                .bind(5, fields.join(QChar(0x1f))).bind(6, e.word).bind(7, fieldChecksum(e.word));
            if (!note.run()) return failed(db.error());
            sql::Statement card(db, "INSERT INTO cards VALUES(?,?,?,0,?,-1,0,0,?,0,0,0,0,0,0,0,0,'')");
            card.bind(1, noteId).bind(2, noteId).bind(3, deckId).bind(4, secs).bind(5, position);
            if (!card.run()) return failed(db.error());
        }
        if (!db.exec("COMMIT;")) return failed(db.error());
        db.close();
    }
    QFile collection(dbPath);
    if (!collection.open(QIODevice::ReadOnly)) return failed(collection.errorString());
    if (!zip.add(QStringLiteral("collection.anki2"), collection.readAll())) return writeFailed();
    if (!zip.add(QStringLiteral("media"), QJsonDocument(media).toJson(QJsonDocument::Compact))) return writeFailed();
    if (!zip.finish() || !out.commit()) return writeFailed();
    return true;
}

}  // namespace worvel
