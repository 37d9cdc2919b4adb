#pragma once
// The playlist: its entries (full paths, in the order added, duplicates
// allowed) and its one selection, with the rules that load, clean up, save,
// extend and walk it. The list box shows it through this model.

#include <QAbstractListModel>
#include <QStringList>
#include <optional>

namespace worvel {

class Playlist : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int count() const { return int(entries_.size()); }
    const QStringList& entries() const { return entries_; }
    QString entry(int index) const { return entries_.value(index); }

    // The selection index, -1 when nothing is selected.
    int selected() const { return selected_; }
    // The selected entry's text; empty when nothing is selected.
    QString selectedText() const { return entries_.value(selected_); }
    // Selects the entry at index (-1 selects none). False, and nothing
    // changes, when there is no such entry.
    bool select(int index);

    void append(const QStringList& entries);
    void append(const QString& entry) { append(QStringList{entry}); }
    // Removes the selected entry and leaves nothing selected; false when
    // nothing is selected.
    bool removeSelected();
    // Removes the entry at index; the selection stays on its entry, or
    // becomes none when that entry goes.
    bool removeAt(int index);
    void clear();

signals:
    void selectionChanged(int index);

private:
    QStringList entries_;
    int selected_ = -1;
};

// --- loading ----------------------------------------------------------------

// The entries of the playlist file; empty when it is missing or unreadable.
QStringList readPlaylistFile(const QString& path);

// The index of the randomly started entry: r * n - 1 rounded to the nearest
// whole number, halfway going to the even neighbour; -1 means none.
int randomStartIndex(double r, int n);

// Removes the empty entries the load looks at: first the selected one, then
// index by index as the list stands at each step, selecting each; entries
// that move up into a removed place and the last entry are passed over. Ends
// as soon as nothing is selected to look at, or the index runs past the end.
void cleanUpEmptyEntries(Playlist& list);

// --- saving -----------------------------------------------------------------

// Replaces the file with one line per entry, atomically: when the write
// fails the old file stays as it was. Leaves the last entry selected.
bool savePlaylist(const QString& path, Playlist& list);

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
// the playing entry is not found, the step is taken from the entry that was
// selected when the button was pressed. Nothing happens (nullopt) at the
// ends of the list. An empty entry reached is removed and the step goes one
// further. Gives the text to play.
std::optional<QString> skipEntry(Playlist& list, const QString& url, Skip direction);

// The automatic advance: select the entry after the selected one (the first
// when none is selected), passing over an empty one; nullopt at the end.
std::optional<QString> advanceEntry(Playlist& list);

// Play on an empty selected entry: remove it and select the one before;
// nullopt when nothing remains to play.
std::optional<QString> entryToPlay(Playlist& list);

}  // namespace worvel
