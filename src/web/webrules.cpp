/*
 * Pure rules for the web panel, kept free of widgets. CaptionCycle holds the only state for the
 * caption: titleChanged replaces it, downloadBegin and downloadComplete add and remove one marker,
 * and captionWithFiles adds saving progress on top. DialogFlood keeps a streak across alternating
 * opening and closed calls. The download helpers clean a suggested name, number it away from names
 * already taken, and describe its progress.
 */
#include "webrules.h"

#include <QLocale>
#include <algorithm>

namespace worvel {

namespace {
// Top and height of the 在线翻译 button, and the gap under it.
constexpr double kStripTop = 120, kStripHeight = 375, kStripGap = 120;
// Counted in QString units (UTF-16), so characters outside the basic plane reach the cap sooner.
constexpr int kMaxNameLength = 200;
}  // namespace

void CaptionCycle::titleChanged(const QString& title) {
    // Replacing the caption also drops any marker a load had added, so a later downloadComplete
    // finds none and leaves the caption alone.
    caption_ = title + kStudioSuffix;
}

void CaptionCycle::downloadBegin() {
    // Appended without checking: two begins leave two markers, and each complete removes only one.
    caption_ += kDownloadMarker;
}

void CaptionCycle::downloadComplete() {
    if (caption_.endsWith(kDownloadMarker)) {
        caption_.chop(kDownloadMarker.size());
    }
}

QString captionWithFiles(const QString& caption, const QString& files) {
    if (files.isEmpty()) {
        return caption;
    }
    // The marker appears only once while a page also loads: a caption T plus marker, with files F,
    // gives T plus marker, a space, and F.
    const QString marked = caption.endsWith(kDownloadMarker) ? caption : caption + kDownloadMarker;
    return marked + QLatin1Char(' ') + files;
}

QSizeF browserSizeTwips(const QSizeF& outer, const QMarginsF& frame) {
    const double clientWidth = outer.width() - frame.left() - frame.right();
    const double clientHeight = outer.height() - frame.top() - frame.bottom();
    // Example: an outer size of 9000×7000 with a 60-twip frame gives a client of 8880×6880. The
    // browser is then 8880 × (6880 − 615) = 8880×6265, and any client shorter than 615 gives a
    // height of 0.
    return QSizeF(std::max(0.0, clientWidth),
                  std::max(0.0, clientHeight - kStripTop - kStripHeight - kStripGap));
}

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

bool mainFrameNavigationAllowed(const QUrl& target, const QUrl& current, bool userAsked) {
    // The user's own navigation skips every check below, including the excluded schemes.
    if (userAsked || isWebAddress(target)) {
        return true;
    }
    // A page may move within its own origin; an empty page has none.
    return current.isValid() && !current.isEmpty() &&
           target.scheme().compare(current.scheme(), Qt::CaseInsensitive) == 0 &&
           target.host().compare(current.host(), Qt::CaseInsensitive) == 0 &&
           target.port() == current.port() && !target.scheme().isEmpty() &&
           target.scheme().toLower() != QStringLiteral("about") &&
           target.scheme().toLower() != QStringLiteral("data") &&
           target.scheme().toLower() != QStringLiteral("javascript") &&
           target.scheme().toLower() != QStringLiteral("blob");
}

bool newWindowAllowed(const QUrl& target, bool userGesture) {
    return userGesture && isWebAddress(target);
}

QString addressText(const QUrl& url) {
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

bool DialogFlood::opening(qint64 nowMs) {
    // Example: a dialog opens at 0, closes at 1000, opens at 2000 (streak 2), closes at 2500, and
    // opens at 4000 (streak 3), so the last opening returns true. A gap of 3000 or more resets the
    // streak to 1. Before any close, lastClosed_ is -1.
    const bool quick = lastClosed_ >= 0 && nowMs - lastClosed_ < kQuickMs;
    streak_ = quick ? streak_ + 1 : 1;
    return streak_ >= kOfferAfter;
}

void DialogFlood::closed(qint64 nowMs) {
    lastClosed_ = nowMs;
}

QString safeDownloadName(const QString& suggested) {
    QString name = suggested;
    // The last part of any path, whichever separator it uses.
    const qsizetype cut =
        std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    // With neither separator present, cut is -1 and the name stays whole. A trailing separator
    // leaves nothing, which later becomes "download".
    if (cut >= 0) {
        name = name.mid(cut + 1);
    }
    QString clean;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c == QChar(0)) {
            continue;
        }
        clean += c;
    }
    clean = clean.trimmed();
    // Example: "..hidden" becomes "hidden".
    while (clean.startsWith(QLatin1Char('.'))) {
        clean.remove(0, 1);
    }
    clean = clean.trimmed();
    if (clean.size() > kMaxNameLength) {
        const qsizetype dot = clean.lastIndexOf(QLatin1Char('.'));
        // An extension is kept only when its dot is not first and the tail, dot included, is at
        // most 16 units. Example: a 250-unit name ending in ".pdf" becomes its first 196 units
        // plus ".pdf".
        const QString ext = dot > 0 && clean.size() - dot <= 16 ? clean.mid(dot) : QString();
        clean = clean.left(kMaxNameLength - ext.size()) + ext;
    }
    return clean.isEmpty() ? QStringLiteral("download") : clean;
}

QString uniqueFileName(const QString& name, const std::function<bool(const QString&)>& taken) {
    // taken is asked about the name itself, then about each candidate in turn, and the loop ends
    // only when it answers false.
    if (!taken(name)) {
        return name;
    }
    // "a.tar.gz" keeps ".gz" as its extension; a leading dot is no extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Example: "a.tar.gz" gives "a.tar (1).gz", while ".profile" gives ".profile (1)".
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(ext);
        if (!taken(candidate)) {
            return candidate;
        }
    }
}

QString downloadProgressText(const QString& name, qint64 received, qint64 total) {
    if (total > 0) {
        // Integer division, clamped to 0–100. Example: 450 of 1000 gives "a.zip 45%".
        const qint64 percent = std::clamp<qint64>(received * 100 / total, 0, 100);
        return QStringLiteral("%1 %2%").arg(name).arg(percent);
    }
    // Uses the C locale with one decimal in powers of 1024, so 1,572,864 bytes shows as "1.5 MB".
    return name + QLatin1Char(' ') +
           QLocale::c().formattedDataSize(std::max<qint64>(0, received), 1,
                                          QLocale::DataSizeTraditionalFormat);
}

WebStart webStartRule(bool root, const QString& optIn, const QString& qtDisableSandbox) {
    if (!root) {
        return WebStart::Sandboxed;
    }
    // Any non-empty value other than "0" counts as set, so "false" also opts in.
    const auto set = [](const QString& v) { return !v.isEmpty() && v != QStringLiteral("0"); };
    return set(optIn) || set(qtDisableSandbox) ? WebStart::WithoutSandbox : WebStart::RefusedAsRoot;
}

}  // namespace worvel
