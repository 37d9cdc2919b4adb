// The web resources panel as a plugin: the hub loads it the first time
// 网络资源 is pressed, so Qt WebEngine stays out of memory until then.
#include <QObject>

#include "panelplugin.h"
#include "webenginebrowser.h"
#include "webpanel.h"

namespace {

class WebPlugin : public QObject, public worvel::PanelPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WorvelPanelPlugin_iid)
    Q_INTERFACES(worvel::PanelPlugin)
public:
    worvel::Panel* createPanel(const QString& name, worvel::AppContext& ctx,
                               QString* error) override {
        if (name != QStringLiteral("Form3")) {
            if (error) {
                *error = QStringLiteral("插件中没有面板 %1").arg(name);
            }
            return nullptr;
        }
        if (!worvel::prepareWebEngine(error)) {
            return nullptr;
        }
        return new worvel::WebPanel(ctx, std::make_unique<worvel::WebEngineBrowser>());
    }
};

}  // namespace

#include "webplugin.moc"
