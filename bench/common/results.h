#pragma once
// Machine-readable figures for bench/run, beside each benchmark's own
// printout. When WORVEL_BENCH_RESULTS names a file, record() appends one line
// per sample: name, value, unit and target (the most the value may be, or
// nothing), separated by tabs. WORVEL_BENCH_LABEL, when set, goes before
// every name (which dictionary, which state). Without the variable nothing is
// written, so a benchmark run alone prints exactly what it always did.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

// Ratios are always ours ÷ the reference, so lower is better.
inline constexpr const char* kRatio = "×";

inline void record(const std::string& name, double value, const char* unit, double target = NAN) {
    const char* path = std::getenv("WORVEL_BENCH_RESULTS");
    if (path == nullptr || *path == '\0') {
        return;
    }
    FILE* f = std::fopen(path, "a");
    if (f == nullptr) {
        std::perror(path);
        std::exit(2);
    }
    const char* label = std::getenv("WORVEL_BENCH_LABEL");
    // A reference too quick for its clock leaves no finite ratio: "inf".
    std::fprintf(f, "%s%s\t%.6g\t%s\t", label ? label : "", name.c_str(), value, unit);
    if (!std::isnan(target)) {
        std::fprintf(f, "%g", target);
    }
    std::fprintf(f, "\n");
    std::fclose(f);
}

}  // namespace bench
