// Where the files Worvel writes for its user live, and the user's own
// dictionary beside a shipped one they cannot write.
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include "appcontext.h"
#include "userdictionary.h"
#include "userfolders.h"

using namespace worvel;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    // Replaced by a rename, as a package manager puts a file in place.
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

const QByteArray kShipped = "apple\r\n苹果\r\nbook\r\n书\r\n";

// A program folder, and the user's data and config folders, in one scratch
// folder. system() marks the program folder as a package's.
struct Scratch {
    QTemporaryDir dir;
    QString program() const { return dir.filePath("program"); }
    QString data() const { return dir.filePath("data/worvel"); }
    QString config() const { return dir.filePath("config/worvel"); }
    QString shipped() const { return program() + "/tmai.bat"; }
    QString mine() const { return data() + "/tmai.bat"; }

    Scratch() {
        QDir().mkpath(program());
        writeFile(shipped(), kShipped);
    }
    void system() const { writeFile(program() + "/system-install", "package\n"); }
};

}  // namespace

class TestUserFolders : public QObject {
    Q_OBJECT
private slots:
    void whereFilesLive_data();
    void whereFilesLive();
    void readOnlyFolderByPermissions();
    void firstWriteMakesTheUsersCopy();
    void upgradeCarriesTheUsersWords_data();
    void upgradeCarriesTheUsersWords();
    void copyThatCannotBeMadeIsReported_data();
    void copyThatCannotBeMadeIsReported();
    void contextWithoutUserFoldersUsesTheDataFolder();
};

void TestUserFolders::whereFilesLive_data() {
    QTest::addColumn<bool>("system");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");  // program, data or config
    QTest::addRow("writable folder: the dictionary beside the program") << false << "tmai.bat"
                                                                        << "program";
    QTest::addRow("writable folder: worvel.ini beside the program") << false << "worvel.ini"
                                                                    << "program";
    QTest::addRow("package: the dictionary in the user's data") << true << "tmai.bat"
                                                                << "data";
    QTest::addRow("package: the playlist in the user's data") << true << "jilu.bat"
                                                              << "data";
    QTest::addRow("package: worvel.ini in the user's config") << true << "worvel.ini"
                                                              << "config";
}

void TestUserFolders::whereFilesLive() {
    QFETCH(bool, system);
    QFETCH(QString, name);
    QFETCH(QString, folder);
    Scratch s;
    QVERIFY(s.dir.isValid());
    if (system) {
        s.system();
    }
    UserFolders places(s.program(), s.data(), s.config());
    QCOMPARE(places.besideProgram(), !system);
    const QString expected = (folder == "program" ? s.program()
                              : folder == "data"  ? s.data()
                                                  : s.config()) +
                             '/' + name;
    QCOMPARE(places.toWrite(name), expected);
    // Once written there, it is read there.
    QVERIFY(writeFile(expected, "x\r\n"));
    QCOMPARE(places.toRead(name), expected);
}

void TestUserFolders::readOnlyFolderByPermissions() {
    if (geteuid() == 0) {
        QSKIP("root writes into a read-only folder all the same");
    }
    Scratch s;
    QVERIFY(QFile::setPermissions(s.program(), QFile::ReadOwner | QFile::ExeOwner));
    UserFolders places(s.program(), s.data(), s.config());
    QFile::setPermissions(s.program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!places.besideProgram());
}

void TestUserFolders::firstWriteMakesTheUsersCopy() {
    Scratch s;
    s.system();
    QVERIFY(writeFile(s.program() + "/worvel.ini", "[addwords]\nuser=shipped\n"));
    UserFolders places(s.program(), s.data(), s.config());

    // Before any write, everything is read from the program folder and
    // nothing exists in the user's folders.
    QCOMPARE(places.toRead("tmai.bat"), s.shipped());
    QCOMPARE(places.toRead("worvel.ini"), s.program() + "/worvel.ini");
    QCOMPARE(places.toRead("jilu.bat"), s.program() + "/jilu.bat");
    QVERIFY(!QFileInfo::exists(s.data()));

    // The dictionary: the shipped words, ready for the user's.
    QString error;
    QCOMPARE(places.toWrite("tmai.bat", &error), s.mine());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(readFile(s.mine()), kShipped);
    QCOMPARE(places.toRead("tmai.bat"), s.mine());
    // worvel.ini starts as the program folder's (its login kept) and is the
    // user's to write; a playlist the program folder lacks is not made.
    const QString ini = places.toWrite("worvel.ini");
    QCOMPARE(readFile(ini), QByteArray("[addwords]\nuser=shipped\n"));
    QVERIFY(QFileInfo(ini).isWritable());
    QCOMPARE(places.toWrite("jilu.bat"), s.data() + "/jilu.bat");
    QVERIFY(!QFileInfo::exists(s.data() + "/jilu.bat"));
    QCOMPARE(readFile(s.shipped()), kShipped);

    // A second write changes nothing that is there.
    QVERIFY(writeFile(s.mine(), kShipped + "cat\r\n猫\r\n"));
    QCOMPARE(places.toWrite("tmai.bat"), s.mine());
    QCOMPARE(readFile(s.mine()), kShipped + "cat\r\n猫\r\n");
}

