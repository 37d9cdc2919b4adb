// The music player's rules, then its window on a fake back end.
#include <QApplication>
#include <QtTest>

#include "fonts.h"

QObject* makePlaylistTest();
QObject* makePlayerTest();

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    worvel::installFontSubstitutions();
    app.setStyle(QStringLiteral("Fusion"));
    int failed = 0;
    for (QObject* test : {makePlaylistTest(), makePlayerTest()}) {
        failed += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failed == 0 ? 0 : 1;
}
