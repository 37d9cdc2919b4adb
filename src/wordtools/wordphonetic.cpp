/*
 * Builds the phonetic line for a key from its wordinfo.txt entry and, where that falls short, from
 * the speech engine's transcription, and gathers the entry's marks. phoneticFor and describeWord
 * look the key up afresh on each call. They pass the entry to phoneticLine together with a
 * function that asks the engine, and phoneticLine calls that function only when the dictionary
 * lacks the transcription it needs.
 */
#include "wordphonetic.h"

#include "appcontext.h"
#include "pronouncer.h"

namespace worvel {

namespace {

const QString kBritishLabel = QStringLiteral("英");
const QString kAmericanLabel = QStringLiteral("美");

// Trims, drops one slash at each end and trims again: " /həˈloʊ/ " gives "həˈloʊ".
QString bare(QString ipa) {
    ipa = ipa.trimmed();
    if (ipa.startsWith(u'/')) {
        ipa.remove(0, 1);
    }
    if (ipa.endsWith(u'/')) {
        ipa.chop(1);
    }
    return ipa.trimmed();
}

// An empty transcription gives an empty string, so that side drops out of the line.
QString labelled(const QString& label, const QString& ipa) {
    return ipa.isEmpty() ? QString() : label + QStringLiteral(" /") + ipa + u'/';
}

// The speech engine's transcription, only where a 发音 press has already
// loaded the engine: a lookup never loads it (the engine and the media stack
// cost tens of megabytes and, on a first run, seconds).
std::function<QString()> engineIpa(AppContext& ctx, const QString& key, const QString& voice) {
    // ctx is captured by reference and key and voice by copy, so the function must not outlive
    // ctx.
    return [&ctx, key, voice] {
        Pronouncer* p = ctx.pronouncer;
        return p && hasLatinLetter(key) ? p->ipaIn(voice, key) : QString();
    };
}

}  // namespace

QString phoneticLine(const std::optional<WordInfo>& info, const QString& voice,
                     const std::function<QString()>& engineIpa) {
    const QString british = info ? info->british : QString();
    const QString american = info ? info->american : QString();
    auto engine = [&] { return engineIpa ? bare(engineIpa()) : QString(); };
    if (voice == Pronouncer::kBritish) {
        if (!british.isEmpty()) {
            return labelled(kBritishLabel, british);
        }
        const QString e = engine();
        // With neither a British nor an engine transcription, the American one is shown under 美,
        // and the line is empty when that is empty too.
        return !e.isEmpty() ? labelled(kBritishLabel, e) : labelled(kAmericanLabel, american);
    }
    // The engine is asked only when the dictionary has no American transcription.
    const QString us = !american.isEmpty() ? american : engine();
    QStringList parts;
    if (!us.isEmpty()) {
        parts << labelled(kAmericanLabel, us);
    }
    if (!british.isEmpty()) {
        parts << labelled(kBritishLabel, british);
    }
    return parts.join(QStringLiteral("  "));
}

QString phoneticFor(AppContext& ctx, const QString& key, const QString& voice) {
    if (key.trimmed().isEmpty()) {
        return QString();
    }
    const std::optional<WordInfo> info = lookUpWordInfo(ctx.dataFile(kWordInfoFile), key);
    return phoneticLine(info, voice, engineIpa(ctx, key, voice));
}

WordDescription describeWord(AppContext& ctx, const QString& key) {
    WordDescription d;
    if (key.trimmed().isEmpty()) {
        return d;
    }
    const QString voice = currentVoice(ctx);
    const std::optional<WordInfo> info = lookUpWordInfo(ctx.dataFile(kWordInfoFile), key);
    d.phonetic = phoneticLine(info, voice, engineIpa(ctx, key, voice));
    if (info) {
        d.marks = wordMarks(*info);
        d.marksTip = wordMarksExplained(*info);
    }
    return d;
}

}  // namespace worvel
