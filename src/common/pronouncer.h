#pragma once
// Pronunciation of English words: speech and IPA. The implementation lives
// in the speech plugin, loaded the first time a panel asks for it, so the
// program itself links no speech or media code.

#include <QObject>
#include <QString>
#include <QtPlugin>
#include <functional>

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
// from the speech plugin the first time, on the calling thread (the UI
// thread). nullptr with the reason in `error`.
Pronouncer* pronouncerFor(AppContext& ctx, QString* error);

// The same without holding the window: the speech plugin's libraries, the
// engine and the media stack are loaded on a worker thread, and only then is
// the Pronouncer (a Qt object with its media player) made on the UI thread.
// `done` runs on the UI thread with the Pronouncer, or nullptr and the
// reason: at once when it is loaded already, else later, and never once
// `context` is gone. Calls made while a load is under way join it.
using PronouncerReady = std::function<void(Pronouncer* pronouncer, const QString& error)>;
void preparePronouncer(AppContext& ctx, QObject* context, PronouncerReady done);
// True while preparePronouncer() is loading.
bool pronouncerLoading();

// The function the speech plugin exports for the worker thread:
// bool (QString* error), false with the reason when speech cannot start.
inline constexpr char kSpeechWarmUpSymbol[] = "worvel_speech_warm_up";

// The voice chosen in a worvel.ini ([speech] voice), kAmerican when none or
// another is stored. The file is read only when it is a regular file.
QString storedVoice(const QString& settingsFile);
// The voice now: the Pronouncer's once it is loaded, else the stored one,
// so that a page can follow the voice without loading the speech plugin.
QString currentVoice(AppContext& ctx);
// Chooses the voice: through the Pronouncer when it is loaded, else straight
// into worvel.ini, where the Pronouncer finds it when it is made. The file
// is written only when it is a regular file or not there yet.
void chooseVoice(AppContext& ctx, const QString& voice);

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
