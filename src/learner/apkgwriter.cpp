// The .apkg package: collection.anki2 (an SQLite database in Anki's classic
// schema) and the sounds, in a zip written as it goes.

#include "wordbookexchange.h"

#include "sqlite.h"
#include "wordbookfields.h"
#include "zipwriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

namespace worvel {

namespace {

using wordbookfields::toHtml;

// The interface's own words.
const char* const kNoSqlite = "无法使用 SQLite，不能生成 Anki 卡组：%1";
// Every failure reported through failed() below uses this prefix, and %1 takes the reason.
const char* const kDeckFailed = "生成 Anki 卡组失败：%1";
// This deck name is used when the given name is empty or only spaces.
const char* const kDefaultDeck = "生词本";
// This is the note type's name as written into the models JSON.
const char* const kModelName = "Worvel 生词本";

// Anki's guid alphabet (base 91); the guid comes from the word, so the same
// word exported twice updates the note instead of duplicating it.
QString noteGuid(const QString& word) {
    static const char table[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&()*+,-./:;<=>?@[]^_`{|}~";
    // The fixed prefix and the UTF-8 word are hashed together, so the guid depends only on the
    // word's exact text, and "Word" and "word" get different guids.
    const QByteArray h = QCryptographicHash::hash("worvel word book\x1f" + word.toUtf8(), QCryptographicHash::Sha1);
    quint64 v = 0;
    // The first 8 hash bytes, read big-endian, make one 64-bit number.
    for (int i = 0; i < 8; ++i) v = (v << 8) | static_cast<quint8>(h[i]);
    QString out;
    // Digits come out least significant first and are prepended, so the string reads most
    // significant first, with no padding.
    while (v) {
        out.prepend(QLatin1Char(table[v % 91]));
        v /= 91;
    }
    // Only a number of zero leaves the loop with no digits, and "a" is the single digit for zero.
    return out.isEmpty() ? QStringLiteral("a") : out;
}

qint64 fieldChecksum(const QString& plain) {
    const QByteArray h = QCryptographicHash::hash(plain.toUtf8(), QCryptographicHash::Sha1).toHex();
    // The first 8 hex digits of the SHA-1 are read as a number, so the result fits in 32 bits and
    // is never negative; a hash starting 0000002a gives 42.
    return h.left(8).toLongLong(nullptr, 16);
}

// A media file name safe on every system Anki runs on, distinct for words
// that differ only in case or in characters the name cannot hold.
QString soundName(const QString& word) {
    // For example, "Don't stop" gives the slug "don-t-stop", and "café" gives "caf-", which is
    // trimmed below to "caf". A word written only in Chinese gives an empty slug and the name
    // worvel-<8 hex>.wav.
    QString slug;
    for (const QChar c : word) {
        // Only ASCII letters and digits are kept, in lower case, and each run of other characters
        // becomes a single hyphen.
        if (c.isLetterOrNumber() && c.unicode() < 128) slug += c.toLower();
        else if (!slug.endsWith(QLatin1Char('-'))) slug += QLatin1Char('-');
        // The slug stops at 40 characters, and the hash suffix keeps apart long words that share a
        // start.
        if (slug.size() >= 40) break;
    }
    while (slug.startsWith(QLatin1Char('-'))) slug.remove(0, 1);
    while (slug.endsWith(QLatin1Char('-'))) slug.chop(1);
    // The hash is taken of the original word, so words that lower to the same slug still get
    // distinct names.
    const QByteArray h = QCryptographicHash::hash(word.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    return QStringLiteral("worvel-") + (slug.isEmpty() ? QString() : slug + QLatin1Char('-')) +
           QString::fromLatin1(h) + QStringLiteral(".wav");
}

// These are the empty tables, created inside writeApkg's transaction. The INSERTs there give their
// values by position, so their column order must follow these definitions.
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

// This is one entry of the col row's decks JSON. writeApkg makes two, the Default deck with id 1
// and the named deck, and both point at options group 1 from dconfJson.
QJsonObject deckJson(qint64 id, const QString& name, qint64 modSecs) {
    return QJsonObject{
        {"id", id},           {"name", name},         {"desc", ""},          {"mod", modSecs},
        {"usn", -1},          {"collapsed", false},   {"dyn", 0},            {"conf", 1},
        {"extendNew", 10},    {"extendRev", 50},      {"newToday", QJsonArray{0, 0}},
        {"revToday", QJsonArray{0, 0}},               {"lrnToday", QJsonArray{0, 0}},
        {"timeToday", QJsonArray{0, 0}},
    };
}

// The single note type has one field object per name from wordbookfields::names(), numbered by
// position, and one card template.
QJsonObject modelJson(qint64 id, qint64 deckId, qint64 modSecs) {
    QJsonArray flds;
    const QStringList& names = wordbookfields::names();
    for (int i = 0; i < names.size(); ++i) {
        flds << QJsonObject{{"name", names[i]},          {"ord", i},     {"sticky", false}, {"rtl", false},
                            {"font", "Arial"},          {"size", 20},   {"media", QJsonArray{}}};
    }
    // The template looks fields up by name, so word, phonetics, explanation, example and source
    // must all be among names().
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
    // sortf 0 sorts by the first field, and did sends new notes of this type to the exported deck.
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

// The deck options are keyed "1", which is the id that deckJson's conf refers to.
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

// This gives single-line JSON text, as stored in the col row's text columns.
QByteArray compact(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

}  // namespace

// Returns true only after the zip is finished and the save file committed. On any false return,
// error (when given) holds a message, and path is not replaced, since QSaveFile only replaces it
// on commit.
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
    // The database is built as a real file in a temporary directory and then read back into the
    // zip. The directory is removed when work goes out of scope.
    QTemporaryDir work;
    if (!work.isValid()) {
        return failed(work.errorString());
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error) *error = wordbookfields::cannotWrite(path, out.errorString());
        return false;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Members are written to out as they are added, so the sounds are never all held in memory at
    // once.
    ZipWriter zip(out, now);
    auto writeFailed = [&]() {
        out.cancelWriting();
        // Running past the zip writer's size limit is reported separately from disk errors.
        if (zip.tooBig()) return failed(QStringLiteral("卡组超过 4 GB 或文件太多"));
        if (error) *error = wordbookfields::cannotWrite(path, out.errorString());
        return false;
    };

    // Sounds first, one at a time, straight into the zip.
    QJsonObject media;
    QHash<QString, QString> soundOf;  // word -> media file name
    if (sound) {
        // Each distinct word's sound is asked for once, and repeated words are skipped through
        // soundOf.
        for (const WordBookEntry& e : entries) {
            if (soundOf.contains(e.word)) continue;
            const QByteArray wav = sound(e.word);
            // The word is recorded as empty before the check, so a word whose sound came back
            // empty is not asked for again.
            soundOf.insert(e.word, QString());
            if (wav.isEmpty()) continue;
            // Members are named 0, 1, 2 and so on. media gains one entry per added sound, so its
            // size is the next free number.
            const QString member = QString::number(media.size());
            const QString name = soundName(e.word);
            if (!zip.add(member, wav)) return writeFailed();
            // media maps each numbered member to its real file name, as Anki's media manifest
            // expects.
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
        // Ids come from the export time in milliseconds: the deck takes ms, the model ms + 1, and
        // the notes ms + position, each in its own table.
        const qint64 deckId = ms;
        const qint64 modelId = ms + 1;
        const QString deck = deckName.trimmed().isEmpty() ? QString::fromUtf8(kDefaultDeck) : deckName.trimmed();
        // nextPos is above every due position the cards below use, because those positions count
        // distinct words only.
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

        // DELETE journal mode leaves no side files, so collection.anki2 alone holds everything.
        // All inserts run in one transaction, ended by COMMIT below.
        if (!db.exec("PRAGMA journal_mode=DELETE; BEGIN;") || !db.exec(kSchema)) return failed(db.error());
        {
            // The col row has id 1, ver 11, zero dty, usn and ls, and tags '{}'. crt, mod, scm and
            // the four JSON columns are bound.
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
            // Equal words give equal guids, so only the first entry for a repeated word is kept.
            if (guids.contains(guid)) continue;  // one note per word, as Anki would keep it
            guids.insert(guid);
            // position counts kept notes from 1. It becomes the note id's offset and the card's
            // due.
            ++position;
            QString phonetics = toHtml(e.phonetic);
            const QString file = soundOf.value(e.word);
            // The sound tag is appended to the phonetics field, after a space when there is
            // phonetic text, as in "/wɜːd/ [sound:worvel-word-….wav]".
            if (!file.isEmpty()) {
                phonetics += (phonetics.isEmpty() ? QString() : QStringLiteral(" ")) +
                             QStringLiteral("[sound:%1]").arg(file);
            }
            const QStringList fields{toHtml(e.word), phonetics, toHtml(e.explanation), toHtml(e.example),
                                     toHtml(e.source)};
            const qint64 noteId = ms + position;
            // The fixed columns are usn -1, no tags, flags 0 and empty data. sfld is the plain
            // word, and csum is its checksum.
            sql::Statement note(db, "INSERT INTO notes VALUES(?,?,?,?,-1,'',?,?,?,0,'')");
            note.bind(1, noteId).bind(2, guid).bind(3, modelId).bind(4, secs)
                .bind(5, fields.join(QChar(0x1f))).bind(6, e.word).bind(7, fieldChecksum(e.word));
            if (!note.run()) return failed(db.error());
            // Each note gets one card whose id equals the note's. ord 0 is the only template, type
            // and queue are 0, due is the position, and the rest are zeros.
            sql::Statement card(db, "INSERT INTO cards VALUES(?,?,?,0,?,-1,0,0,?,0,0,0,0,0,0,0,0,'')");
            card.bind(1, noteId).bind(2, noteId).bind(3, deckId).bind(4, secs).bind(5, position);
            if (!card.run()) return failed(db.error());
        }
        if (!db.exec("COMMIT;")) return failed(db.error());
        db.close();
    }
    QFile collection(dbPath);
    if (!collection.open(QIODevice::ReadOnly)) return failed(collection.errorString());
    // The finished database is added whole, after the sounds.
    if (!zip.add(QStringLiteral("collection.anki2"), collection.readAll())) return writeFailed();
    // The media manifest goes last, once every sound has its number; with no sounds it is the
    // empty object {}.
    if (!zip.add(QStringLiteral("media"), QJsonDocument(media).toJson(QJsonDocument::Compact))) return writeFailed();
    if (!zip.finish() || !out.commit()) return writeFailed();
    return true;
}

}  // namespace worvel
