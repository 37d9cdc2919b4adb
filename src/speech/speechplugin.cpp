// Pronunciation as a plugin: eSpeak NG and the media stack load the first
// time 发音 is pressed, their slow part on a worker thread
// (worvel_speech_warm_up), the Pronouncer itself on the UI thread after.
#include <QObject>
#include <QStandardPaths>

#include "appcontext.h"
#include "espeakpronouncer.h"
#include "qtmediaplayer.h"

namespace {

class EspeakSpeechPlugin : public QObject, public worvel::SpeechPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WorvelSpeechPlugin_iid)
    Q_INTERFACES(worvel::SpeechPlugin)
public:
    worvel::Pronouncer* createPronouncer(worvel::AppContext& ctx, QString* error) override {
        if (!worvel::startEspeak(error)) {
            return nullptr;
        }
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                              QStringLiteral("/speech");
        return new worvel::EspeakPronouncer(ctx.userFileToWrite(QStringLiteral("worvel.ini")),
                                            cache, new worvel::QtMediaPlayer, this);
    }
};

}  // namespace

// Run by the program on a worker thread before it asks for the Pronouncer
// (kSpeechWarmUpSymbol in pronouncer.h): starts the engine, loads both
// voices' data and warms the media stack, so that making the Pronouncer
// and speaking the first word on the UI thread are quick. Makes no Qt
// object. False, with the reason, when the engine cannot start.
extern "C" Q_DECL_EXPORT bool worvel_speech_warm_up(QString* error) {
    if (!worvel::startEspeak(error)) {
        return false;
    }
    for (const QString& voice : {worvel::Pronouncer::kAmerican, worvel::Pronouncer::kBritish}) {
        (void)worvel::ipaOf(voice, QStringLiteral("a"));
    }
    worvel::QtMediaPlayer::warmUp();
    return true;
}

#include "speechplugin.moc"
