#include "dictionarymerge.h"

#include <QByteArrayView>
#include <QList>
#include <QSet>

#include "textlinefile.h"

namespace worvel {

namespace {

struct RawPair {
    QByteArrayView key;
    QByteArrayView explanation;
};

// Pairs of raw lines, as the lookups read them. The views point into
// reader's bytes. *keyAlone tells whether the last key had no explanation
// line.
QList<RawPair> rawPairs(TextLineReader& reader, bool* keyAlone = nullptr) {
    QList<RawPair> pairs;
    bool alone = false;
    while (!reader.atEnd()) {
        const QByteArrayView key = reader.readRawLine();
        alone = reader.atEnd();
        const QByteArrayView explanation = alone ? QByteArrayView() : reader.readRawLine();
        pairs.append({key, explanation});
    }
    if (keyAlone) {
        *keyAlone = alone;
    }
    return pairs;
}

// CR never occurs inside a line, so it separates key and explanation
// without ambiguity.
QByteArray pairKey(const RawPair& p) {
    QByteArray k;
    k.reserve(p.key.size() + 1 + p.explanation.size());
    k.append(p.key).append('\r').append(p.explanation);
    return k;
}

bool endsWithBreak(const QByteArray& bytes) {
    return bytes.isEmpty() || bytes.endsWith('\r') || bytes.endsWith("\r\n");
}

}  // namespace

MergedDictionary mergeDictionary(const QByteArray& installed, const QByteArray& shipped) {
    MergedDictionary merged{shipped, 0};
    TextLineReader userReader(installed);
    const QList<RawPair> userPairs = rawPairs(userReader);
    if (userPairs.isEmpty()) {
        return merged;
    }
    TextLineReader shippedReader(shipped);
    QSet<QByteArray> known;
    bool shippedKeyAlone = false;
    for (const RawPair& p : rawPairs(shippedReader, &shippedKeyAlone)) {
        known.insert(pairKey(p));
    }
    QByteArray added;
    for (const RawPair& p : userPairs) {
        if ((p.key.isEmpty() && p.explanation.isEmpty()) || known.contains(pairKey(p))) {
            continue;
        }
        added.append(p.key).append("\r\n").append(p.explanation).append("\r\n");
        ++merged.carried;
    }
    if (merged.carried > 0) {
        // A shipped file without a final line break would join the first
        // added key to its last line; one ending in a lone CR would take a
        // LF that starts the first added key as the rest of its CR LF.
        if (merged.bytes.endsWith('\r')) {
            merged.bytes.append('\n');
        } else if (!endsWithBreak(merged.bytes)) {
            merged.bytes.append("\r\n");
        }
        // A last shipped key without its explanation would take the first
        // added key as one, and every carried line after it would shift.
        if (shippedKeyAlone) {
            merged.bytes.append("\r\n");
        }
        merged.bytes.append(added);
    }
    return merged;
}

}  // namespace worvel
