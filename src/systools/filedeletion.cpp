/*
 * Turns a typed path into a DeletePlan and then carries that plan out through the delete box.
 * planDelete expands ~ and accepts absolute paths, and it refuses relative names, any ".." step,
 * and anything at or below a protected folder, compared in canonical form. It then tries the exact
 * name with fileKind, and only when nothing has that name does it treat a wildcard last part as an
 * fnmatch pattern over the one folder. deleteFromBox turns every verdict except Files into a hint
 * and asks before acting on a pattern. It sends each file to the TrashMover, gathers the files
 * that no Trash can take under one yes/no question about removing them for good, and ends with a
 * single report box.
 */
#include "filedeletion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "dialogs.h"

#include <fnmatch.h>
#include <locale.h>
#include <sys/stat.h>

namespace worvel {

namespace {

const QString kDeleted = QStringLiteral("删除成功");
const QString kNotFullPath =
    QStringLiteral("“%1”不是完整的路径。\n请写出文件所在的完整文件夹，例如 ~/下载/*.tmp");
const QString kParentStep =
    QStringLiteral("路径中不能有“..”。\n请直接写出文件所在的完整文件夹，例如 ~/下载/*.tmp");
const QString kNoFolder = QStringLiteral("找不到文件夹“%1”。");
const QString kProtected = QStringLiteral("“%1”是本程序自己的文件夹，其中的文件不能在这里删除。");
const QString kIsFolder = QStringLiteral("“%1”是文件夹，这里只删除文件。");
const QString kNotPlainFile = QStringLiteral("“%1”不是普通文件，没有删除。");
const QString kNoSuchFile = QStringLiteral("找不到文件“%1”。");
const QString kNoMatch = QStringLiteral("文件夹“%1”中没有与“%2”相符的文件。");
const QString kAskPattern = QStringLiteral("将 %1 个文件移到回收站：\n文件夹：%2\n%3");
const QString kAskForGood =
    QStringLiteral("下面的文件所在的磁盘没有回收站：\n%1\n要永久删除吗？删除后不能恢复。");
const QString kKeptNoTrash = QStringLiteral("没有回收站，已保留");
const QString kNotMoved = QStringLiteral("无法移到回收站");
const QString kOneFailed = QStringLiteral("没有删除“%1”：%2");
const QString kSomeFailed = QStringLiteral("删除了 %1 个文件，%2 个没有删除：\n%3");

// Boxes list this many names at most.
constexpr int kNamesShown = 10;

// Caps a box's list at kNamesShown names. With 12 names, the first 10 are joined by newlines and a
// last line gives the total of 12. With 10 names or fewer, all are shown.
QString nameList(const QStringList& names) {
    if (names.size() <= kNamesShown) {
        return names.join(u'\n');
    }
    return names.mid(0, kNamesShown).join(u'\n') +
           QStringLiteral("\n……（共 %1 个）").arg(names.size());
}

// These are the three characters that fnmatch treats as special. A last part without any of them
// is only ever an exact name and never becomes a pattern.
bool hasWildcard(QStringView s) {
    return s.contains(u'*') || s.contains(u'?') || s.contains(u'[');
}

// The canonical form of each folder that exists.
QStringList canonicalFolders(const QStringList& folders) {
    QStringList out;
    for (const QString& f : folders) {
        // Empty entries are skipped before QFileInfo sees them. canonicalFilePath gives an empty
        // string for a folder that does not exist, so missing protected folders drop out of the
        // list.
        const QString c = f.isEmpty() ? QString() : QFileInfo(f).canonicalFilePath();
        if (!c.isEmpty()) {
            out << c;
        }
    }
    return out;
}

bool isInside(const QString& canonicalFolder, const QStringList& protectedCanonical) {
    for (const QString& p : protectedCanonical) {
        // A folder counts as inside when it equals a protected folder or starts with it plus a
        // slash. So /home/u/app guards /home/u/app/x but not /home/u/apps. A protected "/" gets no
        // second slash, so it covers every folder.
        if (canonicalFolder == p || canonicalFolder.startsWith(p == u'/' ? p : p + u'/')) {
            return true;
        }
    }
    return false;
}

// Maps a stat mode onto the kinds that do not involve links. Anything that is neither a regular
// file nor a directory counts as Special.
FileKind kindOfMode(mode_t mode) {
    return S_ISREG(mode)   ? FileKind::PlainFile
           : S_ISDIR(mode) ? FileKind::Folder
                           : FileKind::Special;
}

}  // namespace

FileKind fileKind(const QString& path) {
    // The system reads a name up to its first NUL: it would name another file.
    if (path.contains(QChar(0))) {
        return FileKind::Missing;
    }
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    // lstat looks at the path itself, so a symbolic link is seen as a link and not as what it
    // points to.
    if (::lstat(native.constData(), &st) != 0) {
        return FileKind::Missing;
    }
    if (!S_ISLNK(st.st_mode)) {
        return kindOfMode(st.st_mode);
    }
    // stat follows the link, so a failure here means the target is missing. A link to a folder or
    // to a special file takes its target's kind; only a link to a plain file gets a kind of its
    // own.
    if (::stat(native.constData(), &st) != 0) {
        return FileKind::DanglingLink;
    }
    const FileKind target = kindOfMode(st.st_mode);
    return target == FileKind::PlainFile ? FileKind::LinkToFile : target;
}

bool nameMatches(const QString& pattern, const QString& name) {
    // A NUL is refused here for the same reason as in fileKind: the C strings handed to fnmatch
    // would end early.
    if (pattern.contains(QChar(0)) || name.contains(QChar(0))) {
        return false;
    }
    // fnmatch counts characters by the locale's encoding; file names here
    // are UTF-8 whatever the user's locale, so ? must see UTF-8 characters.
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    // The UTF-8 locale is created once and switched in only for the calling thread around fnmatch,
    // after which the thread's previous locale is restored. If the locale cannot be created,
    // fnmatch runs in whatever locale is current.
    const locale_t previous = utf8 ? ::uselocale(utf8) : locale_t(nullptr);
    // FNM_PERIOD keeps * and ? from matching a leading dot, so the pattern *.tmp never picks up
    // .cache.tmp.
    const int r = ::fnmatch(QFile::encodeName(pattern).constData(),
                            QFile::encodeName(name).constData(), FNM_PERIOD);
    if (utf8) {
        ::uselocale(previous);
    }
    return r == 0;
}

DeletePlan planDelete(const QString& typed, const QString& home,
                      const QStringList& protectedFolders) {
    using V = DeletePlan::Verdict;
    DeletePlan plan;
    // An empty box returns the default plan: verdict Nothing, with no folder and no name.
    if (typed.isEmpty()) {
        return plan;
    }
    QString path;
    // Only a lone ~ or a leading ~/ expands; ~user and relative names fall through to NotFullPath.
    // With home /home/u, "~/x/a.txt" becomes /home/u/x/a.txt, and a lone "~" becomes /home/u
    // itself.
    if (typed == u'~' || typed.startsWith(QStringLiteral("~/"))) {
        path = home + typed.mid(1);
    } else if (typed.startsWith(u'/')) {
        path = typed;
    } else {
        plan.verdict = V::NotFullPath;
        return plan;
    }
    // The check runs on the typed text split at slashes, so a ".." anywhere is refused, even one
    // that cleanPath would fold away.
    if (typed.split(u'/').contains(QStringLiteral(".."))) {
        plan.verdict = V::ParentStep;
        return plan;
    }

    // Splits at the last slash. /tmp/a.txt gives folder /tmp and name a.txt. /a.txt has its slash
    // at index 0 and gets folder /. A trailing slash leaves an empty name.
    const qsizetype slash = path.lastIndexOf(u'/');
    plan.folder = QDir::cleanPath(slash <= 0 ? QStringLiteral("/") : path.left(slash));
    plan.name = path.mid(slash + 1);
    const QFileInfo folder(plan.folder);
    if (!folder.isDir()) {
        plan.verdict = V::NoFolder;
        return plan;
    }
    // Compared as the system sees them, so no link leads around the guard.
    if (isInside(folder.canonicalFilePath(), canonicalFolders(protectedFolders))) {
        plan.verdict = V::Protected;
        return plan;
    }
    // An empty name (from a trailing slash) or "." stands for the folder itself, which this box
    // never deletes.
    if (plan.name.isEmpty() || plan.name == u'.') {
        plan.verdict = V::Folder;
        return plan;
    }

    // The exact name is tried before any pattern, so an existing file literally named a[1].txt is
    // taken as that file.
    const QString exact = QDir(plan.folder).filePath(plan.name);
    switch (fileKind(exact)) {
        case FileKind::PlainFile:
        case FileKind::LinkToFile:
            plan.verdict = V::Files;
            plan.files << exact;
            return plan;
        case FileKind::Folder:
            plan.verdict = V::Folder;
            return plan;
        case FileKind::DanglingLink:
        case FileKind::Special:
            plan.verdict = V::NotPlainFile;
            return plan;
        // Only a missing exact name goes on to the wildcard test.
        case FileKind::Missing:
            break;
    }
    if (!hasWildcard(plan.name)) {
        plan.verdict = V::NoSuchFile;
        return plan;
    }

    plan.pattern = true;
    const QDir dir(plan.folder);
    // Hidden and system entries are listed too, and nameMatches decides whether dotted names
    // match. The listing comes back unsorted and is sorted here, so files ends up in name order.
    QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    entries.sort();
    for (const QString& entry : entries) {
        if (!nameMatches(plan.name, entry)) {
            continue;
        }
        const QString full = dir.filePath(entry);
        const FileKind kind = fileKind(full);
        // Each match is checked again with fileKind, so folders, dangling links and special files
        // never join the list even when their names fit the pattern.
        if (kind == FileKind::PlainFile || kind == FileKind::LinkToFile) {
            plan.files << full;
        }
    }
    plan.verdict = plan.files.isEmpty() ? V::NoMatch : V::Files;
    return plan;
}

bool deleteFromBox(TrashMover& trash, Dialogs& dialogs, QWidget* parent, const QString& typed,
                   const QString& home, const QStringList& protectedFolders) {
    using V = DeletePlan::Verdict;
    const DeletePlan plan = planDelete(typed, home, protectedFolders);
    const QString shownFolder = QDir::toNativeSeparators(plan.folder);
    const QString shownPath = QDir::toNativeSeparators(QDir(plan.folder).filePath(plan.name));
    // Only NotFullPath, ParentStep and a cancelled question return false, which keeps the typed
    // text in the box. Every other hint, and every finished deletion even one with failures,
    // returns true.
    switch (plan.verdict) {
        case V::Nothing:
            return true;
        case V::NotFullPath:
            dialogs.hint(parent, kNotFullPath.arg(typed), BoxIcon::Warning);
            return false;
        case V::ParentStep:
            dialogs.hint(parent, kParentStep, BoxIcon::Warning);
            return false;
        case V::NoFolder:
            dialogs.hint(parent, kNoFolder.arg(shownFolder), BoxIcon::Information);
            return true;
        case V::Protected:
            dialogs.hint(parent, kProtected.arg(shownFolder), BoxIcon::Warning);
            return true;
        case V::Folder:
            dialogs.hint(
                parent,
                kIsFolder.arg(plan.name.isEmpty() || plan.name == u'.' ? shownFolder : shownPath),
                BoxIcon::Warning);
            return true;
        case V::NotPlainFile:
            dialogs.hint(parent, kNotPlainFile.arg(shownPath), BoxIcon::Warning);
            return true;
        case V::NoSuchFile:
            dialogs.hint(parent, kNoSuchFile.arg(shownPath), BoxIcon::Information);
            return true;
        case V::NoMatch:
            dialogs.hint(parent, kNoMatch.arg(shownFolder, plan.name), BoxIcon::Information);
            return true;
        case V::Files:
            break;
    }

    auto nameOf = [](const QString& path) { return QFileInfo(path).fileName(); };
    // Only a pattern is confirmed beforehand; an exact name goes straight to the Trash, where the
    // move can be undone.
    if (plan.pattern) {
        QStringList names;
        for (const QString& f : plan.files) {
            names << nameOf(f);
        }
        const BoxAnswer a = dialogs.message(
            parent,
            {kHintTitle, kAskPattern.arg(plan.files.size()).arg(shownFolder, nameList(names)),
             BoxIcon::Question, BoxButtons::OkCancel, false});
        if (a != BoxAnswer::Ok) {
            return false;
        }
    }

    int gone = 0;
    QStringList failed;  // "name：reason"
    QString lastReason;
    QStringList noTrash;
    // Records a "name：reason" line for each file and keeps the latest reason for the single-file
    // report. An empty reason from the mover becomes kNotMoved.
    auto fail = [&](const QString& path, const QString& reason) {
        lastReason = reason.isEmpty() ? kNotMoved : reason;
        failed << nameOf(path) + QStringLiteral("：") + lastReason;
    };
    // The first pass only moves files to the Trash. Files with no Trash are held back so that one
    // question covers all of them, instead of one box per file.
    for (const QString& f : plan.files) {
        const TrashResult r = trash.moveToTrash(f);
        if (r.outcome == TrashResult::Moved) {
            ++gone;
        } else if (r.outcome == TrashResult::NoTrash) {
            noTrash << f;
        } else {
            fail(f, r.reason);
        }
    }
    if (!noTrash.isEmpty()) {
        QStringList shown;
        for (const QString& f : noTrash) {
            shown << QDir::toNativeSeparators(f);
        }
        const BoxAnswer a = dialogs.message(parent, {kHintTitle, kAskForGood.arg(nameList(shown)),
                                                     BoxIcon::Warning, BoxButtons::YesNo, false,
                                                     /*safeDefault=*/true});
        // Any answer but Yes keeps every held-back file and records kKeptNoTrash as its reason. A
        // Yes removes each one and counts it as gone or as failed with the service's reason.
        for (const QString& f : noTrash) {
            if (a != BoxAnswer::Yes) {
                fail(f, kKeptNoTrash);
                continue;
            }
            const ServiceResult r = trash.removeForGood(f);
            if (r.ok) {
                ++gone;
            } else {
                fail(f, r.reason);
            }
        }
    }

    if (failed.isEmpty()) {
        dialogs.hint(parent, kDeleted, BoxIcon::Information);
    } else if (plan.files.size() == 1) {
        dialogs.hint(parent,
                     kOneFailed.arg(QDir::toNativeSeparators(plan.files.first()), lastReason),
                     BoxIcon::Warning);
    } else {
        dialogs.hint(parent, kSomeFailed.arg(gone).arg(failed.size()).arg(nameList(failed)),
                     BoxIcon::Warning);
    }
    return true;
}

}  // namespace worvel
