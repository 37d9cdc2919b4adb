#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <QFile>

#include "folderread.h"

namespace worvel {

QStringList readFolder(const QString& folder, EntryKind kind, bool showHidden) {
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        return names;
    }
    const int fd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (!showHidden || n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) {
            continue;
        }
        unsigned char type = e->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(fd, n, &st, 0) != 0) {
                continue;  // a broken link or an entry gone meanwhile
            }
            type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
        }
        if (type == (kind == EntryKind::Files ? DT_REG : DT_DIR)) {
            names.append(QFile::decodeName(n));
        }
    }
    ::closedir(dir);
    return names;
}

}  // namespace worvel
