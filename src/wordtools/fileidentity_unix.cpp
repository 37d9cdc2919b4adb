#include <sys/stat.h>
#include <time.h>

#include <QFile>

#include "fileidentity.h"

namespace worvel {

namespace {

qint64 ns(const timespec& t) {
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// File times come from a coarse clock (a few milliseconds); a second is
// ample.
constexpr qint64 kSettleNs = 1000000000;

}  // namespace

FileIdentity fileIdentity(const QString& path) {
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return {};
    }
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), ns(st.st_mtim),
            ns(st.st_ctim)};
}

bool settledFor(const FileIdentity& id) {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return id.exists() && qMax(id.modifiedNs, id.changedNs) + kSettleNs < ns(now);
}

}  // namespace worvel
