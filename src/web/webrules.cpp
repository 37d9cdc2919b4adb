#include "webrules.h"

#include <algorithm>

namespace worvel {

namespace {
// Top and height of the 在线翻译 button, and the gap under it.
constexpr double kStripTop = 120, kStripHeight = 375, kStripGap = 120;
}  // namespace

void CaptionCycle::titleChanged(const QString& title) {
    caption_ = title + kStudioSuffix;
}

void CaptionCycle::downloadBegin() {
    caption_ += kDownloadMarker;
}

void CaptionCycle::downloadComplete() {
    if (caption_.endsWith(kDownloadMarker)) {
        caption_.chop(kDownloadMarker.size());
    }
}

QSizeF browserSizeTwips(double outerWidth, double outerHeight) {
    return QSizeF(std::max(0.0, outerWidth),
                  std::max(0.0, outerHeight - kStripTop - kStripHeight - kStripGap));
}

}  // namespace worvel
