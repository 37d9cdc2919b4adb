#pragma once
// The 44-byte header of a 16-bit mono PCM WAV file: what the speech engine
// writes before its samples, and what tests write before a tone; and the
// check that a WAV file on disk is whole.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace worvel {

QByteArray wavHeader(qsizetype dataBytes, int sampleRate);

struct WavFormat {
    int channels = 0, sampleRate = 0, bitsPerSample = 0;
    qint64 dataBytes = 0;
};

// The format of a PCM WAV file whose header and length agree: RIFF size =
// file size - 8, a PCM fmt chunk whose rates and frame size fit together,
// and a data chunk of whole frames that runs to the file's end (a pad byte
// after an odd length allowed). head: the file's first bytes, through the
// data chunk's header; fileSize: its length. nullopt for anything else: a
// cut or padded file, another format, no samples.
std::optional<WavFormat> wholeWavFormat(QByteArrayView head, qint64 fileSize);
// The same for the file at path (a regular file only).
std::optional<WavFormat> wholeWavFile(const QString& path);

}  // namespace worvel
