#pragma once
// Panel factories backed by a plugin: the plugin is loaded the first time the
// panel is wanted, and a plugin that cannot load costs a hint box, never the
// program.

#include <QString>

#include "panelset.h"

namespace worvel {

struct AppContext;

// A factory for the panel `panelName` from the plugin `baseName`. When the
// plugin or its back end cannot start, it says `failText` and the reason in a
// hint box and gives no panel.
PanelSet::Factory pluginPanelFactory(AppContext& ctx, const QString& baseName,
                                     const QString& panelName, const QString& failText);

}  // namespace worvel
