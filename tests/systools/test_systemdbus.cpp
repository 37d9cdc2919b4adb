// The D-Bus requests of the Linux back end (restart, clock, boot mode),
// answered by stand-ins for logind, timedated and systemd on a private bus
// that this test starts: the real services are never asked.
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include "linuxsystemservices.h"

using namespace worvel;

namespace {

// What the stand-ins were asked, and how they answer. Written by the
// service thread, read by the test after each blocking call has returned.
struct Script {
    // When not empty, Timedate and Login answer with an error reply that carries this text as its
    // message, and the call fails on the caller's side. Manager ignores it.
    QString refuseWith;  // empty: succeed
    // Holds one entry per SetTime or Reboot call: the method name first, then its arguments in
    // order. GetUnit and property reads are not recorded, so the bootMode test cannot look here.
    QList<QVariantList> calls;
    // Read live by Unit on every property request, so a change between two calls is seen by the
    // second call.
    QString rescueState = QStringLiteral("inactive");
};

// Exported with ExportAllSlots, so SetTime can be called over the bus. QDBusContext lets the slot
// replace its own empty reply with an error while the call is being handled.
class Timedate : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.timedate1")
public:
    explicit Timedate(Script& s) : s_(s) {}
public slots:
    // The call is recorded before the refusal check, so refused calls still show up in calls.
    void SetTime(qlonglong usec, bool relative, bool interactive) {
        s_.calls << QVariantList{QStringLiteral("SetTime"), usec, relative, interactive};
        if (!s_.refuseWith.isEmpty()) {
            sendErrorReply(QStringLiteral("org.freedesktop.timedate1.AutomaticTimeSyncEnabled"),
                           s_.refuseWith);
        }
    }

private:
    Script& s_;
};

class Login : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    explicit Login(Script& s) : s_(s) {}
public slots:
    // Follows the same pattern as SetTime: record first, then refuse with an AccessDenied error if
    // refuseWith is set. The test reads the message back as the failure reason.
    void Reboot(bool interactive) {
        s_.calls << QVariantList{QStringLiteral("Reboot"), interactive};
        if (!s_.refuseWith.isEmpty()) {
            sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                           s_.refuseWith);
        }
    }

private:
    Script& s_;
};

class Manager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")
public:
    explicit Manager(Script& s) : s_(s) {}
public slots:
    // Only rescue.target is known. Any other name gets a NoSuchUnit error, and the empty path
    // returned after sendErrorReply is never sent. In the returned path the '.' is written as _2e,
    // and Unit is registered under that same path.
    QDBusObjectPath GetUnit(const QString& name) {
        if (name != QStringLiteral("rescue.target")) {
            sendErrorReply(QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"),
                           QStringLiteral("Unit %1 not loaded.").arg(name));
            return {};
        }
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/unit/rescue_2etarget"));
    }

private:
    Script& s_;
};

// Has no QDBusContext because it only serves a property. It is exported with ExportAllProperties,
// so ActiveState is read through the standard Properties interface and not through a slot.
class Unit : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Unit")
    Q_PROPERTY(QString ActiveState READ activeState)
public:
    explicit Unit(Script& s) : s_(s) {}
    QString activeState() const { return s_.rescueState; }

private:
    Script& s_;
};

}  // namespace

// The bus daemon and the objects on it are set up once for all test functions. init() resets
// script_ before each one. The exported objects keep references to script_, so they must be
// deleted before the test object is.
class SystemDbusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Assigning to script_ replaces its contents in place. The objects on the bus keep pointing at
    // the same Script and see the reset values.
    void init() { script_ = Script(); }
    void setTimeAsksTimedate();
    void setDateKeepsTheTimeOfDay();
    void refusalComesBackWithItsReason();
    void rebootAsksLogind();
    void bootModeFollowsTheRescueTarget();
    void noBusIsAFailure();

private:
    // The private dbus-daemon, run as a child process for the whole test case.
    QProcess daemon_;
    // The address the daemon printed. Every LinuxSystemServices under test is pointed at it.
    QString address_;
    QThread serviceThread_;
    Script script_;
    // Kept only so cleanupTestCase can delete the objects registered on the bus.
    QList<QObject*> objects_;
};

void SystemDbusTest::initTestCase() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        // A skip in initTestCase skips every test function of this class.
        QSKIP("dbus-daemon is not installed");
    }
    // --nofork keeps the daemon a direct child so it can be terminated later. --print-address=1
    // writes the bus address to standard output as one line.
    daemon_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                           QStringLiteral("--print-address=1")});
    QVERIFY(daemon_.waitForStarted());
    QByteArray out;
    // The loop stops on a complete line, when 20 seconds have passed, or when the daemon exits.
    // Output is gathered across reads because the address may arrive in pieces.
    QDeadlineTimer deadline(20000);
    // A busy machine may take a while; only an ended process stops the wait.
    while (!out.contains('\n') && !deadline.hasExpired() && daemon_.state() == QProcess::Running) {
        daemon_.waitForReadyRead(500);
        out += daemon_.readAllStandardOutput();
    }
    QVERIFY2(out.contains('\n'),
             qPrintable(QStringLiteral("dbus-daemon did not report its address: ") +
                        QString::fromLocal8Bit(daemon_.readAllStandardError())));
    // trimmed() drops the trailing newline so the address can be used as it is.
    address_ = QString::fromLatin1(out.trimmed());

    // The stand-ins answer from a thread of their own: the back end blocks
    // the test's thread while it waits for them.
    QDBusConnection bus = QDBusConnection::connectToBus(address_, QStringLiteral("stand-ins"));
    // The connection is named so cleanupTestCase can close it by that name.
    QVERIFY(bus.isConnected());
    serviceThread_.start();
    const struct {
        QObject* object;
        const char* path;
        QDBusConnection::RegisterOptions options;
    } services[] = {
        {new Timedate(script_), "/org/freedesktop/timedate1", QDBusConnection::ExportAllSlots},
        {new Login(script_), "/org/freedesktop/login1", QDBusConnection::ExportAllSlots},
        {new Manager(script_), "/org/freedesktop/systemd1", QDBusConnection::ExportAllSlots},
        {new Unit(script_), "/org/freedesktop/systemd1/unit/rescue_2etarget",
         QDBusConnection::ExportAllProperties},
    };
    for (const auto& s : services) {
        // Once an object has moved, calls from the bus are handled in serviceThread_'s event loop.
        // The test thread stays free to block inside the call under test.
        s.object->moveToThread(&serviceThread_);
        objects_ << s.object;
        QVERIFY(bus.registerObject(QString::fromLatin1(s.path), s.object, s.options));
    }
    // These are the well-known names the back end sends its calls to. Registration fails if
    // another connection on this private bus already owns a name.
    for (const char* name :
         {"org.freedesktop.timedate1", "org.freedesktop.login1", "org.freedesktop.systemd1"}) {
        QVERIFY(bus.registerService(QString::fromLatin1(name)));
    }
}

