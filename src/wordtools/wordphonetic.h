#pragma once
// The phonetic line and the marks of a word as the word pages show them.
//
// The dictionary's transcription (wordinfo.txt) comes first: it needs no
// speech engine. ECDICT's transcriptions are British, so for 英式 (British)
// the line is the dictionary's; for 美式 (American) it is the American one
// followed by the dictionary's British one, each labelled:
// "美 /həˈloʊ/  英 /həˈləʊ/". The American one comes from the dictionary
// where it has one, else from the speech engine, but only once a 发音 press
// has loaded the engine: until then the line is the dictionary's "英 /…/"
// alone. Where the dictionary has none, the engine's transcription of the
// chosen voice stands alone, again only once the engine is loaded.

#include <QString>
#include <functional>
#include <optional>

#include "wordinfo.h"

namespace worvel {

struct AppContext;

// The line from what is known: info from the dictionary (nullopt when it
// has nothing), the voice (Pronouncer::kBritish or kAmerican), and the
// engine's transcription in that voice, asked for only when needed (empty
// when there is none; slashes optional).
QString phoneticLine(const std::optional<WordInfo>& info, const QString& voice,
                     const std::function<QString()>& engineIpa);

// The phonetic line of a dictionary key for a voice, for the lookup seam
// (LookupAnswer::phonetic) and the pages. Reads wordinfo.txt; asks the
// speech engine only when it is loaded already (never loads it), on the
// user-interface thread. Empty when nothing is known.
QString phoneticFor(AppContext& ctx, const QString& key, const QString& voice);

struct WordDescription {
    QString phonetic;  // phoneticFor() in the current voice
    QString marks;     // wordMarks()
    QString marksTip;  // wordMarksExplained()
};

// Everything the English–Chinese page shows beside a key's explanation, in
// the voice chosen now; all empty for an empty key.
WordDescription describeWord(AppContext& ctx, const QString& key);

}  // namespace worvel
