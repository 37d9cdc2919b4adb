/*
 * Opens the word-information file read-only and unbuffered, once isRegularFile accepts the path.
 */
#include "userfile.h"
#include "wordinfofile.h"

namespace worvel {

bool openRegularFile(QFile& file, const QString& path) {
    if (!isRegularFile(path)) {
        return false;
    }
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

}  // namespace worvel
