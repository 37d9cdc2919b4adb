/*
 * Keeps entries_ and a parallel bytes_ list in step inside Qt's model begin/end calls. changing_
 * is counted up around every change so isChanging is true while rows move. The selection is an
 * index that removals adjust and that selectionChanged announces. The free functions pick a random
 * start, strip empty entries, filter a folder's files and walk the list for skip, advance and
 * play. They select through select and drop empty entries with removeSelected.
 */
#include "playlist.h"

#include <cmath>

#include "filelists.h"
#include "textcodec.h"

namespace worvel {

QByteArray PlaylistEntry::fileBytes() const {
    // Null bytes mark an entry not read from the file, so its text is encoded afresh.
    return bytes.isNull() ? encodeText(text) : bytes;
}

int Playlist::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant Playlist::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole && index.isValid() && index.row() < count()) {
        return entries_.at(index.row());
    }
    return {};
}

bool Playlist::select(int index) {
    // -1 is a valid choice meaning none. Reselecting the current index returns true without a
    // signal.
    if (index < -1 || index >= count()) {
        return false;
    }
    if (index != selected_) {
        selected_ = index;
        emit selectionChanged(index);
    }
    return true;
}

QList<PlaylistEntry> Playlist::fileEntries() const {
    QList<PlaylistEntry> out;
    out.reserve(entries_.size());
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        out.append({entries_[i], bytes_[i]});
    }
    return out;
}

QList<QByteArray> Playlist::fileLines() const {
    QList<QByteArray> out;
    out.reserve(entries_.size());
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        out.append(bytes_[i].isNull() ? encodeText(entries_[i]) : bytes_[i]);
    }
    return out;
}

bool Playlist::hasLines(const QList<QByteArray>& lines) const {
    if (lines.size() != entries_.size()) {
        return false;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Each entry is compared in its saved form: its stored bytes, or its encoded text when it
        // has none.
        if (bytes_[i].isNull() ? encodeText(entries_[i]) != lines[i] : bytes_[i] != lines[i]) {
            return false;
        }
    }
    return true;
}

void Playlist::append(const QStringList& entries) {
    if (entries.isEmpty()) {
        return;
    }
    ++changing_;
    // The new rows are numbered from the old count: adding 2 to 3 entries inserts rows 3 to 4.
    beginInsertRows({}, count(), count() + int(entries.size()) - 1);
    entries_ += entries;
    // resize pads bytes_ with null arrays, which marks the added entries as not from the file and
    // keeps both lists the same length.
    bytes_.resize(entries_.size());
    endInsertRows();
    --changing_;
}

void Playlist::append(const QList<PlaylistEntry>& entries) {
    if (entries.isEmpty()) {
        return;
    }
    ++changing_;
    beginInsertRows({}, count(), count() + int(entries.size()) - 1);
    entries_.reserve(entries_.size() + entries.size());
    bytes_.reserve(entries_.size() + entries.size());
    for (const PlaylistEntry& e : entries) {
        entries_.append(e.text);
        bytes_.append(e.bytes);
    }
    endInsertRows();
    --changing_;
}

void Playlist::replaceAll(const QList<PlaylistEntry>& entries) {
    ++changing_;
    beginResetModel();
    entries_.clear();
    bytes_.clear();
    selected_ = -1;
    for (const PlaylistEntry& e : entries) {
        entries_.append(e.text);
        bytes_.append(e.bytes);
    }
    endResetModel();
    --changing_;
    // selected_ is set directly above, so the signal is sent here, even when nothing was selected
    // before.
    emit selectionChanged(-1);
}

bool Playlist::removeSelected() {
    if (selected_ < 0) {
        return false;
    }
    return removeAt(selected_);
}

bool Playlist::removeAt(int index) {
    if (index < 0 || index >= count()) {
        return false;
    }
    ++changing_;
    beginRemoveRows({}, index, index);
    entries_.removeAt(index);
    bytes_.removeAt(index);
    endRemoveRows();
    --changing_;
    // Removing the selected entry clears the selection. Removing one before it shifts the
    // selection down: selected 5, remove 2, selected becomes 4.
    if (selected_ == index) {
        selected_ = -1;
        emit selectionChanged(-1);
    } else if (selected_ > index) {
        --selected_;
        emit selectionChanged(selected_);
    }
    return true;
}

void Playlist::clear() {
    ++changing_;
    beginResetModel();
    entries_.clear();
    bytes_.clear();
    endResetModel();
    --changing_;
    // select(-1) signals only when something was selected.
    select(-1);
}

