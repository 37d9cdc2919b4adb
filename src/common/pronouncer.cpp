#include "pronouncer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <QSettings>
#include <QThread>
#include <algorithm>
#include <memory>
#include <utility>

#include "appcontext.h"
#include "pluginloader.h"
#include "programfolder.h"
#include "userfile.h"

namespace worvel {

namespace {

const QString kSpeechPlugin = QStringLiteral("worvel_speech");

QString speechPluginFile(const AppContext& ctx) {
    return pluginFile(ctx.pluginFolder.isEmpty() ? programFolder() : ctx.pluginFolder,
                      kSpeechPlugin);
}

// On the worker thread: dlopen the plugin (and with it eSpeak NG and Qt
// Multimedia) and run its warm-up. A plugin that does not load is left to
// the UI thread's loader, which says why in the user's words; only the
// warm-up's own failure is reported from here.
bool warmUpSpeech(const QString& path, QString* error) {
    if (!QFileInfo(path).isFile()) {
        return true;
    }
    // Never unloaded (a QLibrary that goes out of scope leaves its library
    // loaded): the plugin loader on the UI thread takes it over.
    QLibrary library(path);
    if (!library.load()) {
        return true;
    }
    using WarmUp = bool (*)(QString*);
    const auto warmUp = reinterpret_cast<WarmUp>(library.resolve(kSpeechWarmUpSymbol));
    return !warmUp || warmUp(error);
}

struct Waiter {
    QPointer<QObject> context;
    PronouncerReady done;
};

struct Load {
    AppContext* ctx = nullptr;
    QList<Waiter> waiters;
};

Load* running = nullptr;  // touched on the UI thread only

}  // namespace

Pronouncer* pronouncerFor(AppContext& ctx, QString* error) {
    if (ctx.pronouncer) {
        return ctx.pronouncer;
    }
    const QString base = kSpeechPlugin;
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

void preparePronouncer(AppContext& ctx, QObject* context, PronouncerReady done) {
    if (ctx.pronouncer) {
        done(ctx.pronouncer, QString());
        return;
    }
    if (running) {
        running->waiters << Waiter{context, std::move(done)};
        return;
    }
    running = new Load{&ctx, {Waiter{context, std::move(done)}}};
    auto failure = std::make_shared<QString>();
    auto ok = std::make_shared<bool>(true);
    QThread* worker = QThread::create(
        [path = speechPluginFile(ctx), failure, ok] { *ok = warmUpSpeech(path, failure.get()); });
    worker->setObjectName(QStringLiteral("speech loader"));
    QObject::connect(worker, &QThread::finished, worker, [worker, failure, ok] {
        worker->deleteLater();
        std::unique_ptr<Load> load(std::exchange(running, nullptr));
        QString error = *failure;
        Pronouncer* p = nullptr;
        if (*ok) {
            p = pronouncerFor(*load->ctx, &error);
        } else if (error.isEmpty()) {
            error = QStringLiteral("发音引擎无法启动");
        }
        for (const Waiter& w : std::as_const(load->waiters)) {
            if (w.context) {
                w.done(p, p ? QString() : error);
            }
        }
    });
    // A quit while the libraries load waits for them: ending the process
    // under a running dlopen could crash on the way out.
    if (QCoreApplication::instance()) {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, worker,
                         [worker] { worker->wait(); });
    }
    worker->start();
}

bool pronouncerLoading() {
    return running != nullptr;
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

void chooseVoice(AppContext& ctx, const QString& voice) {
    if (ctx.pronouncer) {
        ctx.pronouncer->setVoice(voice);
        return;
    }
    const QString v = voice == Pronouncer::kBritish ? Pronouncer::kBritish : Pronouncer::kAmerican;
    const QString path = ctx.userFileToWrite(QStringLiteral("worvel.ini"));
    // As storedVoice: a FIFO or device in the file's place is never opened.
    if (path.isEmpty() || (QFileInfo::exists(path) && !isRegularFile(path))) {
        return;
    }
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(QStringLiteral("speech/voice"), v);
    ini.sync();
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