void TestUserFolders::upgradeCarriesTheUsersWords_data() {
    QTest::addColumn<QByteArray>("newShipped");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("carried");
    const QByteArray cat = "cat\r\n猫\r\n";
    QTest::addRow("a word the new file lacks is carried onto it")
        << QByteArray("apple\r\n苹果\r\nbook\r\n书本\r\ndog\r\n狗\r\n")
        << QByteArray("apple\r\n苹果\r\nbook\r\n书本\r\ndog\r\n狗\r\n") + "book\r\n书\r\n" + cat
        << 2;
    QTest::addRow("a word the new file ships too is not doubled")
        << kShipped + cat << kShipped + cat << 0;
    QTest::addRow("the same file shipped again changes nothing") << kShipped << kShipped + cat << 1;
}

void TestUserFolders::upgradeCarriesTheUsersWords() {
    QFETCH(QByteArray, newShipped);
    QFETCH(QByteArray, expected);
    QFETCH(int, carried);
    Scratch s;
    s.system();
    {
        UserFolders session(s.program(), s.data(), s.config());
        const QString mine = session.toWrite("tmai.bat");
        QFile f(mine);
        QVERIFY(f.open(QIODevice::Append));
        f.write("cat\r\n猫\r\n");
    }
    // A session that starts with the same shipped file leaves the user's
    // alone, even when the shipped file's stamp is missing.
    QFile::remove(s.mine() + ".shipped");
    const QByteArray before = readFile(s.mine());
    {
        UserFolders session(s.program(), s.data(), s.config());
        session.startCarry();
        QCOMPARE(session.toRead("tmai.bat"), s.mine());
    }
    QCOMPARE(readFile(s.mine()), before);

    QTest::qWait(20);  // the new file's times differ from the old one's
    QVERIFY(writeFile(s.shipped(), newShipped));
    const UserDictionaryResult r = prepareUserDictionary(s.shipped(), s.mine(), false);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.carried, carried);
    QCOMPARE(readFile(s.mine()), expected);
    QCOMPARE(readFile(s.mine() + ".shipped"), shippedStamp(s.shipped()));
    // Once carried, nothing more happens.
    QVERIFY(prepareUserDictionary(s.shipped(), s.mine(), false).ok);
    QCOMPARE(readFile(s.mine()), expected);
    QCOMPARE(readFile(s.shipped()), newShipped);
}

void TestUserFolders::copyThatCannotBeMadeIsReported_data() {
    QTest::addColumn<QString>("broken");
    QTest::addRow("the user's data folder cannot be made") << "data";
    QTest::addRow("the shipped dictionary cannot be read") << "shipped";
}

void TestUserFolders::copyThatCannotBeMadeIsReported() {
    QFETCH(QString, broken);
    Scratch s;
    s.system();
    if (broken == "data") {
        // A file where the user's folder's parent should be.
        QVERIFY(writeFile(s.dir.filePath("data"), "not a folder"));
    } else {
        QVERIFY(QFile::remove(s.shipped()));
        QVERIFY(QDir().mkpath(s.shipped()));
    }
    UserFolders places(s.program(), s.data(), s.config());
    QString error;
    places.toWrite("tmai.bat", &error);
    QVERIFY(!error.isEmpty());
    // No dictionary of the user's words alone.
    QVERIFY(!QFileInfo(s.mine()).isFile());
}

void TestUserFolders::contextWithoutUserFoldersUsesTheDataFolder() {
    AppContext ctx;
    ctx.dataFolder = "/somewhere";
    QCOMPARE(ctx.userFileToRead("tmai.bat"), QString("/somewhere/tmai.bat"));
    QCOMPARE(ctx.userFileToWrite("jilu.bat"), QString("/somewhere/jilu.bat"));
}

QTEST_GUILESS_MAIN(TestUserFolders)
#include "test_userfolders.moc"
