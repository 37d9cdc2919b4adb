/*
 * Writes a zip of stored members straight to the device. Each add writes one member's header and
 * bytes at once and keeps its central-directory record in memory, with the offset where its header
 * began. finish then writes that directory and the end record, which gives the member count and
 * where the directory starts. Add every member first, then call finish once.
 */
#include "zipwriter.h"

#include <QIODevice>
#include <algorithm>
#include <array>

namespace worvel {

namespace {

// Table-driven CRC-32 over the member's bytes; the table is built on the first call and kept as a
// function-local static.
quint32 crc32(const QByteArray& data) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : data) c = table[(c ^ static_cast<quint8>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Zip fields are little-endian: low byte first, and put32 writes the low half before the high
// half.
void put16(QByteArray& b, quint16 v) {
    b += char(v & 0xFF);
    b += char(v >> 8);
}
void put32(QByteArray& b, quint32 v) {
    put16(b, quint16(v & 0xFFFF));
    put16(b, quint16(v >> 16));
}

}  // namespace

ZipWriter::ZipWriter(QIODevice& out, const QDateTime& when) : out_(out) {
    const QDateTime t = when.toLocalTime();
    const QDate d = t.date();
    // The date field has seven bits of years counted from 1980, so the year is clamped; seconds go
    // in two-second steps, so 14:30:17 stores 8.
    const int year = std::clamp(d.year(), 1980, 2107);
    time_ = quint16((t.time().hour() << 11) | (t.time().minute() << 5) | (t.time().second() / 2));
    date_ = quint16(((year - 1980) << 9) | (d.month() << 5) | d.day());
}

bool ZipWriter::add(const QString& name, const QByteArray& data) {
    // Members and offsets must fit the classic (non-64) format.
    if (data.size() >= 0xFFFFFFFFLL || offset_ + data.size() + 1024 >= 0xFFFFFFFFLL) {
        tooBig_ = true;
        return false;
    }
    const QByteArray n = name.toUtf8();
    const quint32 crc = crc32(data);
    QByteArray h;
    put32(h, 0x04034b50);
    put16(h, 20);         // version needed
    put16(h, 1u << 11);   // names are UTF-8
    put16(h, 0);          // stored
    put16(h, time_);
    put16(h, date_);
    put32(h, crc);
    put32(h, quint32(data.size()));
    put32(h, quint32(data.size()));
    put16(h, quint16(n.size()));
    put16(h, 0);
    h += n;
    // On a device failure tooBig_ stays false and the member is not added to the directory.
    if (out_.write(h) != h.size() || out_.write(data) != data.size()) return false;

    QByteArray c;
    put32(c, 0x02014b50);
    put16(c, 20);  // made by
    put16(c, 20);
    put16(c, 1u << 11);
    put16(c, 0);
    put16(c, time_);
    put16(c, date_);
    put32(c, crc);
    put32(c, quint32(data.size()));
    put32(c, quint32(data.size()));
    put16(c, quint16(n.size()));
    put16(c, 0);
    put16(c, 0);
    put16(c, 0);
    put16(c, 0);
    put32(c, 0);
    // offset_ still points at this member's header here; it advances only below.
    put32(c, quint32(offset_));
    c += n;
    central_ += c;
    offset_ += h.size() + data.size();
    ++count_;
    return true;
}

bool ZipWriter::finish() {
    if (count_ > 0xFFFF) {
        tooBig_ = true;
        return false;
    }
    QByteArray e;
    put32(e, 0x06054b50);
    put16(e, 0);
    put16(e, 0);
    put16(e, quint16(count_));
    put16(e, quint16(count_));
    put32(e, quint32(central_.size()));
    // The directory is written right after the last member, at offset_.
    put32(e, quint32(offset_));
    put16(e, 0);
    return out_.write(central_) == central_.size() && out_.write(e) == e.size();
}

}  // namespace worvel
