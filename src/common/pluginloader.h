#pragma once
// Finds and loads the program's own plugins: one known file under the program
// folder's plugins/, loaded on first use and never unloaded (unloading Qt
// plugins leaves dangling metatypes behind).

#include <QString>

class QObject;

namespace worvel {

// The file a plugin of this base name ("worvel_music") lies in:
// <folder>/plugins/libworvel_music.so here, worvel_music.dll on Windows.
QString pluginFile(const QString& folder, const QString& baseName);

// The plugin's root instance, loaded from the program folder the first time;
// nullptr with the reason in `error` when it cannot be loaded.
QObject* loadPlugin(const QString& baseName, QString* error);

// The same, from a given folder (tests).
QObject* loadPluginFrom(const QString& folder, const QString& baseName, QString* error);

}  // namespace worvel
