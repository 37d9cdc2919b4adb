// wordtools_adder DICTIONARY TAG N
//
// Adds words to a dictionary the way a second copy of the program would:
// for i in 0..N-1 the word "shared<i>" (which the other copy adds too) and
// "<TAG><i>" (its own). Fails when an add ends in anything but Added or
// Exists.
#include <QCoreApplication>
#include <cstdio>

#include "addwords.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fputs("usage: wordtools_adder DICTIONARY TAG N\n", stderr);
        return 2;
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
