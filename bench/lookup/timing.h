#pragma once
// Small helpers the lookup benchmarks share: printf into a QByteArray and
// milliseconds since a start.

#include <QByteArray>
#include <chrono>
#include <cstdio>

namespace bench {

using Clock = std::chrono::steady_clock;

template <class... Args>
QByteArray format(const char* pattern, Args... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern, args...);
    return QByteArray(buf);
}

inline double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

}  // namespace bench
