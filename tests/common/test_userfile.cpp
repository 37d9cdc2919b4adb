/*
 * Tests readUserFile and isRegularFile against each kind of path a user might name: regular,
 * empty, linked, missing, dangling, folder, FIFO, socket and device. Each kinds row builds one
 * such path in a temporary folder, reads it, and checks the issue reported, the bytes kept and
 * whether the path counts as a regular file. Two more cases cover an unreadable file and a read
 * that fails partway through, using failAfterTwelve as the read function. The last case checks
 * that the line readers refuse a FIFO.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <QDir>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "textlinefile.h"
#include "userfile.h"

using namespace worvel;

namespace {

// Hands out at most 5 bytes a call and fails once 12 bytes have gone: a disk
// that breaks in the middle of a file.
long long failAfterTwelve(int fd, char* buffer, long long size) {
    // The counter is static and thread_local, so it survives from call to call. It goes back to
    // zero at the failure, so a later use starts a fresh count.
    static thread_local long long served = 0;
    if (served >= 12) {
        served = 0;
        errno = EIO;
        return -1;
    }
    // Tracing the 100-byte file: three calls return 5 bytes each, bringing served to 15. The
    // fourth call sees 15 ≥ 12 and fails, which is why the test expects exactly 15 bytes kept.
    const long long n = ::read(fd, buffer, size_t(qMin<long long>(size, 5)));
    served += n > 0 ? n : 0;
    return n;
}

}  // namespace

class TestUserFile : public QObject {
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void unreadableIsRefused();
    void readErrorKeepsWhatCameBefore();
    void lineReaderRefusesWhatIsNotWhole();
};

// A bound of -1 reads the whole file. A bound equal to the size still reads it whole. Bound 4 on
// the 10-byte text gives TooLarge, with the first 4 bytes kept.
void TestUserFile::kinds_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<int>("issue");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray text = "one\r\ntwo\r\n";
    QTest::addRow("regular file, read whole") << "file" << qint64(-1) << int(UserFileIssue::None) << text;
    QTest::addRow("regular file at exactly the bound") << "file" << qint64(text.size()) << int(UserFileIssue::None) << text;
    QTest::addRow("regular file over the bound keeps its start") << "file" << qint64(4) << int(UserFileIssue::TooLarge) << QByteArray("one\r");
    QTest::addRow("empty file") << "empty" << qint64(-1) << int(UserFileIssue::None) << QByteArray();
    QTest::addRow("link to a file reads the file") << "link" << qint64(-1) << int(UserFileIssue::None) << text;
    QTest::addRow("missing file") << "missing" << qint64(-1) << int(UserFileIssue::Missing) << QByteArray();
    QTest::addRow("dangling link") << "dangling" << qint64(-1) << int(UserFileIssue::Missing) << QByteArray();
    QTest::addRow("folder") << "folder" << qint64(-1) << int(UserFileIssue::NotAFile) << QByteArray();
    QTest::addRow("FIFO with no writer does not block") << "fifo" << qint64(-1) << int(UserFileIssue::NotAFile) << QByteArray();
    QTest::addRow("socket") << "socket" << qint64(-1) << int(UserFileIssue::NotAFile) << QByteArray();
    QTest::addRow("character device") << "device" << qint64(-1) << int(UserFileIssue::NotAFile) << QByteArray();
}

void TestUserFile::kinds() {
    QFETCH(QString, kind);
    QFETCH(qint64, bound);
    QFETCH(int, issue);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Each row creates its path under its own kind name, and "link" also writes a "target" beside
    // it.
    const QString path = dir.filePath(kind);
    const QByteArray native = QFile::encodeName(path);
    // Returns false when the open fails or when fewer bytes are written than asked.
    auto write = [](const QString& p, const QByteArray& b) {
        QFile f(p);
        return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
    };
    int socketFd = -1;
    if (kind == "file" || kind == "empty") {
        QVERIFY(write(path, kind == "file" ? QByteArray("one\r\ntwo\r\n") : QByteArray()));
    } else if (kind == "link") {
        QVERIFY(write(dir.filePath("target"), "one\r\ntwo\r\n"));
        QVERIFY(QFile::link(dir.filePath("target"), path));
    } else if (kind == "dangling") {
        QVERIFY(QFile::link(dir.filePath("gone"), path));
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(kind));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (kind == "socket") {
        // bind creates the socket's file at the path. addr is zero-initialised, so the byte after
        // the copied name is the terminator, and the size check leaves room for it.
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        QVERIFY(size_t(native.size()) < sizeof addr.sun_path);
        std::memcpy(addr.sun_path, native.constData(), size_t(native.size()));
        QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    } else if (kind == "device") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));  // endless: would never finish
    }
    // The read happens while the socket is still bound, so its file exists as a socket and not as
    // a missing path.
    const UserFileRead r = readUserFile(path, bound);
    if (socketFd >= 0) {
        ::close(socketFd);
    }
    QCOMPARE(int(r.issue), issue);
    QCOMPARE(r.bytes, bytes);
    // isRegularFile follows a link to its target, so "link" counts and "dangling" does not. A link
    // to /dev/zero does not count either.
    QCOMPARE(isRegularFile(path), kind == "file" || kind == "empty" || kind == "link");
}

void TestUserFile::unreadableIsRefused() {
    // Root can read a file regardless of its mode, so the case cannot be shown there.
    if (::geteuid() == 0) {
        QSKIP("root reads a file of any mode");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("jilu.bat");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("a\r\n");
    f.close();
    // Only the owner's write bit is left, so opening the file for reading fails for this user.
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    QCOMPARE(int(readUserFile(path).issue), int(UserFileIssue::Unreadable));
}

void TestUserFile::readErrorKeepsWhatCameBefore() {
    QTemporaryDir dir;
    const QString path = dir.filePath("big");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(100, 'x'));
    f.close();
    // The read function replaces the real read, so the failure comes after 15 bytes have already
    // arrived.
    const UserFileRead r = readUserFile(path, -1, failAfterTwelve);
    QCOMPARE(int(r.issue), int(UserFileIssue::ReadError));
    QCOMPARE(r.bytes, QByteArray(15, 'x'));
    // A read that stopped on an error does not count as the whole file, even though some bytes
    // came back.
    QVERIFY(!r.whole());
}

void TestUserFile::lineReaderRefusesWhatIsNotWhole() {
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("fifo"));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    // Nothing writes to the FIFO. The test expects both readers to refuse it, and
    // endsWithLineBreak to give true without waiting for a writer.
    QVERIFY(!TextLineReader::open(dir.filePath("fifo")));
    QVERIFY(!readAllLines(dir.filePath("fifo")));
    QVERIFY(endsWithLineBreak(dir.filePath("fifo")));  // and returns at once
}

QTEST_GUILESS_MAIN(TestUserFile)
#include "test_userfile.moc"