void SystemDbusTest::cleanupTestCase() {
    // Deletion is requested before quit(), while the owning thread still runs its event loop.
    for (QObject* o : objects_) {
        o->deleteLater();
    }
    serviceThread_.quit();
    serviceThread_.wait();
    // The bus connection is closed only after the thread serving it has stopped.
    QDBusConnection::disconnectFromBus(QStringLiteral("stand-ins"));
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        // Waits up to 5 seconds for the daemon to exit after the terminate signal.
        daemon_.waitForFinished(5000);
    }
}

void SystemDbusTest::setTimeAsksTimedate() {
    // The second argument is the bus address, so this object talks only to the private daemon.
    LinuxSystemServices system({}, address_);
    QVERIFY(system.setTime(QTime(9, 30)).ok);
    QCOMPARE(script_.calls.size(), 1);
    const QVariantList call = script_.calls.first();
    QCOMPARE(call[0].toString(), QStringLiteral("SetTime"));
    // SetTime carries microseconds since the epoch. Dividing by 1000 gives the milliseconds that
    // fromMSecsSinceEpoch expects, and time() is compared in local time.
    const QDateTime asked = QDateTime::fromMSecsSinceEpoch(call[1].toLongLong() / 1000);
    QCOMPARE(asked.time(), QTime(9, 30));
    QCOMPARE(call[2].toBool(), false);  // absolute
    QCOMPARE(call[3].toBool(), true);   // polkit may ask the user
}

void SystemDbusTest::setDateKeepsTheTimeOfDay() {
    LinuxSystemServices system({}, address_);
    // The current time is read before the call so the kept time of day can be checked afterwards.
    const QTime before = QTime::currentTime();
    QVERIFY(system.setDate(QDate(1999, 12, 31)).ok);
    QCOMPARE(script_.calls.size(), 1);
    const QDateTime asked = QDateTime::fromMSecsSinceEpoch(script_.calls[0][1].toLongLong() / 1000);
    QCOMPARE(asked.date(), QDate(1999, 12, 31));
    // Allows up to a minute of difference. For example, with before at 14:20:05, an asked time of
    // 14:20:06 passes.
    QVERIFY(qAbs(before.secsTo(asked.time())) < 60);
}

void SystemDbusTest::refusalComesBackWithItsReason() {
    // Set before the call, so Timedate refuses the SetTime that follows.
    script_.refuseWith = QStringLiteral("Automatic time synchronization is enabled");
    LinuxSystemServices system({}, address_);
    const ServiceResult r = system.setTime(QTime(12, 0));
    QVERIFY(!r.ok);
    QCOMPARE(r.reason, QStringLiteral("Automatic time synchronization is enabled"));
}

void SystemDbusTest::rebootAsksLogind() {
    LinuxSystemServices system({}, address_);
    QVERIFY(system.reboot().ok);
    QCOMPARE(script_.calls, (QList<QVariantList>{{QStringLiteral("Reboot"), true}}));
    // The second call is refused; only its reason is checked, not the calls list.
    script_.refuseWith = QStringLiteral("Access denied");
    const ServiceResult r = system.reboot();
    QVERIFY(!r.ok);
    QCOMPARE(r.reason, QStringLiteral("Access denied"));
}

void SystemDbusTest::bootModeFollowsTheRescueTarget() {
    LinuxSystemServices system({}, address_);
    // Both calls use the same object. The answer follows rescueState as it is at each call:
    // "inactive" gives 0, "active" gives 1.
    QCOMPARE(system.bootMode(), 0);
    script_.rescueState = QStringLiteral("active");
    QCOMPARE(system.bootMode(), 1);
}

void SystemDbusTest::noBusIsAFailure() {
    // Nothing listens at this path, so the connection fails. setDate must then report a failure
    // with some text, and bootMode falls back to 0.
    LinuxSystemServices system({}, QStringLiteral("unix:path=/nonexistent/worvel-no-bus"));
    const ServiceResult r = system.setDate(QDate(2001, 1, 1));
    QVERIFY(!r.ok);
    QVERIFY(!r.reason.isEmpty());
    QCOMPARE(system.bootMode(), 0);
}

// The test needs no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(SystemDbusTest)
#include "test_systemdbus.moc"
