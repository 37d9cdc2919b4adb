/*
 * Carries out system requests on a Linux desktop through the services that own each one. D-Bus
 * reaches systemd's manager, logind and timedated for the boot mode, reboot and the clock, and an
 * ioctl on a CD device works the tray. Qt starts detached programs and moves files to the Trash,
 * and X11 with RandR, loaded on first use, gives the screen size and changes modes. Each X11
 * request opens its own display connection and closes it on return, while an XErrorTrap turns Xlib
 * errors into a failed call. Empty constructor strings mean the default X display and the system
 * bus.
 */
#include "linuxsystemservices.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>

#include "volumecontrol.h"

#include <fcntl.h>
#include <linux/cdrom.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// Xlib defines macros (Bool, Status, None, ...) that clash with Qt: last.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace worvel {

namespace {

// Calls that may wait for the user to answer polkit's password question.
constexpr int kInteractiveTimeoutMs = 5 * 60 * 1000;
// Plain lookups never wait on the user, so they give up after two seconds rather than stall the
// caller.
constexpr int kQueryTimeoutMs = 2000;

QDBusConnection systemdBus(const QString& address) {
    // An empty address means the machine's own system bus; any other address is a bus reached at
    // that address.
    if (address.isEmpty()) {
        return QDBusConnection::systemBus();
    }
    // One connection per address, kept by Qt under this name.
    return QDBusConnection::connectToBus(address, QStringLiteral("worvel:") + address);
}

// The reason shown prefers the reply's readable error message, then the error's name, and falls
// back to a fixed text when the reply carries neither.
QString failureReason(const QDBusMessage& reply) {
    if (!reply.errorMessage().isEmpty()) {
        return reply.errorMessage();
    }
    if (!reply.errorName().isEmpty()) {
        return reply.errorName();
    }
    return QStringLiteral("没有回应");
}

ServiceResult callSystemd(const QString& address, QDBusMessage call) {
    QDBusConnection bus = systemdBus(address);
    if (!bus.isConnected()) {
        return ServiceResult::failed(
            QStringLiteral("无法连接系统总线（D-Bus）：%1").arg(bus.lastError().message()));
    }
    // Waits up to five minutes, since polkit may be waiting for the user's password. Any reply
    // that is not a method return becomes a failure carrying its reason.
    const QDBusMessage reply = bus.call(call, QDBus::Block, kInteractiveTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return ServiceResult::failed(failureReason(reply));
    }
    return ServiceResult::done();
}

// Xlib's default error handler ends the process; a refused request must
// only fail the one call. Installed for the lifetime of one call.
class XErrorTrap {
public:
    // failed_ is static and reset by every new trap, and the handler it installs is process-wide.
    // The destructor restores the previous handler, so traps must end in the reverse order of
    // their start.
    XErrorTrap() {
        failed_ = false;
        previous_ = XSetErrorHandler(&XErrorTrap::handle);
    }
    ~XErrorTrap() { XSetErrorHandler(previous_); }
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;
    static bool failed() { return failed_; }

private:
    // Returning 0 lets Xlib carry on; the error is only noted here, for the caller to read after
    // XSync.
    static int handle(Display*, XErrorEvent*) {
        failed_ = true;
        return 0;
    }
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
    static inline bool failed_ = false;
};

Display* openX(const QString& name) {
    const QByteArray n = name.toLocal8Bit();
    // An empty name passes null, which makes Xlib use the DISPLAY environment variable.
    return XOpenDisplay(name.isEmpty() ? nullptr : n.constData());
}

struct XCloser {
    // Lets unique_ptr close a connection on every return path; a null Display is left alone.
    void operator()(Display* d) const {
        if (d) {
            XCloseDisplay(d);
        }
    }
};
using XConnection = std::unique_ptr<Display, XCloser>;

class XDisplayContext final : public DisplayContext {
public:
    // Takes ownership of the connection, so the depth stays readable for as long as the caller
    // holds the context.
    explicit XDisplayContext(Display* d) : display_(d) {}
    int depth() const override {
        return DefaultDepth(display_.get(), DefaultScreen(display_.get()));
    }

private:
    XConnection display_;
};

// libXrandr is loaded the first time a mode is looked at, not with the
// program: most runs never change the screen, and the library with its
// dependencies would stay resident in every one of them.
struct Randr {
    // Each pointer is resolved by symbol name. If any one is missing, loaded() reports the whole
    // set as unusable.
    decltype(&XRRQueryExtension) queryExtension = nullptr;
    decltype(&XRRGetScreenInfo) getScreenInfo = nullptr;
    decltype(&XRRFreeScreenConfigInfo) freeScreenConfigInfo = nullptr;
    decltype(&XRRConfigSizes) configSizes = nullptr;
    decltype(&XRRConfigCurrentConfiguration) configCurrentConfiguration = nullptr;
    decltype(&XRRSetScreenConfig) setScreenConfig = nullptr;

