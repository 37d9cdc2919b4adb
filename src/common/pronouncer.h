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
    // The text's IPA ("/ɡʊd/"); empty when it has none.
    virtual QString ipa(const QString& text) = 0;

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

}  // namespace worvel

#define WorvelSpeechPlugin_iid "org.worvel.SpeechPlugin/1"
Q_DECLARE_INTERFACE(worvel::SpeechPlugin, WorvelSpeechPlugin_iid)
