#include "wavheader.h"

#include <QtEndian>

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

}  // namespace worvel