    bool loaded() const {
        return queryExtension && getScreenInfo && freeScreenConfigInfo && configSizes &&
               configCurrentConfiguration && setScreenConfig;
    }
};

const Randr& randr() {
    // Built once, on the first call. The QLibrary object goes out of scope without unloading the
    // library, so the resolved pointers stay valid; the 2 asks for major version 2 of the library.
    static const Randr r = [] {
        Randr out;
        QLibrary lib(QStringLiteral("Xrandr"), 2);
        if (!lib.load()) {
            return out;
        }
        auto get = [&lib](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(lib.resolve(name));
        };
        get(out.queryExtension, "XRRQueryExtension");
        get(out.getScreenInfo, "XRRGetScreenInfo");
        get(out.freeScreenConfigInfo, "XRRFreeScreenConfigInfo");
        get(out.configSizes, "XRRConfigSizes");
        get(out.configCurrentConfiguration, "XRRConfigCurrentConfiguration");
        get(out.setScreenConfig, "XRRSetScreenConfig");
        return out;
    }();
    return r;
}

bool hasRandr(Display* d) {
    int event = 0, error = 0;
    // Both the library and the server's RandR extension must be present; the event and error bases
    // that queryExtension fills in are not used.
    return randr().loaded() && randr().queryExtension(d, &event, &error);
}

}  // namespace

LinuxSystemServices::LinuxSystemServices(QString x11Display, QString systemBus)
    : x11Display_(std::move(x11Display)), systemBus_(std::move(systemBus)) {}

