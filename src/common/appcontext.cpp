/*
 * Resolves file names to paths: shipped files lie under dataFolder, while user files go through
 * userFolders, or fall back to dataFolder when it is null, as in tests.
 */
#include "appcontext.h"

#include "programfolder.h"
#include "userfolders.h"

namespace worvel {

QString AppContext::dataFile(const QString& name) const {
    return fileInFolder(dataFolder, name);
}

QString AppContext::userFileToRead(const QString& name) const {
    return userFolders ? userFolders->toRead(name) : dataFile(name);
}

QString AppContext::userFileToWrite(const QString& name, QString* error) const {
    return userFolders ? userFolders->toWrite(name, error) : dataFile(name);
}

}  // namespace worvel
