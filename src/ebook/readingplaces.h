#pragma once
// Where the reader stopped in each book, so a book opened again can go on
// from there. One small file in the user's data folder holds a line per
// book, the most recently read first: the byte offset of the page last
// shown and the book's path as the bytes of its name (in hex, so any name
// fits on a line). The file is bounded (the newest 200 books, paths of at
// most 4 KiB), read with the reader of user files (a FIFO or a folder in
// its place is never waited on) and replaced whole, atomically, so a
// failed write keeps the places it held.

#include <QByteArray>
#include <QString>
#include <optional>

namespace worvel {

class ReadingPlaces {
public:
    static constexpr int kMostBooks = 200;
    static constexpr qsizetype kLongestPath = 4096;

    // file: where the places are kept; empty: the default below.
    explicit ReadingPlaces(QString file = QString());

    // reading-places.txt in QStandardPaths::AppDataLocation; empty when
    // there is no such folder (then nothing is kept).
    static QString defaultFile();
    const QString& file() const { return file_; }

    // The byte offset where the book was last read; none when unknown.
    std::optional<qint64> place(const QByteArray& book) const;
    // Records the place and moves the book to the front. False when the
    // file could not be written (the places kept before stay).
    bool remember(const QByteArray& book, qint64 offset);

private:
    QString file_;
};

}  // namespace worvel
