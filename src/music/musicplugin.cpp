// The music player as a plugin: the hub loads it the first time music尽听
// is pressed, so Qt Multimedia stays out of memory until then.
#include <QObject>

#include "musicpanel.h"
#include "panelplugin.h"
#include "qtmediaplayer.h"

namespace {

class MusicPlugin : public QObject, public worvel::PanelPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WorvelPanelPlugin_iid)
    Q_INTERFACES(worvel::PanelPlugin)
public:
    worvel::Panel* createPanel(const QString& name, worvel::AppContext& ctx,
                               QString* error) override {
        if (name != QStringLiteral("Form7")) {
            *error = QStringLiteral("音乐插件没有面板 %1").arg(name);
            return nullptr;
        }
        auto* player = new worvel::QtMediaPlayer;
        if (!player->isAvailable()) {
            delete player;
            *error = QStringLiteral("Qt Multimedia 的 GStreamer 后端无法启动");
            return nullptr;
        }
        return new worvel::MusicPanel(ctx, player);
    }
};

}  // namespace

#include "musicplugin.moc"
