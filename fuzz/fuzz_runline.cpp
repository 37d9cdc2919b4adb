// The run box's splitter, on any typed line.
//
// Properties: a line splits or is refused, never half; a line holding a
// NUL is refused; the words hold no NUL; and the words, each put back in
// single quotes the POSIX way, split again into the very same words, so
// no word can carry quoting or an operator that the splitter lost.
#include <cstdint>

#include "commandline.h"
#include "fuzzsupport.h"

using namespace worvel;

namespace {

QString singleQuoted(QString word) {
    return u'\'' + word.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QStringList> words = splitCommandLine(line);
    if (line.contains(QChar(0))) {
        FUZZ_CHECK(!words);
    }
    if (!words) {
        return 0;
    }
    QStringList quoted;
    for (const QString& w : *words) {
        FUZZ_CHECK(!w.contains(QChar(0)));
        quoted << singleQuoted(w);
    }
    const std::optional<QStringList> again = splitCommandLine(quoted.join(u' '));
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == *words);
    return 0;
}
