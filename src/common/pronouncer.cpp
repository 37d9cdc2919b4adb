#include "pronouncer.h"

#include "appcontext.h"
#include "pluginloader.h"

namespace worvel {

Pronouncer* pronouncerFor(AppContext& ctx, QString* error) {
    if (ctx.pronouncer) {
        return ctx.pronouncer;
    }
    const QString base = QStringLiteral("worvel_speech");
    QObject* root = ctx.pluginFolder.isEmpty() ? loadPlugin(base, error)
                                               : loadPluginFrom(ctx.pluginFolder, base, error);
    auto* plugin = qobject_cast<SpeechPlugin*>(root);
    if (!plugin) {
        if (root && error) {
            *error = QStringLiteral("插件 %1 不是发音插件").arg(base);
        }
        return nullptr;
    }
    ctx.pronouncer = plugin->createPronouncer(ctx, error);
    return ctx.pronouncer;
}

}  // namespace worvel
