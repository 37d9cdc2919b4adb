// The line reader and the GBK/GB18030 decoder.
//
// Properties: the reader's lines and terminators give back the input byte
// for byte, and agree with the rule written plainly; the character walk the
// byte searches use (gbCharLength) sees exactly the characters the decoder
// makes; text the decoder made without loss encodes back to the same bytes;
// any text encodes and decodes back to itself.
#include <QStringList>
#include <cstdint>
#include <cstring>

#include "fuzzsupport.h"
#include "textcodec.h"
#include "textlinefile.h"

using namespace worvel;

namespace {

void splitRoundTrip(const QByteArray& bytes) {
    TextLineReader reader(bytes);
    const QList<QByteArray> expected = fuzz::splitLines(bytes);
    QByteArray joined;
    qsizetype count = 0;
    while (!reader.atEnd()) {
        const qsizetype start = reader.position();
        const QByteArray line = reader.readRawLine().toByteArray();
        const QByteArray consumed = bytes.mid(start, reader.position() - start);
        FUZZ_CHECK(consumed.startsWith(line));
        const QByteArray end = consumed.mid(line.size());
        FUZZ_CHECK(end == "\r\n" || end == "\r" || (end.isEmpty() && reader.atEnd()));
        FUZZ_CHECK(!line.contains('\r'));
        FUZZ_CHECK(count < expected.size() && expected[count] == line);
        joined += consumed;
        ++count;
    }
    FUZZ_CHECK(joined == bytes);
    FUZZ_CHECK(count == expected.size());
    FUZZ_CHECK(!reader.overran());
    reader.readLine();
    FUZZ_CHECK(reader.overran());
}

void decodeRoundTrip(const QByteArray& bytes) {
    const QString text = decodeText(bytes);
    // One character per step of the walk, the decoder's way.
    qsizetype steps = 0;
    for (qsizetype i = 0; i < bytes.size(); ++steps) {
        const int len = gbCharLength(bytes, i);
        i += len > 0 ? len : 1;
    }
    FUZZ_CHECK(steps == text.toUcs4().size());
    if (!bytes.contains('\x80') && !text.contains(QChar::ReplacementCharacter)) {
        FUZZ_CHECK(encodeText(text) == bytes);
    }
    // Decoding line by line gives what decoding the whole gives.
    QStringList lines;
    for (const QByteArray& line : bytes.split('\r')) {
        lines << decodeText(line);
    }
    FUZZ_CHECK(lines.join(u'\r') == text);
}

void encodeRoundTrip(const uint8_t* data, size_t size) {
    // Copied: the input need not be aligned for 16-bit reads.
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    if (!text.isValidUtf16()) {
        return;
    }
    FUZZ_CHECK(decodeText(encodeText(text)) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    splitRoundTrip(bytes);
    decodeRoundTrip(bytes);
    encodeRoundTrip(data, size);
    return 0;
}
