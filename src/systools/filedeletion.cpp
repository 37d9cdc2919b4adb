#include "filedeletion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace worvel {

namespace {

bool hasWildcard(QStringView s) {
    return s.contains(u'*') || s.contains(u'?');
}

bool matchCodePoints(const QList<uint>& p, const QList<uint>& n) {
    // Greedy matching with one back-track point for the last *.
    qsizetype pi = 0, ni = 0, starP = -1, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            starP = pi++;
            starN = ni;
        } else if (starP >= 0) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') {
        ++pi;
    }
    return pi == p.size();
}

}  // namespace

bool wildcardMatch(QStringView pattern, QStringView name) {
    // Code points, so that ? stands for one character even outside the BMP.
    return matchCodePoints(pattern.toUcs4(), name.toUcs4());
}

DeleteResult deleteMatchingFiles(const QString& pattern) {
    DeleteResult result;
    const qsizetype slash = pattern.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : pattern.left(slash + 1);
    const QString name = pattern.mid(slash + 1);
    if (name.isEmpty()) {
        return result;
    }

    auto remove = [&result](const QString& path) {
        if (QFile::remove(path)) {
            ++result.deleted;
        } else {
            ++result.failed;
        }
    };

    if (!hasWildcard(name)) {
        const QFileInfo info(QDir(folder).filePath(name));
        // A link that leads nowhere is still a name to delete; a folder is not.
        if (!info.isDir() && (info.exists() || info.isSymLink())) {
            remove(info.filePath());
        }
        return result;
    }

    const QDir dir(folder);
    if (!dir.exists()) {
        return result;
    }
    const bool dotNames = name.startsWith(u'.');
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.startsWith(u'.') && !dotNames) {
            continue;
        }
        if (wildcardMatch(name, entry)) {
            remove(dir.filePath(entry));
        }
    }
    return result;
}

}  // namespace worvel
