#pragma once
// The program folder: where the running executable and its data files lie.

#include <QString>

namespace worvel {

// The folder of the running executable, without a trailing separator.
QString programFolder();

// A name inside a folder. Names may use "\" or "/" as separator, as the data
// file names are written with either.
QString fileInFolder(const QString& folder, const QString& name);

// The part of a path after its last "/" or "\".
QString namePart(const QString& path);

}  // namespace worvel
