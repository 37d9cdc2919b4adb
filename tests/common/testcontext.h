#pragma once
// The services a window reaches through AppContext, as tests and benchmarks
// build them: dialogs that record every box and answer from a script, the
// program's fixed-seed random sequence, a clock and a data folder. Header
// only, so a benchmark can use it without linking anything of the tests.
//
// Everything is public: a case scripts its boxes through `dialogs`, and
// points `ctx` at a fake of its own (another random source, a host, a
// lookup) where it needs one.

#include <QDateTime>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "appcontext.h"
#include "clock.h"
#include "dialogs.h"
#include "panelhost.h"
#include "randomsource.h"

namespace worvel {

// A morning every hub test agrees on, so the hub's date line and clock read
// the same in every run.
inline const QDateTime kTestMorning{QDate(2026, 12, 13), QTime(9, 30, 15)};

// The machine's time, or a fixed one once given (set() fixes it later).
class TestClock final : public Clock {
public:
    explicit TestClock(std::optional<QDateTime> fixed = std::nullopt) : fixed_(std::move(fixed)) {}
    QDateTime now() const override { return fixed_ ? *fixed_ : QDateTime::currentDateTime(); }
    void set(QDateTime t) { fixed_ = std::move(t); }

private:
    std::optional<QDateTime> fixed_;
};

// The hub as a panel sees it: records the captions it is asked to press.
class RecordingHost final : public PanelHost {
public:
    QStringList pressed;
    void pressHubButton(const QString& caption) override { pressed << caption; }
    QSizeF panelOuterTwips(const QString&) override { return {}; }
};

// No host, lookup, pronouncer or learner: the hub sets the host itself, and
// a case that wants the others wires its own.
struct TestContext {
    ScriptedDialogs dialogs;
    FixedSeedRandom random;
    TestClock clock;
    AppContext ctx;

    explicit TestContext(const QString& dataFolder = QString(),
                         std::optional<QDateTime> fixedNow = std::nullopt)
        : clock(std::move(fixedNow)) {
        ctx.dialogs = &dialogs;
        ctx.random = &random;
        ctx.clock = &clock;
        ctx.dataFolder = dataFolder;
    }
    // ctx points into this object.
    TestContext(const TestContext&) = delete;
    TestContext& operator=(const TestContext&) = delete;
};

}  // namespace worvel
