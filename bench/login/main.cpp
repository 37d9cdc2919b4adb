// bench_login [RUNS]
//
// Times the English–Chinese page's login from the click to the answer with
// worvel.ini at the default iteration count, offscreen, and prints the
// median wall time and the process CPU time per login (the wall time on a
// busy machine includes waiting for a core).
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "addwords.h"
#include "englishchinesepanel.h"
#include "results.h"
#include "testcontext.h"

using namespace worvel;

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QTemporaryDir folder;
    if (!saveCredentials(folder.path(), "tutor", "secret")) {
        std::fprintf(stderr, "cannot write worvel.ini\n");
        return 2;
    }
    TestContext context(folder.path());
    EnglishChinesePanel panel(context.ctx);
    auto* user = panel.findChild<QLineEdit*>("Text3");
    auto* password = panel.findChild<QLineEdit*>("Text4");
    std::vector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        user->setText("tutor");
        password->setText("secret");
        const auto t0 = std::chrono::steady_clock::now();
        const std::clock_t c0 = std::clock();
        panel.logIn();
        cpu.push_back(double(std::clock() - c0) / CLOCKS_PER_SEC * 1000);
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    for (int i = 0; i < runs; ++i) {
        bench::record("login, click to answer (wall)", wall[i], "ms", 300);
        bench::record("login, click to answer (CPU)", cpu[i], "ms");
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf(
        "login, %d iterations: median %.0f ms from click to answer (min %.0f), "
        "%.0f ms of CPU\n",
        kDefaultIterations, wall[wall.size() / 2], wall.front(), cpu[cpu.size() / 2]);
    return 0;
}
