#pragma once
// The playlist: its entries (full paths, in the order added, duplicates
// allowed) and its one selection, with the rules that clean up, extend and
// walk it. The list box shows it through this model. Reading, saving and
// merging the file are in playlistfile.h.

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

namespace worvel {

// One entry: the text shown and played, and the bytes it is saved with.
// An entry read from the file keeps the bytes it was read with, so a line
// the user did not change goes back to the file exactly as it came; an
// entry added here has no bytes of its own and is saved in GB18030.
struct PlaylistEntry {
    QString text;
    QByteArray bytes;  // null: not read from the file

    QByteArray fileBytes() const;
};

class Playlist : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int count() const { return int(entries_.size()); }
    const QStringList& entries() const { return entries_; }
    QString entry(int index) const { return entries_.value(index); }
    // Every entry with its bytes, in order.
    QList<PlaylistEntry> fileEntries() const;
    // The bytes of every entry as a save writes them.
    QList<QByteArray> fileLines() const;
    // True when the entries' bytes are exactly these lines.
    bool hasLines(const QList<QByteArray>& lines) const;

    // The selection index, -1 when nothing is selected.
    int selected() const { return selected_; }
    // The selected entry's text; empty when nothing is selected.
    QString selectedText() const { return entries_.value(selected_); }
    // Selects the entry at index (-1 selects none). False, and nothing
    // changes, when there is no such entry.
    bool select(int index);

    // Entries the user added: saved as their text in GB18030.
    void append(const QStringList& entries);
    void append(const QString& entry) { append(QStringList{entry}); }
    // Entries read from the file, with their bytes.
    void append(const QList<PlaylistEntry>& entries);
    // Puts these entries in place of all; nothing is selected after.
    void replaceAll(const QList<PlaylistEntry>& entries);
    // Removes the selected entry and leaves nothing selected; false when
    // nothing is selected.
    bool removeSelected();
    // Removes the entry at index; the selection stays on its entry, or
    // becomes none when that entry goes.
    bool removeAt(int index);
    void clear();

    // True while rows go in or out: a view's current row that moves with
    // them is not a choice the user made.
    bool isChanging() const { return changing_ > 0; }

signals:
    void selectionChanged(int index);

private:
    QStringList entries_;
    QList<QByteArray> bytes_;  // parallel to entries_; null for added ones
    int selected_ = -1;
    int changing_ = 0;
};

// --- loading ----------------------------------------------------------------

// The index of the randomly started entry: r * n - 1 rounded to the nearest
// whole number, halfway going to the even neighbour; -1 means none.
int randomStartIndex(double r, int n);

// Removes the empty entries the load looks at: first the selected one, then
// index by index as the list stands at each step, selecting each; entries
// that move up into a removed place and the last entry are passed over. Ends
// as soon as nothing is selected to look at, or the index runs past the end.
void cleanUpEmptyEntries(Playlist& list);

// --- adding -----------------------------------------------------------------

// True for names ending in exactly mp3, wma, rm, Wma or Mp3 (case-sensitive;
// "rm" needs no dot, so ".../storm" is accepted).
bool hasAcceptedEnding(const QString& name);

// The entries for the accepted files of a folder, in the given order: the
// folder path, a separator unless the path already ends in one, the name.
QStringList folderEntries(const QString& folder, const QStringList& fileNames);

// --- walking ----------------------------------------------------------------

enum class Skip { Previous, Next };

// Previous and next: find the playing entry (url) by comparing every second
// entry from the selection on, then select the one before or after it. When
// that search misses an entry that is in the list (right after loading the
// last entry is selected while another plays), the step is taken from the
// occurrence nearest the selection; only when the playing entry is not in
// the list at all is it taken from the selection. Nothing happens (nullopt)
// at the ends of the list. An empty entry reached is removed and the step
// goes one further. Gives the text to play.
std::optional<QString> skipEntry(Playlist& list, const QString& url, Skip direction);

// The automatic advance: select the entry after the selected one (the first
// when none is selected), passing over an empty one; nullopt at the end.
std::optional<QString> advanceEntry(Playlist& list);

// Play on an empty selected entry: remove it and select the one before;
// nullopt when nothing remains to play.
std::optional<QString> entryToPlay(Playlist& list);

}  // namespace worvel
