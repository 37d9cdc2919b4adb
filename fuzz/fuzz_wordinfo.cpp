// The word-information reader, and the check of cached sound files.
//
// Input: one byte n, then n bytes of key, then the file. Properties: the
// search ends, after a number of reads bounded by n log n of the file's
// size, whatever the file holds; on a file whose lines are sorted it finds
// exactly what a walk over every line finds; the file on disk answers as
// its bytes do. The same bytes read as a WAV file are whole only when
// their header and length agree, and a header we write is always whole.
#include <QtEndian>
#include <cmath>
#include <cstdint>

#include "fuzzsupport.h"
#include "wavheader.h"
#include "wordinfo.h"

using namespace worvel;

namespace {

constexpr QByteArrayView kHeader = "#worvel-wordinfo 1\n";

// What a walk over every line finds: found, and the British field.
std::optional<QString> walk(QByteArrayView file, QByteArrayView key, bool* sorted) {
    *sorted = true;
    if (!file.startsWith(kHeader)) {
        return std::nullopt;
    }
    std::optional<QString> hit;
    QByteArrayView last;
    bool first = true;
    QByteArrayView body = file.sliced(kHeader.size());
    while (!body.isEmpty()) {
        const qsizetype nl = body.indexOf('\n');
        QByteArrayView line = nl >= 0 ? body.first(nl) : body;
        body = nl >= 0 ? body.sliced(nl + 1) : QByteArrayView();
        const qsizetype tab = line.indexOf('\t');
        const QByteArrayView k = tab >= 0 ? line.first(tab) : line;
        if (!first && !(last < k)) {
            *sorted = false;
        }
        if (line.size() > 4096) {
            *sorted = false;  // too long to be read: the walk and the search may differ
        }
        first = false;
        last = k;
        if (k == key && !key.isEmpty()) {
            QByteArrayView l = line;
            if (l.endsWith('\r')) {
                l.chop(1);
            }
            const QList<QByteArray> f = l.toByteArray().split('\t');
            if (f.size() == 6) {
                hit = QString::fromUtf8(f[1]);
            } else {
                hit = QString(QChar(0xFFFF));  // found, but no information
            }
        }
    }
    return hit;
}

void wav(QByteArrayView bytes) {
    const std::optional<WavFormat> f = wholeWavFormat(bytes.first(qMin<qsizetype>(bytes.size(), 4096)),
                                                      bytes.size());
    if (f) {
        FUZZ_CHECK(f->dataBytes > 0);
        FUZZ_CHECK(f->channels >= 1 && f->bitsPerSample >= 8);
        FUZZ_CHECK(f->dataBytes % (f->channels * f->bitsPerSample / 8) == 0);
        FUZZ_CHECK(qFromLittleEndian<quint32>(bytes.data() + 4) == quint32(bytes.size() - 8));
        FUZZ_CHECK(f->dataBytes <= bytes.size() - 44);
    }
    // What the speech engine writes is whole, at any length of samples.
    const qsizetype samples = 2 * (bytes.size() / 2);
    if (samples > 0) {
        const QByteArray made = wavHeader(samples, 22050) + bytes.first(samples).toByteArray();
        const std::optional<WavFormat> g = wholeWavFormat(made.first(44), made.size());
        FUZZ_CHECK(g && g->dataBytes == samples && g->sampleRate == 22050 && g->channels == 1 &&
                   g->bitsPerSample == 16);
        // One byte short, or one too many, is not whole.
        FUZZ_CHECK(!wholeWavFormat(made.first(44), made.size() - 1));
        FUZZ_CHECK(!wholeWavFormat(made.first(44), made.size() + 1));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const qsizetype n = qMin<qsizetype>(data[0], qsizetype(size) - 1);
    const QByteArrayView key(data + 1, n);
    const QByteArray file(reinterpret_cast<const char*>(data + 1 + n), qsizetype(size) - 1 - n);

    qint64 reads = 0;
    const ReadAt read = [&](qint64 at, qint64 len) {
        ++reads;
        if (at < 0 || at >= file.size() || len <= 0) {
            return QByteArray();
        }
        return file.mid(at, len);
    };
    const std::optional<WordInfo> found = findWordInfo(read, file.size(), key);
    const double logSize = std::log2(double(file.size()) + 2);
    FUZZ_CHECK(reads <= qint64(8 * (logSize + 2) * (double(file.size()) / 256 + 2)));

    bool sorted = false;
    const std::optional<QString> expected = walk(file, key, &sorted);
    if (sorted) {
        const bool informative = expected && *expected != QString(QChar(0xFFFF));
        FUZZ_CHECK(found.has_value() == informative);
        if (found) {
            FUZZ_CHECK(found->british == *expected);
        }
    }
    if (found) {
        FUZZ_CHECK(found->collins >= 0 && found->collins <= 5);
        FUZZ_CHECK(found->exams.size() <= 8);
    }

    const QString path = fuzz::write(kWordInfoFile, file);
    const std::optional<WordInfo> onDisk = lookUpWordInfo(path, QString::fromUtf8(key));
    // A key that is not UTF-8 is not the same key once decoded.
    if (QString::fromUtf8(key).toUtf8() == key) {
        FUZZ_CHECK(onDisk.has_value() == found.has_value());
        if (found) {
            FUZZ_CHECK(onDisk->british == found->british);
        }
    }

    wav(file);
    return 0;
}
