#pragma once
// Opening the word-information file for reads at offsets: only a regular
// file, and the open never waits (a FIFO put in its place would hold the
// window until some program wrote to it).

#include <QFile>
#include <QString>

namespace worvel {

// Opens path read-only and unbuffered into file; false when it is missing,
// unreadable or no regular file.
bool openRegularFile(QFile& file, const QString& path);

}  // namespace worvel
