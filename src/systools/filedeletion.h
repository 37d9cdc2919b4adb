#pragma once
// Deleting files by a name that may carry the wildcards * and ? in its last
// part, the way the delete box of the system tools asks for it.

#include <QString>
#include <QStringView>

#include "systemservices.h"

namespace worvel {

// True when name matches pattern: * stands for any run of characters
// (none included), ? for exactly one; every other character stands for
// itself, case-sensitively.
bool wildcardMatch(QStringView pattern, QStringView name);

// Deletes what the name matches, in that name's folder only (relative names
// are taken from the current folder):
// - a last part without wildcards names one entry, deleted unless it is a
//   folder;
// - with wildcards, every plain file of that folder whose name matches is
//   deleted; folders, devices and the like are never touched, and names
//   starting with a dot only match a pattern that starts with one.
// The folder part is taken literally.
DeleteResult deleteMatchingFiles(const QString& pattern);

}  // namespace worvel
