// One executable for the word tools: the rules first, then the panels.
#include <QApplication>
#include <QtTest>

#include "fonts.h"

QObject* makeLookupTest();
QObject* makeWordListsTest();
QObject* makePanelsTest();

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    worvel::installFontSubstitutions();
    app.setStyle(QStringLiteral("Fusion"));
    int failed = 0;
    // The lookup first: it checks that nothing loads the speller before a
    // word is misspelled.
    for (QObject* test : {makeLookupTest(), makeWordListsTest(), makePanelsTest()}) {
        failed += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failed == 0 ? 0 : 1;
}
