// Pronunciation as a plugin: eSpeak NG and the media stack load the first
// time a panel asks for a word's sound or IPA.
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

#include "speechplugin.moc"
