// The playlist file jilu.bat and the rules the player runs on what it
// read.
//
// Properties: the reader gives the file's lines by the line rule written
// plainly; any list it gives, saved and read again, is the same list, and
// saving that again writes the same bytes; the clean-up of empty entries
// agrees with its rule written plainly over a vector, removing only empty
// entries; the automatic advance walks the list to its end without giving
// an entry that is not the selected one.
#include <cstdint>
#include <vector>

#include "fuzzsupport.h"
#include "playlist.h"
#include "textcodec.h"

using namespace worvel;

namespace {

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

    QStringList expected;
    for (const QByteArray& line : fuzz::splitLines(bytes)) {
        expected << decodeText(line);
    }
    const QStringList read = readPlaylistFile(path);
    FUZZ_CHECK(read == expected);

    // Saved and read again: unchanged, and the bytes are a fixed point.
    Playlist list;
    list.append(read);
    const QString saved = fuzz::file(QStringLiteral("saved.bat"));
    FUZZ_CHECK(savePlaylist(saved, list));
    FUZZ_CHECK(list.entries() == read);
    FUZZ_CHECK(list.selected() == list.count() - 1);
    const QStringList again = readPlaylistFile(saved);
    FUZZ_CHECK(again == read);
    const QByteArray first = readBack(saved);
    Playlist second;
    second.append(again);
    FUZZ_CHECK(savePlaylist(saved, second));
    FUZZ_CHECK(readBack(saved) == first);
    FUZZ_CHECK(first.isEmpty() == read.isEmpty());
    FUZZ_CHECK(first.isEmpty() || first.endsWith("\r\n"));

    // The clean-up from a selection the first byte picks (-1 for none).
    const int start = read.isEmpty() ? -1 : int(uint8_t(bytes[0]) % (read.size() + 1)) - 1;
    Playlist cleaned;
    cleaned.append(read);
    FUZZ_CHECK(cleaned.select(start));
    cleanUpEmptyEntries(cleaned);
    const Cleaned model = cleanUpModel(read, start);
    FUZZ_CHECK(cleaned.entries() == model.entries);
    FUZZ_CHECK(cleaned.selected() == model.selected);
    // Only empty entries went: what remains is the original with some
    // empty entries taken out.
    qsizetype k = 0;
    for (const QString& e : read) {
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
    walk.append(read);
    int steps = 0;
    while (const std::optional<QString> next = advanceEntry(walk)) {
        FUZZ_CHECK(walk.selected() >= 0 && *next == walk.selectedText());
        FUZZ_CHECK(++steps <= read.size());
    }
    return 0;
}
