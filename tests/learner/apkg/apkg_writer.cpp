// Writes a package with our exporter from a JSON description, so the
// comparison script can put it beside the reference generator's:
//   apkg_writer IN.json OUT.apkg
// IN.json: {"deck": "...", "entries": [{"word", "phonetic", "explanation",
// "example", "source", "sound"}]} where "sound" is the WAV bytes, base64
// (empty: no sound for that word).
#include "wordbookexchange.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: apkg_writer IN.json OUT.apkg\n");
        return 2;
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 2;
    }
    const QJsonObject doc = QJsonDocument::fromJson(in.readAll()).object();
    QList<worvel::WordBookEntry> entries;
    QHash<QString, QByteArray> sounds;
    for (const QJsonValue& v : doc[QLatin1String("entries")].toArray()) {
        const QJsonObject o = v.toObject();
        worvel::WordBookEntry e;
        e.word = o[QLatin1String("word")].toString();
        e.phonetic = o[QLatin1String("phonetic")].toString();
        e.explanation = o[QLatin1String("explanation")].toString();
        e.example = o[QLatin1String("example")].toString();
        e.source = o[QLatin1String("source")].toString();
        sounds.insert(e.word, QByteArray::fromBase64(o[QLatin1String("sound")].toString().toLatin1()));
        entries << e;
    }
    QString error;
    if (!worvel::writeApkg(args[2], doc[QLatin1String("deck")].toString(), entries,
                           [&](const QString& word) { return sounds.value(word); }, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
