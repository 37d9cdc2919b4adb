#include "appcontext.h"

#include "programfolder.h"

namespace worvel {

QString AppContext::dataFile(const QString& name) const {
    return fileInFolder(dataFolder, name);
}

}  // namespace worvel
