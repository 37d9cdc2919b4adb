#pragma once
// Text line files: the format of every data file of the program.
//
// A line ends at CR or at CR LF; a LF that follows no CR is part of the
// line. The end comes when no byte remains, so the CR LF of the last line
// adds no line, and each further CR LF adds one blank line. A last line
// without terminator is still read. The whole file is read into memory
// when it is opened and the file is closed at once: no file stays open
// between two events.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace worvel {

class TextLineReader {
public:
    // nullopt when the file does not exist, is no regular file, or cannot
    // be read whole.
    static std::optional<TextLineReader> open(const QString& path);
    explicit TextLineReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

    // True when no character remains to be read.
    bool atEnd() const { return pos_ >= bytes_.size(); }

    // Reads the next line. Reading at the end gives an empty line and sets
    // overran(), so a reader that trusts the file's layout stops cleanly.
    QString readLine();
    QByteArrayView readRawLine();

    // A read was attempted when no character remained.
    bool overran() const { return overran_; }

    // Raw access for searches that scan the bytes before decoding.
    const QByteArray& bytes() const { return bytes_; }
    qsizetype position() const { return pos_; }
    void setPosition(qsizetype pos) { pos_ = pos; }

    // The offset just past the terminator of the line starting at pos.
    static qsizetype nextLineStart(const QByteArray& bytes, qsizetype pos, qsizetype* lineEnd);

private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
    bool overran_ = false;
};

// Reads every line of a file; nullopt when it cannot be opened.
std::optional<QStringList> readAllLines(const QString& path);

// Writes each line followed by CR LF, replacing the file atomically: a
// failed write keeps the old file.
bool writeLines(const QString& path, const QStringList& lines);

// Appends each line followed by CR LF at the current end of the file,
// creating it when missing; flushed and closed before returning.
bool appendLines(const QString& path, const QStringList& lines);

// True when the file is empty or its last line is terminated (CR or CR LF).
// Missing files count as ending cleanly.
bool endsWithLineBreak(const QString& path);

}  // namespace worvel
