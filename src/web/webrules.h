#pragma once
// The web panel's rules, kept apart from its widgets and from WebEngine: how
// its caption follows the browser's events, how the browser follows the
// window, which addresses a page may take the panel to, when a page's
// dialogs become a flood, how downloaded files are named, and when the
// browser may start at all.

#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <functional>
#include <utility>

namespace worvel {

inline const QString kWebCaption = QStringLiteral("网络资源");
inline const QString kStudioSuffix = QStringLiteral("----Zanq网络(QQ:518206473)");
inline const QString kDownloadMarker = QStringLiteral(" 正在下载  please waitting…");

// The window caption, built by the browser's events alone.
class CaptionCycle {
public:
    explicit CaptionCycle(QString start = kWebCaption) : caption_(std::move(start)) {}

    const QString& caption() const { return caption_; }

    // The new title followed by the studio suffix, whatever came before.
    void titleChanged(const QString& title);
    // Marks the load in progress.
    void downloadBegin();
    // Takes back one download marker when the caption ends with it; any other
    // caption stays as it is. Cutting a fixed length instead would eat into
    // page titles whenever a title arrives while a page loads.
    void downloadComplete();

private:
    QString caption_;
};

// The caption with the progress of files being saved: the download marker
// (once, also while a page loads) followed by the progress text.
QString captionWithFiles(const QString& caption, const QString& files);

// The browser's size in twips for a window of this outer size and frame: as
// wide as the client area, and as tall as the client area less the strip
// above the browser (the top and height of the 在线翻译 button and a gap).
// Never negative.
QSizeF browserSizeTwips(const QSizeF& outer, const QMarginsF& frame);

// http and https: the addresses a page may send the panel to by itself.
bool isWebAddress(const QUrl& url);

// Whether the panel's page may go to `target` from `current`. The user's own
// navigations (typed, reload, back/forward) go anywhere; a page's own go only
// to web addresses or within its own origin (the shipped start page's links
// to itself, a local file's to its folder).
bool mainFrameNavigationAllowed(const QUrl& target, const QUrl& current, bool userAsked);

// Whether a page's request for a new window is taken into the panel: only on
// the user's click, and only to a web address (never data:, javascript:,
// about:, file:, which would let the page choose what the panel shows under
// an address of its choice).
bool newWindowAllowed(const QUrl& target, bool userGesture);

// How the address box shows a page's address: never with a user name or
// password in front of the host, which could pose as another site.
QString addressText(const QUrl& url);

// Counts a page's JavaScript dialogs; from the third that follows its
// predecessor's closing within a short time, the user is offered to block
// the page's further dialogs. Times in milliseconds of a monotonic clock.
class DialogFlood {
public:
    static constexpr qint64 kQuickMs = 3000;
    static constexpr int kOfferAfter = 3;

    // A dialog is about to show; true when it should offer blocking.
    bool opening(qint64 nowMs);
    void closed(qint64 nowMs);
    void block() { blocked_ = true; }
    bool blocked() const { return blocked_; }
    // The page went to another origin: a fresh start.
    void reset() { *this = DialogFlood(); }

private:
    qint64 lastClosed_ = -1;
    int streak_ = 0;
    bool blocked_ = false;
};

// A file name for a download suggested by the server or the page: the last
// part only, no control characters, separators or leading dots (no hidden
// files), at most 200 characters with its extension kept; "download" when
// nothing is left.
QString safeDownloadName(const QString& suggested);

// `name`, or "stem (1).ext", "stem (2).ext", ... the first that `taken` does
// not claim.
QString uniqueFileName(const QString& name, const std::function<bool(const QString&)>& taken);

// "a.zip 45%", or "a.zip 1.5 MB" while the total is unknown.
QString downloadProgressText(const QString& name, qint64 received, qint64 total);

// Whether the browser may start. Chromium cannot keep its sandbox as root:
// it then starts only with an explicit opt-in (WORVEL_WEB_NO_SANDBOX, or
// Qt's own QTWEBENGINE_DISABLE_SANDBOX set by the user), without sandbox.
enum class WebStart { Sandboxed, WithoutSandbox, RefusedAsRoot };
WebStart webStartRule(bool root, const QString& optIn, const QString& qtDisableSandbox);

inline const QString kNoSandboxOptIn = QStringLiteral("WORVEL_WEB_NO_SANDBOX");

// Why the panel does not open as root, and what to do instead.
inline const QString kRootRefusal = QStringLiteral(
    "网页浏览组件不能以系统管理员（root）身份运行。\n\n"
    "网页里的程序来自互联网。浏览器平时把它们关在安全沙箱里；以 root 身份运行时沙箱无法启用，"
    "一个恶意网页就可能取得整台电脑的控制权。\n\n"
    "请用普通用户账户登录后再启动 Worvel（不要用 sudo 或 su 切换成 root 来启动）。"
    "Worvel 的其它功能不受影响。");

}  // namespace worvel
