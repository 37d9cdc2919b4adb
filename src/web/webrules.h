#pragma once
// The web panel's rules, kept apart from its widgets: how its caption
// follows the browser's events, and how the browser follows the window.

#include <QSizeF>
#include <QString>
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

// The browser's size in twips for a window of this outer size: as wide as
// the window, and as tall as the window less the strip above the browser
// (the top and height of the 在线翻译 button and a gap). Never negative.
QSizeF browserSizeTwips(double outerWidth, double outerHeight);

}  // namespace worvel