int randomStartIndex(double r, int n) {
    if (n <= 0) {
        return -1;
    }
    // Worked examples with n = 4. For r = 0.5, x = 1.0 and the index is 1. For r = 0.625, x = 1.5
    // with an odd floor of 1, so it rounds up to 2. For r = 0.375, x = 0.5 with an even floor of
    // 0, so it stays 0. For r = 0, x = -1 and the result is -1.
    const double x = r * n - 1;
    const double down = std::floor(x);
    const double rest = x - down;
    double index = down;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0)) {
        index = down + 1;
    }
    return int(qBound(-1.0, index, double(n - 1)));
}

void cleanUpEmptyEntries(Playlist& list) {
    const int m = list.count();
    for (int k = 0; k < m; ++k) {
        if (list.selectedText().isEmpty() && !list.removeSelected()) {
            return;
        }
        // m is the starting count, but select(k) fails as soon as k passes the end of the
        // shrinking list.
        if (!list.select(k)) {
            return;
        }
    }
}

bool hasAcceptedEnding(const QString& name) {
    // Only the last three characters are compared, with exact case, so "MP3" is refused.
    const QString last3 = name.right(3);
    return last3 == QLatin1String("mp3") || last3 == QLatin1String("wma") ||
           last3 == QLatin1String("Wma") || last3 == QLatin1String("Mp3") ||
           name.right(2) == QLatin1String("rm");
}

QStringList folderEntries(const QString& folder, const QStringList& fileNames) {
    QStringList out;
    for (const QString& name : fileNames) {
        if (hasAcceptedEnding(name)) {
            out << joinFolderFile(folder, name);
        }
    }
    return out;
}

std::optional<QString> skipEntry(Playlist& list, const QString& url, Skip direction) {
    const int n = list.count();
    const int before = list.selected();
    // Compares every second entry from the selection on and never steps onto
    // the last entry: the search as the player has always done it.
    std::optional<int> found;
    for (int i = 0; i < n + 1; ++i) {
        if (list.selectedText() == url) {
            found = list.selected();
            break;
        }
        for (int move = 0; move < 2; ++move) {
            // With n = 5 and selection 0, the search checks 0, then 2, then stays on 3. From -1 it
            // checks -1, then 1, then 3.
            if (list.selected() < n - 2) {
                list.select(list.selected() + 1);
            }
        }
    }
    if (!found && !url.isEmpty()) {
        // The search above misses entries it steps over; the playing entry
        // may still be in the list: take the occurrence nearest the
        // selection (the earlier one of two as near).
        const int from = qMax(before, 0);
        // Each distance tries the earlier index before the later one, so the earlier occurrence
        // wins a tie.
        for (int d = 0; d < n && !found; ++d) {
            for (const int i : {from - d, from + d}) {
                if (i >= 0 && i < n && list.entry(i) == url) {
                    found = i;
                    break;
                }
            }
        }
        if (found) {
            list.select(*found);
        }
    }
    if (!found) {
        // When the url is not found, the selection returns to where it was, possibly -1.
        list.select(before);
        found = before;
    }
    const int at = list.selected();
    // The ends are judged from the found entry: with n = 5, Next from 4 and Previous from 0 both
    // give nullopt. From -1, Next goes to 0.
    if (direction == Skip::Previous ? at < 1 : at > n - 2) {
        return std::nullopt;
    }
    const int target = *found + (direction == Skip::Previous ? -1 : 1);
    if (target < 0 || !list.select(target)) {
        return std::nullopt;
    }
    if (list.selectedText().isEmpty()) {
        list.removeSelected();
        // Next reaches the entry that moved up into the place, previous the
        // one before it.
        if (!list.select(direction == Skip::Previous ? target - 1 : target) ||
            list.selected() < 0) {
            return std::nullopt;
        }
    }
    return list.selectedText();
}

std::optional<QString> advanceEntry(Playlist& list) {
    // With nothing selected the target is 0. After an empty entry is removed, the same index holds
    // the entry that moved up, and select fails at the end of the list.
    const int target = list.selected() + 1;
    if (!list.select(target)) {
        return std::nullopt;
    }
    if (list.selectedText().isEmpty()) {
        list.removeSelected();
        if (!list.select(target) || list.selected() < 0) {
            return std::nullopt;
        }
    }
    return list.selectedText();
}

std::optional<QString> entryToPlay(Playlist& list) {
    if (!list.selectedText().isEmpty()) {
        return list.selectedText();
    }
    const int at = list.selected();
    if (at < 0) {
        return std::nullopt;
    }
    list.removeSelected();
    // From index 0 the step selects -1, which select accepts, so selected() < 0 is also checked to
    // report nothing to play.
    if (!list.select(at - 1) || list.selected() < 0) {
        return std::nullopt;
    }
    return list.selectedText();
}

}  // namespace worvel
