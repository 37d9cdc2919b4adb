// The yardstick for Worvel's memory: the smallest Qt Widgets program, one
// label in one window, built with the same Qt and compiler.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Worvel 英语学习"));
    label.resize(400, 100);
    label.show();
    return app.exec();
}
