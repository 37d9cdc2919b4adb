#pragma once
// Timing what the user sees: how long a step took, and the longest single
// turn of the event loop while the program settles (a stall the window
// would show as a freeze).

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <vector>

namespace bench {

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double msSince(const QElapsedTimer& t) {
    return t.nsecsElapsed() / 1e6;
}

// The longest single turn of the event loop within the next ms.
inline double longestTurn(int ms) {
    QElapsedTimer total;
    total.start();
    double longest = 0;
    while (total.elapsed() < ms) {
        QElapsedTimer turn;
        turn.start();
        QApplication::processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, msSince(turn));
    }
    return longest;
}

}  // namespace bench
