#pragma once
// The speech engine's IPA written as learners' dictionaries write it.
//
// eSpeak NG puts a stress mark just before the stressed vowel (hello
// /həlˈoʊ/); dictionaries put it where the stressed syllable begins
// (/həˈloʊ/). The mark moves back over the consonants before the vowel as
// far as they can begin an English syllable (the longest legal onset:
// ex·ˈam·ple, not e·ˈxam·ple or ex·aˈm·ple). A word of one syllable on its
// own carries no mark. The engine's own symbols become the dictionaries'
// (ɹ r, ɾ t, ᵻ ɪ, ɐ ə, ɛ e; in British English the a of "cat" is æ).

#include <QString>

namespace worvel {

// ipa: the engine's transcription without slashes; voice: Pronouncer::kBritish
// or kAmerican.
QString dictionaryStyleIpa(const QString& ipa, const QString& voice);

}  // namespace worvel
