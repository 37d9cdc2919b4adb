// One executable for the word tools: the rules first, then the panels.
#include <QApplication>
#include <QtTest>

#include "fonts.h"
#include "keyindex.h"

QObject* makeLookupTest();
QObject* makeWordListsTest();
QObject* makePanelsTest();

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    worvel::installFontSubstitutions();
    app.setStyle(QStringLiteral("Fusion"));
    // Key index cache files go to a folder of the run's own, never the user's.
    QTemporaryDir cache;
    worvel::setKeyIndexCacheFolder(cache.path());
    int failed = 0;
    // The lookup first: it checks that nothing loads the speller before a
    // word is misspelled.
    for (QObject* test : {makeLookupTest(), makeWordListsTest(), makePanelsTest()}) {
        failed += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failed == 0 ? 0 : 1;
}
