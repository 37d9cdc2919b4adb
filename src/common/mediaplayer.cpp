/*
 * Turns a play position in seconds into clock text for display.
 */
#include "mediaplayer.h"

#include <cmath>

namespace worvel {

QString formatPosition(double seconds) {
    // Negative, NaN and infinite values show as zero, and fractions are cut off: 3725.9 gives
    // "1:02:05" and 83 gives "01:23".
    const qint64 total = std::isfinite(seconds) && seconds > 0 ? qint64(seconds) : 0;
    const qint64 h = total / 3600, m = total / 60 % 60, s = total % 60;
    if (h > 0) {
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1:%2").arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

}  // namespace worvel
