// The playlist file jilu.bat and the rules the player runs on what it
// read.
//
// Properties: the reader gives the file's lines by the line rule written
// plainly, each with exactly the bytes it was read with, and shows a line
// as UTF-8 exactly when it is valid UTF-8 beyond ASCII (GB18030 otherwise);
// what it read, written back untouched, is each line's bytes followed by
// CR LF (the file itself when it ended every line so), and reads back the
// same; the merge with another copy's list keeps, per entry, what is on
// disk less what this copy removed plus what it added; the clean-up of
// empty entries agrees with its rule written plainly over a vector,
// removing only empty entries; the automatic advance walks the list to its
// end without giving an entry that is not the selected one.
#include <QHash>
#include <QStringDecoder>
#include <cstdint>
#include <vector>

#include "fuzzsupport.h"
#include "playlist.h"
#include "playlistfile.h"
#include "textcodec.h"

using namespace worvel;

namespace {

// The display rule written plainly: a line with a byte beyond ASCII that
// Qt's strict UTF-8 decoder takes without error is UTF-8.
QString displayOf(const QByteArray& line) {
    bool wide = false;
    for (char c : line) {
        wide = wide || static_cast<unsigned char>(c) >= 0x80;
    }
    if (wide) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8.decode(line);
        if (!utf8.hasError()) {
            return text;
        }
    }
    return decodeText(line);
}

QHash<QByteArray, int> countsOf(const QList<PlaylistEntry>& entries) {
    QHash<QByteArray, int> counts;
    for (const PlaylistEntry& e : entries) {
        ++counts[e.fileBytes()];
    }
    return counts;
}

QByteArray readBack(const QString& path) {
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The clean-up as its rule reads: look at the selected entry first, then
// at places 0, 1, ... of the list as it stands, selecting each; an empty
// entry looked at is removed and leaves nothing selected. Ends when
// nothing is selected to look at or the place runs past the end; takes as
// many steps as the list had entries.
struct Cleaned {
    QStringList entries;
    int selected;
};
Cleaned cleanUpModel(QStringList entries, int selected) {
    const qsizetype steps = entries.size();
    for (qsizetype step = 0; step < steps; ++step) {
        const bool emptyLookedAt = selected < 0 || entries[selected].isEmpty();
        if (emptyLookedAt) {
            if (selected < 0) {
                break;
            }
            entries.removeAt(selected);
            selected = -1;
        }
        if (step >= entries.size()) {
            break;
        }
        selected = int(step);
    }
    return {entries, selected};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzz::write(QStringLiteral("jilu.bat"), bytes);

    const QList<QByteArray> lines = fuzz::splitLines(bytes);
    const PlaylistRead read = readPlaylist(path);
    FUZZ_CHECK(read.whole());
    FUZZ_CHECK(read.entries.size() == lines.size());
    QStringList texts;
    QList<QByteArray> kept;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(read.entries[i].bytes == lines[i]);
        FUZZ_CHECK(read.entries[i].text == displayOf(lines[i]));
        texts << read.entries[i].text;
        kept << read.entries[i].bytes;
    }

    // Written back untouched: each line's bytes and CR LF; the same list
    // when read again.
    QByteArray expectedFile;
    for (const QByteArray& line : lines) {
        expectedFile += line + "\r\n";
    }
    const QString saved = fuzz::file(QStringLiteral("saved.bat"));
    FUZZ_CHECK(writePlaylist(saved, kept).isEmpty());
    const QByteArray first = readBack(saved);
    FUZZ_CHECK(first == expectedFile);
    const PlaylistRead again = readPlaylist(saved);
    FUZZ_CHECK(again.entries.size() == read.entries.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(again.entries[i].bytes == lines[i] && again.entries[i].text == texts[i]);
    }

    // The merge: base is the list read, ours and theirs each drop some of
    // it (picked by the bytes) and add some lines of their own.
    {
        QList<PlaylistEntry> ours, theirs;
        for (qsizetype i = 0; i < read.entries.size(); ++i) {
            const uint8_t pick = uint8_t(bytes[i % bytes.size()]);
            if (pick & 1) {
                ours << read.entries[i];
            }
            if (pick & 2) {
                theirs << read.entries[i];
            }
            if (pick & 4) {
                ours << PlaylistEntry{texts[i] + QStringLiteral("+ours"), {}};
            }
            if (pick & 8) {
                theirs << read.entries[(i + 1) % read.entries.size()];
            }
        }
        const QList<PlaylistEntry> merged = mergePlaylists(kept, ours, theirs);
        const QHash<QByteArray, int> b = countsOf(read.entries), o = countsOf(ours),
                                     t = countsOf(theirs), m = countsOf(merged);
        QHash<QByteArray, int> all = b;
        all.insert(o);
        all.insert(t);
        all.insert(m);
        bool theirsIsBase = theirs.size() == read.entries.size();
        for (qsizetype i = 0; theirsIsBase && i < theirs.size(); ++i) {
            theirsIsBase = theirs[i].fileBytes() == read.entries[i].bytes;
        }
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            const QByteArray& k = it.key();
            const int removed = qMax(0, b.value(k) - o.value(k));
            const int added = qMax(0, o.value(k) - b.value(k));
            const int want = theirsIsBase ? o.value(k) : qMax(0, t.value(k) - removed) + added;
            FUZZ_CHECK(m.value(k) == want);
        }
    }

    // The clean-up from a selection the first byte picks (-1 for none).
    const QStringList& shown = texts;
    const int start = shown.isEmpty() ? -1 : int(uint8_t(bytes[0]) % (shown.size() + 1)) - 1;
    Playlist cleaned;
    cleaned.append(read.entries);
    FUZZ_CHECK(cleaned.select(start));
    cleanUpEmptyEntries(cleaned);
    const Cleaned model = cleanUpModel(shown, start);
    FUZZ_CHECK(cleaned.entries() == model.entries);
    FUZZ_CHECK(cleaned.selected() == model.selected);
    // Only empty entries went: what remains is the original with some
    // empty entries taken out.
    qsizetype k = 0;
    for (const QString& e : shown) {
        if (k < cleaned.count() && cleaned.entry(int(k)) == e) {
            ++k;
        } else {
            FUZZ_CHECK(e.isEmpty());
        }
    }
    FUZZ_CHECK(k == cleaned.count());

    // The automatic advance from the start: every step gives the selected
    // entry and moves on; it ends within as many steps as entries.
    Playlist walk;
    walk.append(read.entries);
    int steps = 0;
    while (const std::optional<QString> next = advanceEntry(walk)) {
        FUZZ_CHECK(walk.selected() >= 0 && *next == walk.selectedText());
        FUZZ_CHECK(++steps <= shown.size());
    }
    return 0;
}
