#include "playlistfile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStorageInfo>
#include <QStringDecoder>

#include "playlisttemps.h"
#include "textcodec.h"
#include "textlinefile.h"

namespace worvel {

namespace {

// A temporary older than this is no save in progress, even of a copy that
// holds no lock on it (a save writes a few MB at most).
constexpr int kStaleSeconds = 10;

bool isAscii(QByteArrayView line) {
    for (char c : line) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

// The file's lines as bytes; only lines read to their end when the file
// could not be read whole.
struct LinesRead {
    QList<QByteArray> lines;
    UserFileIssue issue = UserFileIssue::None;
};

LinesRead readLines(const QString& path, qint64 maxBytes, ReadChunk readChunk) {
    LinesRead r;
    UserFileRead file = readUserFile(path, maxBytes, readChunk);
    r.issue = file.issue;
    QByteArray bytes = std::move(file.bytes);
    if (r.issue != UserFileIssue::None && r.issue != UserFileIssue::Missing) {
        // A line cut off names no file.
        const qsizetype cr = bytes.lastIndexOf('\r');
        bytes.truncate(cr < 0 ? 0 : cr + 1);
    }
    r.lines.reserve(bytes.count('\r') + 1);
    TextLineReader reader(std::move(bytes));
    while (!reader.atEnd()) {
        const QByteArrayView raw = reader.readRawLine();
        r.lines.append(QByteArray(raw.data(), raw.size()));
    }
    return r;
}

QList<PlaylistEntry> decodeLines(const QList<QByteArray>& lines) {
    QList<PlaylistEntry> out;
    out.reserve(lines.size());
    for (const QByteArray& line : lines) {
        out.append({decodeEntry(line), line});
    }
    return out;
}

bool sameLines(const QList<PlaylistEntry>& entries, const QList<QByteArray>& lines) {
    if (entries.size() != lines.size()) {
        return false;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (entries[i].fileBytes() != lines[i]) {
            return false;
        }
    }
    return true;
}

QList<QByteArray> linesOf(const QList<PlaylistEntry>& entries) {
    QList<QByteArray> out;
    out.reserve(entries.size());
    for (const PlaylistEntry& e : entries) {
        out.append(e.fileBytes());
    }
    return out;
}

// Why a save failed, as far as the system lets us tell.
QString writeFailureCause(const QString& path, const QString& systemText) {
    const QFileInfo info(path);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    const QFileInfo folderInfo(info.absolutePath());
    if (!folderInfo.isDir()) {
        return QStringLiteral("文件夹 %1 不存在").arg(folder);
    }
    if (!folderInfo.isWritable()) {
        return QStringLiteral("文件夹 %1 不可写").arg(folder);
    }
    const QStorageInfo storage(info.absolutePath());
    if (storage.isValid() && storage.bytesAvailable() == 0) {
        return QStringLiteral("磁盘已满");
    }
    if (storage.isValid() && storage.isReadOnly()) {
        return QStringLiteral("磁盘是只读的");
    }
    return QStringLiteral("写入失败（%1）").arg(systemText);
}

}  // namespace

QString decodeEntry(QByteArrayView line) {
    if (isAscii(line)) {
        return QString::fromLatin1(line.data(), line.size());
    }
    // Qt's decoder is strict UTF-8 (no overlong forms, no surrogates), as
    // the e-book reader's check is.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(line);
    if (!utf8.hasError()) {
        return text;
    }
    return decodeText(line);
}

PlaylistRead readPlaylist(const QString& path, qint64 maxBytes, ReadChunk readChunk) {
    LinesRead read = readLines(path, maxBytes, readChunk);
    return {decodeLines(read.lines), read.issue};
}

QList<PlaylistEntry> mergePlaylists(const QList<QByteArray>& base, const QList<PlaylistEntry>& ours,
                                    const QList<PlaylistEntry>& theirs) {
    if (sameLines(theirs, base)) {
        return ours;
    }
    // What this copy removed: the base's entries that ours no longer has,
    // counted per occurrence; what it added: ours' entries beyond the base.
    QHash<QByteArray, int> removed;
    for (const QByteArray& line : base) {
        ++removed[line];
    }
    QList<PlaylistEntry> added;
    for (const PlaylistEntry& e : ours) {
        const auto it = removed.find(e.fileBytes());
        if (it != removed.end() && *it > 0) {
            --*it;
        } else {
            added.append(e);
        }
    }
    QList<PlaylistEntry> out;
    out.reserve(theirs.size() + added.size());
    for (const PlaylistEntry& e : theirs) {
        const auto it = removed.find(e.fileBytes());
        if (it != removed.end() && *it > 0) {
            --*it;
        } else {
            out.append(e);
        }
    }
    out += added;
    return out;
}

int removeStaleTemporaries(const QString& path, int minAgeSeconds) {
    const QFileInfo target(path);
    QDir folder = target.absoluteDir();
    const QString prefix = target.fileName() + u'.';
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-minAgeSeconds);
    int removed = 0;
    const QFileInfoList candidates =
        folder.entryInfoList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& info : candidates) {
        const QString suffix = info.fileName().mid(prefix.size());
        bool ours = suffix.size() == 6 && !info.isSymLink();
        for (QChar c : suffix) {
            ours = ours && c.unicode() < 0x80 && c.isLetterOrNumber();
        }
        if (!ours || info.lastModified().toUTC() > before || temporaryInUse(info.filePath())) {
            continue;
        }
        if (QFile::remove(info.filePath())) {
            ++removed;
        }
    }
    return removed;
}

