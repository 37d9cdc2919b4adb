#pragma once
// Helpers for the music player's tests: a folder with a playlist file, a
// random source that answers from a list, and a WAV tone written by hand.

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "randomsource.h"
#include "textcodec.h"
#include "wavheader.h"

namespace mt {

class ListRandom final : public worvel::RandomSource {
public:
    QList<double> values;
    double next() override { return values.isEmpty() ? 0.5 : values.takeFirst(); }
};

// The playlist file's bytes for these entries.
inline QByteArray playlistBytes(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) {
        out += worvel::encodeText(l) + "\r\n";
    }
    return out;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A read(2) that fails with an I/O error once 15 bytes of the file have
// been read: the disk that gives out part-way.
inline long long failAfter15Bytes(int fd, char* buffer, long long size) {
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    if (at >= 15) {
        errno = EIO;
        return -1;
    }
    return ::read(fd, buffer, size_t(std::min<long long>(size, 15 - at)));
}

// A 16-bit mono PCM WAV file with a 440 Hz tone.
inline bool writeTone(const QString& path, double seconds, int rate = 22050) {
    const int samples = int(seconds * rate);
    QByteArray data(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const auto v = qint16(8000 * std::sin(2 * M_PI * 440.0 * i / rate));
        qToLittleEndian<qint16>(v, data.data() + 2 * i);
    }
    return writeFile(path, worvel::wavHeader(data.size(), rate) + data);
}

}  // namespace mt
