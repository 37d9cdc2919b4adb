// bench_filelists FOLDER REPS: median times of the file list and the folder
// list reading FOLDER, and of `LC_ALL=C ls -1 FOLDER` (a new process each
// time, output discarded), alternating, with their ratios.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "filelists.h"
#include "results.h"

namespace {

// Takes the samples by value so sorting never reorders the caller's vectors, whose rounds are
// paired by index below; with an even count it picks the upper middle, e.g. sorted {1, 2, 3, 4}
// gives 3.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The figure spans process start to exit, so it includes starting `ls`, not just reading the
// folder.
double timeLs(const QString& folder) {
    QProcess ls;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    ls.setProcessEnvironment(env);
    ls.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    ls.start(QStringLiteral("ls"), {QStringLiteral("-1"), folder});
    ls.waitForFinished(-1);
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_filelists FOLDER REPS\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // A non-numeric or zero REPS becomes 1, so every vector below holds at least one sample.
    const int reps = std::max(1, atoi(argv[2]));
    std::vector<double> files, folders, ls;
    int count = 0;
    for (int i = 0; i < reps; ++i) {
        ls.push_back(timeLs(folder));
        // Both lists are constructed outside the timed spans, so only setPath is measured.
        worvel::FileList fl;
        QElapsedTimer t;
        t.start();
        fl.setPath(folder);
        files.push_back(t.nsecsElapsed() / 1e6);
        count = fl.count();
        worvel::FolderList dl;
        t.restart();
        dl.setPath(folder);
        folders.push_back(t.nsecsElapsed() / 1e6);
    }
    // Each ratio pairs samples from the same round, so files[i] sits beside the ls[i] taken just
    // before it.
    for (int i = 0; i < reps; ++i) {
        const std::string of = ", " + std::to_string(count) + " files";
        bench::record("file list ÷ ls -1" + of, files[i] / ls[i], bench::kRatio);
        bench::record("folder list ÷ ls -1" + of, folders[i] / ls[i], bench::kRatio);
    }
    // The printed ratios divide medians, unlike the recorded per-round ratios.
    const double base = median(ls);
    std::printf("%d files; medians of %d runs\n", count, reps);
    std::printf("ls -1          %8.1f ms\n", base);
    std::printf("file list      %8.1f ms  %.2fx ls\n", median(files), median(files) / base);
    std::printf("folder list    %8.1f ms  %.2fx ls\n", median(folders), median(folders) / base);
    return 0;
}
