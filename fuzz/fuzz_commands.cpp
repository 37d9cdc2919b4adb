// The common-commands list of the system tools, read from abc.txt.
//
// Properties: the list is the file's non-empty lines (by the line rule
// written plainly) in order, the second left out when there are three or
// more, and then the one shown second (the file's third entry) is
// selected; the selection always names an entry of the list.
#include <cstdint>

#include "fuzzsupport.h"
#include "systoolsrules.h"
#include "textcodec.h"
#include "textlinefile.h"

using namespace worvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzz::write(QStringLiteral("abc.txt"), bytes);
    const std::optional<QStringList> lines = readAllLines(path);
    FUZZ_CHECK(lines.has_value());

    QStringList entries;
    for (const QByteArray& line : fuzz::splitLines(bytes)) {
        if (!line.isEmpty()) {
            entries << decodeText(line);
        }
    }
    const CommonCommands got = commonCommandsFrom(*lines);
    if (entries.size() >= 3) {
        FUZZ_CHECK(got.items.size() == entries.size() - 1);
        FUZZ_CHECK(got.items.first() == entries[0]);
        FUZZ_CHECK(got.items.mid(1) == entries.mid(2));
        FUZZ_CHECK(got.selected == 1);
        FUZZ_CHECK(got.items[got.selected] == entries[2]);
    } else {
        FUZZ_CHECK(got.items == entries);
        FUZZ_CHECK(got.selected == -1);
    }
    for (const QString& item : got.items) {
        FUZZ_CHECK(!item.isEmpty() && !item.contains(u'\r'));
    }
    return 0;
}
