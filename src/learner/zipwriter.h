#pragma once
// A zip of stored (uncompressed) members, written as it goes so that sounds
// for thousands of words are never all in memory at once. Classic format
// only: a member or the whole archive past 4 GB, or more than 65535
// members, is refused (tooBig()) rather than written wrong.

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QIODevice;

namespace worvel {

class ZipWriter {
public:
    // Every member gets the time when (local time, as zip tools show it).
    ZipWriter(QIODevice& out, const QDateTime& when);

    // Writes one member; false when it could not be written or would not fit.
    bool add(const QString& name, const QByteArray& data);
    // Writes the central directory; nothing may be added after it.
    bool finish();
    // The last failure came from the format's limits, not from the device.
    bool tooBig() const { return tooBig_; }

private:
    QIODevice& out_;
    quint16 time_ = 0, date_ = 0;
    QByteArray central_;
    qint64 offset_ = 0;
    int count_ = 0;
    bool tooBig_ = false;
};

}  // namespace worvel