QString writePlaylist(const QString& path, const QList<QByteArray>& lines) {
    removeStaleTemporaries(path, kStaleSeconds);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        // Replacing it would throw away whatever the user put there.
        return info.isDir()
                   ? QStringLiteral("%1 是一个文件夹，不是文件").arg(QDir::toNativeSeparators(path))
                   : QStringLiteral("%1 不是普通文件").arg(QDir::toNativeSeparators(path));
    }
    QByteArray bytes;
    qsizetype size = 0;
    for (const QByteArray& line : lines) {
        size += line.size() + 2;
    }
    bytes.reserve(size);
    for (const QByteArray& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return writeFailureCause(path, file.errorString());
    }
    // Another copy's clean-up leaves a temporary alone while it is held.
    holdTemporary(file.handle());
    if (file.write(bytes) != bytes.size()) {
        const QString cause = writeFailureCause(path, file.errorString());
        file.cancelWriting();
        return cause;
    }
    if (!file.commit()) {
        return writeFailureCause(path, file.errorString());
    }
    return QString();
}

PlaylistRead PlaylistFile::load(Playlist& list) {
    LinesRead read = readLines(path_, maxBytes_, readChunk_);
    PlaylistRead r{decodeLines(read.lines), read.issue};
    base_ = std::move(read.lines);
    baseWhole_ = r.whole();
    list.append(r.entries);
    return r;
}

PlaylistFile::SaveResult PlaylistFile::save(Playlist& list) {
    const SaveResult result = [&]() -> SaveResult {
        if (list.hasLines(unchanged_)) {
            return {Saved::Unchanged, {}};
        }
        // Another copy may have written the file since it was read.
        const LinesRead disk = readLines(path_, maxBytes_, readChunk_);
        QList<PlaylistEntry> out;
        bool merged = false;
        if (disk.issue == UserFileIssue::None) {
            if (baseWhole_ && disk.lines == base_) {
                out = list.fileEntries();
            } else {
                out = mergePlaylists(base_, list.fileEntries(), decodeLines(disk.lines));
                merged = true;
            }
        } else if (disk.issue == UserFileIssue::Missing || disk.issue == UserFileIssue::NotAFile ||
                   !baseWhole_) {
            // Nothing on disk to keep (what is no file is not replaced: the
            // write says why), or a file the user was told could not be read
            // whole and then chose to change the list of.
            out = list.fileEntries();
        } else {
            return {Saved::Failed, QStringLiteral("%1 在读入后被改动过，现在无法完整读取（%2）；"
                                                  "为免丢失其中的条目，没有改写它")
                                       .arg(QDir::toNativeSeparators(path_),
                                            describePlaylistIssue(disk.issue, maxBytes_))};
        }
        const QList<QByteArray> outLines = linesOf(out);
        const QString cause = writePlaylist(path_, outLines);
        if (!cause.isEmpty()) {
            return {Saved::Failed, cause};
        }
        base_ = outLines;
        baseWhole_ = true;
        unchanged_ = outLines;
        if (merged && !list.hasLines(outLines)) {
            list.replaceAll(out);
        }
        return {merged ? Saved::Merged : Saved::Written, {}};
    }();
    list.select(list.count() - 1);
    return result;
}

QString describePlaylistIssue(UserFileIssue issue, qint64 maxBytes) {
    if (issue == UserFileIssue::TooLarge) {
        return QStringLiteral("文件过大，超过 %1 MB").arg(maxBytes / (1024 * 1024));
    }
    return describeUserFileIssue(issue);
}

}  // namespace worvel
