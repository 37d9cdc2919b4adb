/*
 * Builds the fixed header for 16-bit mono PCM and, the other way, checks a WAV file's header
 * against its length. wholeWavFile reads at most kHeadBytes through readUserFile and hands them,
 * with the file's real size, to wholeWavFormat, which walks the RIFF chunks in that head until a
 * data chunk.
 */
#include "wavheader.h"

#include <QFileInfo>
#include <QtEndian>

#include "userfile.h"

namespace worvel {

QByteArray wavHeader(qsizetype dataBytes, int sampleRate) {
    QByteArray h;
    auto u32 = [&h](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        h.append(b, 4);
    };
    auto u16 = [&h](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        h.append(b, 2);
    };
    h += "RIFF";
    // The RIFF size counts everything after its own 8 bytes: the 36 header bytes that follow plus
    // the samples, so 1000 data bytes give 1036 in a 1044-byte file.
    u32(quint32(36 + dataBytes));
    h += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(quint32(sampleRate));
    u32(quint32(sampleRate * 2));  // bytes per second
    u16(2);                        // bytes per frame
    u16(16);                       // bits per sample
    h += "data";
    u32(quint32(dataBytes));
    return h;
}

namespace {

quint32 u32(QByteArrayView b, qint64 at) {
    return qFromLittleEndian<quint32>(b.data() + at);
}

quint16 u16(QByteArrayView b, qint64 at) {
    return qFromLittleEndian<quint16>(b.data() + at);
}

// Enough for the chunks a WAV writer puts before its samples.
constexpr qint64 kHeadBytes = 4096;

}  // namespace

std::optional<WavFormat> wholeWavFormat(QByteArrayView head, qint64 fileSize) {
    if (head.size() < 12 || fileSize < 12 || !head.startsWith("RIFF") ||
        head.sliced(8, 4) != "WAVE" || qint64(u32(head, 4)) != fileSize - 8) {
        return std::nullopt;
    }
    std::optional<WavFormat> format;
    int frameBytes = 0;
    qint64 at = 12;
    // Only chunks whose 8-byte header lies inside head are walked; a data chunk starting beyond it
    // gives nullopt.
    while (at + 8 <= head.size()) {
        const QByteArrayView id = head.sliced(at, 4);
        const qint64 size = u32(head, at + 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            if (format || size < 16 || body + 16 > head.size()) {
                return std::nullopt;
            }
            WavFormat f;
            const int kind = u16(head, body);
            f.channels = u16(head, body + 2);
            // Clamped to 1 << 30 so the int conversion cannot turn negative; the range check below
            // then rejects it.
            f.sampleRate = int(qMin<quint32>(u32(head, body + 4), 1u << 30));
            const qint64 byteRate = u32(head, body + 8);
            frameBytes = u16(head, body + 12);
            f.bitsPerSample = u16(head, body + 14);
            if (kind != 1 || f.channels < 1 || f.channels > 8 || f.sampleRate < 1000 ||
                f.sampleRate > 384000 || f.bitsPerSample % 8 != 0 || f.bitsPerSample < 8 ||
                f.bitsPerSample > 32 || frameBytes != f.channels * f.bitsPerSample / 8 ||
                byteRate != qint64(f.sampleRate) * frameBytes) {
                return std::nullopt;
            }
            format = f;
        } else if (id == "data") {
            const qint64 end = body + size;
            // frameBytes is nonzero here, since an accepted fmt chunk has at least one channel of
            // at least 8 bits. An odd 1001-byte data chunk may end at fileSize - 1, leaving room
            // for its pad byte.
            if (!format || size == 0 || size % frameBytes != 0 ||
                !(end == fileSize || (size % 2 == 1 && end + 1 == fileSize))) {
                return std::nullopt;
            }
            format->dataBytes = size;
            return format;
        }
        // Chunks are word aligned: a 7-byte chunk at 12 is followed by a pad byte, so the next
        // starts at 12 + 8 + 7 + 1 = 28.
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

std::optional<WavFormat> wholeWavFile(const QString& path) {
    const UserFileRead r = readUserFile(path, kHeadBytes);
    if (r.issue == UserFileIssue::None) {
        return wholeWavFormat(r.bytes, r.bytes.size());
    }
    // A head cut at the bound is still checked, against the size QFileInfo reports rather than the
    // bytes read.
    if (r.issue == UserFileIssue::TooLarge) {
        return wholeWavFormat(r.bytes, QFileInfo(path).size());
    }
    return std::nullopt;
}

}  // namespace worvel
