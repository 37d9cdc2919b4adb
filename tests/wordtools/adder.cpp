// wordtools_adder DICTIONARY TAG N [CACHE]
// wordtools_adder --index DICTIONARY CACHE
//
// Adds words to a dictionary the way a second copy of the program would:
// for i in 0..N-1 the word "shared<i>" (which the other copy adds too) and
// "<TAG><i>" (its own). Fails when an add ends in anything but Added or
// Exists. With --index it only builds the dictionary's key index into the
// cache folder CACHE and waits for it, as a program's first lookup does.
#include <QCoreApplication>
#include <cstdio>

#include "addwords.h"
#include "dictionarysearch.h"
#include "keyindex.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QStringLiteral("--index")) {
        worvel::setKeyIndexCacheFolder(args[3]);
        worvel::lookupWord(args[2], QStringLiteral("go"));
        worvel::waitForKeyIndexBuilds();
        return 0;
    }
    if (args.size() != 4 && args.size() != 5) {
        std::fputs("usage: wordtools_adder DICTIONARY TAG N [CACHE]\n", stderr);
        return 2;
    }
    if (args.size() == 5) {
        worvel::setKeyIndexCacheFolder(args[4]);
    }
    const int n = args[3].toInt();
    for (int i = 0; i < n; ++i) {
        for (const QString& key :
             {QStringLiteral("shared%1").arg(i), args[2] + QString::number(i)}) {
            const worvel::AddOutcome got =
                worvel::addEntry(args[1], key, QStringLiteral("explanation of ") + key).outcome;
            if (got != worvel::AddOutcome::Added && got != worvel::AddOutcome::Exists) {
                std::fprintf(stderr, "adding %s: outcome %d\n", qPrintable(key), int(got));
                return 1;
            }
        }
    }
    return 0;
}
