#pragma once
// Taking the word book to other programs and back: Anki's text import
// format, a spreadsheet CSV and an Anki package (.apkg). Files are written
// whole and atomically; a failed write leaves the old file alone.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace worvel {

struct WordBookEntry {
    QString word, phonetic, explanation, example, source;
    QDateTime added;
};

// Anki's documented text import: UTF-8, "#separator:tab", "#html:true",
// "#columns:..." header lines, fields word, phonetics, explanation, example,
// source (HTML-escaped; line breaks as <br>).
bool writeAnkiText(const QString& path, const QList<WordBookEntry>& entries, QString* error);

// Plain CSV for spreadsheets: UTF-8 with BOM, RFC 4180 quoting, a header row.
bool writeCsv(const QString& path, const QList<WordBookEntry>& entries, QString* error);

// An Anki package: a zip holding collection.anki2 (SQLite, Anki's classic
// schema: col, notes, cards, revlog, graves) and "media" (JSON), one
// "Basic"-like model with fields word, phonetics, explanation, example,
// source; [sound:<file>] in the phonetics field when sound(word) gives WAV
// bytes (empty: no sound for that word).
bool writeApkg(const QString& path, const QString& deckName, const QList<WordBookEntry>& entries,
               const std::function<QByteArray(const QString& word)>& sound, QString* error);

struct WordBookImport {
    QList<WordBookEntry> entries;
    int skippedLines = 0;
    QString error;  // empty when the file was read
};

// Reads writeAnkiText's format (and Anki's own text export: header lines
// optional, tab or the #separator).
WordBookImport readAnkiText(const QString& path);

}  // namespace worvel
