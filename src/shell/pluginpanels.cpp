/*
 * Wraps plugin loading in a panel factory: each call loads the plugin, asks it for the named panel
 * and reports failure in a hint box.
 */
#include "pluginpanels.h"

#include "appcontext.h"
#include "dialogs.h"
#include "panel.h"
#include "panelplugin.h"
#include "pluginloader.h"

namespace worvel {

PanelSet::Factory pluginPanelFactory(AppContext& ctx, const QString& baseName,
                                     const QString& panelName, const QString& failText) {
    // ctx is held by reference, so it must outlive the factory; the strings are copied.
    return [&ctx, baseName, panelName, failText]() -> Panel* {
        QString error;
        Panel* panel = nullptr;
        QObject* root = ctx.pluginFolder.isEmpty()
                            ? loadPlugin(baseName, &error)
                            : loadPluginFrom(ctx.pluginFolder, baseName, &error);
        if (auto* plugin = qobject_cast<PanelPlugin*>(root)) {
            panel = plugin->createPanel(panelName, ctx, &error);
        } else if (root) {
            error = QStringLiteral("插件 %1 不是本程序的面板").arg(baseName);
        }
        // Covers a loaded plugin that makes no panel too; without dialogs the failure is silent.
        if (!panel && ctx.dialogs) {
            ctx.dialogs->hint(nullptr, error.isEmpty() ? failText : failText + QStringLiteral("\n") + error,
                              BoxIcon::Critical);
        }
        return panel;
    };
}

}  // namespace worvel
