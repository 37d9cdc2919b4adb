#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogs.h"
#include "installer.h"
#include "setupwindow.h"

using namespace worvel;

namespace {

// A program folder holding every file of the install set.
void makeSource(const QString& folder) {
    QDir(folder).mkpath("book/其它");
    for (const InstallStep& s : installSteps()) {
        if (s.kind == InstallStep::CopyFile) {
            QFile f(QDir(folder).filePath(s.name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(s.name.toUtf8());
        }
    }
}

}  // namespace

class TestSetup : public QObject {
    Q_OBJECT
private slots:
    void firstInstallCopiesEverythingAndStartsProgram();
    void reinstallReplacesFiles();
    void missingSourceIsReportedAndStartsNothing();
    void cancelTouchesNothing();
};

void TestSetup::firstInstallCopiesEverythingAndStartsProgram() {
    QTemporaryDir src, home;
    makeSource(src.path());
    const QString target = home.filePath("english");
    ScriptedDialogs dialogs;
    QStringList started;
    auto* w = new SetupWindow(dialogs, Installer(src.path(), target), [&](const QString& p) {
        started << p;
        return true;
    });
    QPointer<SetupWindow> guard(w);
    auto* step = w->findChild<QLabel*>("Label4");
    QStringList statuses;
    Installer(src.path(), target).run([&](const InstallStep& s) { statuses << s.status; });
    QCOMPARE(statuses.size(), 17);
    QCOMPARE(statuses.first(), QString("english文件夹复制完毕"));

    w->findChild<QPushButton*>("Command1")->click();
    QCOMPARE(step->text(), QString("ipconf.bat复制完毕"));
    for (const InstallStep& s : installSteps()) {
        const QFileInfo fi(QDir(target).filePath(s.name));
        QVERIFY2(s.kind == InstallStep::MakeFolder ? fi.isDir() : fi.isFile(), qPrintable(s.name));
    }
    // The common-sentence file is installed under the name the program reads.
    QVERIFY(QFile::exists(QDir(target).filePath("1qian.bat")));
    QVERIFY(QFileInfo(QDir(target).filePath("Worvel")).isExecutable());
    const QString program = QDir(target).filePath("Worvel");
    QCOMPARE(dialogs.shown().size(), 2);
    QCOMPARE(dialogs.shown()[0].box.title, QString("安装"));
    QCOMPARE(dialogs.shown()[0].box.text, "安装完毕,源程序在 " + program);
    QCOMPARE(dialogs.shown()[0].box.icon, BoxIcon::None);
    QCOMPARE(dialogs.shown()[1].box.title, QString("提示"));
    QCOMPARE(dialogs.shown()[1].box.text, "请记住,源程序在 " + program);
    QCOMPARE(started, QStringList{program});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TestSetup::reinstallReplacesFiles() {
    QTemporaryDir src, home;
    makeSource(src.path());
    const QString target = home.filePath("english");
    QVERIFY(Installer(src.path(), target).run({}).ok);
    QFile f(QDir(src.path()).filePath("rich.bat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("new");
    f.close();
    QVERIFY(Installer(src.path(), target).run({}).ok);
    QFile installed(QDir(target).filePath("rich.bat"));
    QVERIFY(installed.open(QIODevice::ReadOnly));
    QCOMPARE(installed.readAll(), QByteArray("new"));
}

void TestSetup::missingSourceIsReportedAndStartsNothing() {
    QTemporaryDir src, home;
    makeSource(src.path());
    QFile::remove(QDir(src.path()).filePath("tmai.bat"));
    const QString target = home.filePath("english");
    ScriptedDialogs dialogs;
    bool started = false;
    SetupWindow w(dialogs, Installer(src.path(), target),
                  [&](const QString&) { return started = true; });
    w.install();
    QVERIFY(!started);
    QCOMPARE(dialogs.shown().size(), 1);
    QVERIFY(dialogs.shown()[0].box.text.contains("tmai.bat"));
    QCOMPARE(dialogs.shown()[0].box.icon, BoxIcon::Critical);
    // The steps before the failure took effect; the step label names the last of them.
    QCOMPARE(w.findChild<QLabel*>("Label4")->text(), QString("ting.jpg 复制完毕"));
    QVERIFY(QFile::exists(QDir(target).filePath("rich.bat")));
    QVERIFY(!QFile::exists(QDir(target).filePath("xia.jpg")));

    // A missing parent of the install folder fails at the first step.
    const InstallResult r = Installer(src.path(), home.filePath("no/such/english")).run({});
    QCOMPARE(r.failedStep, 0);
}

void TestSetup::cancelTouchesNothing() {
    QTemporaryDir src, home;
    makeSource(src.path());
    ScriptedDialogs dialogs;
    auto* w = new SetupWindow(dialogs, Installer(src.path(), home.filePath("english")),
                              [](const QString&) { return true; });
    QPointer<SetupWindow> guard(w);
    w->findChild<QPushButton*>("Command2")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    QVERIFY(!QFile::exists(home.filePath("english")));
    QVERIFY(dialogs.shown().isEmpty());
}

QTEST_MAIN(TestSetup)
#include "test_setup.moc"
