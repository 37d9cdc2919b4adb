#pragma once
// The 44-byte header of a 16-bit mono PCM WAV file: what the speech engine
// writes before its samples, and what tests write before a tone.

#include <QByteArray>

namespace worvel {

QByteArray wavHeader(qsizetype dataBytes, int sampleRate);

}  // namespace worvel