QString LinuxSystemServices::userName() {
    // Looks up the effective user's password entry; a missing entry or name gives an empty string.
    const passwd* pw = getpwuid(geteuid());
    return pw && pw->pw_name ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

int LinuxSystemServices::bootMode() {
    // The fail-safe start of this system is systemd's rescue or emergency
    // target; no systemd, no bus: a normal start.
    QDBusConnection bus = systemdBus(systemBus_);
    if (!bus.isConnected()) {
        return 0;
    }
    const QString service = QStringLiteral("org.freedesktop.systemd1");
    for (const QString& unit :
         {QStringLiteral("rescue.target"), QStringLiteral("emergency.target")}) {
        QDBusMessage getUnit = QDBusMessage::createMethodCall(
            service, QStringLiteral("/org/freedesktop/systemd1"),
            QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("GetUnit"));
        getUnit << unit;
        const QDBusMessage path = bus.call(getUnit, QDBus::Block, kQueryTimeoutMs);
        if (path.type() != QDBusMessage::ReplyMessage || path.arguments().isEmpty()) {
            continue;  // not loaded, hence not active
        }
        // GetUnit replies with the unit's object path. The unit's ActiveState property is read
        // through the Properties interface and comes back wrapped in a variant.
        QDBusMessage get = QDBusMessage::createMethodCall(
            service, path.arguments().first().value<QDBusObjectPath>().path(),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("org.freedesktop.systemd1.Unit") << QStringLiteral("ActiveState");
        const QDBusMessage state = bus.call(get, QDBus::Block, kQueryTimeoutMs);
        if (state.type() == QDBusMessage::ReplyMessage && !state.arguments().isEmpty()) {
            const QString s = state.arguments().first().value<QDBusVariant>().variant().toString();
            // A target that is active or activating counts as a fail-safe start and returns 1. Any
            // other state or failed call moves on to the next target, and the function ends with
            // 0.
            if (s == QStringLiteral("active") || s == QStringLiteral("activating")) {
                return 1;
            }
        }
    }
    return 0;
}

void LinuxSystemServices::setCdDoor(bool open) {
    // /dev/cdrom is tried first, then each /dev/sr* node in name order. The first device that
    // opens gets the request, and no other device is touched.
    QStringList devices{QStringLiteral("/dev/cdrom")};
    for (const QString& sr : QDir(QStringLiteral("/dev"))
                                 .entryList({QStringLiteral("sr*")}, QDir::System, QDir::Name)) {
        devices << QStringLiteral("/dev/") + sr;
    }
    for (const QString& device : devices) {
        const int fd =
            ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        // The outcome is not examined: an empty, busy or tray-less drive is
        // no error to the user.
        (void)::ioctl(fd, open ? CDROMEJECT : CDROMCLOSETRAY);
        ::close(fd);
        return;
    }
}

bool LinuxSystemServices::startDetached(const QString& program, const QStringList& arguments) {
    // An empty program is refused before Qt is asked to start it.
    if (program.isEmpty()) {
        return false;
    }
    return QProcess::startDetached(program, arguments);
}

// Tells whether a Trash usable for the file lies on the file's own device. The candidates are the
// home Trash and the per-volume .Trash/<uid> and .Trash-<uid> at the top of the file's mount
// point. A Trash counts only when its files folder exists and shares st_dev with the file, and a
// path that lstat cannot read gives false.
bool trashOnSameFilesystem(const QString& path) {
    struct stat file;
    if (::lstat(QFile::encodeName(path).constData(), &file) != 0) {
        return false;
    }
    const QString uid = QString::number(::getuid());
    const QString top = QStorageInfo(QFileInfo(path).absolutePath()).rootPath();
    const QStringList trashes{
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/Trash"),
        top + QStringLiteral("/.Trash/") + uid,
        top + QStringLiteral("/.Trash-") + uid,
    };
    for (const QString& trash : trashes) {
        struct stat st;
        const QByteArray files = QFile::encodeName(trash + QStringLiteral("/files"));
        if (::stat(files.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
            st.st_dev == file.st_dev) {
            return true;
        }
    }
    return false;
}

TrashResult LinuxSystemServices::moveToTrash(const QString& path) {
    QFile file(path);
    if (file.moveToTrash()) {
        return {TrashResult::Moved, {}};
    }
    // Qt falls back to the home Trash when the file's own filesystem has
    // none and none can be made there; the move then fails, and only
    // removing the file for good is left.
    if (QFileInfo(path).exists() && !trashOnSameFilesystem(path)) {
        return {TrashResult::NoTrash, {}};
    }
    return {TrashResult::Failed, file.errorString()};
}

ServiceResult LinuxSystemServices::removeForGood(const QString& path) {
    QFile file(path);
    if (file.remove()) {
        return ServiceResult::done();
    }
    return ServiceResult::failed(file.errorString());
}

QSize LinuxSystemServices::screenSize() {
    XConnection d(openX(x11Display_));
    if (!d) {
        return {};
    }
    // The trap covers the RandR queries that follow, until this call returns.
    XErrorTrap trap;
    const Window root = DefaultRootWindow(d.get());
    // Starts from the X screen's pixel size. When RandR is present, its current size replaces it;
    // a size index at or past the count keeps the X size.
    QSize size(DisplayWidth(d.get(), DefaultScreen(d.get())),
               DisplayHeight(d.get(), DefaultScreen(d.get())));
    if (hasRandr(d.get())) {
        // The size of the present mode, in the same terms a change asks for.
        if (XRRScreenConfiguration* sc = randr().getScreenInfo(d.get(), root)) {
            int count = 0;
            XRRScreenSize* sizes = randr().configSizes(sc, &count);
            Rotation rotation = 0;
            const SizeID current = randr().configCurrentConfiguration(sc, &rotation);
            if (sizes && current < count) {
                size = QSize(sizes[current].width, sizes[current].height);
            }
            randr().freeScreenConfigInfo(sc);
        }
    }
    return size;
}

std::unique_ptr<DisplayContext> LinuxSystemServices::openDisplay() {
    Display* d = openX(x11Display_);
    if (!d) {
        return nullptr;
    }
    return std::make_unique<XDisplayContext>(d);
}

int LinuxSystemServices::changeDisplayMode(int width, int height, int depth) {
    // Returns kDisplayNotSupported for a non-positive size, a missing display or RandR, a depth
    // other than the screen's, or a size not in RandR's list. kDisplayChanged comes back only when
    // the server accepts the change and no X error arrives.
    if (width <= 0 || height <= 0) {
        return kDisplayNotSupported;
    }
    XConnection d(openX(x11Display_));
    if (!d || !hasRandr(d.get())) {
        return kDisplayNotSupported;
    }
    // X keeps the depth of a screen for its lifetime; only modes change.
    if (depth != DefaultDepth(d.get(), DefaultScreen(d.get()))) {
        return kDisplayNotSupported;
    }
    XErrorTrap trap;
    const Window root = DefaultRootWindow(d.get());
    XRRScreenConfiguration* sc = randr().getScreenInfo(d.get(), root);
    if (!sc) {
        return kDisplayNotSupported;
    }
    int result = kDisplayNotSupported;
    int count = 0;
    XRRScreenSize* sizes = randr().configSizes(sc, &count);
    Rotation rotation = 0;
    // Only the rotation is taken from the present configuration, so the new size keeps the
    // screen's current rotation.
    randr().configCurrentConfiguration(sc, &rotation);
    for (int i = 0; sizes && i < count; ++i) {
        if (sizes[i].width == width && sizes[i].height == height) {
            const int status =
                randr().setScreenConfig(d.get(), sc, root, SizeID(i), rotation, CurrentTime);
            // XSync makes the server process the request now, so any error it raises reaches the
            // trap before failed() is read.
            XSync(d.get(), False);
            if (status == RRSetConfigSuccess && !XErrorTrap::failed()) {
                result = kDisplayChanged;
            }
            break;
        }
    }
    randr().freeScreenConfigInfo(sc);
    // Other clients learn of the new size from the server itself.
    return result;
}

ServiceResult LinuxSystemServices::reboot() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Reboot"));
    call << true;  // interactive: polkit may ask the user
    return callSystemd(systemBus_, call);
}

ServiceResult LinuxSystemServices::setClock(const QDateTime& local) {
    // An invalid local date and time is refused before the bus is asked; for example, a local time
    // skipped by a daylight-saving jump is invalid.
    if (!local.isValid()) {
        return ServiceResult::failed(QStringLiteral("这个时刻在本地时区中不存在"));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("SetTime"));
    // Microseconds since the epoch (UTC), absolute, interactive.
    call << qint64(local.toMSecsSinceEpoch()) * 1000 << false << true;
    return callSystemd(systemBus_, call);
}

ServiceResult LinuxSystemServices::setTime(const QTime& time) {
    // Keeps today's date and replaces the time, while setDate keeps the present time and replaces
    // the date, so each call changes only one part.
    return setClock(QDateTime(QDate::currentDate(), time));
}

ServiceResult LinuxSystemServices::setDate(const QDate& date) {
    return setClock(QDateTime(date, QTime::currentTime()));
}

bool LinuxSystemServices::startVolumeControl() {
    return worvel::startVolumeControl();
}

std::unique_ptr<SystemServices> createSystemServices() {
    // The real services, built with no arguments for the caller to own.
    return std::make_unique<LinuxSystemServices>();
}

}  // namespace worvel
