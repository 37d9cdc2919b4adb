#include "textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace worvel {

namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kEuro = 0x20AC;

bool isLead(unsigned char b) {
    return b >= 0x81 && b <= 0xFE;
}
bool isDigit(unsigned char b) {
    return b >= 0x30 && b <= 0x39;
}

// Decodes a run known to consist of whole, well-formed characters.
void appendRun(QString& out, QByteArrayView run) {
    if (run.isEmpty()) {
        return;
    }
    bool ascii = true;
    for (char c : run) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        out += QLatin1StringView(run.data(), run.size());
        return;
    }
    // A fresh stateless decoder per run: no state leaks between lines.
    QStringDecoder decoder("GB18030", QStringConverter::Flag::Stateless);
    out += decoder.decode(run);
}

}  // namespace

int gbCharLength(QByteArrayView bytes, qsizetype pos) {
    const qsizetype n = bytes.size();
    if (pos < 0 || pos >= n) {
        return 0;
    }
    const auto b1 = static_cast<unsigned char>(bytes[pos]);
    if (b1 <= 0x80) {
        return 1;  // ASCII, or the euro sign
    }
    if (!isLead(b1) || pos + 1 >= n) {
        return 0;
    }
    const auto b2 = static_cast<unsigned char>(bytes[pos + 1]);
    if ((b2 >= 0x40 && b2 <= 0x7E) || (b2 >= 0x80 && b2 <= 0xFE)) {
        return 2;
    }
    if (isDigit(b2) && pos + 3 < n && isLead(static_cast<unsigned char>(bytes[pos + 2])) &&
        isDigit(static_cast<unsigned char>(bytes[pos + 3]))) {
        return 4;
    }
    return 0;
}

QString decodeText(QByteArrayView bytes) {
    QString out;
    out.reserve(bytes.size());
    qsizetype runStart = 0;
    qsizetype pos = 0;
    const qsizetype n = bytes.size();
    while (pos < n) {
        const auto b = static_cast<unsigned char>(bytes[pos]);
        if (b < 0x80) {
            ++pos;
            continue;
        }
        const int len = b == 0x80 ? 0 : gbCharLength(bytes, pos);
        if (len > 0) {
            pos += len;
            continue;
        }
        // The euro sign or a byte that starts no character: flush the
        // well-formed run before it and put one character in its place.
        appendRun(out, bytes.sliced(runStart, pos - runStart));
        out += QChar(b == 0x80 ? kEuro : kReplacement);
        ++pos;
        runStart = pos;
    }
    appendRun(out, bytes.sliced(runStart, n - runStart));
    return out;
}

QByteArray encodeText(QStringView text) {
    // Most of what is encoded is an English word, the same bytes in every
    // code page; opening the converter costs more than the word's lookup.
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        return text.toLatin1();
    }
    // Stateless, so one converter serves every call on its thread.
    thread_local QStringEncoder encoder("GB18030", QStringConverter::Flag::Stateless);
    encoder.resetState();  // an error flag from an earlier text is not this one's
    return encoder.encode(text);
}

}  // namespace worvel
