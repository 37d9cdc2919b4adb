#pragma once
// Pronunciation of English words: speech and IPA. The implementation lives
// in the speech plugin, loaded the first time a panel asks for it, so the
// program itself links no speech or media code.

#include <QObject>
#include <QString>
#include <QtPlugin>

namespace worvel {

struct AppContext;

class Pronouncer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The voices: American English (the default) and British English.
    static inline const QString kAmerican = QStringLiteral("en-us");
    static inline const QString kBritish = QStringLiteral("en-gb");

    // Speaks the text; a press while speaking replaces what is spoken. False
    // when the text cannot be spoken (no letter in it, no speech back end),
    // with the reason in `error`.
    virtual bool speak(const QString& text, QString* error) = 0;
    // The text's IPA ("/ɡʊd/") in the current voice, written as learners'
    // dictionaries write it; empty when it has none.
    virtual QString ipa(const QString& text) = 0;
    // The same in the given voice; empty where only the current one is known.
    virtual QString ipaIn(const QString& voice, const QString& text) {
        return voice == this->voice() ? ipa(text) : QString();
    }

    // A sound file (WAV) of the text in the current voice, for taking the
    // word elsewhere (a card deck); empty when none can be made.
    virtual QString soundFile(const QString& text) {
        Q_UNUSED(text);
        return {};
    }

    virtual QString voice() const = 0;
    // Chooses the voice and keeps the choice in the settings.
    virtual void setVoice(const QString& voice) = 0;

signals:
    void voiceChanged(const QString& voice);
};

class SpeechPlugin {
public:
    virtual ~SpeechPlugin() = default;
    // nullptr with the reason in `error` when speech cannot start here.
    virtual Pronouncer* createPronouncer(AppContext& ctx, QString* error) = 0;
};

// The program's one Pronouncer: ctx.pronouncer when set (tests), else made
// from the speech plugin the first time. nullptr with the reason in `error`.
Pronouncer* pronouncerFor(AppContext& ctx, QString* error);

// The voice chosen in a worvel.ini ([speech] voice), kAmerican when none or
// another is stored. The file is read only when it is a regular file.
QString storedVoice(const QString& settingsFile);
// The voice now: the Pronouncer's once it is loaded, else the stored one,
// so that a page can follow the voice without loading the speech plugin.
QString currentVoice(AppContext& ctx);

// Speech is English only: the text with the letters of every other script
// (Chinese characters, say) taken out and its spaces simplified, and
// whether a Latin letter is left to speak.
QString englishText(const QString& text);
bool hasLatinLetter(const QString& text);
// The hint for a text with nothing English to speak.
QString noEnglishHint(const QString& text);

}  // namespace worvel

#define WorvelSpeechPlugin_iid "org.worvel.SpeechPlugin/1"
Q_DECLARE_INTERFACE(worvel::SpeechPlugin, WorvelSpeechPlugin_iid)
