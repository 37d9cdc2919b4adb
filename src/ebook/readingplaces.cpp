/*
 * Keeps a bounded list of books with byte offsets in one text file: a header line, then one
 * "offset hex-of-path" line per book, newest first. place reads the whole file and returns the
 * first entry for the book. remember reads the file, drops any earlier entry for the book, puts
 * the new one in front, trims the list to kMostBooks and writes the whole file again through
 * QSaveFile. Only the file path is held between calls, and an empty path makes both calls do
 * nothing.
 */
#include "readingplaces.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStandardPaths>
#include <utility>

#include "userfile.h"

namespace worvel {

namespace {

// A file whose first line, once trimmed, differs from this reads as holding no places, so changing
// it forgets every place kept before.
const QByteArray kHeader("worvel reading places 1");
// Every line at its longest, with room to spare.
constexpr qint64 kMostBytes =
    qint64(ReadingPlaces::kMostBooks + 1) * (2 * ReadingPlaces::kLongestPath + 32);

using Entry = std::pair<QByteArray, qint64>;  // book, offset

QList<Entry> readEntries(const QString& file) {
    QList<Entry> entries;
    // The read is capped at kMostBytes: 201 lines of 8224 bytes each, 1,653,024 bytes in all.
    const UserFileRead read = readUserFile(file, kMostBytes);
    if (read.bytes.isEmpty()) {
        return entries;
    }
    const QList<QByteArray> lines = read.bytes.split('\n');
    // remember ends lines with "\r\n"; splitting on '\n' leaves a '\r' that trimmed() removes here
    // and below.
    if (lines.first().trimmed() != kHeader) {
        return entries;  // not ours, or from a later version: left alone
    }
    // Lines after the first kMostBooks good entries are ignored.
    for (qsizetype i = 1; i < lines.size() && entries.size() < ReadingPlaces::kMostBooks; ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype space = line.indexOf(' ');
        // Catches lines with no space or with a leading space, and the empty piece after the last
        // line end.
        if (space <= 0) {
            continue;
        }
        bool ok = false;
        const qint64 offset = line.left(space).toLongLong(&ok);
        const QByteArray hex = line.mid(space + 1);
        const QByteArray book = QByteArray::fromHex(hex);
        // fromHex skips what is not hex: a damaged line must not name
        // another book.
        if (!ok || offset < 0 || book.isEmpty() || hex.size() != 2 * book.size() ||
            book.size() > ReadingPlaces::kLongestPath) {
            continue;
        }
        entries << Entry{book, offset};
    }
    return entries;
}

}  // namespace

ReadingPlaces::ReadingPlaces(QString file) : file_(file.isEmpty() ? defaultFile() : std::move(file)) {}

QString ReadingPlaces::defaultFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // No data folder (no home): nothing is kept rather than a file in
    // whatever folder the program was started from.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("reading-places.txt"));
}

std::optional<qint64> ReadingPlaces::place(const QByteArray& book) const {
    if (file_.isEmpty()) {
        return std::nullopt;
    }
    // The first match wins, which is the newest because remember writes the newest entry first.
    for (const Entry& e : readEntries(file_)) {
        if (e.first == book) {
            return e.second;
        }
    }
    return std::nullopt;
}

bool ReadingPlaces::remember(const QByteArray& book, qint64 offset) {
    // Rejects what readEntries would skip, so every entry written can be read back.
    if (file_.isEmpty() || book.isEmpty() || book.size() > kLongestPath || offset < 0) {
        return false;
    }
    QList<Entry> entries = readEntries(file_);
    entries.removeIf([&](const Entry& e) { return e.first == book; });
    entries.prepend({book, offset});
    // With 200 books kept and a new one prepended, 201 entries are left and the oldest one is
    // dropped.
    while (entries.size() > kMostBooks) {
        entries.removeLast();
    }
    QByteArray out = kHeader + "\r\n";
    for (const Entry& e : entries) {
        out += QByteArray::number(e.second) + ' ' + e.first.toHex() + "\r\n";
    }
    // Creates the data folder on first use; if that fails, the old file (if any) is untouched.
    if (!QDir().mkpath(QFileInfo(file_).absolutePath())) {
        return false;
    }
    QSaveFile f(file_);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size()) {
        // A failed or short write is cancelled, so the earlier file is not replaced.
        f.cancelWriting();
        return false;
    }
    // The new file replaces the old one only here; a failed commit keeps the old places.
    return f.commit();
}

}  // namespace worvel
