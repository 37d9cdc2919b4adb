#include "pronouncer.h"

#include <QSettings>
#include <algorithm>

#include "appcontext.h"
#include "pluginloader.h"
#include "userfile.h"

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

QString storedVoice(const QString& settingsFile) {
    // QSettings opens the file itself, and a FIFO in its place would hold
    // the window until some program wrote to it.
    if (!isRegularFile(settingsFile)) {
        return Pronouncer::kAmerican;
    }
    const QSettings ini(settingsFile, QSettings::IniFormat);
    const QString v = ini.value(QStringLiteral("speech/voice")).toString();
    return v == Pronouncer::kBritish ? Pronouncer::kBritish : Pronouncer::kAmerican;
}

QString currentVoice(AppContext& ctx) {
    return ctx.pronouncer ? ctx.pronouncer->voice()
                          : storedVoice(ctx.dataFile(QStringLiteral("worvel.ini")));
}

QString englishText(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const QChar::Script s = c.script();
        if (s != QChar::Script_Latin && s != QChar::Script_Common && s != QChar::Script_Inherited) {
            c = u' ';
        }
    }
    return out.simplified();
}

bool hasLatinLetter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isLetter() && c.script() == QChar::Script_Latin;
    });
}

QString noEnglishHint(const QString& text) {
    return QStringLiteral("发音只朗读英文：“%1”里没有英文字母").arg(text.left(40));
}

}  // namespace worvel
