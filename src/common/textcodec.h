#pragma once
// Conversion between the program's text files and QString.
//
// The data files are GBK text. They are read as GB18030, its superset, so
// that every GBK file decodes exactly and files written by this program
// (which may hold any character a user typed) read back unchanged. The
// single byte 0x80 is the euro sign in GBK but invalid in GB18030; it is
// mapped by hand. Bytes that form no character become U+FFFD: a damaged
// file never stops a read.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace worvel {

QString decodeText(QByteArrayView bytes);
QByteArray encodeText(QStringView text);

// Length in bytes of the character that starts at bytes[pos] (1, 2 or 4),
// or 0 when no valid character starts there. Lets byte-level searches check
// that a match begins on a character boundary.
int gbCharLength(QByteArrayView bytes, qsizetype pos);

}  // namespace worvel
