/*
 * Reads and writes the program's line files as GB18030 text with CR or CR LF terminators.
 * TextLineReader::open keeps the bytes from readUserFile only when they were read whole.
 * readRawLine walks those bytes with nextLineStart, and readLine decodes each slice; readAllLines
 * repeats this until atEnd. writeLines and appendLines share encodeLines, so both put CR LF after
 * every line. writeLines replaces the file through QSaveFile, while appendLines extends it in
 * place.
 */
#include "textlinefile.h"

#include "textcodec.h"
#include "userfile.h"

#include <QFile>
#include <QSaveFile>
#include <cstring>

namespace worvel {

std::optional<TextLineReader> TextLineReader::open(const QString& path) {
    UserFileRead file = readUserFile(path);
    if (!file.whole()) {
        return std::nullopt;
    }
    return TextLineReader(std::move(file.bytes));
}

qsizetype TextLineReader::nextLineStart(const QByteArray& bytes, qsizetype pos,
                                        qsizetype* lineEnd) {
    const qsizetype n = bytes.size();
    // CR never occurs inside a multi-byte GB18030 character, so a plain byte
    // search finds the terminator.
    const void* hit = pos < n ? std::memchr(bytes.constData() + pos, '\r', n - pos) : nullptr;
    // With no CR left, the line runs to the last byte and the next start is n, so atEnd() turns
    // true.
    if (!hit) {
        *lineEnd = n;
        return n;
    }
    const qsizetype cr = static_cast<const char*>(hit) - bytes.constData();
    *lineEnd = cr;
    qsizetype next = cr + 1;
    // An LF is taken only straight after the CR: "a\r\nb" gives the line "a" ending at 1, with the
    // next start at 3.
    if (next < n && bytes[next] == '\n') {
        ++next;
    }
    return next;
}

QByteArrayView TextLineReader::readRawLine() {
    if (atEnd()) {
        // Reading past the end only sets the flag. The empty view then decodes to an empty line.
        overran_ = true;
        return {};
    }
    qsizetype end = 0;
    const qsizetype start = pos_;
    pos_ = nextLineStart(bytes_, pos_, &end);
    return QByteArrayView(bytes_).sliced(start, end - start);
}

QString TextLineReader::readLine() {
    return decodeText(readRawLine());
}

std::optional<QStringList> readAllLines(const QString& path) {
    auto reader = TextLineReader::open(path);
    if (!reader) {
        return std::nullopt;
    }
    QStringList lines;
    while (!reader->atEnd()) {
        lines << reader->readLine();
    }
    return lines;
}

namespace {

QByteArray encodeLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        out += encodeText(line);
        out += "\r\n";
    }
    return out;
}

}  // namespace

bool writeLines(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray bytes = encodeLines(lines);
    // On a short write the save is cancelled, so the file on disk stays as it was.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool appendLines(const QString& path, const QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return false;
    }
    const QByteArray bytes = encodeLines(lines);
    const bool ok = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // Closing flushes once more, so the device error after close also decides the result.
    return ok && file.error() == QFileDevice::NoError;
}

bool endsWithLineBreak(const QString& path) {
    if (!isRegularFile(path)) {
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) {
        return true;
    }
    // A LF that follows no CR belongs to the line, so only CR or CR LF end it.
    const qint64 tail = qMin<qint64>(2, file.size());
    if (!file.seek(file.size() - tail)) {
        return true;
    }
    const QByteArray last = file.read(tail);
    return last.endsWith('\r') || last.endsWith("\r\n");
}

}  // namespace worvel
