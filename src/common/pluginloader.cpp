#include "pluginloader.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

#include "programfolder.h"

namespace worvel {

QString pluginFile(const QString& folder, const QString& baseName) {
#if defined(Q_OS_WIN)
    const QString file = baseName + QStringLiteral(".dll");
#elif defined(Q_OS_MACOS)
    const QString file = QStringLiteral("lib") + baseName + QStringLiteral(".dylib");
#else
    const QString file = QStringLiteral("lib") + baseName + QStringLiteral(".so");
#endif
    return QDir(folder).filePath(QStringLiteral("plugins/") + file);
}

QObject* loadPluginFrom(const QString& folder, const QString& baseName, QString* error) {
    // One loader per file for the life of the program; QPluginLoader keeps
    // the library loaded as long as it is not told to unload. The table is
    // never destroyed, so the loaders stay reachable to the very end.
    static auto* const loaders = new QHash<QString, QPluginLoader*>;
    const QString path = pluginFile(folder, baseName);
    QPluginLoader*& loader = (*loaders)[path];
    if (!loader) {
        if (!QFileInfo(path).isFile()) {
            if (error) {
                *error = QStringLiteral("找不到插件文件 %1").arg(QDir::toNativeSeparators(path));
            }
            loaders->remove(path);
            return nullptr;
        }
        loader = new QPluginLoader(path);
    }
    QObject* instance = loader->instance();
    if (!instance && error) {
        *error = loader->errorString();
    }
    return instance;
}

QObject* loadPlugin(const QString& baseName, QString* error) {
    return loadPluginFrom(programFolder(), baseName, error);
}

}  // namespace worvel
