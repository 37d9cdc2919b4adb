#pragma once
// The playlist file jilu.bat: reading it (bounded, keeping each line's
// bytes), and saving it only when this copy of the program changed the
// list, merged with what another copy wrote meanwhile.
//
// The merge: the list on disk now, less the entries this copy removed
// since it read the file, plus the entries this copy added, at the end in
// this copy's order. Entries are matched by their bytes, each occurrence
// once, so duplicates count.

#include <QByteArray>
#include <QList>
#include <QString>

#include "playlist.h"
#include "userfile.h"

namespace worvel {

// What is read of jilu.bat at most: far beyond any real list (well over
// 100,000 entries), small enough to open at once.
inline constexpr qint64 kPlaylistByteBound = 16 * 1024 * 1024;

// A line's text: UTF-8 when the line is valid UTF-8 and holds more than
// ASCII (a Linux editor writes paths so), otherwise GB18030 as every data
// file.
QString decodeEntry(QByteArrayView line);

struct PlaylistRead {
    QList<PlaylistEntry> entries;
    // None when read whole or missing; otherwise why not, and only the
    // lines before the first one cut off are in entries.
    UserFileIssue issue = UserFileIssue::None;

    bool whole() const { return issue == UserFileIssue::None || issue == UserFileIssue::Missing; }
};

PlaylistRead readPlaylist(const QString& path, qint64 maxBytes = kPlaylistByteBound,
                          ReadChunk readChunk = nullptr);

// The merge described above; base is the file's lines as this copy read
// them.
QList<PlaylistEntry> mergePlaylists(const QList<QByteArray>& base, const QList<PlaylistEntry>& ours,
                                    const QList<PlaylistEntry>& theirs);

// Writes each line followed by CR LF, replacing the file atomically (a
// failed write keeps the old file). Stale temporaries of earlier saves
// that were killed half-way are removed first. Gives the cause of a
// failure in words, empty on success.
QString writePlaylist(const QString& path, const QList<QByteArray>& lines);

// Removes the save temporaries of path (path + "." + six letters or
// digits) that are older than minAgeSeconds and that no running save
// holds. Gives how many went.
int removeStaleTemporaries(const QString& path, int minAgeSeconds);

// One copy's view of the file: what it read, and whether its list changed.
class PlaylistFile {
public:
    explicit PlaylistFile(QString path, qint64 maxBytes = kPlaylistByteBound)
        : path_(std::move(path)), maxBytes_(maxBytes) {}

    const QString& path() const { return path_; }
    qint64 maxBytes() const { return maxBytes_; }
    void setReadChunk(ReadChunk readChunk) { readChunk_ = readChunk; }

    // Appends the file's entries to list and remembers them as read.
    PlaylistRead load(Playlist& list);
    // The list as it stands counts as unchanged: after the load's clean-up.
    void markUnchanged(const Playlist& list) { unchanged_ = list.fileLines(); }
    bool changed(const Playlist& list) const { return !list.hasLines(unchanged_); }

    enum class Saved { Unchanged, Written, Merged, Failed };
    struct SaveResult {
        Saved saved;
        QString cause;  // for Failed
    };
    // Writes the list when it changed, merged with the file when another
    // copy wrote it since it was read (the list then shows the merge).
    // Refuses when the file changed and cannot be read whole now. Leaves
    // the last entry selected.
    SaveResult save(Playlist& list);

private:
    QString path_;
    qint64 maxBytes_;
    ReadChunk readChunk_ = nullptr;
    QList<QByteArray> base_;       // the file's lines as last read or written
    bool baseWhole_ = true;        // base_ is the whole file
    QList<QByteArray> unchanged_;  // the list's lines as it stood unchanged
};

// The issue in words for messages, with the bound for a file too large.
QString describePlaylistIssue(UserFileIssue issue, qint64 maxBytes);

}  // namespace worvel
